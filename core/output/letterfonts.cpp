#include "core/output/letterfonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QString>

QStringList fichiersPolicesLettre()
{
    // The package's bold Tahoma (tahomabd.ttf) is left out: it draws no
    // heavier than the regular face, so bold text would not look bold; Qt
    // emboldens the regular face instead.
    return {QStringLiteral("tahoma.ttf"), QStringLiteral("wingding.ttf")};
}

QStringList dossiersPolicesLettre()
{
    QStringList dossiers = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("wine/fonts"),
                                                     QStandardPaths::LocateDirectory);
    const QString debian = QStringLiteral("/usr/share/wine/fonts");
    if (!dossiers.contains(debian) && !dossiers.contains(debian + u'/'))
        dossiers << debian;
    return dossiers;
}

int enregistrerPolicesLettre(const QStringList &dossiers)
{
    // The paths already registered: a second registration would add the
    // same faces again.
    static QSet<QString> enregistrees;
    const QStringList cherches = dossiers.isEmpty() ? dossiersPolicesLettre() : dossiers;
    int trouvees = 0;
    for (const QString &fichier : fichiersPolicesLettre()) {
        for (const QString &dossier : cherches) {
            const QString chemin = QDir(dossier).filePath(fichier);
            if (enregistrees.contains(chemin)) {
                ++trouvees;
                break;
            }
            if (QFileInfo(chemin).isFile() && QFontDatabase::addApplicationFont(chemin) >= 0) {
                enregistrees.insert(chemin);
                ++trouvees;
                break;
            }
        }
    }
    return trouvees;
}
