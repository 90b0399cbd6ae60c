/*
 * Supplies the candidate profile's fixed data: the field table, the choice lists and starting
 * profiles. profileFields ties each form widget name to a kind and a Profile member: a string
 * member for Line and Memo fields, or, with a null string pointer, an int member for List fields.
 * List fields hold indices, not text. disponibiliteSuivante turns a date into the indices of the
 * following month in moisDispo and anneesDispo. nouveauProfile and profilExemple both start
 * availability at that month.
 */
#include "core/profiles/profile.h"

#include <QDate>

bool Profile::estMasculin() const
{
    return titre == TitreCandidat::Monsieur;
}

QStringList Profile::experiences() const
{
    // The seven free-text experience fields in this fixed order, empty ones included; note
    // formation2 comes second here, unlike its place in profileFields.
    return {formation1, formation2, precMissions1, precMissions2,
            precMissions3, actMissions1, actMissions2};
}

const QList<ProfileField> &profileFields()
{
    using K = ProfileFieldKind;
    // Built once, on first call, and returned by reference for the rest of the run. List entries
    // pass nullptr for the string member so that the int member lands in the fourth place.
    static const QList<ProfileField> fields = {
        {"EdPrenom", K::Line, &Profile::prenom},
        {"EdNom", K::Line, &Profile::nom},
        {"CombTitre", K::List, nullptr, &Profile::titre},
        {"EdAdresse", K::Line, &Profile::adresse},
        {"EdCodePostal", K::Line, &Profile::codePostal},
        {"EdVille", K::Line, &Profile::ville},
        {"EdTelephone", K::Line, &Profile::telephone},
        {"EdMail", K::Line, &Profile::mail},
        {"CombStatutActuel", K::List, nullptr, &Profile::statutActuel},
        {"CombMoisDispo", K::List, nullptr, &Profile::moisDispo},
        {"CombAnneeDispo", K::List, nullptr, &Profile::anneeDispo},
        {"CombTypeMission", K::List, nullptr, &Profile::typeMission},
        {"MemoProfilActuel", K::Memo, &Profile::profilActuel},
        {"MemoFormation1", K::Memo, &Profile::formation1},
        {"MemoPrecMissions1", K::Memo, &Profile::precMissions1},
        {"MemoPrecMissions2", K::Memo, &Profile::precMissions2},
        {"MemoPrecMissions3", K::Memo, &Profile::precMissions3},
        {"MemoActMissions1", K::Memo, &Profile::actMissions1},
        {"MemoFormation2", K::Memo, &Profile::formation2},
        {"MemoActMissions2", K::Memo, &Profile::actMissions2},
        {"EdProfileName", K::Line, &Profile::profileName},
    };
    return fields;
}

const std::array<TypeMissionForms, 5> &typesMissionForms()
{
    // The letter's forms: "une offre d'alternance" is an offer of a
    // work-study contract, not of a training; temporary work is carried out,
    // never "vous assister".
    static const std::array<TypeMissionForms, 5> forms = {{
        {u"un emploi", u"un emploi", u"d'emploi", u"travailler"},
        {u"une mission d'interim", u"une mission d'intérim", u"de mission d'intérim",
         u"effectuer une mission d'intérim"},
        {u"un stage", u"un stage", u"de stage", u"effectuer un stage"},
        {u"un travail d'été", u"un emploi d'été", u"d'emploi d'été", u"travailler"},
        {u"une formation en alternance", u"un contrat en alternance", u"d'alternance",
         u"travailler en alternance"},
    }};
    return forms;
}

void fixerDisponibiliteMoisSuivant(Profile &profile, const QDate &today)
{
    // Both values are indices: mois into the twelve names of moisDispo, annee counted from
    // kPremiereAnneeDispo.
    const ProfileLists::Disponibilite next = ProfileLists::disponibiliteSuivante(today);
    profile.moisDispo = next.mois;
    profile.anneeDispo = next.annee;
}

Profile nouveauProfile(const QDate &today)
{
    Profile p;
    // A default Profile otherwise keeps the member defaults declared with the type; only the
    // availability depends on the date.
    fixerDisponibiliteMoisSuivant(p, today);
    return p;
}

