/*
 * Tests the text helpers: ASCII case changes, substring search, counting and reading
 * comma-separated fields, keeping or excluding templates by an index list, French dates, and the
 * private temporary folder. Most tests are tables of inputs and expected results run in one loop,
 * with SCOPED_TRACE naming the failing row. The folder tests share a fixture that points TMPDIR at
 * a fresh temporary folder and unsets XDG_RUNTIME_DIR before each test. Each test then sets the
 * runtime variable itself or builds impostor folders, links and files in that place before calling
 * dossierTemp.
 */
#include "core/letter/selection.h"
#include "core/text/plumoerror.h"
#include "core/text/privatefolder.h"
#include "core/text/texthelpers.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::ScopedEnv;

// ---------------------------------------------------------------------------
// changerCasse and the ASCII case conversions

struct CaseCase
{
    const char16_t *text;
    CaseMode mode;
    FinalStop stop;
    const char16_t *expected;
};

// Each row is one text, mode, stop rule and expected result. Rows with accented capitals such as
// "ÉCOLE Paris" → "École paris" show that É is left as it is while C, O, L and E are lowered. "Un
// stage.." → "un stage." shows that only one trailing stop is removed.
const CaseCase kCaseCases[] = {
    // Mode 0: first letter up, the rest untouched.
    {u"paris", CaseMode::UpperFirst, FinalStop::Keep, u"Paris"},
    {u"école", CaseMode::UpperFirst, FinalStop::Keep, u"école"}, // é is not an ASCII letter
    {u"paris.", CaseMode::UpperFirst, FinalStop::Keep, u"Paris."},
    {u"paris.", CaseMode::UpperFirst, FinalStop::Drop, u"Paris"},
    {u"jEAN-pierre", CaseMode::UpperFirst, FinalStop::Keep, u"JEAN-pierre"},
    {u"a", CaseMode::UpperFirst, FinalStop::Keep, u"A"},
    // Mode 1: first letter down, the rest untouched.
    {u"J'AI FINI.", CaseMode::LowerFirst, FinalStop::Drop, u"j'AI FINI"},
    {u"Un stage..", CaseMode::LowerFirst, FinalStop::Drop, u"un stage."}, // one full stop only
    {u"Été", CaseMode::LowerFirst, FinalStop::Keep, u"Été"},
    {u".", CaseMode::LowerFirst, FinalStop::Drop, u""},
    {u"Fin. ", CaseMode::LowerFirst, FinalStop::Drop, u"fin. "}, // the last character is a space
    {u"Fin…", CaseMode::LowerFirst, FinalStop::Drop, u"fin…"},   // an ellipsis is not a full stop
    // Mode 2: first letter up, the rest down.
    {u"dUPONT", CaseMode::UpperFirstLowerRest, FinalStop::Keep, u"Dupont"},
    {u"ÀBC", CaseMode::UpperFirstLowerRest, FinalStop::Keep, u"Àbc"},
    // Mode 3: everything down.
    {u"PARIS.", CaseMode::AllLower, FinalStop::Drop, u"paris"},
    {u"ÉCOLE Paris", CaseMode::AllLower, FinalStop::Keep, u"École paris"},
    // Mode 4: everything up, ASCII letters only.
    {u"dupont-é", CaseMode::AllUpper, FinalStop::Keep, u"DUPONT-é"},
    {u"straße ÿ", CaseMode::AllUpper, FinalStop::Keep, u"STRAßE ÿ"},
    // Unchanged leaves the text alone, but the final stop still goes.
    {u"dUPONT", CaseMode::Unchanged, FinalStop::Keep, u"dUPONT"},
    {u"paris.", CaseMode::Unchanged, FinalStop::Drop, u"paris"},
    // An empty text stays empty whatever the mode.
    {u"", CaseMode::UpperFirst, FinalStop::Drop, u""},
    {u"", CaseMode::UpperFirstLowerRest, FinalStop::Keep, u""},
    {u"", CaseMode::AllUpper, FinalStop::Drop, u""},
    {u"", CaseMode::Unchanged, FinalStop::Drop, u""},
};

