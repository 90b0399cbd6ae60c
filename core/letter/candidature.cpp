/*
 * Holds the request behind a letter and the closed lists it picks from. Each list field of
 * Candidature is an index into one of the CandidatureLists lists, and the TypeCandidature,
 * TailleSociete, TitreDestinataire and PrecedentContact constants name positions in those lists,
 * so the lists' order must not change. The sector and contact lists are built from two-column
 * tables, so a display item and its phrase sit at the same index. Every list is built once, on its
 * first call, and returned by reference. The experience lists come from the profile through
 * remplirExperiences, which also clears both choices.
 */
#include "core/letter/candidature.h"

#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <QRegularExpression>

QString Candidature::texteExperience1() const
{
    // QStringList::value returns an empty string for -1 or any index past the end, so an unchosen
    // or stale index reads as no experience.
    return listeExperience1.value(experience1);
}

QString Candidature::texteExperience2() const
{
    // Index 0 of this list is the empty item, so choosing it also gives an empty text.
    return listeExperience2.value(experience2);
}

bool Candidature::nomDestinataireActif() const
{
    return titreDestinataire != TitreDestinataire::Inconnu;
}

bool Candidature::parCourrier() const
{
    // An unset type (-1) is neither postal nor spontaneous: both this test and spontanee are false
    // for it.
    return typeCandidature == TypeCandidature::SpontaneeCourrier
        || typeCandidature == TypeCandidature::OffreCourrier;
}

bool Candidature::spontanee() const
{
    return typeCandidature == TypeCandidature::SpontaneeCourrier
        || typeCandidature == TypeCandidature::SpontaneeMail;
}

bool reponseAOffre(int type)
{
    // For the four types 0 to 3 this is the opposite of spontanee; for -1 both are false.
    return type == TypeCandidature::OffreCourrier || type == TypeCandidature::OffreMail;
}

bool contactAvecNom(int contact)
{
    // Positions 3, 4 and 7 of the contact list.
    return contact == PrecedentContact::Forum || contact == PrecedentContact::Salon
        || contact == PrecedentContact::Recommandation;
}

void Candidature::remplirExperiences(const Profile &profile)
{
    listeExperience1 = listeExperiences(profile);
    // The leading empty item lets the second choice be none while still being a real position;
    // entry i of the first list sits at i + 1 here.
    listeExperience2 = QStringList{QString()} + listeExperience1;
    // Old indices would point at different entries of the rebuilt lists, so both choices are
    // cleared.
    experience1 = -1;
    experience2 = -1;
}

QStringList listeExperiences(const Profile &profile)
{
    QStringList entries;
    for (const QString &text : profile.experiences()) {
        // A field counts only when its first line holds something.
        const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        // Example: a text starting with a line break has its break at 0, so its first line is
        // empty and it is skipped; with no break (-1) the whole text is tested. Kept entries go
        // through changerCasse with LowerFirst and FinalStop::Drop.
        if (!text.left(lineEnd < 0 ? text.size() : lineEnd).isEmpty())
            entries << changerCasse(text, CaseMode::LowerFirst, FinalStop::Drop);
    }
    return entries;
}

namespace {

// Reads one column of a choice table through the member pointer and keeps the table's order, so
// item i of each resulting list comes from row i. Each string is converted with
// QString::fromUtf16, which reads it up to its terminating zero.
QStringList colonne(const auto &table, const char16_t *ChoixAvecPhrase::*champ)
{
    QStringList items;
    for (const ChoixAvecPhrase &choix : table)
        items << QString::fromUtf16(choix.*champ);
    return items;
}

} // namespace

