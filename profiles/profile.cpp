/*
 * Provides a profile's data in three forms. Profile::experiences returns the seven experience
 * texts in a fixed order, profileFields maps each stored key to its field kind and to the Profile
 * member that holds it, and ProfileLists holds the fixed choice lists. profilExemple builds a
 * partly filled sample profile. The field table and every list are function-local statics: each is
 * built once, on its first call, and returned by reference, so all callers share the same copy and
 * may keep the reference.
 */
#include "profiles/profile.h"

QStringList Profile::experiences() const
{
    // The order here is both formations, then the three previous missions, then the two current
    // ones, which differs from the table order in profileFields; callers that use positions in
    // this list depend on it.
    return {MemoFormation1, MemoFormation2, MemoPrecMissions1, MemoPrecMissions2,
            MemoPrecMissions3, MemoActMissions1, MemoActMissions2};
}

const QList<ProfileField> &profileFields()
{
    using K = ProfileFieldKind;
    // Line and Memo entries give a pointer to a text member in third place. List entries leave
    // that pointer null and give their member in fourth place, so code reading the table has to
    // choose the pointer by the kind.
    static const QList<ProfileField> fields = {
        {"EdPrenom", K::Line, &Profile::EdPrenom},
        {"EdNom", K::Line, &Profile::EdNom},
        {"CombTitre", K::List, nullptr, &Profile::CombTitre},
        {"EdAdresse", K::Line, &Profile::EdAdresse},
        {"EdCodePostal", K::Line, &Profile::EdCodePostal},
        {"EdVille", K::Line, &Profile::EdVille},
        {"EdTelephone", K::Line, &Profile::EdTelephone},
        {"EdMail", K::Line, &Profile::EdMail},
        {"CombStatutActuel", K::List, nullptr, &Profile::CombStatutActuel},
        {"CombMoisDispo", K::List, nullptr, &Profile::CombMoisDispo},
        {"CombAnneeDispo", K::List, nullptr, &Profile::CombAnneeDispo},
        {"CombTypeMission", K::List, nullptr, &Profile::CombTypeMission},
        {"MemoProfilActuel", K::Memo, &Profile::MemoProfilActuel},
        {"MemoFormation1", K::Memo, &Profile::MemoFormation1},
        {"MemoPrecMissions1", K::Memo, &Profile::MemoPrecMissions1},
        {"MemoPrecMissions2", K::Memo, &Profile::MemoPrecMissions2},
        {"MemoPrecMissions3", K::Memo, &Profile::MemoPrecMissions3},
        {"MemoActMissions1", K::Memo, &Profile::MemoActMissions1},
        {"MemoFormation2", K::Memo, &Profile::MemoFormation2},
        {"MemoActMissions2", K::Memo, &Profile::MemoActMissions2},
        {"EdProfileName", K::Line, &Profile::EdProfileName},
    };
    return fields;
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
    // The immediately called lambda fills the list once with each year of the fixed range, both
    // ends included; the range does not follow the current date.
    static const QStringList items = [] {
        QStringList years;
        for (int year = 2007; year <= 2020; ++year)
            years << QString::number(year);
        return years;
    }();
    return items;
}

const QStringList &typesMission()
{
    // typesMission, typesMissionHidden2 and typesMissionHidden each hold five entries in the same
    // order, so one position gives matching wordings: position 2 is "un stage", "de stage" and
    // "effectuer un stage". An entry added to one list needs the same position in the other two.
    static const QStringList items = {
        QStringLiteral("un emploi"), QStringLiteral("une mission d'interim"),
        QStringLiteral("un stage"), QStringLiteral("un travail d'été"),
        QStringLiteral("une formation en alternance"),
    };
    return items;
}

const QStringList &typesMissionHidden2()
{
    static const QStringList items = {
        QStringLiteral("d'emploi"), QStringLiteral("de mission d'interim"),
        QStringLiteral("de stage"), QStringLiteral("de travail d'été"),
        QStringLiteral("de formation en alternance"),
    };
    return items;
}

const QStringList &typesMissionHidden()
{
    // Positions 0 and 3 both give "travailler", so this list alone cannot tell those two choices
    // apart.
    static const QStringList items = {
        QStringLiteral("travailler"), QStringLiteral("vous assister"),
        QStringLiteral("effectuer un stage"), QStringLiteral("travailler"),
        QStringLiteral("effectuer une formation en alternance"),
    };
    return items;
}

} // namespace ProfileLists

Profile profilExemple()
{
    // Members not assigned below keep the values Profile gives them at construction: only the
    // first formation, the first previous mission and the first current mission are filled, and
    // CombStatutActuel is the only list field set.
    Profile p;
    p.EdPrenom = QStringLiteral("Paul");
    p.EdNom = QStringLiteral("Durand");
    p.EdAdresse = QStringLiteral("15 rue de la République");
    p.EdCodePostal = QStringLiteral("13000");
    p.EdVille = QStringLiteral("Marseille");
    p.EdTelephone = QStringLiteral("06 12 34 56 78");
    p.EdMail = QStringLiteral("paul.durand@exemple.fr");
    p.CombStatutActuel = 4;
    p.MemoProfilActuel = QStringLiteral("assistant marketing chez PEUGEOT");
    p.MemoFormation1 = QStringLiteral(
        "j'ai appris à effectuer des études de marché, à synthétiser des données "
        "concurrentielles et à en déduire un plan d'action marketing");
    p.MemoPrecMissions1 = QStringLiteral(
        "j'ai eu l'occasion d'organiser des campagnes publicitaires à grande échelle et "
        "d'effectuer une analyse complète des retours pour déterminer les points forts du "
        "produit et rediriger la stratégie commerciale si nécessaire");
    p.MemoActMissions1 = QStringLiteral(
        "j'effectue, en plus des tâches d'assistanat quotidiennes, le suivi commercial et "
        "administratif des dossiers clients, le suivi du planning de la Direction et la "
        "préparation des réunions");
    p.EdProfileName = QStringLiteral("Profil Exemple");
    return p;
}