TEST(changerCasse, AppliesModeToFirstLetterAndRest)
{
    for (const CaseCase &c : kCaseCases) {
        const QString text = QString::fromUtf16(c.text);
        // Every row runs at the same EXPECT_EQ line, so the trace adds the text, the mode's number
        // and whether the stop is dropped to any failure.
        SCOPED_TRACE(testing::Message() << text.toStdString() << " mode " << int(c.mode)
                                        << (c.stop == FinalStop::Drop ? " dropStop" : ""));
        EXPECT_EQ(changerCasse(text, c.mode, c.stop), QString::fromUtf16(c.expected));
    }
}

TEST(AsciiCase, ConvertsOnlyTheTwentySixLetters)
{
    // The same text is run through both conversions. The "Straße-Été" row shows ß, é and É left
    // alone by asciiUpper, and É left alone by asciiLower.
    const struct
    {
        const char16_t *text;
        const char16_t *upper;
        const char16_t *lower;
    } cases[] = {
        {u"", u"", u""},
        {u"abc XYZ 09", u"ABC XYZ 09", u"abc xyz 09"},
        {u"àéîõüÿœ", u"àéîõüÿœ", u"àéîõüÿœ"},
        {u"ÀÉÎÕÜŸŒ", u"ÀÉÎÕÜŸŒ", u"ÀÉÎÕÜŸŒ"},
        {u"Straße-Été", u"STRAßE-ÉTé", u"straße-Été"},
        {u"@[`{", u"@[`{", u"@[`{"}, // the neighbours of A-Z and a-z
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(asciiUpper(text), QString::fromUtf16(c.upper));
        EXPECT_EQ(asciiLower(text), QString::fromUtf16(c.lower));
    }
}

// ---------------------------------------------------------------------------
// contient

