#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

// Makes the generations that share a work folder run one at a time, whether
// they run in two windows, two programs or many command-line runs: the lock
// file "<work folder>.lock" stands beside the work folder, which itself stays
// where it is. The lock is released when the object goes.
class WorkFolderLock
{
public:
    // How long a generation waits for the one before it, by default.
    static constexpr std::chrono::milliseconds kAttenteParDefaut{60000};

    // workFolder: an absolute path, with or without its final "/".
    explicit WorkFolderLock(const QString &workFolder);
    ~WorkFolderLock();
    WorkFolderLock(const WorkFolderLock &) = delete;
    WorkFolderLock &operator=(const WorkFolderLock &) = delete;

    // "/run/user/1000/PlumoVita/" -> "/run/user/1000/PlumoVita.lock"
    static QString cheminVerrou(const QString &workFolder);

    // Takes the lock, waiting while another generation holds it and calling
    // waiting (when given) between two tries, so that a window stays live.
    // A lock left by a program that has ended is taken over. Throws
    // PlumoError with a French message when the lock is still held after
    // timeout, when this program already holds it (a second window would
    // wait on itself), or when the lock file cannot be written.
    void acquerir(std::chrono::milliseconds timeout = kAttenteParDefaut,
                  const std::function<void()> &waiting = {});

    bool tenu() const { return m_tenu; }

private:
    QString m_path;
    QLockFile m_lock;
    bool m_tenu = false;
};
