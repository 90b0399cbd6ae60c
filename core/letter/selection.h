#pragma once

#include <QString>
#include <QStringList>

class GenerationProgress;
struct Candidature;
struct Profile;

// How one criterion of an index file acts on the candidates.
enum class CriterionRule { Keep, Exclude, Ignore };

// The eleven criterion keys of section TEXTES, in the order they are applied.
const QStringList &criterionKeys();

// The rule of a criterion (0-10, in criterionKeys() order) for a request.
CriterionRule criterionRule(int criterion, const Candidature &candidature, const Profile &profile);

// Deletes every candidate that is not among the fields of the comma list.
void keepTemplates(const QString &list, QStringList &candidates,
                   GenerationProgress *progress = nullptr);

// Deletes every candidate that is among the fields of the comma list.
void excludeTemplates(const QString &list, QStringList &candidates,
                      GenerationProgress *progress = nullptr);

// The candidate templates of paragraph N ("1", "2", ... in ascending order)
// for a request, read from the index file of the extracted tree under
// folder. Throws PlumoError when the index is missing, cannot be read, or
// lacks its number of templates or one of the criteria.
QStringList candidateTemplates(int paragraph, const QString &folder,
                               const Candidature &candidature, const Profile &profile,
                               GenerationProgress *progress = nullptr);

// The text of a template of the extracted tree: the first line of its file,
// read as Windows-1252. Throws PlumoError when the file cannot be read or is
// empty.
QString loadTemplate(const QString &folder, int paragraph, const QString &number);