TEST(contient, FindsNonEmptyCaseSensitiveSubstrings)
{
    // An empty sought text counts as not found, even inside an empty text. The match is exact in
    // case and spacing, so "é" is not found in "École" and a double space does not match a single
    // one.
    const struct
    {
        const char16_t *text;
        const char16_t *sought;
        bool expected;
    } cases[] = {
        {u"Profile_Exemple", u"Profile_", true},
        {u"Profile_Exemple", u"Exemple", true},
        {u"Profile_Exemple", u"Profile_Exemple", true},
        {u"Profile_Exemple", u"profile_", false}, // case matters
        {u"Profile_", u"Profile_Exemple", false}, // longer than the text
        {u"Profile_Exemple", u"", false},
        {u"", u"", false},
        {u"", u"a", false},
        {u"École", u"É", true},
        {u"École", u"é", false},
        {u"a b", u"a  b", false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString sought = QString::fromUtf16(c.sought);
        SCOPED_TRACE(text.toStdString() + " / " + sought.toStdString());
        EXPECT_EQ(contient(text, sought), c.expected);
    }
}

// ---------------------------------------------------------------------------
// compterChamps and extraireChamp

TEST(compterChamps, CountsEveryFieldIncludingEmptyOnes)
{
    // A non-empty text has one field more than it has separators, empty fields included. For
    // example ",,5,6" has three commas and so four fields. An empty text has none. Only the given
    // separator counts, so "1;2,3" split on ';' has two fields.
    const struct
    {
        const char16_t *text;
        char16_t separator;
        int expected;
    } cases[] = {
        {u"1,2,3", u',', 3},
        {u"", u',', 0},
        {u"7", u',', 1},
        {u",", u',', 2},
        {u"1,,2", u',', 3},
        {u",1", u',', 2},
        {u"5,", u',', 2},
        {u",,5,6", u',', 4},
        {u"1;2,3", u';', 2},
        {u"1,2,3", u';', 1},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(compterChamps(text, QChar(c.separator)), c.expected);
    }
}

TEST(extraireChamp, NumbersOnlyTheNonEmptyFields)
{
    // Field numbers count only the non-empty fields. In ",,5,6", field 1 is "5" and field 2 is
    // "6", and any number past the last non-empty field gives an empty text. Fields are returned
    // as written, leading zero and spaces kept, and a comma inside a ';' field stays in it.
    // Numbers of 0 or below give an empty text and must return.
    const struct
    {
        const char16_t *text;
        int n;
        char16_t separator;
        const char16_t *expected;
    } cases[] = {
        {u"1,2,3", 1, u',', u"1"},
        {u"1,2,3", 2, u',', u"2"},
        {u"1,2,3", 3, u',', u"3"},
        {u"1,2,3", 4, u',', u""},
        {u",,5,6", 1, u',', u"5"},
        {u",,5,6", 2, u',', u"6"},
        {u",,5,6", 3, u',', u""},
        {u"1,,2", 2, u',', u"2"},
        {u"1,,2", 3, u',', u""},
        {u"5,", 1, u',', u"5"},
        {u"5,", 2, u',', u""},
        {u"5,,,", 3, u',', u""},
        {u",", 1, u',', u""},
        {u",,,", 2, u',', u""},
        {u"", 1, u',', u""},
        {u"07,7", 1, u',', u"07"},
        {u"07,7", 2, u',', u"7"},
        {u"a b,c", 1, u',', u"a b"},
        {u"12;34,5", 2, u';', u"34,5"},
        {u"x", 1, u',', u"x"},
        // A field number below 1 names no field; none of these may loop.
        {u"1,2", 0, u',', u""},
        {u"1,2", -1, u',', u""},
        {u"5,", -1, u',', u""},
        {u",,,", -3, u',', u""},
        {u"", -1, u',', u""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(testing::Message() << text.toStdString() << " field " << c.n);
        EXPECT_EQ(extraireChamp(text, c.n, QChar(c.separator)), QString::fromUtf16(c.expected));
    }
}

// The template selection reads index lists by splitting once and skipping
// empty parts. That must be the same as reading fields 1..compterChamps with
// extraireChamp: the non-empty fields in order, then empty texts.
const char16_t *const kTrickyLists[] = {
    u"",      u",",     u",,",     u"1,,2",  u",,5,6", u"5,",
    u"07,7",  u"1,2,3", u" 1, 2",  u"12,1,21,2", u"3,,,", u"a",
    u",7,",   u"1,1,2",
};

TEST(ListFields, ExtraireChampUpToCompterChampsMatchesNonEmptySplit)
{
    for (const char16_t *raw : kTrickyLists) {
        const QString list = QString::fromUtf16(raw);
        SCOPED_TRACE(list.toStdString());
        // Splitting once with SkipEmptyParts gives the non-empty fields in order. split.value(n -
        // 1) gives an empty QString past the end, which is what extraireChamp must return there.
        // For example, "1,,2" has count 3 and split {"1","2"}, so field 3 is expected to be "".
        const QStringList split = list.split(u',', Qt::SkipEmptyParts);
        const int count = compterChamps(list, u',');
        // compterChamps also counts empty fields, so it can never be below the number of non-empty
        // parts. ASSERT stops this list before split.value hides a short count.
        ASSERT_GE(count, split.size());
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(testing::Message() << "field " << n);
            EXPECT_EQ(extraireChamp(list, n, u','), split.value(n - 1));
        }
    }
}

// The expected result is built by reading every field into a set and sorting the candidates by
// membership, in their original order. keepTemplates must leave only the listed ones and
// excludeTemplates only the rest. Matching is on whole fields: "07" is not "7", " 1" is not "1",
// and "12,1,21,2" must not let "1" match inside "12" or "21".
TEST(ListFields, KeepAndExcludeAgreeWithFieldByFieldReading)
{
    const QStringList candidates = {
        QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("5"),
        QStringLiteral("6"),  QStringLiteral("7"),  QStringLiteral("07"), QStringLiteral("12"),
        QStringLiteral("21"), QStringLiteral("a"),  QStringLiteral(" 1"), QStringLiteral(" 2"),
    };
    for (const char16_t *raw : kTrickyLists) {
        const QString list = QString::fromUtf16(raw);
        SCOPED_TRACE(list.toStdString());

        QSet<QString> listed;
        // Empty fields put an empty text into the set, which changes nothing, since no candidate
        // is empty.
        for (int n = 1; n <= compterChamps(list, u','); ++n)
            listed.insert(extraireChamp(list, n, u','));
        QStringList expectedKept;
        QStringList expectedExcluded;
        for (const QString &c : candidates)
            (listed.contains(c) ? expectedKept : expectedExcluded) << c;

        QStringList kept = candidates;
        keepTemplates(list, kept);
        EXPECT_EQ(kept, expectedKept);

        QStringList excluded = candidates;
        excludeTemplates(list, excluded);
        EXPECT_EQ(excluded, expectedExcluded);
    }
}

// ---------------------------------------------------------------------------
// dateEnFrancais

TEST(DateEnFrancais, WritesDayMonthNameAndYearTheFirstAsAnOrdinal)
{
    // Day 1 is written "1er". Every other day is a plain number with no leading zero: 11 and 21
    // take no ordinal, and 9 is "9", not "09". Month names are lowercase with their accents, and
    // 29 February of a leap year is included.
    const struct
    {
        QDate date;
        const char16_t *expected;
    } cases[] = {
        {QDate(2026, 12, 13), u"13 décembre 2026"},
        {QDate(2026, 8, 1), u"1er août 2026"},
        {QDate(2026, 2, 1), u"1er février 2026"},
        {QDate(2027, 3, 1), u"1er mars 2027"},
        {QDate(2027, 1, 1), u"1er janvier 2027"},
        {QDate(2027, 3, 11), u"11 mars 2027"},
        {QDate(2027, 3, 21), u"21 mars 2027"},
        {QDate(2024, 2, 29), u"29 février 2024"},
        {QDate(2025, 1, 9), u"9 janvier 2025"},
        {QDate(2025, 3, 31), u"31 mars 2025"},
        {QDate(2025, 4, 2), u"2 avril 2025"},
        {QDate(2025, 5, 8), u"8 mai 2025"},
        {QDate(2025, 6, 21), u"21 juin 2025"},
        {QDate(2025, 7, 14), u"14 juillet 2025"},
        {QDate(2025, 9, 30), u"30 septembre 2025"},
        {QDate(2025, 10, 10), u"10 octobre 2025"},
        {QDate(2025, 11, 11), u"11 novembre 2025"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(dateEnFrancais(c.date), QString::fromUtf16(c.expected));
    }
}

// ---------------------------------------------------------------------------
// dossierTemp

class DossierTempTest : public testing::Test
{
protected:
    // TMPDIR is set to a fresh QTemporaryDir, so the fallback folder lands where each test can
    // inspect and discard it. XDG_RUNTIME_DIR is unset, so a test that sets nothing exercises the
    // fallback path. A failed ASSERT here aborts the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_systemTemp.isValid());
        m_tmpdir.set(m_systemTemp.path());
        m_runtime.unset();
    }

    // The folder used when XDG_RUNTIME_DIR is not set.
    QString fallbackFolder() const
    {
        // The system temporary path is canonicalised before the per-user name is appended, so it
        // compares equal with what dossierTemp returns when that path goes through a link. The
        // name ends in the numeric user id, so different users get different folders.
        return QFileInfo(m_systemTemp.path()).canonicalFilePath()
            + QStringLiteral("/PlumoVita-%1").arg(::getuid());
    }

    // These members are declared before m_systemTemp, so they are destroyed after it, in reverse
    // order of declaration.
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR"};
    ScopedEnv m_tmpdir{"TMPDIR"};
    QTemporaryDir m_systemTemp;
};

// A runtime value written with or without a trailing slash yields the same path with exactly one
// slash. Because the runtime folder is usable, no fallback folder may be created.
TEST_F(DossierTempTest, UsesRuntimeFolderWithOneTrailingSlash)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    for (const QString &value : {runtime.path(), runtime.path() + u'/'}) {
        SCOPED_TRACE(value.toStdString());
        m_runtime.set(value);
        EXPECT_EQ(dossierTemp(), runtime.path() + u'/');
    }
    EXPECT_FALSE(QFileInfo::exists(fallbackFolder()));
}

