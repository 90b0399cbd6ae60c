/*
 * Finds the per-user temporary folder and refuses any folder it cannot be sure belongs to the user
 * alone. The runtime folder from XDG_RUNTIME_DIR is only checked. The fallback under the system
 * temporary folder is created with mode 0700 when absent, checked, then set to 0700 again. Every
 * refusal throws PlumoError with the path and, for system failures, the system's message.
 */
#include "core/text/privatefolder.h"

#include "core/text/plumoerror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString withSlash(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// Refuses a folder that is a symbolic link, not a folder, or not ours.
void checkPrivateFolder(const QString &path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    // lstat, unlike stat, does not follow a final symbolic link, so a link is seen as a link and
    // refused below instead of being judged by its target.
    if (::lstat(native.constData(), &info) != 0) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est introuvable : %2.")
                             .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est refusé : "
                                        "ce n'est pas un vrai dossier.").arg(path));
    }
    if (info.st_uid != ::getuid()) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est refusé : "
                                        "il appartient à un autre utilisateur.").arg(path));
    }
}

} // namespace

QString dossierTemp()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        checkPrivateFolder(runtime);
        return withSlash(runtime);
    }

    QString systemTemp = QDir::tempPath();
    if (systemTemp.isEmpty())
        systemTemp = QStringLiteral("/tmp");
    const QString path = withSlash(systemTemp)
        + QStringLiteral("PlumoVita-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted because the folder may exist from an earlier run; the check that follows
    // decides whether that existing entry may be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw PlumoError(QStringLiteral("Impossible de créer le dossier temporaire « %1 » : %2.")
                             .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    checkPrivateFolder(path);
    // A folder left by an earlier run with wider rights is closed again.
    ::chmod(native.constData(), 0700);
    return withSlash(path);
}
