#include "core/letter/workfolderlock.h"

#include "core/text/plumoerror.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QSet>
#include <QThread>

namespace {

// The locks this program holds: a second generation of the same program
// cannot wait for the first, which only goes on once the second returns.
QMutex &heldMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString> &held()
{
    static QSet<QString> paths;
    return paths;
}

// Between two tries for a held lock.
constexpr unsigned long kPauseMs = 20;

} // namespace

WorkFolderLock::WorkFolderLock(const QString &workFolder)
    : m_path(cheminVerrou(workFolder))
    , m_lock(m_path)
{
    // Only a holder that has ended makes a lock stale, never its age: a
    // generation in a window may take its time.
    m_lock.setStaleLockTime(0);
}

WorkFolderLock::~WorkFolderLock()
{
    if (m_tenu) {
        m_lock.unlock();
        const QMutexLocker locker(&heldMutex());
        held().remove(m_path);
    }
}

QString WorkFolderLock::cheminVerrou(const QString &workFolder)
{
    return QDir::cleanPath(workFolder) + QStringLiteral(".lock");
}

void WorkFolderLock::acquerir(std::chrono::milliseconds timeout,
                              const std::function<void()> &waiting)
{
    if (m_tenu)
        return;
    {
        const QMutexLocker locker(&heldMutex());
        if (held().contains(m_path)) {
            throw PlumoError(QStringLiteral(
                "Une autre lettre est déjà en cours de génération dans ce programme. "
                "Attendez qu'elle soit terminée, puis recommencez."));
        }
    }

    const QDeadlineTimer deadline(timeout);
    for (;;) {
        // tryLock() also removes the lock of a holder that has ended.
        if (m_lock.tryLock(0))
            break;
        if (m_lock.error() != QLockFile::LockFailedError) {
            throw PlumoError(QStringLiteral(
                "Impossible de créer le verrou « %1 » du dossier de travail : vérifiez que ce "
                "dossier existe et que vous pouvez y écrire.").arg(m_path));
        }
        if (deadline.hasExpired()) {
            const qint64 secondes = (timeout.count() + 999) / 1000;
            throw PlumoError(QStringLiteral(
                "Une autre génération de lettre utilise encore le dossier de travail "
                "(verrou « %1 ») : l'attente a été abandonnée au bout de %2 s. Attendez "
                "qu'elle se termine, puis recommencez.")
                                 .arg(m_path)
                                 .arg(secondes));
        }
        if (waiting)
            waiting();
        QThread::msleep(kPauseMs);
    }

    m_tenu = true;
    const QMutexLocker locker(&heldMutex());
    held().insert(m_path);
}
