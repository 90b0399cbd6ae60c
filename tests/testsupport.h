#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/profile.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/types.h>

// How GoogleTest shows Qt texts in its failure messages: the text, and its
// UTF-8 bytes when it is not plain ASCII; byte arrays as hexadecimal.
void PrintTo(const QString &text, std::ostream *os);
void PrintTo(const QByteArray &bytes, std::ostream *os);

namespace testsupport {

// ---------------------------------------------------------------- texts

inline QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

inline QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Texts compared as UTF-8 std::string, so that failures print readably.
std::string str(const QString &text);
std::string str(const QByteArray &bytes);
std::vector<std::string> strs(const QStringList &list);

// ---------------------------------------------------------------- files

// Writes bytes to a file, creating its folder; fails the test on error.
void writeFile(const QString &path, const QByteArray &bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);
// The permission bits of a file or folder (not following a link).
mode_t modeOf(const QString &path);

// A private temporary folder, removed at the end of the test. When it cannot
// be created the whole test run stops: a test must never work in "/".
// A test that made it the current directory is taken out of it first.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    // The folder's path, ending with "/".
    QString path() const;

private:
    QTemporaryDir m_dir;
};

// ---------------------------------------------------------------- process state

// Sets or clears an environment variable for one test and puts the old
// value back afterwards.
class ScopedEnv
{
public:
    explicit ScopedEnv(const char *name);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

    void set(const QString &value);
    void unset();

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

// Sets the process's umask for one test and puts the old one back.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_saved;
};

// ---------------------------------------------------------------- generation

// Records what a generation reports: its steps, its pauses for the window's
// messages, and the candidates and the template drawn for each paragraph.
struct ProgressLog : GenerationProgress
{
    int steps = 0;
    int pauses = 0;
    QMap<int, QStringList> candidats;
    QMap<int, QString> chosen;

    void progression() override { ++steps; }
    void traiterMessages() override { ++pauses; }
    void tirage(int paragraphe, const QStringList &candidates, const QString &choisi) override
    {
        candidats[paragraphe] = candidates;
        chosen[paragraphe] = choisi;
    }
};

// A whole library: the program's own index files and a stand-in template for
// every number, "<P>_<n> " followed by the given body (empty by default), so
// that any draw can be loaded and expanded. An item can be replaced, or
// taken out by setting it empty.
class StandInLibrary : public TemplateSource
{
public:
    explicit StandInLibrary(QString body = QString());
    void set(const QString &nom, const QByteArray &bytes) { m_items.insert(nom.toLower(), bytes); }
    QByteArray item(const QString &nom) const override;

private:
    QString m_body;
    QMap<QString, QByteArray> m_items;
};

// An index for paragraph N with every criterion present, each an empty
// list, and `count` templates: a spontaneous application keeps none.
QByteArray indexWithEmptyLists(int count = 1);

// A profile with every field filled, masculine, looking for a job.
Profile fullProfile();

} // namespace testsupport