TEST_F(DossierTempTest, EmptyRuntimeVariableCountsAsUnset)
{
    // An empty but set variable must lead to the fallback just as an unset one does.
    m_runtime.set(QString());
    EXPECT_EQ(dossierTemp(), fallbackFolder() + u'/');
}

TEST_F(DossierTempTest, CreatesPrivateFolderUnderSystemTemp)
{
    const QString expected = fallbackFolder() + u'/';
    EXPECT_EQ(dossierTemp(), expected);
    EXPECT_TRUE(QFileInfo(fallbackFolder()).isDir());
    // The new folder must be open to its owner only, whatever the umask.
    EXPECT_EQ(testsupport::modeOf(fallbackFolder()), mode_t(0700));

    // A second call finds the folder it made and accepts it.
    EXPECT_EQ(dossierTemp(), expected);
}

TEST_F(DossierTempTest, ClosesAnExistingFolderOfOursToOthers)
{
    const QByteArray native = QFile::encodeName(fallbackFolder());
    // mkdir's mode is reduced by the umask, so the wide mode is set afterwards with chmod.
    // dossierTemp must then narrow it back to 0700.
    ASSERT_EQ(::mkdir(native.constData(), 0700), 0);
    ASSERT_EQ(::chmod(native.constData(), 0777), 0);

    EXPECT_EQ(dossierTemp(), fallbackFolder() + u'/');
    EXPECT_EQ(testsupport::modeOf(fallbackFolder()), mode_t(0700));
}

