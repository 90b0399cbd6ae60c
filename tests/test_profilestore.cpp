/*
 * Tests ProfileStore over an INI file in a temporary folder: where the file lives, how sections
 * become a list of profile names with a selection, how loading fills a Profile, what saving writes
 * byte for byte and what it refuses, file modes, deletion and the last-profile key. Tests write
 * raw CRLF bytes and compare the file's bytes exactly, so key order, blank lines, encoding and
 * line ends are pinned. The describe helper prints a profile as key=value lines so a failed
 * comparison shows the field that differs.
 */
#include "core/profiles/inifile.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"
#include "core/text/plumoerror.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::q;
using testsupport::str;
using testsupport::strs;

// The profile as "key=value" lines in file order, for readable comparisons.
std::string describe(const Profile &p)
{
    std::string text;
    for (const ProfileField &field : profileFields()) {
        text += field.key;
        text += '=';
        // List fields print their index and text fields their string, in profileFields order,
        // which is also the order saving writes the keys in.
        text += field.kind == ProfileFieldKind::List ? std::to_string(p.*field.index)
                                                     : str(p.*field.text);
        text += '\n';
    }
    return text;
}

// A profile with every field filled and every list away from its first item.
Profile fullProfile()
{
    Profile p;
    p.prenom = q("Zoé");
    // "Ő" has no Latin-1 form, so saving this profile makes the store write the file as UTF-8 with
    // a byte order mark, as the overwrite test shows.
    p.nom = q("Lefèvre-Őry");
    p.titre = 2;
    p.adresse = q("3, place de l'Église");
    p.codePostal = q("69001");
    p.ville = q("Lyon");
    p.telephone = q("04 72 00 00 00");
    p.mail = q("zoe@exemple.fr");
    p.statutActuel = 5;
    p.moisDispo = 11;
    p.anneeDispo = 13;
    p.typeMission = 4;
    p.profilActuel = q("chargée d'études « marketing » à 100 €");
    // Memo texts carry =, ;, brackets, quotes and « » so the file's quote and separator handling
    // is exercised on the way through.
    p.formation1 = q("j'ai appris a=b ; c [d]");
    p.precMissions1 = q("mission \"un\" et 'deux'");
    p.precMissions2 = q("deuxième");
    p.precMissions3 = q("troisième");
    p.actMissions1 = q("actuelle");
    p.formation2 = q("formation 2");
    p.actMissions2 = q("actuelle 2");
    p.profileName = q("Zoé Lefèvre");
    return p;
}

class ProfileStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The config subfolder does not exist yet, so each first save must create it.
        m_path = m_dir.filePath(QStringLiteral("config/PlumoVita.ini"));
    }

    void writeFile(const QByteArray &bytes) const { testsupport::writeFile(m_path, bytes); }
    QByteArray readFile() const { return testsupport::readFile(m_path); }

    QString readKey(const char *section, const char *key) const
    {
        // "<missing>" tells an absent key apart from an empty one.
        return IniFile::load(m_path).readString(q(section), q(key), QStringLiteral("<missing>"));
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// ---------------------------------------------------------------- path

TEST(CheminParametres, FollowsXdgConfigHome)
{
    // ScopedEnv restores XDG_CONFIG_HOME when the test ends.
    testsupport::ScopedEnv config("XDG_CONFIG_HOME");
    const QString home = QDir::homePath() + QStringLiteral("/.config/PlumoVita/PlumoVita.ini");

    struct Case
    {
        const char *value; // nullptr: unset
        QString expected;
    };
    // An absolute value, with or without a trailing slash, is the base; an empty, unset or
    // relative value falls back to .config in the home folder, as the XDG Base Directory rules
    // require.
    const Case cases[] = {
        {"/srv/conf", QStringLiteral("/srv/conf/PlumoVita/PlumoVita.ini")},
        {"/srv/conf/", QStringLiteral("/srv/conf/PlumoVita/PlumoVita.ini")},
        {"", home},
        {nullptr, home},
        {"relatif/conf", home},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            config.set(q(c.value));
        else
            config.unset();
        EXPECT_EQ(str(settingsFilePath()), str(c.expected));
    }
}

// ---------------------------------------------------------------- listing

TEST_F(ProfileStoreTest, ListingRules)
{
    struct Case
    {
        const char *label;
        const char *file; // nullptr: no file
        std::vector<std::string> names;
        int selection;
    };
    // A section is a profile only if its name contains "Profile_" in exactly that case; the listed
    // name drops the first "Profile_" found in any case, so "profile_Profile_x" lists as
    // "Profile_x" and "Mon Profile_x" as "Mon x". The selection is the last index whose name
    // equals DernierProfile case-sensitively, else -1; with no DernierProfile key it acts as if
    // the key held "PROFILE". That key is found with the file's own rules: any letter case, blanks
    // trimmed, quotes dropped.
    const Case cases[] = {
        {"no file", nullptr, {}, -1},
        {"file without profiles", "[General]\r\nDernierProfile=Jean\r\n", {}, -1},
        {"one profile among other sections",
         "[General]\r\nDernierProfile=Jean\r\n[Profile_Jean]\r\nEdNom=D\r\n[Autre]\r\nk=v\r\n",
         {"Jean"},
         0},
        {"only the first prefix removed", "[Profile_Profile_x]\r\n", {"Profile_x"}, -1},
        {"prefix found in any case for the removal", "[profile_Profile_x]\r\n", {"Profile_x"}, -1},
        {"prefix anywhere in the name", "[Mon Profile_x]\r\n", {"Mon x"}, -1},
        {"lower-case prefix alone is no profile", "[profile_x]\r\n[PROFILE_y]\r\n", {}, -1},
        {"DernierProfile missing: PROFILE selected",
         "[Profile_A]\r\n[Profile_PROFILE]\r\n[Profile_B]\r\n",
         {"A", "PROFILE", "B"},
         1},
        {"DernierProfile missing, no PROFILE", "[Profile_A]\r\n[Profile_Profile]\r\n",
         {"A", "Profile"},
         -1},
        {"comparison is case-sensitive", "[General]\r\nDernierProfile=jean\r\n[Profile_Jean]\r\n",
         {"Jean"},
         -1},
        {"the last equal name is selected",
         "[General]\r\nDernierProfile=A\r\n[Profile_A]\r\n[Profile_B]\r\n[Profile_A]\r\n",
         {"A", "B", "A"},
         2},
        {"empty DernierProfile selects an empty name",
         "[General]\r\nDernierProfile=\r\n[Profile_A]\r\n[Profile_]\r\n",
         {"A", ""},
         1},
        {"DernierProfile read with the file rules",
         "[general]\r\ndernierprofile = \"Jean Paul\" \r\n[Profile_Jean Paul]\r\n",
         {"Jean Paul"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with no file; a null file leaves it absent.
        QFile::remove(m_path);
        if (c.file)
            writeFile(QByteArray(c.file));
        const ProfileList liste = ProfileStore(m_path).listProfiles();
        EXPECT_EQ(strs(liste.names), c.names);
        EXPECT_EQ(liste.selection, c.selection);
    }
}

TEST_F(ProfileStoreTest, ExisteIgnoresLetterCase)
{
    // contains matches names in any letter case and looks only at profile sections, so "Autre" is
    // not found; with no file it finds nothing.
    const ProfileStore store(m_path);
    EXPECT_FALSE(store.contains(QStringLiteral("Jean")));
    writeFile(QByteArray("[Profile_Jean]\r\nEdNom=D\r\n[Autre]\r\n"));
    EXPECT_TRUE(store.contains(QStringLiteral("Jean")));
    EXPECT_TRUE(store.contains(QStringLiteral("JEAN")));
    EXPECT_FALSE(store.contains(QStringLiteral("Paul")));
    EXPECT_FALSE(store.contains(QStringLiteral("Autre")));
}

// ---------------------------------------------------------------- loading

TEST_F(ProfileStoreTest, LoadingAMissingSectionEmptiesOnlyTheMemos)
{
    writeFile(QByteArray("[Profile_Jean]\r\nEdNom=Dupont\r\nMemoFormation1=x\r\n"));
    Profile p = fullProfile();
    // Expected result: every memo emptied, every line and list kept, because the empty name reads
    // the absent section "Profile_".
    Profile expected = p;
    for (const ProfileField &field : profileFields()) {
        if (field.kind == ProfileFieldKind::Memo)
            (expected.*field.text).clear();
    }

    ProfileStore(m_path).loadProfile(QString(), p); // reads section "Profile_"
    EXPECT_EQ(describe(p), describe(expected));
}

TEST_F(ProfileStoreTest, LoadingKeepsLinesAndListsOfMissingKeys)
{
    writeFile(QByteArray("[Profile_Jean]\r\nEdNom=Dupont\r\nCombMoisDispo=3\r\n"
                         "MemoActMissions1=en ce moment\r\n"));
    Profile p = fullProfile();
    Profile expected = p;
    // Keys present replace the old values; missing line and list keys keep theirs, while missing
    // memos are cleared.
    expected.nom = QStringLiteral("Dupont");
    expected.moisDispo = 3;
    for (const ProfileField &field : profileFields()) {
        if (field.kind == ProfileFieldKind::Memo)
            (expected.*field.text).clear();
    }
    expected.actMissions1 = QStringLiteral("en ce moment");

    // "jean" finds Profile_Jean, since section names are matched in any case.
    ProfileStore(m_path).loadProfile(QStringLiteral("jean"), p);
    EXPECT_EQ(describe(p), describe(expected));
}

TEST_F(ProfileStoreTest, LoadingListIndexes)
{
    struct Case
    {
        const char *stored;
        int expected; // the list starts on index 2
    };
    // Decimal and 0x hexadecimal parse; negatives become -1, as do indexes past the end such as 99
    // for twelve months; text, empty, trailing characters, a bare 0x, and 4294967297, past 32
    // bits, leave the previous value 2.
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"0x1", 1},
        {"-1", -1},
        {"-2", -1},
        {"99", -1},
        {"abc", 2},
        {"", 2},
        {"1abc", 2},
        {"3x", 2},
        {"0x", 2},
        {"4294967297", 2},
    };
    const ProfileStore store(m_path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        writeFile(QByteArray("[Profile_P]\r\nCombMoisDispo=") + c.stored + "\r\n");
        Profile p;
        p.moisDispo = 2;
        store.loadProfile(QStringLiteral("P"), p);
        EXPECT_EQ(p.moisDispo, c.expected);
    }

    // Each list keeps its last index and refuses the one past it.
    struct Limit
    {
        const char *key;
        int Profile::*index;
        int size;
    };
    const Limit limits[] = {
        {"CombTitre", &Profile::titre, 3},
        {"CombStatutActuel", &Profile::statutActuel, 6},
        {"CombMoisDispo", &Profile::moisDispo, 12},
        {"CombAnneeDispo", &Profile::anneeDispo, int(ProfileLists::anneesDispo().size())},
        {"CombTypeMission", &Profile::typeMission, 5},
    };
    for (const Limit &limit : limits) {
        SCOPED_TRACE(limit.key);
        // The last index, size - 1, is kept; size itself is one past the end and gives -1.
        for (int stored : {limit.size - 1, limit.size}) {
            writeFile(QByteArray("[Profile_P]\r\n") + limit.key + '=' + QByteArray::number(stored)
                      + "\r\n");
            Profile p;
            p.*limit.index = 1;
            store.loadProfile(QStringLiteral("P"), p);
            EXPECT_EQ(p.*limit.index, stored < limit.size ? stored : -1);
        }
    }
}

TEST_F(ProfileStoreTest, LoadingDropsBlanksAndQuotes)
{
    writeFile(QByteArray("[Profile_P]\r\nEdNom=  Dupont  \r\nEdVille='Paris'\r\n"
                         "EdMail=\"\"\r\nMemoProfilActuel=\" ing\xC3\xA9nieur \"\r\n"
                         "CombTitre= \"1\" \r\n"));
    // Outer blanks are trimmed and one pair of surrounding quotes, single or double, removed;
    // blanks inside the quotes stay, "" gives an empty value, and the quoted list value still
    // parses as 1.
    Profile p = fullProfile();
    ProfileStore(m_path).loadProfile(QStringLiteral("P"), p);
    EXPECT_EQ(str(p.nom), "Dupont");
    EXPECT_EQ(str(p.ville), "Paris");
    EXPECT_EQ(str(p.mail), "");
    EXPECT_EQ(str(p.profilActuel), " ingénieur ");
    EXPECT_EQ(p.titre, 1);
}

// ---------------------------------------------------------------- saving

TEST_F(ProfileStoreTest, SavingWritesEveryFieldInOrder)
{
    Profile p;
    p.prenom = q("Jean");
    p.nom = q("Dupont");
    p.adresse = q("1 rue X");
    p.codePostal = q("75001");
    p.ville = q("Paris");
    p.telephone = q("01");
    p.statutActuel = 4;
    p.moisDispo = 11;
    p.anneeDispo = 13;
    // A list with no choice is written as -1.
    p.typeMission = -1;
    p.profilActuel = q("étudiant");
    p.actMissions2 = q("fin");
    p.profileName = q("Jean");

    ProfileStore(m_path).saveProfile(p);
    // Into an absent file the store writes the new section with every key in profileFields order,
    // empty values as a bare "key=", then a blank line and General with DernierProfile; é is the
    // single byte 0xE9 because every character fits Latin-1, and no byte order mark is written.
    EXPECT_EQ(str(readFile()),
              "[Profile_Jean]\r\n"
              "EdPrenom=Jean\r\n"
              "EdNom=Dupont\r\n"
              "CombTitre=0\r\n"
              "EdAdresse=1 rue X\r\n"
              "EdCodePostal=75001\r\n"
              "EdVille=Paris\r\n"
              "EdTelephone=01\r\n"
              "EdMail=\r\n"
              "CombStatutActuel=4\r\n"
              "CombMoisDispo=11\r\n"
              "CombAnneeDispo=13\r\n"
              "CombTypeMission=-1\r\n"
              "MemoProfilActuel=\xE9tudiant\r\n"
              "MemoFormation1=\r\n"
              "MemoPrecMissions1=\r\n"
              "MemoPrecMissions2=\r\n"
              "MemoPrecMissions3=\r\n"
              "MemoActMissions1=\r\n"
              "MemoFormation2=\r\n"
              "MemoActMissions2=fin\r\n"
              "EdProfileName=Jean\r\n"
              "\r\n"
              "[General]\r\n"
              "DernierProfile=Jean\r\n");
}

TEST_F(ProfileStoreTest, SavingOverwritesAnExistingProfileKeyByKey)
{
    writeFile(QByteArray("; mes profils\r\n[General]\r\nDernierProfile=Autre\r\n\r\n"
                         "[Profile_Jean]\r\nEdNom=Ancien\r\nCle=perso\r\n\r\n[Profile_Autre]\r\n"
                         "EdNom=X\r\n"));
    Profile p = fullProfile();
    p.profileName = q("Jean");
    ProfileStore(m_path).saveProfile(p);

    // Split on LF only, so each line keeps its CR.
    const QList<QByteArray> lines = readFile().split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(str(lines[0]), "\xEF\xBB\xBF; mes profils\r"); // "Őry" needs UTF-8
    // DernierProfile is updated where it stands, ahead of the profile sections.
    EXPECT_EQ(str(lines[2]), "DernierProfile=Jean\r");
    EXPECT_EQ(str(lines[4]), "[Profile_Jean]\r");
    // EdNom is replaced in its place, Cle=perso, unknown to the store, stays, and the other keys
    // are appended after them.
    EXPECT_EQ(str(QString::fromUtf8(lines[5])), str(QStringLiteral("EdNom=") + p.nom + u'\r'));
    EXPECT_EQ(str(lines[6]), "Cle=perso\r");
    // é is now two bytes, since the whole file went to UTF-8.
    EXPECT_EQ(str(lines[7]), "EdPrenom=Zo\xC3\xA9\r");

    Profile loaded;
    ProfileStore(m_path).loadProfile(QStringLiteral("Jean"), loaded);
    EXPECT_EQ(describe(loaded), describe(p));
    // The other profile's section is left as it was.
    EXPECT_EQ(str(readKey("Profile_Autre", "EdNom")), "X");
}

TEST_F(ProfileStoreTest, FullProfileRoundTrip)
{
    const Profile profiles[] = {fullProfile(), profilExemple()};
    ProfileStore store(m_path);
    for (const Profile &saved : profiles) {
        SCOPED_TRACE(str(saved.profileName));
        store.saveProfile(saved);

        // loaded starts from different values, so a field the load failed to set would show as a
        // mismatch.
        Profile loaded = fullProfile();
        loaded.mail = q("autre@exemple.fr");
        loaded.titre = 1;
        store.loadProfile(saved.profileName, loaded);
        EXPECT_EQ(describe(loaded), describe(saved));
        EXPECT_TRUE(loaded == saved);
    }
    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(strs(liste.names), (std::vector<std::string>{"Zoé Lefèvre", "Profil Exemple"}));
    // Selection 1 because the last save set DernierProfile to "Profil Exemple".
    EXPECT_EQ(liste.selection, 1);
}

TEST_F(ProfileStoreTest, SavedValuesComeBackOnOneLineWithoutBlanksQuotesKept)
{
    Profile p = fullProfile();
    p.nom = q("  Dupont  ");
    p.ville = q("\"Paris\"");
    // CRLF and LF breaks in a value are written as single spaces, keeping the value on one line.
    p.precMissions1 = q("ligne 1\r\nligne 2\nligne 3");
    p.profilActuel = q("\"community manager\" chez \"Le Monde\"");
    p.formation1 = q("'O'Neil'");
    p.prenom = q("\"Jean\"");
    ProfileStore store(m_path);
    store.saveProfile(p);

    EXPECT_TRUE(readFile().contains("MemoPrecMissions1=ligne 1 ligne 2 ligne 3\r\n"));
    Profile loaded;
    store.loadProfile(p.profileName, loaded);
    // Outer blanks do not survive the round trip, while values that begin and end with quotes come
    // back with their quotes, although loading drops one pair of outer quotes from a raw value.
    EXPECT_EQ(str(loaded.nom), "Dupont");
    EXPECT_EQ(str(loaded.ville), "\"Paris\"");
    EXPECT_EQ(str(loaded.precMissions1), "ligne 1 ligne 2 ligne 3");
    EXPECT_EQ(str(loaded.profilActuel), "\"community manager\" chez \"Le Monde\"");
    EXPECT_EQ(str(loaded.formation1), "'O'Neil'");
    EXPECT_EQ(str(loaded.prenom), "\"Jean\"");
}

TEST_F(ProfileStoreTest, ValueTooLongToReadBackIsRefusedAndNothingWritten)
{
    const QByteArray before("[General]\r\nDernierProfile=A\r\n");
    struct Case
    {
        QString Profile::*field;
        const char *label;
    };
    const Case cases[] = {
        {&Profile::formation1, "Durant ma formation ..., premier texte"},
        {&Profile::adresse, "Adresse"},
        {&Profile::profileName, "Nom du profil"},
    };
    ProfileStore store(m_path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        writeFile(before);
        Profile p = fullProfile();
        // One character over IniFile::MaxValueLength; the message names the field by its label and
        // gives 2048 against a cap of 2047.
        p.*c.field = QString(IniFile::MaxValueLength + 1, u'a');
        try {
            store.saveProfile(p);
            ADD_FAILURE() << "no error";
        } catch (const PlumoError &error) {
            EXPECT_EQ(str(error.message()),
                      str(q("Le champ « ") + q(c.label)
                          + q(" » compte 2048 caractères, or le fichier de paramètres n'en garde "
                              "que 2047 par champ. Raccourcissez-le, puis enregistrez à nouveau "
                              "le profil.")));
        }
        // The file is byte for byte as before, so nothing was written.
        EXPECT_EQ(str(readFile()), str(before));
    }

    // The longest value that reads back whole is kept, to the last character.
    Profile p = fullProfile();
    // 2046 é and a '!' make 2047 characters but more bytes in UTF-8, so the cap counts characters.
    p.formation1 = QString(IniFile::MaxValueLength - 1, u'é') + u'!';
    // 2045 x between two quotes is also 2047 characters and reads back with its quotes.
    p.formation2 = u'"' + QString(IniFile::MaxValueLength - 2, u'x') + u'"';
    store.saveProfile(p);
    Profile loaded;
    store.loadProfile(p.profileName, loaded);
    EXPECT_EQ(str(loaded.formation1), str(p.formation1));
    EXPECT_EQ(str(loaded.formation2), str(p.formation2));
}

TEST_F(ProfileStoreTest, SettingsAreReadableByTheirOwnerOnly)
{
    // A 022 umask would give 0755 folders and 0644 files, so the stricter modes come from the
    // store itself.
    const testsupport::ScopedUmask umask(022);
    ProfileStore store(m_path);
    store.saveProfile(fullProfile());
    EXPECT_EQ(testsupport::modeOf(QFileInfo(m_path).absolutePath()), mode_t(0700));
    EXPECT_EQ(testsupport::modeOf(m_path), mode_t(0600));

    // The file is opened to others by hand; setLastProfile and removeProfile each bring it back to
    // 0600.
    ASSERT_TRUE(QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadOther));
    store.setLastProfile(QStringLiteral("Jean"));
    EXPECT_EQ(testsupport::modeOf(m_path), mode_t(0600));
    store.removeProfile(fullProfile().profileName);
    EXPECT_EQ(testsupport::modeOf(m_path), mode_t(0600));
}

