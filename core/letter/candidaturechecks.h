#pragma once

#include <QString>
#include <QStringList>

struct Candidature;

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

// The letter's subject: the type of application without " par E-Mail" and
// " par courrier", the offer's reference, or its title in French quotation
// marks (« Comptable »), in place of the marker.
QString calculerObjetLettre(const Candidature &candidature);
