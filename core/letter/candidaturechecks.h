#pragma once

#include "core/letter/candidature.h"
#include "core/profiles/profile.h"

#include <QString>
#include <QStringList>

// The marker left wherever the user still has information to give.
inline const QString kMarqueur = QStringLiteral("XXXXXXXX");

// Which required input is missing: the window makes that field's label
// flash and gives it the focus.
enum class ChampManquant { Aucun, Societe, Secteur, TypeCandidature, Experience1 };

// The lines of the message shown when an input is missing.
QStringList messageChampManquant(ChampManquant champ);

// The first missing required input, in the order they are checked.
ChampManquant verifierCandidature(const Candidature &candidature);

// Puts the marker into each empty offer and contact field.
void remplirMarqueurs(Candidature &candidature);

// A request as a letter is written from it, and what its checks found.
struct CandidaturePreparee
{
    // The markers are in the empty offer and contact fields whatever the
    // checks find. When the request is complete, the company's name is
    // written as the window shows it (see normaliserNomOrganisation), the
    // recipient's and sender's names start with a capital, and a second
    // experience that repeats the first is dropped.
    Candidature candidature;
    Profile profile;
    // The first missing required input (the field the window points out)
    // and the lines of its message; Aucun and empty when complete.
    ChampManquant champManquant = ChampManquant::Aucun;
    QStringList message;
    // True when the second experience was dropped because it repeated the
    // first: the window clears its choice on screen.
    bool experience2Retiree = false;

    bool estComplete() const { return champManquant == ChampManquant::Aucun; }
};

// Prepares and checks a request: fills the markers, runs the checks in their
// order (company, sector, type, first experience), then, when nothing is
// missing, capitalises the names and drops a repeated second experience.
// Preparing a prepared request changes nothing.
CandidaturePreparee preparerCandidature(const Candidature &candidature, const Profile &profile);

// The letter's subject: the type of application without " par E-Mail" and
// " par courrier", the offer's reference, or its title in French quotation
// marks (« Comptable »), in place of the marker.
QString calculerObjetLettre(const Candidature &candidature);