TEST_F(ProfileStoreTest, SavingANameDifferingInCaseUpdatesTheSection)
{
    ProfileStore store(m_path);
    Profile p = fullProfile();
    p.profileName = q("Jean");
    store.saveProfile(p);
    p.profileName = q("JEAN");
    p.nom = q("Nouveau");
    store.saveProfile(p);

    const IniFile ini = IniFile::load(m_path);
    // A name differing only in case reuses the section Profile_Jean; only EdProfileName and
    // DernierProfile take the new spelling "JEAN".
    EXPECT_EQ(strs(ini.sectionNames()), (std::vector<std::string>{"Profile_Jean", "General"}));
    EXPECT_EQ(str(readKey("Profile_Jean", "EdNom")), "Nouveau");
    EXPECT_EQ(str(readKey("Profile_Jean", "EdProfileName")), "JEAN");
    EXPECT_EQ(str(readKey("General", "DernierProfile")), "JEAN");

    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(strs(liste.names), std::vector<std::string>{"Jean"});
    // The listed name keeps the section's spelling, and the case-sensitive comparison with
    // DernierProfile "JEAN" matches nothing.
    EXPECT_EQ(liste.selection, -1);
}

TEST_F(ProfileStoreTest, RenamingLeavesBothSections)
{
    ProfileStore store(m_path);
    Profile p = fullProfile();
    p.profileName = q("Jean");
    store.saveProfile(p);

    Profile edited;
    store.loadProfile(QStringLiteral("Jean"), edited);
    edited.profileName = q("Paul");
    // Saving under a new name adds a section; the old section keeps its values.
    store.saveProfile(edited);

    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(strs(liste.names), (std::vector<std::string>{"Jean", "Paul"}));
    EXPECT_EQ(liste.selection, 1);
    EXPECT_EQ(str(readKey("Profile_Jean", "EdProfileName")), "Jean");
    EXPECT_EQ(str(readKey("Profile_Paul", "EdProfileName")), "Paul");
}

