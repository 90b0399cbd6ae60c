#include "core/output/letterfonts.h"

#include <QFileInfo>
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
        const QString nom = QStringLiteral("wine/fonts/") + QString::fromLatin1(fichier);
        QString chemin = QStandardPaths::locate(QStandardPaths::GenericDataLocation, nom);
        // Debian's own data folder, when the data folders of the session leave it out.
        if (chemin.isEmpty() && QFileInfo::exists(QStringLiteral("/usr/share/") + nom))
            chemin = QStringLiteral("/usr/share/") + nom;
        if (!chemin.isEmpty() && QFontDatabase::addApplicationFont(chemin) >= 0)
            ++enregistrees;
    }
    return enregistrees;
}
