#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

// One candidate profile: the fields of the profile editor. profileFields()
// gives each field's key in the settings file ("EdPrenom", "MemoFormation1",
// ...). A list field holds the 0-based position of its choice, -1 when
// nothing is chosen.
struct Profile
{
    QString prenom;
    QString nom;
    int titre = 0;
    QString adresse;
    QString codePostal;
    QString ville;
    QString telephone;
    QString mail;
    int statutActuel = 0;
    int moisDispo = 0;
    int anneeDispo = 0;
    int typeMission = 0;
    QString profilActuel;
    QString formation1;
    QString precMissions1;
    QString precMissions2;
    QString precMissions3;
    QString actMissions1;
    QString formation2;
    QString actMissions2;
    QString profileName;

    // The seven experience texts in the order the experience lists use:
    // MemoFormation1, MemoFormation2, MemoPrecMissions1..3, MemoActMissions1..2.
    QStringList experiences() const;

    // True for "Mr." (masculine); "Mme." and "Mlle." are feminine.
    bool estMasculin() const;

    bool operator==(const Profile &) const = default;
};

// Kinds of field, as the settings file stores them.
enum class ProfileFieldKind { Line, List, Memo };

struct ProfileField
{
    const char *key;
    ProfileFieldKind kind;
    QString Profile::*text = nullptr; // for Line and Memo
    int Profile::*index = nullptr;    // for List
};

// The 21 stored fields, in the order they are written into a new section.
const QList<ProfileField> &profileFields();

// Positions in the candidate's title list (CombTitre).
namespace TitreCandidat {
constexpr int Monsieur = 0;
constexpr int Madame = 1;
constexpr int Mademoiselle = 2;
} // namespace TitreCandidat

// Positions in the list of the candidate's current status (CombStatutActuel).
namespace StatutActuel {
constexpr int Etudiant = 0;
constexpr int StagiaireFinEtudes = 1;
constexpr int SansEmploi = 2;
constexpr int Cdd = 3;
constexpr int Cdi = 4;
constexpr int Interim = 5;
} // namespace StatutActuel

// Positions in the list of the kinds of position sought (CombTypeMission).
namespace TypeMission {
constexpr int Emploi = 0;
constexpr int MissionInterim = 1;
constexpr int Stage = 2;
constexpr int TravailEte = 3;
constexpr int Alternance = 4;
} // namespace TypeMission

// One kind of position sought: the item shown in the list and the three
// forms the letter uses, so that they can never drift apart.
struct TypeMissionForms
{
    const char16_t *affiche; // the list item, e.g. "une mission d'interim"
    const char16_t *nom;     // the noun phrase in the letter: "une mission d'intérim"
    const char16_t *formeDe; // after "offre": "de mission d'intérim"
    const char16_t *verbe;   // where an infinitive fits: "effectuer une mission d'intérim"
};

// The five kinds, at their list positions.
const std::array<TypeMissionForms, 5> &typesMissionForms();

// Sets the availability to the month after the given day (January of the
// next year after a December), the start a new profile offers.
void fixerDisponibiliteMoisSuivant(Profile &profile, const QDate &today);

// A blank profile as a new profile editor shows it: every list on its first
// item, except the availability, which starts at the month after today.
Profile nouveauProfile(const QDate &today = QDate::currentDate());

// The fixed items of the profile's lists.
namespace ProfileLists {
const QStringList &titres();            // CombTitre
const QStringList &statutsActuels();    // CombStatutActuel
const QStringList &moisDispo();         // CombMoisDispo
const QStringList &anneesDispo();       // CombAnneeDispo: 2007 to this year + 5
const QStringList &typesMission();      // CombTypeMission
// Parallel to typesMission(), never stored:
const QStringList &typesMissionApresOffre(); // the form with "de": "d'emploi", ...
const QStringList &typesMissionVerbe();      // the verb form: "travailler", ...

constexpr int kPremiereAnneeDispo = 2007;

// The availability a new profile starts with, as indices into moisDispo()
// and anneesDispo(): the month after today.
struct Disponibilite
{
    int mois;
    int annee;
};
Disponibilite disponibiliteSuivante(const QDate &today);
} // namespace ProfileLists

// The sample profile the profile editor fills in ("Profil Exemple"), with the
// lists as a new profile shows them (see nouveauProfile).
Profile profilExemple(const QDate &today = QDate::currentDate());