// Missing is paired only with the runtime place. A missing fallback folder is created, as the test
// above shows, whereas a runtime folder named but absent must be refused.
enum class Place { Runtime, Fallback };
enum class Impostor { SymlinkToFolder, DanglingSymlink, File, Missing };

TEST_F(DossierTempTest, RefusesWhatIsNotARealFolder)
{
    const struct
    {
        Place place;
        Impostor impostor;
    } cases[] = {
        {Place::Fallback, Impostor::SymlinkToFolder},
        {Place::Fallback, Impostor::DanglingSymlink},
        {Place::Fallback, Impostor::File},
        {Place::Runtime, Impostor::SymlinkToFolder},
        {Place::Runtime, Impostor::DanglingSymlink},
        {Place::Runtime, Impostor::File},
        {Place::Runtime, Impostor::Missing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << int(c.place) << " impostor "
                                        << int(c.impostor));
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        // A folder the link points to, open to everyone: it must stay so.
        const QString target = scratch.filePath(QStringLiteral("target"));
        ASSERT_TRUE(QDir().mkdir(target));
        // The mode is set explicitly so the umask cannot change it. Afterwards it is checked again
        // to show that dossierTemp did not change permissions through the link.
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);

        const QString path = c.place == Place::Fallback
            ? fallbackFolder()
            : scratch.filePath(QStringLiteral("runtime"));
        switch (c.impostor) {
        case Impostor::SymlinkToFolder:
            ASSERT_TRUE(QFile::link(target, path));
            break;
        case Impostor::DanglingSymlink:
            ASSERT_TRUE(QFile::link(scratch.filePath(QStringLiteral("nowhere")), path));
            break;
        case Impostor::File: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            break;
        }
        case Impostor::Missing:
            break;
        }
        if (c.place == Place::Runtime)
            m_runtime.set(path);
        else
            m_runtime.unset();

        // Besides the throw, an unchanged target mode shows the link was not followed for chmod. A
        // missing "nowhere" shows the dangling link was not followed to create its target.
        EXPECT_THROW(dossierTemp(), PlumoError);
        EXPECT_EQ(testsupport::modeOf(target), mode_t(0755));
        EXPECT_FALSE(QFileInfo::exists(scratch.filePath(QStringLiteral("nowhere"))));

        // The fallback impostor is removed before the next case. For runtime cases the impostor
        // sits in scratch, which goes away at the end of the iteration.
        QFile::remove(fallbackFolder());
    }
}

TEST_F(DossierTempTest, RefusesAFolderOwnedBySomeoneElse)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    // Picks a user id that differs from ours, so the chown below really gives the folder to
    // someone else.
    const uid_t stranger = ::getuid() == 65534 ? 65533 : 65534;
    for (const QString &path : {fallbackFolder(), runtime}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::mkdir(native.constData(), 0700), 0);
        // gid_t(-1) leaves the group unchanged. Giving a file to another user needs privilege, so
        // the test is skipped when chown fails.
        if (::chown(native.constData(), stranger, gid_t(-1)) != 0)
            GTEST_SKIP() << "only the superuser can give a folder away";
        // In the first pass XDG_RUNTIME_DIR is still unset from SetUp, so the fallback folder is
        // checked. The second pass points the runtime variable at the stranger's folder.
        if (path == runtime)
            m_runtime.set(runtime);
        EXPECT_THROW(dossierTemp(), PlumoError);
    }
}

} // namespace
