#pragma once
// Opening a file that is to be read whole. A FIFO would wait for a writer and a device may
// never end, so only a regular file is opened, and the name is opened without waiting.
class QFile;

// Opens `file` (named already) read-only; throws EInOutError with the system's code, or
// "File access denied" for anything that is not a regular file.
// With `followLinks` false, a symbolic link is refused as well.
void OpenRegularFile(QFile& file, bool followLinks = true);
