/*
 * Tests of IniFile, an in-memory INI document that is built from bytes or loaded from disk, read
 * and edited by section and key, then turned back into bytes or saved. Reading tests fix how names
 * match (any case, blanks trimmed, first occurrence wins) and how values are unquoted, trimmed,
 * cut to 2047 characters or parsed as integers. Writing tests compare the whole byte output after
 * each edit. Encoding tests show how UTF-8 and Windows-1252 input is read and which encoding is
 * written. Disk tests work in a temporary folder and check missing and unreadable files, French
 * error messages, permissions, and that a failed save leaves earlier files as they were.
 */
#include "core/profiles/inifile.h"
#include "core/text/plumoerror.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using testsupport::q;
using testsupport::readFile;
using testsupport::str;
using testsupport::strs;
using testsupport::writeFile;

// The default passed to every read. Getting it back means no entry was found, since an empty value
// reads as the empty string rather than as this.
const QString kDefault = QStringLiteral("DEF");

// Gives each test its own temporary folder, removed along with the fixture; SetUp stops the test
// if the folder could not be made.
class IniFileOnDisk : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};

// ---------------------------------------------------------------- reading

TEST(IniFileRead, StringRules)
{
    struct Case
    {
        const char *label;
        const char *file;
        const char *section;
        const char *key;
        const char *expected; // nullptr: the default
    };
    // Quotes are removed only when the same kind stands at both ends, and only one pair at a time.
    // Of two sections or keys whose names differ only in case, only the first is seen, so keys of
    // a later same-named section are not merged in.
    const Case cases[] = {
        {"plain entry", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"blanks around the value dropped", "[A]\r\nk= \t v  w \t\r\n", "A", "k", "v  w"},
        {"double quotes removed, inner blanks kept", "[A]\r\nk= \" v \" \r\n", "A", "k", " v "},
        {"single quotes removed", "[A]\r\nk='v'\r\n", "A", "k", "v"},
        {"only one pair of quotes removed", "[A]\r\nk=\"\"v\"\"\r\n", "A", "k", "\"v\""},
        {"mismatched quotes kept", "[A]\r\nk=\"v'\r\n", "A", "k", "\"v'"},
        {"a lone quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"empty quotes give an empty value", "[A]\r\nk=''\r\n", "A", "k", ""},
        {"quotes not at both ends kept", "[A]\r\nk=a \"b\"\r\n", "A", "k", "a \"b\""},
        {"empty value is not the default", "[A]\r\nk=\r\n", "A", "k", ""},
        {"value holding an equals sign", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"section and key in any case", "[GeNeRaL]\r\nDERNIERprofile=x\r\n", "general",
         "DernierProfile", "x"},
        {"accented names in any case", "[Été]\r\nclé=x\r\n", "éTÉ", "CLÉ", "x"},
        {"blanks around names ignored", "  [  A b  ]  \r\n  k  =v\r\n", "A b", "k", "v"},
        {"blanks around the names asked for ignored", "[A]\r\nk=v\r\n", " A\t", " k ", "v"},
        {"text after the header ignored", "[A] ; note\r\nk=v\r\n", "A", "k", "v"},
        {"first of two sections counts", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A", "k", "1"},
        {"second section of the same name unseen", "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n", "A",
         "j", nullptr},
        {"first of two keys counts", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        {"comment line is no entry", "[A]\r\n;k=1\r\n", "A", "k", nullptr},
        {"entry after a comment", "[A]\r\n ;k=1\r\nk=2\r\n", "A", "k", "2"},
        {"line without equals is no entry", "[A]\r\nk\r\nk=v\r\n", "A", "k", "v"},
        {"missing section", "[A]\r\nk=v\r\n", "B", "k", nullptr},
        {"missing key", "[A]\r\nk=v\r\n", "A", "j", nullptr},
        {"key of the next section", "[A]\r\nx=1\r\n[B]\r\nk=2\r\n", "A", "k", nullptr},
        {"entries before any section", "k=v\r\n[A]\r\n", "A", "k", nullptr},
        {"LF line ends", "[A]\nk=v\nj=w", "A", "j", "w"},
        {"CR line ends", "[A]\rk=v\rj=w\r", "A", "j", "w"},
        {"mixed line ends", "[A]\r\n\rk=v\nj=w\r", "A", "k", "v"},
        {"empty file", "", "A", "k", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Parsed straight from memory; no file is involved.
        const IniFile ini = IniFile::fromBytes(QByteArray(c.file));
        // A null expectation means the lookup must fall back to the default.
        const QString expected = c.expected ? q(c.expected) : kDefault;
        EXPECT_EQ(str(ini.readString(q(c.section), q(c.key), kDefault)), str(expected));
    }
}

TEST(IniFileRead, ValuesCutTo2047Characters)
{
    struct Case
    {
        const char *label;
        QString stored;
        QString expected;
    };
    // The cut is made after trimming and unquoting. The quoted case stores 2049 characters yet
    // gives back all 2047 x's. The blanks case stores 3 + 2047 + 1 = 2051 characters; trimming
    // leaves 2048 and the cut drops the 'y'.
    const QString x2047(2047, u'x');
    const Case cases[] = {
        {"exactly 2047", x2047, x2047},
        {"one too many", x2047 + u'y', x2047},
        {"far too long", QString(5000, u'z'), QString(2047, u'z')},
        {"quotes removed before the cut", u'"' + x2047 + u'"', x2047},
        {"blanks dropped before the cut", QStringLiteral("   ") + x2047 + u'y', x2047},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const IniFile ini = IniFile::fromBytes("[A]\r\nk=" + c.stored.toUtf8() + "\r\n");
        const QString read = ini.readString(QStringLiteral("A"), QStringLiteral("k"), kDefault);
        // Every case here comes back at exactly MaxValueLength, 2047, the same cap that
        // FreeTextEdit::maxLength returns.
        EXPECT_EQ(read.size(), IniFile::MaxValueLength);
        EXPECT_EQ(str(read), str(c.expected));
    }
}

TEST(IniFileRead, IntegerRules)
{
    struct Case
    {
        const char *stored;
        int expected;
    };
    const int def = 77;
    // Accepted values are decimal, or hex after 0x or 0X, with an optional sign, after the same
    // blank and quote stripping as strings. "007" reads as decimal 7. The whole value must be the
    // number and must fit in int, or the default 77 comes back. Hex reaches INT_MIN only with a
    // minus sign: -0x80000000 is accepted, while 0x80000000 is above INT_MAX.
    const Case cases[] = {
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"007", 7},
        {"0", 0},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0xff", 255},
        {"-0x10", -16},
        {"  7  ", 7},
        {"\"5\"", 5},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0x7FFFFFFF", INT_MAX},
        {"-0x80000000", INT_MIN},
        // Not wholly a number, or out of range: the default.
        {"12abc", def},
        {"3x", def},
        {"0x", def},
        {"0x1G", def},
        {"0xZZ", def},
        {"1 2", def},
        {"1.5", def},
        {"2147483648", def},
        {"-2147483649", def},
        {"0x80000000", def},
        {"99999999999", def},
        {"-99999999999", def},
        {"abc", def},
        {"", def},
        {"x12", def},
        {"-", def},
        {"- 5", def},
        {"+-5", def},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        const IniFile ini =
            IniFile::fromBytes(QByteArray("[A]\r\nk=") + QByteArray(c.stored) + "\r\n");
        // The section and key are asked for in a case different from the file's, so integer reads
        // share the string reads' name matching.
        EXPECT_EQ(ini.readInteger(QStringLiteral("a"), QStringLiteral("K"), def), c.expected);
    }
    const IniFile ini = IniFile::fromBytes(QByteArray("[A]\r\nk=5\r\n"));
    // A missing key, like a missing section below, also yields the default.
    EXPECT_EQ(ini.readInteger(QStringLiteral("A"), QStringLiteral("missing"), def), def);
    EXPECT_EQ(ini.readInteger(QStringLiteral("B"), QStringLiteral("k"), def), def);
}

// ---------------------------------------------------------------- writing

struct EditCase
{
    // One writing case: starting file, edit to apply, and the exact bytes expected afterwards.
    const char *label;
    const char *before;
    std::function<void(IniFile &)> edit;
    const char *after;
};

void checkEdits(const std::vector<EditCase> &cases)
{
    // Each case starts from a freshly parsed file, and the whole toBytes output is compared, so
    // any change in line ends, spacing or order fails.
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.label);
        IniFile ini = IniFile::fromBytes(QByteArray(c.before));
        c.edit(ini);
        EXPECT_EQ(str(ini.toBytes()), std::string(c.after));
    }
}

void writeValue(IniFile &ini, const char *section, const char *key, const char *value)
{
    ini.writeString(q(section), q(key), q(value));
}

TEST(IniFileWrite, PlacesEntriesAsWindowsDoes)
{
    // An existing key is replaced where it stands. A new key goes after the last entry of the
    // first matching section, ahead of trailing blank or comment lines. A new section goes at the
    // end after one blank line, with none added to an empty file or one that already ends blank.
    // Output lines end in CR LF, and the comment given as UTF-8 comes out as one Windows-1252 byte
    // because the whole file is written in one encoding.
    checkEdits({
        {"existing key replaced in place, keeping its spelling",
         "[General]\r\nDernierPROFILE=old\r\nautre=1\r\n",
         [](IniFile &ini) { writeValue(ini, "general", "dernierprofile", "new"); },
         "[General]\r\nDernierPROFILE=new\r\nautre=1\r\n"},
        {"blanks around the replaced key dropped", "[A]\r\n  k  =  old\r\nj=1\r\n",
         [](IniFile &ini) { writeValue(ini, "A", "K", "new"); }, "[A]\r\nk=new\r\nj=1\r\n"},
        {"first of two sections written", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n",
         [](IniFile &ini) { writeValue(ini, "A", "k", "9"); }, "[A]\r\nk=9\r\n[a]\r\nk=2\r\n"},
        {"new key after the last entry, before blank lines",
         "[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n", [](IniFile &ini) { writeValue(ini, "a", "z", "3"); },
         "[A]\r\nx=1\r\nz=3\r\n\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key before a comment that ends the section", "[A]\r\nx=1\r\n; B\r\n[B]\r\n",
         [](IniFile &ini) { writeValue(ini, "A", "z", "3"); }, "[A]\r\nx=1\r\nz=3\r\n; B\r\n[B]\r\n"},
        {"new key at the end of the last section", "[A]\r\nx=1\r\n",
         [](IniFile &ini) { writeValue(ini, "A", "y", "2"); }, "[A]\r\nx=1\r\ny=2\r\n"},
        {"new key in an empty section", "[A]\r\n[B]\r\n",
         [](IniFile &ini) { writeValue(ini, "A", "z", "3"); }, "[A]\r\nz=3\r\n[B]\r\n"},
        {"new section at the end, after a blank line", "[A]\r\nx=1\r\n",
         [](IniFile &ini) { writeValue(ini, "B", "k", "v"); }, "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"new section after an existing blank line", "[A]\r\nx=1\r\n\r\n",
         [](IniFile &ini) { writeValue(ini, "B", "k", "v"); }, "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"new section in an empty file", "", [](IniFile &ini) { writeValue(ini, "B", "k", "v"); },
         "[B]\r\nk=v\r\n"},
        {"a section keeps the spelling it was first written with", "",
         [](IniFile &ini) {
             // Three writes that differ only in case reach one section. The header keeps its first
             // spelling, and key k keeps its spelling while its value becomes 2.
             writeValue(ini, "Profile_Jean", "k", "1");
             writeValue(ini, "PROFILE_JEAN", "K", "2");
             writeValue(ini, "profile_jean", "j", "3");
         },
         "[Profile_Jean]\r\nk=2\r\nj=3\r\n"},
        {"names written without surrounding blanks", "[A]\r\nk=1\r\n",
         [](IniFile &ini) {
             // " B " creates [B] and plain "B" then finds it; " a" and "j " reach the existing
             // [A], so names are trimmed both when written and when matched.
             writeValue(ini, " B ", " k ", "1");
             writeValue(ini, "B", "k", "2");
             writeValue(ini, " a", "j ", "3");
         },
         "[A]\r\nk=1\r\nj=3\r\n\r\n[B]\r\nk=2\r\n"},
        {"comments kept, line ends made CR LF", "; t\xC3\xAAte\n[A]\rx=1\n",
         [](IniFile &ini) { writeValue(ini, "A", "x", "2"); }, "; t\xEAte\r\n[A]\r\nx=2\r\n"},
        {"line breaks in a value become blanks", "",
         [](IniFile &ini) { writeValue(ini, "A", "k", "a\r\nb\nc\rd\r\n\r\ne"); },
         "[A]\r\nk=a b c d  e\r\n"},
        {"value written as given, blanks included", "",
         [](IniFile &ini) { writeValue(ini, "A", "k", " v w "); }, "[A]\r\nk= v w \r\n"},
        {"a value beginning or ending with a quote wrapped in double quotes", "",
         [](IniFile &ini) {
             // A value whose first or last character is a quote is wrapped in double quotes, so a
             // read strips exactly that pair and returns the value as given. Case e shows the test
             // is made after trimming, and the outer blanks are lost. Case f neither starts nor
             // ends with a quote and is written bare.
             writeValue(ini, "A", "a", "\"Jean\"");
             writeValue(ini, "A", "b", "'O'Neil'");
             writeValue(ini, "A", "c", "dit \"oui\"");
             writeValue(ini, "A", "d", "'quote");
             writeValue(ini, "A", "e", " 'v' ");
             writeValue(ini, "A", "f", "a \"b\" c");
         },
         "[A]\r\na=\"\"Jean\"\"\r\nb=\"'O'Neil'\"\r\nc=\"dit \"oui\"\"\r\nd=\"'quote\"\r\n"
         "e=\"'v'\"\r\nf=a \"b\" c\r\n"},
        {"integers written in decimal", "[A]\r\nn=0x10\r\n",
         [](IniFile &ini) {
             // Replaces the hex value 0x10 with decimal -42; values are never written in hex.
             ini.writeInteger(QStringLiteral("A"), QStringLiteral("n"), -42);
             ini.writeInteger(QStringLiteral("A"), QStringLiteral("m"), 255);
         },
         "[A]\r\nn=-42\r\nm=255\r\n"},
    });
}

TEST(IniFileWrite, EraseSection)
{
    // Builds the edit closure that checkEdits runs, erasing the named section.
    const auto erase = [](const char *section) {
        return [section](IniFile &ini) { ini.eraseSection(q(section)); };
    };
    // Erasing removes the header and every following line up to the next header, comments and
    // blank lines included. Lines before the first header stay. Every section whose name matches
    // in any case goes.
    checkEdits({
        {"middle section with its comments and blank lines",
         "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n; note\r\n\r\n[C]\r\nc=1\r\n", erase("b"),
         "[A]\r\na=1\r\n\r\n[C]\r\nc=1\r\n"},
        {"last section", "[A]\r\na=1\r\n[B]\r\nb=1\r\n", erase("B"), "[A]\r\na=1\r\n"},
        {"lines before the first section kept", "; head\r\n[A]\r\na=1\r\n", erase("A"),
         "; head\r\n"},
        {"every section of that name", "[A]\r\na=1\r\n[B]\r\n[a]\r\na=2\r\n", erase("A"),
         "[B]\r\n"},
        {"absent section changes nothing", "[A]\r\na=1\r\n", erase("Z"), "[A]\r\na=1\r\n"},
    });

    IniFile ini = IniFile::fromBytes(QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\n"));
    ini.eraseSection(QStringLiteral("a"));
    // After erasure, lookups see neither the section nor its keys, while other sections stay
    // reachable in any case.
    EXPECT_FALSE(ini.hasSection(QStringLiteral("A")));
    EXPECT_TRUE(ini.hasSection(QStringLiteral("b")));
    EXPECT_EQ(str(ini.readString(QStringLiteral("A"), QStringLiteral("k"), kDefault)), "DEF");
}

// ---------------------------------------------------------------- section names

TEST(IniFileSections, NamesInFileOrder)
{
    const IniFile ini = IniFile::fromBytes(
        QByteArray("k=0\r\n[B]\r\n[a]\r\nk=[x]\r\n[ C d ]\r\n[]\r\n;[D]\r\n[b]\r\n"));
    // Names come in file order, trimmed, each in its own spelling. "B" and "b" are both listed
    // even though they match the same lookups. "[]" is skipped, ";[D]" is a comment, and "k=[x]"
    // is an entry, not a header.
    EXPECT_EQ(strs(ini.sectionNames()), (std::vector<std::string>{"B", "a", "C d", "b"}));
    // A default-constructed IniFile has no sections.
    EXPECT_TRUE(IniFile().sectionNames().isEmpty());
}

TEST(IniFileSections, ListedThrough16384Bytes)
{
    // 163 names of 99 characters take 163 * 100 = 16300 bytes; with the final
    // NUL, 83 bytes remain for further names.
    struct Case
    {
        int lastLength; // the name after the 163 long ones, then a name "Z"
        int listed;
    };
    const Case cases[] = {
        {80, 165}, // 81 + 2 bytes: both fit exactly
        {81, 164}, // 82 bytes fit, "Z" is one byte short
        {82, 164}, // 83 bytes: exactly full
        {83, 163}, // one byte short; "Z" after it is not listed either
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lastLength);
        QByteArray file;
        QStringList names;
        for (int i = 0; i < 163; ++i)
            names << QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(99, u'x');
        names << QString(c.lastLength, u'L') << QStringLiteral("Z");
        for (const QString &name : names)
            file += '[' + name.toLatin1() + "]\r\nk=1\r\n";

        const QStringList listed = IniFile::fromBytes(file).sectionNames();
        EXPECT_EQ(listed.size(), c.listed);
        // The listed names are always a prefix of the file order: listing stops at the first name
        // that does not fit, even if a shorter one follows.
        EXPECT_EQ(strs(listed), strs(names.first(c.listed)));
    }
}

// ---------------------------------------------------------------- encoding

TEST(IniFileEncoding, ReadsUtf8OrWindows1252)
{
    struct Case
    {
        const char *label;
        const char *file;
        const char *expected;
    };
    // Valid UTF-8 bytes decode as UTF-8, with or without BOM; otherwise the file is read as
    // Windows-1252. A lone trailing C3 is an incomplete sequence. In the last case C3 A9 is valid
    // UTF-8 but the bare E9 after it is not, so all three bytes read as Windows-1252.
    const Case cases[] = {
        {"Windows-1252", "[A]\r\nk=\xE9t\xE9 \x80\r\n", "été €"},
        {"UTF-8 without BOM", "[A]\r\nk=\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\r\n", "été €"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[A]\r\nk=\xC3\xA9t\xC3\xA9\r\n", "été"},
        {"Windows-1252 ending in a UTF-8 lead byte", "[A]\r\nk=\xC3", "Ã"},
        {"Windows-1252 that is almost UTF-8", "[A]\r\nk=\xC3\xA9\xE9\r\n", "Ã©é"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const IniFile ini = IniFile::fromBytes(QByteArray(c.file));
        EXPECT_EQ(str(ini.readString(QStringLiteral("A"), QStringLiteral("k"), kDefault)),
                  c.expected);
    }
}

TEST(IniFileEncoding, WritesWindows1252WhenItReadsBackUnchanged)
{
    struct Case
    {
        const char *value;
        const char *bytes;
    };
    // Windows-1252 without BOM is chosen when every character has a byte there and the bytes read
    // back unchanged; otherwise UTF-8 with BOM. "ő" has no Windows-1252 byte, and once it is
    // present the whole file, "é" included, is written as UTF-8.
    const Case cases[] = {
        {"abc", "[A]\r\nk=abc\r\n"},
        {"é", "[A]\r\nk=\xE9\r\n"},
        {"€ œ", "[A]\r\nk=\x80 \x9C\r\n"},
        {"ő", "\xEF\xBB\xBF[A]\r\nk=\xC5\x91\r\n"},
        {"é ő", "\xEF\xBB\xBF[A]\r\nk=\xC3\xA9 \xC5\x91\r\n"},
        // In Windows-1252 these would be the bytes C3 A9, read back as "é".
        {"Ã©", "\xEF\xBB\xBF[A]\r\nk=\xC3\x83\xC2\xA9\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        IniFile ini;
        writeValue(ini, "A", "k", c.value);
        const QByteArray bytes = ini.toBytes();
        EXPECT_EQ(str(bytes), std::string(c.bytes));
        // Reading the written bytes back must give the value exactly, which proves the encoding
        // choice round-trips.
        const IniFile reread = IniFile::fromBytes(bytes);
        EXPECT_EQ(str(reread.readString(QStringLiteral("A"), QStringLiteral("k"), kDefault)),
                  c.value);
    }
}

// ---------------------------------------------------------------- files

TEST_F(IniFileOnDisk, MissingFileIsEmpty)
{
    const QString file = path(QStringLiteral("absent/PlumoVita.ini"));
    // A file in a folder that does not exist loads as empty, and loading creates neither the file
    // nor its folder.
    const IniFile ini = IniFile::load(file);
    EXPECT_TRUE(ini.sectionNames().isEmpty());
    EXPECT_TRUE(ini.toBytes().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Requires load to throw PlumoError whose French message names the file between guillemets. A
// missing throw is reported; another exception type is not caught here and fails the test.
void expectUnreadable(const QString &file)
{
    try {
        IniFile::load(file);
        ADD_FAILURE() << "no error";
    } catch (const PlumoError &error) {
        EXPECT_EQ(str(error.message()),
                  str(QStringLiteral("Impossible de lire le fichier de paramètres « ") + file
                      + QStringLiteral(" ».")));
    }
}

TEST_F(IniFileOnDisk, FolderInPlaceOfTheFileThrows)
{
    // A folder in place of the file can be opened by nobody, root included.
    const QString folder = path(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    expectUnreadable(folder);
}

TEST_F(IniFileOnDisk, FileWithoutReadPermissionThrows)
{
    // Permissions do not stop root, so this case only runs for other users.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions";
    const QString locked = path(QStringLiteral("locked.ini"));
    writeFile(locked, QByteArray("[A]\r\nk=1\r\n"));
    // The owner may write but not read, so the open for reading fails.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    expectUnreadable(locked);
}

TEST_F(IniFileOnDisk, SaveCreatesFolderAndReplacesFile)
{
    const QString file = path(QStringLiteral("a/b/PlumoVita.ini"));
    IniFile ini;
    writeValue(ini, "A", "k", "été");
    ini.save(file);
    // Every character fits Windows-1252, so the first save has no BOM and é is the single byte E9.
    EXPECT_EQ(str(readFile(file)), "[A]\r\nk=\xE9t\xE9\r\n");

    IniFile again = IniFile::load(file);
    writeValue(again, "a", "j", "ő");
    // Adding "ő" moves the whole file, including the earlier k, to UTF-8 with a BOM; "a" reaches
    // the existing [A].
    again.save(file);
    EXPECT_EQ(str(readFile(file)), "\xEF\xBB\xBF[A]\r\nk=\xC3\xA9t\xC3\xA9\r\nj=\xC5\x91\r\n");

    // Nothing but the file is left in its folder.
    const QDir folder(path(QStringLiteral("a/b")));
    // Hidden is included so that no leftover temporary or dot file can escape the check.
    EXPECT_EQ(strs(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)),
              std::vector<std::string>{"PlumoVita.ini"});
}

// Lowers the largest file size this process may write, as a full disk would;
// the signal that would end the process is ignored so the write just fails.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the
        // process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        // Only the soft limit is lowered, and m_active records whether that worked, so the test
        // can refuse to run without it.
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        // Restores the old limit and the old handler, in that order, whether or not the limit was
        // ever set.
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

// One failed-save case; the two flags pick the failure: a file size limit, or a folder without
// write permission.
struct FailedSave
{
    const char *label;
    const char *target;  // the settings file
    const char *witness; // an existing file that must stay as it was
    bool fullDisk;
    bool readOnlyFolder;
    const char *cause; // the French words that name what went wrong
};

// Saves a big file where it cannot be written: the error names the file, and
// the witness and the rest of its folder are as they were.
void expectFailedSave(const QTemporaryDir &dir, const FailedSave &c)
{
    SCOPED_TRACE(c.label);
    const QByteArray old("[A]\r\nk=old\r\n");
    IniFile big;
    // 4000 characters make the file far larger than the 1024-byte limit used for the full-disk
    // case.
    writeValue(big, "A", "k", std::string(4000, 'n').c_str());

    const QString file = dir.filePath(q(c.target));
    const QString witness = dir.filePath(q(c.witness));
    writeFile(witness, old);
    // The witness's folder is the one whose listing must not change; for "plain" it is the
    // temporary folder itself.
    const QString folder = QFileInfo(witness).absolutePath();
    const QStringList before = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    if (c.readOnlyFolder)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    try {
        // The limit lives inside the try, so it is lifted when the block is left, by normal exit
        // or by the exception, before the checks below write or read files.
        std::optional<FileSizeLimit> limit;
        if (c.fullDisk) {
            limit.emplace(1024);
            // ASSERT_TRUE returns from expectFailedSave, skipping the save and the checks when the
            // limit could not be set.
            ASSERT_TRUE(limit->active());
        }
        big.save(file);
        ADD_FAILURE() << "no error";
    } catch (const PlumoError &error) {
        // French, naming the file and the cause.
        const QString prefix =
            QStringLiteral("Impossible d'enregistrer le fichier de paramètres « %1 » : ").arg(file);
        EXPECT_TRUE(error.message().startsWith(prefix)) << str(error.message());
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.cause))) << str(error.message());
    }

    // Gives the owner write permission back so the checks below and the removal of the temporary
    // folder can work.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    EXPECT_EQ(str(readFile(witness)), str(old));
    // An unchanged listing shows the failed save left no partial or temporary file behind.
    EXPECT_EQ(strs(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)),
              strs(before));
}

TEST_F(IniFileOnDisk, FailedSaveThrowsAndLeavesOldFile)
{
    // In the first case "plain" is a regular file, so its child path cannot be made. In the second
    // the witness is the target itself, so its old contents must outlive a failed write.
    const FailedSave cases[] = {
        {"parent is a regular file", "plain/PlumoVita.ini", "plain", false, false,
         "n'est pas un dossier"},
        {"disk full while writing", "full/PlumoVita.ini", "full/PlumoVita.ini", true, false,
         "le disque est peut-être plein"},
    };
    for (const FailedSave &c : cases)
        expectFailedSave(m_dir, c);
}

TEST_F(IniFileOnDisk, SaveIntoAReadOnlyFolderThrowsAndLeavesOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    expectFailedSave(m_dir, {"read-only folder", "readonly/PlumoVita.ini",
                             "readonly/PlumoVita.ini", false, true,
                             "vous n'avez pas le droit d'écrire dans le dossier"});
}

TEST_F(IniFileOnDisk, SavedFileIsPrivateWhateverTheUmask)
{
    // Even umask 0 must give owner-only modes, and 0277, which would remove the owner's write bit,
    // must still leave the file readable and writable by its owner.
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077), mode_t(0277)}) {
        SCOPED_TRACE(mask);
        const testsupport::ScopedUmask umask(mask);
        // A separate base folder per pass, named after the mask in octal, so every pass creates
        // its folders afresh.
        const QString base = path(QStringLiteral("umask%1").arg(mask, 0, 8));
        const QString file = base + QStringLiteral("/config/PlumoVita/PlumoVita.ini");
        IniFile ini;
        writeValue(ini, "Profile_Jean", "EdAdresse", "3 place Bellecour");
        ini.save(file);

        // Every folder the save created is the owner's alone, and so is the file.
        EXPECT_EQ(testsupport::modeOf(base + QStringLiteral("/config")), mode_t(0700));
        EXPECT_EQ(testsupport::modeOf(base + QStringLiteral("/config/PlumoVita")), mode_t(0700));
        EXPECT_EQ(testsupport::modeOf(file), mode_t(0600));

        // A file left readable by others is closed again by the next save.
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther));
        writeValue(ini, "Profile_Jean", "EdMail", "jean@exemple.fr");
        // Saving again brings the mode back to 0600, and the data is still readable afterwards.
        ini.save(file);
        EXPECT_EQ(testsupport::modeOf(file), mode_t(0600));
        EXPECT_EQ(str(IniFile::load(file).readString(q("Profile_Jean"), q("EdMail"), kDefault)),
                  "jean@exemple.fr");
    }
}