TEST_F(ProfileStoreTest, RefusedNamesLeaveTheFileAlone)
{
    const QByteArray before("[General]\r\nDernierProfile=A\r\n");
    // Brackets and any kind of line break in a name are refused; each case starts from the same
    // file and must leave its bytes unchanged.
    const char *names[] = {"a[b", "a]b", "[Jean]", "a\rb", "a\nb", "a\r\nb"};
    ProfileStore store(m_path);
    for (const char *name : names) {
        SCOPED_TRACE(name);
        writeFile(before);
        Profile p = fullProfile();
        p.profileName = q(name);
        try {
            store.saveProfile(p);
            ADD_FAILURE() << "no error";
        } catch (const PlumoError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("nom de profil")));
        }
        EXPECT_EQ(str(readFile()), str(before));
    }
}

TEST_F(ProfileStoreTest, FailedSaveReportsThePath)
{
    // The settings folder is taken by a regular file: nothing can be written.
    QDir().mkpath(m_dir.path());
    // A regular file takes the path of the settings folder.
    QFile blocker(QFileInfo(m_path).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ProfileStore store(m_path);
    // Both writing operations must fail with the same message, quoting the file path and the
    // folder path that is not a folder.
    const auto expectWriteError = [&](const std::function<void()> &operation) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const PlumoError &error) {
            EXPECT_EQ(str(error.message()),
                      str(QStringLiteral("Impossible d'enregistrer le fichier de paramètres « %1 » : "
                                         "« %2 » n'est pas un dossier.")
                              .arg(m_path, QFileInfo(m_path).absolutePath())));
        }
    };
    expectWriteError([&] { store.saveProfile(fullProfile()); });
    expectWriteError([&] { store.setLastProfile(QStringLiteral("Jean")); });
}

