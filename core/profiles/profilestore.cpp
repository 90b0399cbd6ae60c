/*
 * Reads and writes candidate profiles in the settings file through IniFile, mapping each Profile
 * member to its key with the profileFields() table of member pointers. Every public method loads
 * the whole file and works on that copy. When it changes something, it saves the copy back, so
 * calls can come in any order and share nothing but the path. saveProfile checks the name and
 * every text length before it loads anything, so a refused profile leaves the file as it was.
 */
#include "core/profiles/profilestore.h"

#include "core/profiles/inifile.h"
#include "core/text/plumoerror.h"
#include "core/text/texthelpers.h"

#include <QDir>
#include <QHash>

namespace {

const QString kPrefix = QStringLiteral("Profile_");
const QString kGeneral = QStringLiteral("General");
const QString kLastProfileKey = QStringLiteral("DernierProfile");

QString sectionOf(const QString &name)
{
    // Example: a profile named Stage lives in section Profile_Stage.
    return kPrefix + name;
}

QString keyOf(const ProfileField &field)
{
    // The keys in profileFields() are Latin-1 literals such as EdPrenom.
    return QString::fromLatin1(field.key);
}

// How the profile editor names a text field, for the messages.
QString fieldCaption(const QString &key)
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("EdPrenom"), QStringLiteral("Prénom")},
        {QStringLiteral("EdNom"), QStringLiteral("Nom")},
        {QStringLiteral("EdAdresse"), QStringLiteral("Adresse")},
        {QStringLiteral("EdCodePostal"), QStringLiteral("Code postal")},
        {QStringLiteral("EdVille"), QStringLiteral("Ville")},
        {QStringLiteral("EdTelephone"), QStringLiteral("Tél")},
        {QStringLiteral("EdMail"), QStringLiteral("Mail")},
        {QStringLiteral("MemoProfilActuel"), QStringLiteral("Je suis actuellement ...")},
        {QStringLiteral("MemoFormation1"), QStringLiteral("Durant ma formation ..., premier texte")},
        {QStringLiteral("MemoFormation2"), QStringLiteral("Durant ma formation ..., second texte")},
        {QStringLiteral("MemoPrecMissions1"),
         QStringLiteral("Durant mes précédentes missions ..., premier texte")},
        {QStringLiteral("MemoPrecMissions2"),
         QStringLiteral("Durant mes précédentes missions ..., deuxième texte")},
        {QStringLiteral("MemoPrecMissions3"),
         QStringLiteral("Durant mes précédentes missions ..., troisième texte")},
        {QStringLiteral("MemoActMissions1"), QStringLiteral("En ce moment ..., premier texte")},
        {QStringLiteral("MemoActMissions2"), QStringLiteral("En ce moment ..., second texte")},
        {QStringLiteral("EdProfileName"), QStringLiteral("Nom du profil")},
    };
    // A key missing from the table is shown as it stands, so an unlisted text field still gets a
    // name in the message.
    return labels.value(key, key);
}

// The fixed items of a list field.
const QStringList &itemsOf(const ProfileField &field)
{
    if (field.index == &Profile::titre)
        return ProfileLists::titres();
    if (field.index == &Profile::statutActuel)
        return ProfileLists::statutsActuels();
    if (field.index == &Profile::moisDispo)
        return ProfileLists::moisDispo();
    if (field.index == &Profile::anneeDispo)
        return ProfileLists::anneesDispo();
    // A List field points at an int member of Profile, and the only one left after the four tests
    // above is typeMission.
    return ProfileLists::typesMission();
}

} // namespace

QString settingsFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one, so the file never depends on the
    // current directory.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + QStringLiteral("PlumoVita/PlumoVita.ini");
}

ProfileStore::ProfileStore(const QString &settingsPath)
    : m_path(settingsPath)
{
}

