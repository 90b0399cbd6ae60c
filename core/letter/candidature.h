#pragma once

#include <QString>
#include <QStringList>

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
    bool nomDestinataireActif() const { return titreDestinataire != 0; }

    // Postal letters are types 0 and 1, e-mail letters 2 and 3.
    bool parCourrier() const { return typeCandidature == 0 || typeCandidature == 1; }

    // Rebuilds both experience lists from the profile; neither keeps a choice.
    void remplirExperiences(const Profile &profile);
};

// The experience entries offered for a profile: the non-empty experience
// texts, first letter in lower case and final full stop dropped, in the order
// MemoFormation1, MemoFormation2, MemoPrecMissions1..3, MemoActMissions1..2.
QStringList listeExperiences(const Profile &profile);

// The closed lists of the request, and the phrase lists read at the same
// position to put words into the letter.
namespace CandidatureLists {
const QStringList &typesCandidature();     // 4 items
const QStringList &secteurs();             // 91 items, in the order shown
const QStringList &secteursHidden();       // 91 phrases completing "dans le domaine"
const QStringList &taillesSociete();       // 3 items
const QStringList &titresDestinataire();   // 4 items, "?" first
const QStringList &precedentsContacts();   // 8 items
const QStringList &precedentsContactsHidden(); // 8 phrases
} // namespace CandidatureLists

// The demonstration request that comes with the sample profile: spontaneous
// application by post, "Marketing", experiences 1 and 3, "FRANCE TELECOM",
// international company. The experience lists are built from the profile.
Candidature candidatureExemple(const Profile &profile);
