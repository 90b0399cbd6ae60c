#pragma once

#include <QString>

// The user's private temporary folder, ending with "/": $XDG_RUNTIME_DIR when
// set, otherwise <system temp>/PlumoVita-<uid>, created with mode 0700.
// Throws PlumoError when the folder is a symbolic link, is not a folder,
// belongs to someone else, or cannot be created.
QString dossierTemp();
