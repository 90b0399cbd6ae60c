/*
 * Turns a failed write into a French reason by testing the path first, from the most basic cause
 * to the most specific, and only then the device's error code. messageEcritureImpossible wraps
 * that reason into a full sentence.
 */
#include "core/text/writefailure.h"

#include <QDir>
#include <QFileInfo>

QString causeEcritureImpossible(const QString &chemin, const QFileDevice &file)
{
    const QFileInfo info(chemin);
    const QFileInfo dossier(info.absolutePath());
    if (chemin.isEmpty())
        return QStringLiteral("aucun nom de fichier n'est donné");
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    // Tested before any right, since a missing folder would also make the later tests fail and
    // point the user at the wrong cause.
    if (!dossier.exists())
        return QStringLiteral("le dossier « %1 » n'existe pas")
            .arg(QDir::toNativeSeparators(dossier.filePath()));
    if (!dossier.isDir())
        return QStringLiteral("« %1 » n'est pas un dossier")
            .arg(QDir::toNativeSeparators(dossier.filePath()));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("le fichier est protégé en écriture");
    if (!dossier.isWritable())
        return QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier « %1 »")
            .arg(QDir::toNativeSeparators(dossier.filePath()));
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        return QStringLiteral("l'écriture a échoué, le disque est peut-être plein (%1)")
            .arg(file.errorString());
    // With no error recorded on the device there is no system message to quote, so only the bare
    // fact is given.
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("l'écriture a échoué");
    return QStringLiteral("le système a refusé l'écriture (%1)").arg(file.errorString());
}

QString messageEcritureImpossible(const QString &quoi, const QString &chemin,
                                  const QFileDevice &file)
{
    return QStringLiteral("Impossible d'enregistrer %1 « %2 » : %3.")
        .arg(quoi, QDir::toNativeSeparators(chemin), causeEcritureImpossible(chemin, file));
}
