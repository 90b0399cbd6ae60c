#include "indexdesign.h"

#include "core/letter/selection.h"

namespace testsupport {

// "1-3,7" -> {1, 2, 3, 7}
std::set<int> ranges(const char *text)
{
    std::set<int> result;
    for (const QString &part : QString::fromLatin1(text).split(u',')) {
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

// The candidates the design gives for a request, by set operations.
QStringList expectedCandidates(int paragraphe, const Candidature &c, const Profile &p)
{
    const IndexDesign &index = indexDesign().at(paragraphe);
    std::set<int> result;
    for (int n = 1; n <= index.count; ++n)
        result.insert(n);
    const QStringList &keys = clesCriteres();
    for (int ordre = 0; ordre < keys.size(); ++ordre) {
        const auto list = index.lists.find(keys.at(ordre));
        if (list == index.lists.end())
            continue;
        const Regle regle = regleCritere(ordre, c, p);
        std::set<int> next;
        for (int n : result) {
            const bool listed = list->second.count(n) > 0;
            if (regle == Regle::Aucune || (regle == Regle::Garder) == listed)
                next.insert(n);
        }
        result = next;
    }
    QStringList out;
    for (int n : result)
        out << QString::number(n);
    return out;
}

bool listed(int paragraphe, const QString &key, int numero)
{
    const IndexDesign &index = indexDesign().at(paragraphe);
    const auto list = index.lists.find(key);
    return list == index.lists.end() || list->second.count(numero) > 0;
}

} // namespace testsupport
