/*
 * Provides ASCII-only case changes, counting and extraction of fields in separated text, French
 * date formatting, opening of files or addresses with the desktop, and the lookup or creation of a
 * per-user temporary folder. The case helpers all rest on two per-character converters, so any
 * character outside a–z and A–Z, accented letters included, passes through unchanged. DossierTemp
 * uses the runtime folder from the environment when it is set, and otherwise creates one under the
 * system temporary path. Both paths pass checkPrivateFolder before being returned, so a caller
 * gets either a checked path ending in "/" or a PlumoError.
 */
#include "generation/texthelpers.h"

#include "generation/plumoerror.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QChar asciiUpperChar(QChar c)
{
    // Shifts by 32, the distance between each ASCII lowercase letter and its capital: 'a' (97)
    // becomes 'A' (65).
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

QChar asciiLowerChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

QString withSlash(QString path)
{
    // The path is taken by value so the slash is appended in place: "/tmp" becomes "/tmp/", and
    // "/tmp/" is returned unchanged.
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// Refuses a folder that is a symbolic link, not a folder, or not ours.
void checkPrivateFolder(const QString &path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    // lstat examines the entry itself rather than what it points to, so a symbolic link to a real
    // folder is reported as a link and refused by the next test instead of being followed.
    if (::lstat(native.constData(), &info) != 0) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est introuvable : %2.")
                             .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est refusé : "
                                        "ce n'est pas un vrai dossier.").arg(path));
    }
    // The owner is compared with the real user id, so a folder of the same name created by another
    // account fails here even when its mode would let this user in.
    if (info.st_uid != ::getuid()) {
        throw PlumoError(QStringLiteral("Le dossier temporaire « %1 » est refusé : "
                                        "il appartient à un autre utilisateur.").arg(path));
    }
}

} // namespace

QString asciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = asciiUpperChar(c);
    return result;
}

QString asciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = asciiLowerChar(c);
    return result;
}

QString ChangerCasse(const QString &text, int mode, bool dropStop)
{
    if (text.isEmpty())
        return text;

    const QChar first = text.front();
    const QString rest = text.mid(1);
    QString result;
    switch (mode) {
    case 0: result = asciiUpperChar(first) + rest; break;
    case 1: result = asciiLowerChar(first) + rest; break;
    // Example for mode 2: "éCOLE." keeps 'é' as it is, because it is not ASCII, and lowers the
    // rest to give "école."; with dropStop the result is "école".
    case 2: result = asciiUpperChar(first) + asciiLower(rest); break;
    case 3: result = asciiLowerChar(first) + asciiLower(rest); break;
    case 4: result = asciiUpperChar(first) + asciiUpper(rest); break;
    default: result = text; break;
    }
    // Only one trailing dot goes: "etc.." becomes "etc.".
    if (dropStop && result.endsWith(u'.'))
        result.chop(1);
    return result;
}

bool Contient(const QString &text, const QString &sought)
{
    // An empty sought text gives false here, whereas QString::contains would report an empty
    // string as found.
    return !sought.isEmpty() && text.contains(sought, Qt::CaseSensitive);
}

QString DossierTemp()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        checkPrivateFolder(runtime);
        return withSlash(runtime);
    }

    QString systemTemp = QDir::tempPath();
    // If Qt reports no temporary path, "/tmp" is used so the folder name below still has a parent.
    if (systemTemp.isEmpty())
        systemTemp = QStringLiteral("/tmp");
    // The user id in the name keeps users who share one system temporary folder apart: uid 1000
    // gives "<temp>/PlumoVita-1000".
    const QString path = withSlash(systemTemp)
        + QStringLiteral("PlumoVita-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted so a folder from an earlier run is reused; the check that follows decides
    // whether that existing entry may be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw PlumoError(QStringLiteral("Impossible de créer le dossier temporaire « %1 » : %2.")
                             .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // The check comes before the chmod, so rights are only changed on a real folder owned by this
    // user, never on a link or a foreign entry.
    checkPrivateFolder(path);
    // A folder left by an earlier run with wider rights is closed again.
    ::chmod(native.constData(), 0700);
    return withSlash(path);
}

void OuvrirDocument(const QString &target, const QString &parameters)
{
    // The desktop opener takes no parameters: the target alone is passed on.
    Q_UNUSED(parameters);
    const QUrl url = QUrl(target, QUrl::StrictMode);
    // A scheme of more than one letter is required: "C:/doc.pdf" parses with the one-letter scheme
    // "c" and is opened as a local file, as is "/home/u/a.pdf", which has no scheme.
    const bool hasScheme = url.isValid() && url.scheme().size() > 1;
    QDesktopServices::openUrl(hasScheme ? url : QUrl::fromLocalFile(target));
}

int CompterChamps(const QString &text, QChar separator)
{
    if (text.isEmpty())
        return 0;
    // "a;;b" gives 1 + 2 = 3, the empty middle field included; "a" with no separator gives 1.
    return 1 + int(text.count(separator));
}

QString ExtraireChamp(const QString &text, int n, QChar separator)
{
    // Positions from 0 here; the walk is the same as with positions from 1.
    if (n < 1)
        return QString();
    const int length = int(text.size());
    int i = 0;
    int word = 0;
    QString result;
    // Trace of ";a;;b" with n = 2: the leading ';' is skipped, "a" becomes word 1 and is not kept,
    // ";;" is skipped, and "b" becomes word 2 and is returned.
    while (i < length && word != n) {
        // The skip stops one short of the end, so a text that is only separators, such as ";;",
        // still counts a word on its last character and then reads nothing, giving an empty
        // result.
        while (i < length - 1 && text.at(i) == separator)
            ++i;
        if (i < length)
            ++word;
        while (i < length && text.at(i) != separator) {
            if (word == n)
                result += text.at(i);
            ++i;
        }
    }
    return result;
}

QString dateEnFrancais(const QDate &date)
{
    static const char16_t *const months[] = {
        u"janvier", u"février", u"mars", u"avril", u"mai", u"juin",
        u"juillet", u"août", u"septembre", u"octobre", u"novembre", u"décembre",
    };
    // The invalid-date test comes first; a valid date has a month from 1 to 12, so the index into
    // months stays within 0 to 11.
    if (!date.isValid())
        return QString();
    // The year is padded to four digits with '0' and the day is not padded: day 5, month 3, year
    // 987 gives "5 mars 0987".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QString::fromUtf16(months[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