TEST_F(ProfileStoreTest, UnreadableFileIsNeverOverwritten)
{
    // A folder in place of the file cannot be read, root included.
    ASSERT_TRUE(QDir().mkpath(m_path));
    ProfileStore store(m_path);
    // Listing, saving and loading all throw on a path that is a folder.
    EXPECT_THROW(store.listProfiles(), PlumoError);
    EXPECT_THROW(store.saveProfile(fullProfile()), PlumoError);
    Profile p;
    EXPECT_THROW(store.loadProfile(QStringLiteral("P"), p), PlumoError);
    // The folder is still there, not replaced by a written file.
    EXPECT_TRUE(QFileInfo(m_path).isDir());
}

// ---------------------------------------------------------------- deleting

TEST_F(ProfileStoreTest, DeletingTheLastUsedProfile)
{
    ProfileStore store(m_path);
    Profile p = fullProfile();
    for (const char *name : {"Jean", "Paul", "Marie"}) {
        p.profileName = q(name);
        store.saveProfile(p);
    }
    // Removal matches the name in any letter case.
    store.removeProfile(QStringLiteral("marie"));

    EXPECT_FALSE(store.contains(QStringLiteral("Marie")));
    // DernierProfile is left as "Marie", so no listed name is selected.
    EXPECT_EQ(str(readKey("General", "DernierProfile")), "Marie");
    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(strs(liste.names), (std::vector<std::string>{"Jean", "Paul"}));
    EXPECT_EQ(liste.selection, -1);

    store.removeProfile(QStringLiteral("Jean"));
    EXPECT_EQ(strs(store.listProfiles().names), std::vector<std::string>{"Paul"});
}

