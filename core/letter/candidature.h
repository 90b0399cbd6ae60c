#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct Profile;

// The letter request of steps 1 and 2: what the application is and which
// company it goes to. A list field holds the 0-based position of its choice,
// -1 when nothing is chosen. Never stored.
struct Candidature
{
    int typeCandidature = -1;
    int secteur = -1;
    // The experience lists are rebuilt from the profile (see
    // remplirExperiences); Experience2's list starts with an empty item.
    QStringList listeExperience1;
    QStringList listeExperience2;
    int experience1 = -1;
    int experience2 = -1;
    QString societe;
    int tailleSociete = 0;
    int titreDestinataire = 0;
    QString nomDestinataire;
    int precedentContact = 0;
    QString nomPrecContact;
    QString service;
    QString refOffre;
    QString intituleOffre;
    QString offrePublieeSur;

    // Texts of the chosen entries; empty when nothing is chosen.
    QString texteExperience1() const;
    QString texteExperience2() const;

    // The recipient's name counts only while a title other than "?" is chosen.
    bool nomDestinataireActif() const;

    // Postal letters are the two types "par courrier", e-mail letters the
    // two "par E-Mail".
    bool parCourrier() const;

    // A spontaneous application, by post or by e-mail (not an answer to an offer).
    bool spontanee() const;

    // Rebuilds both experience lists from the profile; neither keeps a choice.
    void remplirExperiences(const Profile &profile);
};

// The experience entries offered for a profile: the non-empty experience
// texts, first letter in lower case and final full stop dropped, in the order
// MemoFormation1, MemoFormation2, MemoPrecMissions1..3, MemoActMissions1..2.
QStringList listeExperiences(const Profile &profile);

// Positions in the type list (TypeCandidature).
namespace TypeCandidature {
constexpr int SpontaneeCourrier = 0;
constexpr int OffreCourrier = 1;
constexpr int SpontaneeMail = 2;
constexpr int OffreMail = 3;
} // namespace TypeCandidature

// Positions in the size list (TailleSociete).
namespace TailleSociete {
constexpr int Petite = 0;
constexpr int Nationale = 1;
constexpr int Internationale = 2;
} // namespace TailleSociete

// Positions in the recipient's title list (TitreDestinataire).
namespace TitreDestinataire {
constexpr int Inconnu = 0; // "?": no named recipient
constexpr int Monsieur = 1;
constexpr int Madame = 2;
constexpr int Mademoiselle = 3;
} // namespace TitreDestinataire

// Positions in the previous-contact list (PrecedentContact).
namespace PrecedentContact {
constexpr int Aucun = 0;
constexpr int Telephone = 1;
constexpr int Mails = 2;
constexpr int Forum = 3;
constexpr int Salon = 4;
constexpr int Stage = 5;
constexpr int Mission = 6;
constexpr int Recommandation = 7;
} // namespace PrecedentContact

// True for the two answers to an offer (by post, by e-mail): the offer's
// reference, title and place of publication then count.
bool reponseAOffre(int typeCandidature);

// True for the previous contacts the letter names someone or something for:
// the forum, the fair and the recommendation.
bool contactAvecNom(int precedentContact);

// The position of "Marketing" in the sector list, which the sample request presets.
constexpr int kSecteurMarketing = 52;

// An item of a list the user chooses from and the phrase the letter uses
// for it, kept side by side so that the two lists cannot drift apart.
struct ChoixAvecPhrase
{
    const char16_t *affiche;
    const char16_t *phrase;
};

// The 91 sectors, in the order shown, each with the phrase that completes
// "dans le domaine".
const std::array<ChoixAvecPhrase, 91> &secteursAvecPhrases();

// The 8 kinds of previous contact, each with the phrase that stands for it
// in the letter.
const std::array<ChoixAvecPhrase, 8> &contactsAvecPhrases();

// The closed lists of the request, and the phrase lists read at the same
// position to put words into the letter.
namespace CandidatureLists {
const QStringList &typesCandidature();     // 4 items
const QStringList &secteurs();             // 91 items, in the order shown
const QStringList &phrasesSecteur();       // 91 phrases completing "dans le domaine"
const QStringList &taillesSociete();       // 3 items
const QStringList &titresDestinataire();   // 4 items, "?" first
const QStringList &precedentsContacts();   // 8 items
const QStringList &phrasesContact();        // 8 phrases
} // namespace CandidatureLists

// The demonstration request that comes with the sample profile: spontaneous
// application by post, "Marketing", experiences 1 and 3, "Orange",
// international company. The experience lists are built from the profile.
Candidature candidatureExemple(const Profile &profile);
