#include "core/output/letterfonts.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>

int enregistrerPolicesLettre()
{
    static int enregistrees = -1;
    if (enregistrees >= 0)
        return enregistrees;
    enregistrees = 0;
    for (const char *fichier : {"tahoma.ttf", "tahomabd.ttf", "wingding.ttf"}) {
        const QString chemin = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QStringLiteral("wine/fonts/") + QString::fromLatin1(fichier));
        if (!chemin.isEmpty() && QFontDatabase::addApplicationFont(chemin) >= 0)
            ++enregistrees;
    }
    return enregistrees;
}