// The row order is the order shown and fixes every sector index, including kSecteurMarketing (52,
// the row "Marketing"). A few phrases are adjectives ("bancaire", "juridique", "pharmaceutique")
// rather than "de" phrases, so each phrase is used exactly as written.
const std::array<ChoixAvecPhrase, 91> &secteursAvecPhrases()
{
    // The phrases are written as they read inside a sentence: common nouns
    // in lower case, elided and accented; proper nouns and acronyms keep
    // their capitals.
    static const std::array<ChoixAvecPhrase, 91> table = {{
        {u"Achats", u"des achats"},
        {u"Aéronautique", u"de l'aéronautique"},
        {u"Agriculture", u"de l'agriculture"},
        {u"Analyses médicales", u"des analyses médicales"},
        {u"Approvisionnement et transport", u"de l'approvisionnement et du transport"},
        {u"Architecture", u"de l'architecture"},
        {u"Armée", u"de l'armée"},
        {u"Assistance aux soins", u"de l'assistance aux soins"},
        {u"Assurances", u"des assurances"},
        {u"Banque", u"bancaire"},
        {u"Biotechnologies", u"des biotechnologies"},
        {u"BTP", u"du BTP"},
        {u"Chirurgie", u"de la chirurgie"},
        {u"Commerce", u"du commerce"},
        {u"Commerce électronique", u"du commerce électronique"},
        {u"Communication", u"de la communication"},
        {u"Comptabilité", u"de la comptabilité"},
        {u"Conseil", u"du conseil"},
        {u"Consulting", u"du consulting"},
        {u"Culture et Arts", u"de la culture et des arts"},
        {u"Développement logiciel", u"du développement logiciel"},
        {u"Divertissement", u"du divertissement"},
        {u"E-Business", u"de l'e-business"},
        {u"Economie", u"de l'économie"},
        {u"Edition", u"de l'édition"},
        {u"Education", u"de l'éducation"},
        {u"Electronique", u"de l'électronique"},
        {u"Encadrement", u"de l'encadrement"},
        {u"Entretien des bâtiments", u"de l'entretien des bâtiments"},
        {u"Entretien des espaces verts", u"de l'entretien des espaces verts"},
        {u"Environnement", u"de l'environnement"},
        {u"Finance", u"de la finance"},
        {u"Génie logiciel", u"du génie logiciel"},
        {u"Gestion de projet", u"de la gestion de projet"},
        {u"Gestion d'équipe", u"de la gestion d'équipe"},
        {u"Gestion des données médicales", u"de la gestion des données médicales"},
        {u"Grande distribution", u"de la grande distribution"},
        {u"Hôtellerie", u"de l'hôtellerie"},
        {u"Imagerie médicale", u"de l'imagerie médicale"},
        {u"Immobilier", u"de l'immobilier"},
        {u"Industrie Automobile", u"de l'industrie automobile"},
        {u"Industrie pétrolière", u"de l'industrie pétrolière"},
        {u"Industrie pharmaceutique", u"de l'industrie pharmaceutique"},
        {u"Industrie textile", u"de l'industrie textile"},
        {u"Informatique", u"de l'informatique"},
        {u"Ingénierie", u"de l'ingénierie"},
        {u"Intérim", u"de l'intérim"},
        {u"Internet", u"de l'Internet"},
        {u"Juridique", u"juridique"},
        {u"Logistique", u"de la logistique"},
        {u"Maintenance informatique", u"de la maintenance informatique"},
        {u"Management", u"du management"},
        {u"Marketing", u"du marketing"},
        {u"Marketing et Communication", u"du marketing et de la communication"},
        {u"Médecine", u"de la médecine"},
        {u"Media", u"des médias"},
        {u"Multimedia", u"du multimédia"},
        {u"Nouvelles technologies", u"des nouvelles technologies"},
        {u"Ophtalmologie", u"de l'ophtalmologie"},
        {u"PAO/CAO", u"de la PAO/CAO"},
        {u"Pétrochimie", u"de la pétrochimie"},
        {u"Pharmacie", u"pharmaceutique"},
        {u"Programmation", u"de la programmation"},
        {u"Publicité", u"de la publicité"},
        {u"Qualité", u"de la qualité"},
        {u"Recherche et Analyses", u"de la recherche et des analyses"},
        {u"Recherche et Développement", u"de la recherche et du développement"},
        {u"Recrutement", u"du recrutement"},
        {u"Rééducation", u"de la rééducation"},
        {u"Réseaux de télécommunications", u"des réseaux de télécommunications"},
        {u"Réseaux informatiques", u"des réseaux informatiques"},
        {u"Ressources Humaines", u"des ressources humaines"},
        {u"Restauration", u"de la restauration"},
        {u"Santé", u"de la santé"},
        {u"Sécurité", u"de la sécurité"},
        {u"Service clientèle", u"du service clientèle"},
        {u"Service public", u"du service public"},
        {u"Services administratifs", u"des services administratifs"},
        {u"Services en informatique", u"des services en informatique"},
        {u"Services financiers", u"des services financiers"},
        {u"Services généraux", u"des services généraux"},
        {u"Services vétérinaires", u"des services vétérinaires"},
        {u"Spectacle", u"du spectacle"},
        {u"Sports", u"du sport"},
        {u"Stratégie et Management", u"de la stratégie et du management"},
        {u"Télécommunications", u"des télécommunications"},
        {u"Télémarketing", u"du télémarketing"},
        {u"Tourisme", u"du tourisme"},
        {u"Transport", u"du transport"},
        {u"Vente", u"de la vente"},
        {u"Vente à domicile", u"de la vente à domicile"},
    }};
    return table;
}

