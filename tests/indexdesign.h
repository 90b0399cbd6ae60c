#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

struct Candidature;
struct Profile;

namespace testsupport {

// "1-3,7" -> {1, 2, 3, 7}
std::set<int> ranges(const char *text);

// The shipped index, written down from the library's design rather than
// read from the index files, so that the files, the selection and the
// wording of the templates are all checked against it. A missing key means
// "TOUS".
struct IndexDesign
{
    int count;
    std::map<QString, std::set<int>> lists;
};

const std::map<int, IndexDesign> &indexDesign();

// True when template `numero` of a paragraph is in the list of `key`
// (always true for a key that is "TOUS").
bool listed(int paragraphe, const QString &key, int numero);

// The candidates the design gives for a request, by set operations.
QStringList expectedCandidates(int paragraphe, const Candidature &c, const Profile &p);

} // namespace testsupport