namespace ProfileLists {

const QStringList &titres()
{
    static const QStringList items = {QStringLiteral("Mr."), QStringLiteral("Mme."),
                                      QStringLiteral("Mlle.")};
    return items;
}

const QStringList &statutsActuels()
{
    static const QStringList items = {
        QStringLiteral("Etudiant(e)"), QStringLiteral("Stagiaire en fin d'étude"),
        QStringLiteral("Sans emploi"), QStringLiteral("en CDD"),
        QStringLiteral("en CDI"),      QStringLiteral("en Intérim"),
    };
    return items;
}

const QStringList &moisDispo()
{
    static const QStringList items = {
        QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
        QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
        QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
        QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre"),
    };
    return items;
}

const QStringList &anneesDispo()
{
    // From 2007, the first year of the list, to five years from now: the
    // years only ever grow at the end, so a stored index keeps its year.
    static const QStringList items = [] {
        // Built once per run, from the clock at first call, so the last year stays fixed even if
        // the run crosses a new year.
        QStringList years;
        const int last = QDate::currentDate().year() + 5;
        for (int year = kPremiereAnneeDispo; year <= last; ++year)
            years << QString::number(year);
        return years;
    }();
    return items;
}

Disponibilite disponibiliteSuivante(const QDate &today)
{
    // addMonths keeps the month right at month ends (31 January gives the last day of February)
    // and rolls the year: 15 December 2024 becomes 15 January 2025, giving mois 0 and annee 2025
    // minus kPremiereAnneeDispo.
    const QDate next = today.addMonths(1);
    return {next.month() - 1, next.year() - kPremiereAnneeDispo};
}

namespace {

// forme selects one of the char16_t pointer members of TypeMissionForms; type.*forme reads that
// member from each row, in row order.
QStringList colonne(const char16_t *TypeMissionForms::*forme)
{
    QStringList items;
    for (const TypeMissionForms &type : typesMissionForms())
        items << QString::fromUtf16(type.*forme);
    return items;
}

} // namespace

const QStringList &typesMission()
{
    static const QStringList items = colonne(&TypeMissionForms::affiche);
    return items;
}

const QStringList &typesMissionApresOffre()
{
    static const QStringList items = colonne(&TypeMissionForms::formeDe);
    return items;
}

const QStringList &typesMissionVerbe()
{
    static const QStringList items = colonne(&TypeMissionForms::verbe);
    return items;
}

} // namespace ProfileLists

Profile profilExemple(const QDate &today)
{
    // Starts from nouveauProfile, so the example's availability is next month; titre, typeMission
    // and the unset text fields keep their defaults.
    Profile p = nouveauProfile(today);
    p.prenom = QStringLiteral("Paul");
    p.nom = QStringLiteral("Durand");
    p.adresse = QStringLiteral("15 rue de la République");
    p.codePostal = QStringLiteral("13000");
    p.ville = QStringLiteral("Marseille");
    p.telephone = QStringLiteral("06 12 34 56 78");
    p.mail = QStringLiteral("paul.durand@exemple.fr");
    // Read as an index into statutsActuels, 4 is the fifth entry, "en CDI".
    p.statutActuel = 4;
    p.profilActuel = QStringLiteral("assistant marketing chez Peugeot");
    p.formation1 = QStringLiteral(
        "j'ai appris à effectuer des études de marché, à synthétiser des données "
        "concurrentielles et à en déduire un plan d'action marketing");
    p.precMissions1 = QStringLiteral(
        "j'ai eu l'occasion d'organiser des campagnes publicitaires à grande échelle et "
        "d'effectuer une analyse complète des retours pour déterminer les points forts du "
        "produit et rediriger la stratégie commerciale si nécessaire");
    p.actMissions1 = QStringLiteral(
        "j'effectue, en plus des tâches d'assistanat quotidiennes, le suivi commercial et "
        "administratif des dossiers clients, le suivi du planning de la Direction et la "
        "préparation des réunions");
    p.profileName = QStringLiteral("Profil Exemple");
    return p;
}