TEST_F(IniFileOnDisk, ValuesRoundTripThroughTheFile)
{
    struct Case
    {
        QString written;
        QString read;
    };
    // Text comes back unchanged except that outer blanks are trimmed, a line break becomes a
    // blank, and values are cut to 2047 characters. The cut counts characters, not UTF-8 bytes.
    // "Ő" makes this file UTF-8, so "Ã©" must survive without being read as "é".
    const Case cases[] = {
        {q("été"), q("été")},
        {q("€ 100"), q("€ 100")},
        {q("Őrség"), q("Őrség")},
        {q("Ã©"), q("Ã©")},
        {q("a=b;c [d]"), q("a=b;c [d]")},
        {q(";début"), q(";début")},
        {q("  entouré de blancs  "), q("entouré de blancs")},
        {q("\"entre guillemets\""), q("\"entre guillemets\"")},
        {q("\"community manager\" chez \"Le Monde\""), q("\"community manager\" chez \"Le Monde\"")},
        {q("'O'Neil'"), q("'O'Neil'")},
        {q("\"Jean\""), q("\"Jean\"")},
        {q("'"), q("'")},
        {q("\"\""), q("\"\"")},
        {q("  \"entouré\"  "), q("\"entouré\"")},
        {q("l'apostrophe d'ici"), q("l'apostrophe d'ici")},
        {q("ligne 1\nligne 2"), q("ligne 1 ligne 2")},
        {QString(3000, u'é'), QString(2047, u'é')},
    };
    const QString file = path(QStringLiteral("PlumoVita.ini"));
    IniFile ini;
    for (int i = 0; i < int(std::size(cases)); ++i)
        ini.writeString(QStringLiteral("Valeurs"), QString::number(i), cases[i].written);
    ini.save(file);

    const IniFile reread = IniFile::load(file);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The trace shows at most 40 characters, so the 3000-character case stays readable.
        SCOPED_TRACE(str(cases[i].written.left(40)));
        EXPECT_EQ(str(reread.readString(QStringLiteral("valeurs"), QString::number(i), kDefault)),
                  str(cases[i].read));
    }
}

} // namespace
