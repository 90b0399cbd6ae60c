#include "app/application/applicationpaths.h"

#include "core/profiles/profilestore.h"
#include "core/text/privatefolder.h"

namespace ApplicationPaths {

QString fichierParametres()
{
    return cheminParametres();
}

QString dossierTravail()
{
    return dossierTemp() + QStringLiteral("PlumoVita/");
}

} // namespace ApplicationPaths
