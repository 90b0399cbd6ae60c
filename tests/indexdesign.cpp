/*
 * Builds an independent model, for the tests, of which template numbers each paragraph offers, and
 * computes the candidates expected for a request. indexDesign maps a paragraph number to its
 * template count and to named lists of template numbers, written in the notation read by ranges.
 * expectedCandidates starts from every number from 1 to the count and, for each key of
 * criterionKeys that the paragraph has a list for, filters by the Rule that ruleFor derives from
 * the texts chosen in the request. listed answers the same question for one template, treating a
 * missing list as one that contains every number.
 */
#include "indexdesign.h"

#include "core/letter/candidature.h"
#include "core/letter/selection.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

namespace testsupport {

// "1-3,7" -> {1, 2, 3, 7}
std::set<int> ranges(const char *text)
{
    std::set<int> result;
    for (const QString &part : QString::fromLatin1(text).split(u',')) {
        // A part without '-' gives low equal to high through value(1, default): "5" yields {5} and
        // "37-41" yields 37 to 41; a part whose low end exceeds its high end adds nothing.
        const QStringList bounds = part.split(u'-');
        const int low = bounds.at(0).toInt();
        const int high = bounds.value(1, bounds.at(0)).toInt();
        for (int n = low; n <= high; ++n)
            result.insert(n);
    }
    return result;
}

const std::map<int, IndexDesign> &indexDesign()
{
    // Paragraph 5 has a count of 10 and no lists, so all ten of its templates are expected for any
    // request. A paragraph number that is not a key here makes at() throw std::out_of_range in the
    // functions below.
    static const std::map<int, IndexDesign> d = {
        {1, {184, {
            {QStringLiteral("CandidatureSpontanee"), ranges("2,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37-41,56-60,63-66,69-76,97-111,120-126,135-184")},
            {QStringLiteral("ServiceConnu"), ranges("2,3,5,6,9,10,13,14,17,18,21,22,25,26,29,30,33,34,38,39,43-45,49-51,55,57,58,62,64,68,77,78,82,87,88,92,97-111,115,119-122,130,134,139-144,149-154,159-164,169-174,179-184")},
            {QStringLiteral("PrecedentContact"), ranges("38,39,46-49,52-55,57,58,64,71,72,74,75,79-82,89-92")},
            {QStringLiteral("PrecedentStage"), ranges("5-20,44,50,77,83,87,93")},
            {QStringLiteral("PrecedentTravail"), ranges("2,3,21-36,45,51,78,84,88,94")},
            {QStringLiteral("Recommandations"), ranges("110-134")},
            {QStringLiteral("SocieteNationale"), ranges("1-134,145-184")},
            {QStringLiteral("PetiteEntreprise"), ranges("1-134,145-184")},
        }}},
        {2, {144, {{QStringLiteral("CandidatureSpontanee"), ranges("73-144")}}}},
        {4, {178, {
            {QStringLiteral("ServiceConnu"), ranges("45-88,133-176,178")},
            {QStringLiteral("PrecedentesMissions"), ranges("29-44,73-88,117-132,161-176")},
            {QStringLiteral("RechercheStage"), ranges("1-28,45-72,89-116,133-160")},
        }}},
        {5, {10, {}}},
    };
    return d;
}

namespace {

// Keep leaves only the listed numbers, Drop leaves only the unlisted ones, and None leaves the set
// unchanged.
enum class Rule { Keep, Drop, None };

Rule bothWays(bool keep)
{
    return keep ? Rule::Keep : Rule::Drop;
}

// With keepOnly a false criterion gives None, so the list then removes nothing; with bothWays the
// same false criterion gives Drop and removes every listed number.
Rule keepOnly(bool keep)
{
    return keep ? Rule::Keep : Rule::None;
}

// True when a chosen experience is one of the profile's previous missions,
// read from the texts themselves rather than from any list position.
bool choosesPreviousMission(const Candidature &c, const Profile &p)
{
    for (const QString &chosen : {c.texteExperience1(), c.texteExperience2()}) {
        // A choice left empty is skipped, and empty missions are skipped below, so two empty texts
        // never count as a match.
        if (chosen.isEmpty())
            continue;
        for (const QString &mission : {p.precMissions1, p.precMissions2, p.precMissions3}) {
            // Each mission is compared exactly after changerCasse with LowerFirst and
            // FinalStop::Drop, the form against which the chosen experience texts are matched
            // here.
            if (!mission.isEmpty()
                && changerCasse(mission, CaseMode::LowerFirst, FinalStop::Drop) == chosen)
                return true;
        }
    }
    return false;
}

// How each index list acts on a request, worked out from the texts the user
// chose, independently of the production selection.
Rule ruleFor(const QString &key, const Candidature &c, const Profile &p)
{
    // value() gives an empty string for an index outside the list, so an unset or invalid choice
    // makes every text test below false.
    const QString type = CandidatureLists::typesCandidature().value(c.typeCandidature);
    const QString contact = CandidatureLists::precedentsContacts().value(c.precedentContact);
    const QString sought = ProfileLists::typesMission().value(p.typeMission);
    const QString size = CandidatureLists::taillesSociete().value(c.tailleSociete);
    if (key == u"CandidatureSpontanee")
        return bothWays(type.startsWith(u"Candidature spontanée"));
    if (key == u"ServiceConnu")
        return bothWays(!c.service.isEmpty());
    if (key == u"PrecedentContact")
        return bothWays(contact.contains(u"téléphon", Qt::CaseInsensitive)
                        || contact.contains(u"mail", Qt::CaseInsensitive)
                        || contact.contains(u"forum", Qt::CaseInsensitive)
                        || contact.contains(u"rencontre", Qt::CaseInsensitive)
                        || contact.contains(u"entretien", Qt::CaseInsensitive));
    if (key == u"PrecedentStage")
        return bothWays(contact.contains(u"stage", Qt::CaseInsensitive));
    if (key == u"PrecedentTravail")
        return bothWays(contact.contains(u"mission", Qt::CaseInsensitive)
                        || contact.contains(u"travail", Qt::CaseInsensitive));
    if (key == u"Recommandations")
        return bothWays(contact.startsWith(u"Recommandation"));
    if (key == u"PrecedentesMissions")
        return choosesPreviousMission(c, p) ? Rule::None : Rule::Drop;
    if (key == u"RechercheStage")
        return keepOnly(sought.contains(u"stage") || sought.contains(u"alternance"));
    if (key == u"SocieteInternationale")
        return keepOnly(size.contains(u"internationale"));
    if (key == u"SocieteNationale")
        return keepOnly(size.contains(u"nationale") && !size.contains(u"internationale"));
    if (key == u"PetiteEntreprise")
        return keepOnly(size.contains(u"PME") || size.contains(u"petite", Qt::CaseInsensitive));
    // A key without a rule gives None, so its list never filters.
    return Rule::None;
}

} // namespace

// The candidates the design gives for a request, by set operations.
QStringList expectedCandidates(int paragraphe, const Candidature &c, const Profile &p)
{
    const IndexDesign &index = indexDesign().at(paragraphe);
    std::set<int> result;
    // The set starts with every template number from 1 to count, each list then acting as a filter
    // on it.
    for (int n = 1; n <= index.count; ++n)
        result.insert(n);
    for (const QString &key : criterionKeys()) {
        const auto list = index.lists.find(key);
        if (list == index.lists.end())
            continue;
        const Rule rule = ruleFor(key, c, p);
        std::set<int> next;
        for (int n : result) {
            const bool listed = list->second.count(n) > 0;
            // Keep with n listed: (true == true) keeps n. Drop with n listed: (false == true)
            // removes it. Drop with n not listed keeps it. Each step only removes numbers, so the
            // order of the keys does not change the result.
            if (rule == Rule::None || (rule == Rule::Keep) == listed)
                next.insert(n);
        }
        result = next;
    }
    QStringList out;
    // std::set iterates in ascending order, so the numbers come out sorted as "1", "2" and so on.
    for (int n : result)
        out << QString::number(n);
    return out;
}

bool listed(int paragraphe, const QString &key, int numero)
{
    const IndexDesign &index = indexDesign().at(paragraphe);
    const auto list = index.lists.find(key);
    // A key with no list for this paragraph counts as containing every template.
    return list == index.lists.end() || list->second.count(numero) > 0;
}

} // namespace testsupport
