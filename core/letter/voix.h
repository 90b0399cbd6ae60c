#pragma once

#include <QString>
#include <QStringList>

struct Profile;

// The voice of a filled paragraph against the candidate it speaks for. A
// salaried, job-seeking or temporary worker does not write as a beginner
// ("me former", "faire mes preuves", "les nouveaux venus") unless an
// internship or a work-study contract is sought; a summer job or a temporary
// mission is not spoken of as a career ("de vraies responsabilités", "ma
// carrière", "la suite de mon parcours"); a student's wish for an internship
// ("pour que mon travail puisse être utilisé dans un cadre professionnel")
// suits only an internship or a work-study place. The lists are written by
// hand in voix.cpp and kept in the notes shared with the template writers.
namespace Voix {

// The wordings of `texte` that do not suit the candidate of `profile`, each
// with why ("« me former » : voix de débutant"). Empty when the voice fits.
QStringList tournuresDeplacees(const QString &texte, const Profile &profile);

} // namespace Voix
