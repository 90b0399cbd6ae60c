#pragma once

#include <QString>

// Where the desktop program keeps its things on this system.
namespace ApplicationPaths {

// The settings file: $XDG_CONFIG_HOME/PlumoVita/PlumoVita.ini (by default
// under ~/.config), shared with the command-line tool.
QString fichierParametres();

// The folder a generation writes the template library into: the user's
// private temporary folder + "PlumoVita/". Throws PlumoError when the
// private folder is refused (a symbolic link, someone else's, or impossible
// to create); nothing is created before a generation needs it.
QString dossierTravail();

} // namespace ApplicationPaths
