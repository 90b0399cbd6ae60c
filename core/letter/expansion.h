#pragma once

#include <QString>

class GenerationProgress;
struct Candidature;
struct Profile;

// True when the text starts with a vowel or "h", for eliding "de" into "d'".
// Only ASCII letters are lowered first, so "É" or "À" is not recognised.
bool commenceParVoyelle(const QString &text);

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
