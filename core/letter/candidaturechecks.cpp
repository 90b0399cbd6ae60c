/*
 * Checks a letter request and prepares it for writing. preparerCandidature works on copies of the
 * request and profile: it puts kMarqueur into the empty offer and contact fields, then runs
 * verifierCandidature. Only when nothing is missing does it normalise the names and drop a
 * repeated second experience. calculerObjetLettre turns the chosen type's list text into the
 * letter's subject.
 */
#include "core/letter/candidaturechecks.h"

#include "core/letter/organisation.h"
#include "core/text/texthelpers.h"

QStringList messageChampManquant(ChampManquant champ)
{
    switch (champ) {
    case ChampManquant::Societe:
        return {QStringLiteral("Vous devez tout d'abord saisir le nom de la société ciblée.")};
    case ChampManquant::Secteur:
        return {QStringLiteral("Vous devez tout d'abord sélectionner le secteur recherché.")};
    case ChampManquant::TypeCandidature:
        return {QStringLiteral("Vous devez tout d'abord sélectionner le type de candidature.")};
    case ChampManquant::Experience1:
        return {QStringLiteral("Vous devez tout d'abord sélectionner"),
                QStringLiteral("une expérience en adéquation avec le poste.")};
    case ChampManquant::Aucun: break;
    }
    // Aucun, and any value outside the switch, gives an empty list.
    return {};
}

ChampManquant verifierCandidature(const Candidature &c)
{
    if (c.societe.isEmpty())
        return ChampManquant::Societe;
    // value returns an empty string for -1 or an out-of-range index, so an unselected list fails
    // here.
    if (CandidatureLists::secteurs().value(c.secteur).isEmpty())
        return ChampManquant::Secteur;
    if (CandidatureLists::typesCandidature().value(c.typeCandidature).isEmpty())
        return ChampManquant::TypeCandidature;
    if (c.texteExperience1().isEmpty())
        return ChampManquant::Experience1;
    return ChampManquant::Aucun;
}

void remplirMarqueurs(Candidature &c)
{
    // Filled fields are left as they are, so running this twice changes nothing; later code tests
    // these fields against kMarqueur rather than for emptiness.
    for (QString *field : {&c.refOffre, &c.intituleOffre, &c.offrePublieeSur, &c.nomPrecContact}) {
        if (field->isEmpty())
            *field = kMarqueur;
    }
}

QString calculerObjetLettre(const Candidature &c)
{
    // Example: type 1 with title "Comptable" and reference "R12" gives "Réponse à l'offre «
    // Comptable » (réf. R12)". With the marker as its title, it gives "Réponse à l'offre R12". A
    // spontaneous type has no marker and only loses its channel words.
    QString objet = CandidatureLists::typesCandidature().value(c.typeCandidature);
    for (const QString &words : {QStringLiteral(" par E-Mail"), QStringLiteral(" par courrier")}) {
        const qsizetype at = objet.indexOf(words, 0, Qt::CaseInsensitive);
        if (at >= 0)
            objet.remove(at, words.size());
    }
    const qsizetype at = objet.indexOf(kMarqueur, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        // A title is quoted the French way: « Comptable », with no-break
        // spaces; with a reference as well, the reference follows it.
        const QString titre = QStringLiteral("«\u00a0") + c.intituleOffre + QStringLiteral("\u00a0»");
        QString reference = titre;
        if (c.refOffre != kMarqueur) {
            reference = c.intituleOffre != kMarqueur && !c.intituleOffre.trimmed().isEmpty()
                ? titre + QStringLiteral(" (réf.\u00a0") + c.refOffre + u')'
                : c.refOffre;
        }
        objet.replace(at, kMarqueur.size(), reference);
    }
    return objet;
}

CandidaturePreparee preparerCandidature(const Candidature &candidature, const Profile &profile)
{
    CandidaturePreparee prepared;
    prepared.candidature = candidature;
    prepared.profile = profile;
    Candidature &c = prepared.candidature;
    Profile &p = prepared.profile;
    remplirMarqueurs(c);
    // Markers go in before the checks, so an incomplete request is still returned with them, and
    // it returns before any renaming, keeping the user's text.
    prepared.champManquant = verifierCandidature(c);
    if (!prepared.estComplete()) {
        prepared.message = messageChampManquant(prepared.champManquant);
        return prepared;
    }
    c.societe = normaliserNomOrganisation(c.societe);
    for (QString *field : {&c.nomDestinataire, &p.prenom, &p.nom, &p.ville})
        *field = changerCasse(*field, CaseMode::UpperFirst);
    // The same entry twice says the same thing twice: the second goes.
    if (c.experience2 >= 0 && c.texteExperience2() == c.texteExperience1()) {
        c.experience2 = -1;
        prepared.experience2Retiree = true;
    }
    return prepared;
}
