#pragma once
// The name a declaration is offered under before it has a file of its own: the one the
// people who fill these forms give their files, «ФАМИЛИЯ ИМЯ ДД.ММ.ГГГГ».
#include "declfile/Declaration.h"

#include <QString>

// The surname, the given names and the entry date, as far as they are filled (the date
// only whole), made safe for a file name; empty while the surname is.
[[nodiscard]] QString NameFromForm(const Declaration& texts);
// `name` with what a file name cannot hold on any desktop (a slash, a control character,
// what Windows' file systems refuse) as "_", and no spaces or dots at either end.
[[nodiscard]] QString SafeFileName(const QString& name);
