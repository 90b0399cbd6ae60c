#pragma once

#include <QString>
#include <QStringList>

struct Profile;

// Which required field of a profile is empty: the profile editor makes that
// field's label flash and gives it the focus.
enum class ChampProfilManquant {
    Aucun,
    NomProfil,
    Prenom,
    Nom,
    Adresse,
    CodePostal,
    Ville,
    Telephone,
    ProfilActuel,
    Experience, // none of the seven experience fields holds anything
};

// What the check of a profile found: the first empty required field, in the
// order the editor shows them, and the lines of its message.
struct VerificationProfil
{
    ChampProfilManquant champ = ChampProfilManquant::Aucun;
    QStringList message;

    bool estComplet() const { return champ == ChampProfilManquant::Aucun; }
};

// The caption of a required field as the profile editor shows it beside the
// field ("Prénom:", "Je suis actuellement ..."), quoted by its message.
QString libelleChampProfil(ChampProfilManquant champ);

// Checks the fields a profile needs before it is saved: the profile's name
// (blanks alone do not count), the sender's name, address, postal code,
// town and telephone, the current position (blanks count as text there),
// and at least one experience.
VerificationProfil verifierProfil(const Profile &profile);