TEST_F(ProfileStoreTest, DeletingAnAbsentProfileWritesNothing)
{
    ProfileStore store(m_path);
    // With no file, removing an absent name writes nothing, not even an empty file.
    store.removeProfile(QStringLiteral("Jean"));
    EXPECT_FALSE(QFileInfo::exists(m_path));

    const QByteArray before("[Profile_Paul]\nEdNom=X\n"); // LF ends would be rewritten
    writeFile(before);
    // An absent name leaves an existing file byte for byte, LF ends included.
    store.removeProfile(QStringLiteral("Jean"));
    EXPECT_EQ(str(readFile()), str(before));
}

// ---------------------------------------------------------------- last profile

TEST_F(ProfileStoreTest, WritingTheLastProfileUsed)
{
    writeFile(QByteArray("[Profile_Jean]\r\nEdNom=D\r\n[Profile_Paul]\r\nEdNom=E\r\n"));
    ProfileStore store(m_path);

    // The first call adds a General section at the end after a blank line; later calls update that
    // one key, and an empty name selects nothing because no section is named "Profile_".
    store.setLastProfile(QStringLiteral("Jean"));
    EXPECT_EQ(store.listProfiles().selection, 0);
    store.setLastProfile(QStringLiteral("Paul"));
    EXPECT_EQ(store.listProfiles().selection, 1);
    store.setLastProfile(QString());
    EXPECT_EQ(store.listProfiles().selection, -1);

    EXPECT_EQ(str(readFile()), "[Profile_Jean]\r\nEdNom=D\r\n[Profile_Paul]\r\nEdNom=E\r\n"
                               "\r\n[General]\r\nDernierProfile=\r\n");
}

} // namespace
