#pragma once

#include "core/letter/candidaturechecks.h"
#include "core/letter/workfolderlock.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class GenerationProgress;
class TemplateSource;
class QTextDocument;
struct Candidature;
struct Profile;

// The outcome of a press of the generate button.
struct ResultatGeneration
{
    enum class Etat { Reussie, Incomplete, Echouee, DejaEnCours };

    Etat etat = Etat::Reussie;
    ChampManquant champ = ChampManquant::Aucun; // when Incomplete
    QStringList message; // the lines to show, when Incomplete or Echouee

    bool reussie() const { return etat == Etat::Reussie; }
};

// Writes whole letters. One instance per window: it owns the generation flag
// and the subject of the last letter.
class LetterGenerator
{
public:
    // workFolder: where the template library is written out, ending with "/".
    explicit LetterGenerator(QString workFolder);

    void setProgress(GenerationProgress *progress) { m_progress = progress; }
    // A fixed seed makes every following letter repeatable.
    void setSeed(std::optional<unsigned long long> seed) { m_seed = seed; }
    // The template library to write out; the embedded one when not set.
    void setTemplateSource(const TemplateSource *source) { m_source = source; }
    // The date the letter carries; today when not set.
    void setDate(const QDate &date) { m_date = date; }
    // How long to wait for another generation using the same work folder.
    void setAttenteVerrou(std::chrono::milliseconds attente) { m_attenteVerrou = attente; }

    // Checks the request, then writes the whole letter into the document.
    // Fills the markers and normalises the company, recipient and sender
    // names in place, as the user then sees them. Nothing is written into
    // the document when a check fails. The work folder's lock is held from
    // the extraction of the library to its removal; a work folder, Textes
    // tree or paragraph folder that is a symbolic link ends the generation
    // with a message and is left as it is.
    ResultatGeneration generer(Candidature &candidature, Profile &profile, QTextDocument &document);

    bool generationEnCours() const { return m_enCours; }
    QString objetLettre() const { return m_objetLettre; }
    QString workFolder() const { return m_workFolder; }

private:
    void ecrireLettre(Candidature &candidature, const Profile &profile, QTextDocument &document);

    QString m_workFolder;
    GenerationProgress *m_progress = nullptr;
    const TemplateSource *m_source = nullptr;
    std::optional<unsigned long long> m_seed;
    QDate m_date;
    std::chrono::milliseconds m_attenteVerrou = WorkFolderLock::kAttenteParDefaut;
    bool m_enCours = false;
    QString m_objetLettre;
};