// Row order matches the PrecedentContact constants, from Aucun at 0 to Recommandation at 7, and
// contactAvecNom tests those positions.
const std::array<ChoixAvecPhrase, 8> &contactsAvecPhrases()
{
    // The forum and fair phrases carry the marker, which the name typed in
    // the contact panel replaces (phraseContact); the last three are never
    // put into a letter by the templates.
    static const std::array<ChoixAvecPhrase, 8> table = {{
        {u"Aucun", u"Aucun"},
        {u"Conversation téléphonique", u"notre conversation téléphonique"},
        {u"Échange de mails", u"notre échange de courriels"},
        {u"Rencontre au forum XXXXXX", u"notre rencontre au forum XXXXXXXX"},
        {u"Rencontre au salon XXXXXX", u"notre rencontre au salon XXXXXXXX"},
        {u"Stage dans son service/entreprise", u"mon précédent stage chez vous"},
        {u"Mission dans son service/entreprise", u"la mission que j'ai déjà effectuée chez vous"},
        {u"Recommandation de M./Mme XXXXXX", u"recommandations de XXXXXX"},
    }};
    return table;
}

namespace CandidatureLists {

const QStringList &typesCandidature()
{
    // Order matches TypeCandidature (0 to 3). The offer items carry the marker that
    // calculerObjetLettre replaces with the offer's title or reference, after it drops " par
    // courrier" or " par E-Mail".
    static const QStringList items = {
        QStringLiteral("Candidature spontanée par courrier"),
        QStringLiteral("Réponse à l'offre XXXXXXXX par courrier"),
        QStringLiteral("Candidature spontanée par E-Mail"),
        QStringLiteral("Réponse à l'offre XXXXXXXX par E-Mail"),
    };
    return items;
}

const QStringList &secteurs()
{
    // Built from the static sector table on the first call and kept; it can never disagree with
    // phrasesSecteur.
    static const QStringList items = colonne(secteursAvecPhrases(), &ChoixAvecPhrase::affiche);
    return items;
}

const QStringList &phrasesSecteur()
{
    // Same table and row order as secteurs, so phrasesSecteur().value(c.secteur) is the phrase for
    // the chosen sector.
    static const QStringList items = colonne(secteursAvecPhrases(), &ChoixAvecPhrase::phrase);
    return items;
}

const QStringList &taillesSociete()
{
    // Order matches TailleSociete; Candidature's default of 0 is Petite.
    static const QStringList items = {
        QStringLiteral("Petite entreprise"),
        QStringLiteral("Société nationale"),
        QStringLiteral("Société internationale"),
    };
    return items;
}

const QStringList &titresDestinataire()
{
    // Order matches TitreDestinataire. "?" at 0 is Inconnu, the default, under which
    // nomDestinataireActif is false.
    static const QStringList items = {
        QStringLiteral("?"), QStringLiteral("M."), QStringLiteral("Mme."), QStringLiteral("Mlle."),
    };
    return items;
}

const QStringList &precedentsContacts()
{
    // Display column of the contact table; phrasesContact at the same index gives the letter's
    // words for that contact.
    static const QStringList items = colonne(contactsAvecPhrases(), &ChoixAvecPhrase::affiche);
    return items;
}

const QStringList &phrasesContact()
{
    static const QStringList items = colonne(contactsAvecPhrases(), &ChoixAvecPhrase::phrase);
    return items;
}

} // namespace CandidatureLists

Candidature candidatureExemple(const Profile &profile)
{
    Candidature c;
    c.remplirExperiences(profile);
    c.typeCandidature = TypeCandidature::SpontaneeCourrier;
    // Index 52 is the row "Marketing" of the sector table; a row inserted before it would move the
    // preset.
    c.secteur = kSecteurMarketing;
    // An index beyond a list leaves that list without a choice.
    c.experience1 = 1 < c.listeExperience1.size() ? 1 : -1;
    c.experience2 = 3 < c.listeExperience2.size() ? 3 : -1;
    c.societe = QStringLiteral("Orange");
    c.tailleSociete = TailleSociete::Internationale;
    return c;
}
