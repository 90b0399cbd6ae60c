#pragma once

#include <QString>
#include <QStringList>

class GenerationProgress;
struct Candidature;
struct Profile;

// How one criterion of an index file acts on the candidates.
enum class Regle { Garder, Exclure, Aucune };

// The eleven criterion keys of section TEXTES, in the order they are applied.
const QStringList &clesCriteres();

// The rule of criterion `ordre` (0-10, in clesCriteres() order) for a request.
Regle regleCritere(int ordre, const Candidature &candidature, const Profile &profile);

// Deletes every candidate that is not among the fields of the comma list.
void garderTemplates(const QString &liste, QStringList &candidats,
                     GenerationProgress *progress = nullptr);

// Deletes every candidate that is among the fields of the comma list.
void exclureTemplates(const QString &liste, QStringList &candidats,
                      GenerationProgress *progress = nullptr);

// The candidate templates of paragraph N ("1", "2", ... in ascending order)
// for a request, read from the index file of the extracted tree under
// folder. Throws PlumoError when the index is missing, cannot be read, or
// lacks its number of templates or one of the criteria.
QStringList construireListeTemplatesPotentiels(int paragraphe, const QString &folder,
                                               const Candidature &candidature,
                                               const Profile &profile,
                                               GenerationProgress *progress = nullptr);

// The text of a template of the extracted tree: the first line of its file,
// read as Windows-1252. Throws PlumoError when the file cannot be read or is
// empty.
QString chargerTemplate(const QString &folder, int paragraphe, const QString &numero);
