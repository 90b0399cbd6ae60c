/*
 * Forwards the settings path unchanged and builds the work folder by appending "PlumoVita/" to the
 * private temporary folder.
 */
#include "app/application/applicationpaths.h"

#include "core/profiles/profilestore.h"
#include "core/text/privatefolder.h"

namespace ApplicationPaths {

QString fichierParametres()
{
    return settingsFilePath();
}

QString dossierTravail()
{
    return dossierTemp() + QStringLiteral("PlumoVita/");
}

} // namespace ApplicationPaths
