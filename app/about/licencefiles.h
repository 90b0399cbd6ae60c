#pragma once

#include <QString>

// The licence texts compiled into the program and the files they are shown
// from.
namespace LicenceFiles {

// The program's own licence agreement, in French.
inline constexpr const char *kProgram = "Licence";
// The GNU Lesser General Public License, version 3: the licence of the
// Breeze icons and of Qt.
inline constexpr const char *kLgpl = "LGPL";

// Writes the text compiled in under name to name + ".txt" in the user's
// private temporary folder, unless a file of that name is already there: an
// existing file is never replaced, so a second look shows the same file even
// if the user edited it. A failure to write is not reported. Returns the
// file's full path. Throws PlumoError when the private folder is refused.
QString write(const QString &name);

// The same into folder (ending with "/"), for the tests.
QString writeInto(const QString &folder, const QString &name);

} // namespace LicenceFiles
