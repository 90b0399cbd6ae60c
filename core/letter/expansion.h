#pragma once

#include <QString>

class GenerationProgress;
struct Candidature;
struct Profile;

// True when the text starts with a vowel or "h", for eliding "de" into "d'".
// Capitals count as well, accented ones included ("Éric", "Œuvre").
bool commenceParVoyelle(const QString &text);

// "de " + value, elided to "d'" before a vowel or "h": "d'Orange", "de Lyon".
QString deElide(const QString &value);

// Where an experience entry comes from, as the experience sentences tell it.
enum class GenreExperience { Etudes, PrecedentesMissions, TravailActuel, Aucun };

// The kind of an experience entry: that of the first profile field whose
// entry text equals it, in the order of the experience lists; Aucun when
// none does.
GenreExperience genreExperience(const QString &entry, const Profile &profile);

// The words that close a letter to a named title: ", Monsieur,", ", Madame,"
// or ", Mademoiselle,"; empty when the recipient's title is "?". French
// usage never names the person in the closing formula.
QString adresseFinale(const Candidature &candidature);

// The availability date as the letter writes it: "septembre 2027".
QString dateDisponibilite(const Profile &profile);

// The template with the sector placeholder taken up again as "ce domaine",
// "ce secteur" (with their articles), for a letter that has already named
// the sector twice.
QString reprendreSecteur(const QString &modele);

// The three experience values of a paragraph: the first experience with its
// introduction (E1), the sentence on the second one or nothing (E2), and the
// noun phrase naming where the experiences come from (P).
struct PhrasesExperience
{
    QString e1;
    QString e2;
    QString p;
};

// Builds the experience values; clears the choice of Experience2 when it
// repeats Experience1.
PhrasesExperience phrasesExperience(Candidature &candidature, const Profile &profile);

// Fills a template for one candidate and one application: every placeholder
// in its fixed order, the elision of "de", the experience sentences, then
// the gender agreement. May clear the choice of Experience2 (see above).
QString remplirTemplate(const QString &modele, Candidature &candidature, const Profile &profile,
                        GenerationProgress *progress = nullptr);
