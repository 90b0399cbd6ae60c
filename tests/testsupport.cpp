#include "testsupport.h"

#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/text/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
    const QByteArray utf8 = text.toUtf8();
    // The UTF-8 and UTF-16 lengths differ only when some character is not ASCII, so the hex bytes
    // are printed only then.
    if (utf8.size() != text.size())
        *os << " (" << utf8.toHex(' ').toStdString() << ')';
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.toHex(' ').toStdString();
}

namespace testsupport {

std::string str(const QString &text)
{
    return text.toStdString();
}

std::string str(const QByteArray &bytes)
{
    return bytes.toStdString();
}

std::vector<std::string> strs(const QStringList &list)
{
    std::vector<std::string> result;
    for (const QString &text : list)
        result.push_back(text.toStdString());
    return result;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // mkpath creates any missing parent folders; its result is ignored because a failure shows up
    // when opening the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT returns only from this helper; the calling test goes on unless it checks for
    // a fatal failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which cannot be told apart from an empty
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    // lstat reads a symbolic link itself, not its target. On failure info stays zeroed, so the
    // result is 0 besides the recorded failure.
    EXPECT_EQ(::lstat(QFile::encodeName(QDir::cleanPath(path)).constData(), &info), 0)
        << path.toStdString();
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
    return info.st_mode & 07777;
}

TempFolder::TempFolder()
{
    if (!m_dir.isValid()) {
        std::fprintf(stderr, "Impossible de créer un dossier temporaire de test (%s) : "
                             "arrêt des tests.\n",
                     m_dir.errorString().toLocal8Bit().constData());
        std::abort();
    }
}

TempFolder::~TempFolder()
{
    const QString folder = QDir::cleanPath(m_dir.path());
    const QString current = QDir::cleanPath(QDir::currentPath());
    // QTemporaryDir removes the folder after this body runs, so a current directory inside it is
    // moved to its parent first. The added '/' keeps a sibling such as "abc2" from matching "abc".
    if (current == folder || current.startsWith(folder + u'/'))
        QDir::setCurrent(QFileInfo(folder).absolutePath());
}

QString TempFolder::path() const
{
    return m_dir.path() + u'/';
}

ScopedEnv::ScopedEnv(const char *name)
    : m_name(name)
{
    // Saves only when set, so the destructor can tell "unset" from "set to empty" and restore
    // exactly one of them.
    if (qEnvironmentVariableIsSet(name))
        m_saved = qgetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_saved)
        qputenv(m_name, *m_saved);
    else
        qunsetenv(m_name);
}

void ScopedEnv::set(const QString &value)
{
    qputenv(m_name, QFile::encodeName(value));
}

void ScopedEnv::unset()
{
    qunsetenv(m_name);
}

// umask returns the previous mask, which the destructor puts back.
ScopedUmask::ScopedUmask(mode_t mask)
    : m_saved(::umask(mask))
{
}

ScopedUmask::~ScopedUmask()
{
    ::umask(m_saved);
}

StandInLibrary::StandInLibrary(QString body)
    : m_body(std::move(body))
{
}

QByteArray StandInLibrary::item(const QString &nom) const
{
    // Lookups use the lowercased name, as set() stores it, so a replacement matches in any case.
    // An item set to empty bytes is returned empty.
    const auto replaced = m_items.constFind(nom.toLower());
    if (replaced != m_items.cend())
        return *replaced;
    // Index names come from the program's real resources; every other name gets a generated
    // template.
    if (nom.startsWith(QStringLiteral("Paragraphe"), Qt::CaseInsensitive))
        return TemplateLibrary::resource(nom);
    // With body "x", item "1_2" gives the bytes of "1_2 x" followed by LF.
    return Windows1252::encode(nom + u' ' + m_body + u'\n');
}

QByteArray indexWithEmptyLists(int count)
{
    // CRLF line ends, then each criterion key with nothing after "=".
    QByteArray index = "[GENERAL]\r\nNombreDeTemplates=" + QByteArray::number(count)
        + "\r\n[TEXTES]\r\n";
    for (const QString &key : criterionKeys())
        index += key.toLatin1() + "=\r\n";
    return index;
}

Profile fullProfile()
{
    Profile p;
    p.prenom = QStringLiteral("Jean");
    p.nom = QStringLiteral("Martin");
    p.titre = 0;
    p.adresse = QStringLiteral("3 place Bellecour");
    p.codePostal = QStringLiteral("69002");
    p.ville = QStringLiteral("Lyon");
    p.telephone = QStringLiteral("06 11 22 33 44");
    p.mail = QStringLiteral("jean.martin@exemple.fr");
    p.statutActuel = 2;
    p.moisDispo = 8;
    p.anneeDispo = 1;
    p.typeMission = 0;
    p.profilActuel = QStringLiteral("comptable chez Dupont");
    p.formation1 = QStringLiteral("J'ai appris la comptabilité analytique.");
    p.formation2 = QStringLiteral("j'ai suivi un stage");
    p.precMissions1 = QStringLiteral("j'ai animé une équipe");
    p.precMissions2 = QStringLiteral("j'ai tenu la paie de quarante salariés");
    p.precMissions3 = QStringLiteral("j'ai préparé des bilans");
    p.actMissions1 = QStringLiteral("je gère la trésorerie");
    p.actMissions2 = QStringLiteral("je forme deux assistants");
    p.profileName = QStringLiteral("Jean");
    return p;
}

} // namespace testsupport
