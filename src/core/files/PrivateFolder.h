#pragma once
// Folders and files that hold other people's passport details (the recovery copies, the
// kept host details): the user's alone, whoever made them and whatever has changed them.
#include <QString>

// Permission bits for such a file, given the moment it is made (SafeSave's `mode`).
constexpr unsigned kPrivateFileMode = 0600;

// Makes `folder` (and its parents) if missing, and puts it back to 0700 if it is not.
// Throws EInOutError with the system's error code when it cannot.
void MakePrivateFolder(const QString& folder);