ProfileList ProfileStore::listProfiles() const
{
    const IniFile ini = IniFile::load(m_path);

    ProfileList list;
    for (QString name : ini.sectionNames()) {
        // contient is case-sensitive, while the removal below is not. A section named
        // PROFILE_Profile_Stage passes the test and is listed as Profile_Stage, since the earliest
        // match in any case is cut.
        if (!contient(name, kPrefix))
            continue;
        name.remove(name.indexOf(kPrefix, 0, Qt::CaseInsensitive), kPrefix.size());
        list.names.append(name);
    }

    const QString last = ini.readString(kGeneral, kLastProfileKey, QStringLiteral("PROFILE"));
    // The loop does not stop at the first hit, so when two names both equal DernierProfile, the
    // later position is selected. With no match, the selection stays -1.
    for (int i = 0; i < list.names.size(); ++i) {
        if (list.names.at(i) == last)
            list.selection = i;
    }
    return list;
}

bool ProfileStore::contains(const QString &name) const
{
    return IniFile::load(m_path).hasSection(sectionOf(name));
}

void ProfileStore::loadProfile(const QString &name, Profile &profile) const
{
    const IniFile ini = IniFile::load(m_path);
    const QString section = sectionOf(name);

    for (const ProfileField &field : profileFields()) {
        const QString key = keyOf(field);
        switch (field.kind) {
        case ProfileFieldKind::Line: {
            QString &text = profile.*field.text;
            text = ini.readString(section, key, text);
            break;
        }
        case ProfileFieldKind::List: {
            int &index = profile.*field.index;
            const int read = ini.readInteger(section, key, index);
            // For a list of N items, a stored 0 to N-1 is kept, and anything else becomes -1. The
            // bound comes from the same fixed lists the editor shows.
            index = (read >= 0 && read < itemsOf(field).size()) ? read : -1;
            break;
        }
        case ProfileFieldKind::Memo: {
            // Emptied first: a missing key leaves the field empty.
            profile.*field.text = ini.readString(section, key, QString());
            break;
        }
        }
    }
}

void ProfileStore::saveProfile(const Profile &profile)
{
    const QString &name = profile.profileName;
    // Checked before the file is read, so a refused name costs no load and writes nothing.
    if (name.contains(u'[') || name.contains(u']') || name.contains(u'\r')
        || name.contains(u'\n')) {
        throw PlumoError(QStringLiteral(
            "Le nom de profil ne peut contenir ni « [ », ni « ] », ni retour à la ligne. "
            "Choisissez un autre nom de profil."));
    }

    // A longer value could not be read back whole: it is refused before
    // anything is written, never cut.
    for (const ProfileField &field : profileFields()) {
        // List fields hold an int index and have no text to measure.
        if (field.kind == ProfileFieldKind::List)
            continue;
        const qsizetype length = (profile.*field.text).size();
        // Example: a text of MaxValueLength + 1 characters refuses the whole save, and the message
        // names that field's caption and both counts.
        if (length > IniFile::MaxValueLength) {
            throw PlumoError(QStringLiteral(
                "Le champ « %1 » compte %2 caractères, or le fichier de paramètres n'en garde "
                "que %3 par champ. Raccourcissez-le, puis enregistrez à nouveau le profil.")
                                 .arg(fieldCaption(keyOf(field)))
                                 .arg(length)
                                 .arg(IniFile::MaxValueLength));
        }
    }

    IniFile ini = IniFile::load(m_path);
    const QString section = sectionOf(name);
    for (const ProfileField &field : profileFields()) {
        // Every field is written, empty ones included, so each key of the table is replaced rather
        // than keeping a value from an earlier save.
        if (field.kind == ProfileFieldKind::List)
            ini.writeInteger(section, keyOf(field), profile.*field.index);
        else
            ini.writeString(section, keyOf(field), profile.*field.text);
    }
    // Written in the same save, so the next listProfiles() selects the profile just saved.
    ini.writeString(kGeneral, kLastProfileKey, name);
    ini.save(m_path);
}

void ProfileStore::removeProfile(const QString &name)
{
    IniFile ini = IniFile::load(m_path);
    const QString section = sectionOf(name);
    if (!ini.hasSection(section))
        return; // nothing to erase: the file is left untouched
    ini.eraseSection(section);
    ini.save(m_path);
}

void ProfileStore::setLastProfile(const QString &name)
{
    IniFile ini = IniFile::load(m_path);
    // An empty name is written as it stands; listProfiles() then matches only a profile whose name
    // is itself empty.
    ini.writeString(kGeneral, kLastProfileKey, name);
    ini.save(m_path);
}
