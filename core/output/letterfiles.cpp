#include "core/output/letterfiles.h"

#include "core/text/plumoerror.h"
#include "core/text/privatefolder.h"
#include "core/text/texthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Why a file cannot be written, in words the user can act on.
QString causeEchec(const QString &chemin, const QSaveFile &file)
{
    const QFileInfo info(chemin);
    const QFileInfo dossier(info.absolutePath());
    if (chemin.isEmpty())
        return QStringLiteral("aucun nom de fichier n'est donné");
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if (!dossier.exists())
        return QStringLiteral("le dossier « %1 » n'existe pas").arg(QDir::toNativeSeparators(dossier.filePath()));
    if (!dossier.isDir())
        return QStringLiteral("« %1 » n'est pas un dossier").arg(QDir::toNativeSeparators(dossier.filePath()));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("le fichier est protégé en écriture");
    if (!dossier.isWritable())
        return QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier « %1 »")
            .arg(QDir::toNativeSeparators(dossier.filePath()));
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("l'écriture a échoué, le disque est peut-être plein (%1)").arg(file.errorString());
    return file.errorString();
}

[[noreturn]] void echec(const QString &chemin, const QSaveFile &file)
{
    throw PlumoError(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2.")
                         .arg(QDir::toNativeSeparators(chemin), causeEchec(chemin, file)));
}

} // namespace

QString nomFichierLettre(const QString &nom, const QString &extension)
{
    return QStringLiteral("Lettre_de_motivation_")
        + changerCasse(nom, CaseMode::UpperFirst, FinalStop::Drop) + u'.' + extension;
}

QString cheminFichierTraitementDeTexte(const QString &nom)
{
    return dossierTemp() + nomFichierLettre(nom, QStringLiteral("rtf"));
}

void ecrireFichierEntier(const QString &chemin, const QByteArray &contenu)
{
    QSaveFile file(chemin);
    if (chemin.isEmpty() || QFileInfo(chemin).isDir() || !file.open(QIODevice::WriteOnly))
        echec(chemin, file);
    if (file.write(contenu) != contenu.size()) {
        file.cancelWriting();
        echec(chemin, file);
    }
    if (!file.commit())
        echec(chemin, file);
}

void ecrireFichierPrive(const QString &chemin, const QByteArray &contenu)
{
    if (QFileInfo(chemin).isSymLink()) {
        throw PlumoError(QStringLiteral("Le fichier temporaire « %1 » est refusé : c'est un lien "
                                        "symbolique.").arg(QDir::toNativeSeparators(chemin)));
    }
    ecrireFichierEntier(chemin, contenu);
}
