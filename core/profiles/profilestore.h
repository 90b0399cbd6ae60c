#pragma once

#include "core/profiles/profile.h"

#include <QString>
#include <QStringList>

// The settings file: $XDG_CONFIG_HOME/PlumoVita/PlumoVita.ini, or
// ~/.config/PlumoVita/PlumoVita.ini when that variable is unset, empty or
// not an absolute path.
QString settingsFilePath();

// What the profile selector shows: the profile names in file order and the
// position of the last profile used, -1 when none.
struct ProfileList
{
    QStringList names;
    int selection = -1;
};

// The candidate profiles of the settings file: one section "Profile_" + name
// per profile, and the last profile used in General/DernierProfile. Every
// operation reads the file afresh and writes it back in one atomic save;
// nothing is kept between operations. Failures throw PlumoError.
class ProfileStore
{
public:
    explicit ProfileStore(const QString &settingsPath);

    const QString &path() const { return m_path; }

    // Every section whose name contains "Profile_" (case-sensitive), listed
    // with the first "Profile_" (in any letter case) removed. The selection is
    // the last name equal, letter case included, to DernierProfile
    // ("PROFILE" when the key is missing).
    ProfileList listProfiles() const;

    // True when section "Profile_" + name exists (in any letter case).
    bool contains(const QString &name) const;

    // Copies section "Profile_" + name into the profile. A missing key leaves
    // a single-line field or a list as it was; a list index outside the list
    // becomes -1; a multi-line field is emptied first.
    void loadProfile(const QString &name, Profile &profile) const;

    // Writes every field into section "Profile_" + EdProfileName, then that
    // name as DernierProfile. A name holding "[", "]" or a line break is
    // refused, since its section could not be found again; so is a text
    // longer than IniFile::MaxValueLength, which could not be read back
    // whole. A refused profile writes nothing.
    void saveProfile(const Profile &profile);

    // Erases section "Profile_" + name; DernierProfile is left as it is.
    void removeProfile(const QString &name);

    // Records the last profile used (empty when none is selected).
    void setLastProfile(const QString &name);

private:
    QString m_path;
};
