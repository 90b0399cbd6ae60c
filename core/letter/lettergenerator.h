#pragma once

#include "core/letter/candidaturechecks.h"
#include "core/letter/workfolderlock.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <chrono>
#include <memory>
#include <optional>

class GenerationProgress;
class TemplateSource;

// The outcome of a press of the generate button.
struct GenerationResult
{
    enum class Status { Written, Incomplete, Failed, AlreadyRunning };

    Status status = Status::Written;
    // The request as it was prepared (see preparerCandidature): what the
    // window shows in its fields, the missing field when Incomplete.
    CandidaturePreparee demande;
    // The lines to show, when Incomplete or Failed.
    QStringList message;
    // The subject of the letter, without "Objet : ", when Written.
    QString objet;
    // The whole letter, laid out on a document of its own, when Written;
    // null otherwise. The caller puts it into its editor (replaceContent).
    std::unique_ptr<QTextDocument> letter;

    bool succeeded() const { return status == Status::Written; }
};

// Writes whole letters. One instance per window: it owns the generation flag.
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
    void setLockTimeout(std::chrono::milliseconds timeout) { m_lockTimeout = timeout; }

    // Prepares and checks the request (preparerCandidature), then writes the
    // whole letter on a new document of its own, returned in the result
    // with its subject. Nothing is written when a check fails. The work
    // folder's lock is held from the extraction of the library to its
    // removal; a work folder, Textes tree or paragraph folder that is a
    // symbolic link ends the generation with a message and is left as it is.
    GenerationResult generate(const Candidature &candidature, const Profile &profile);

    bool isRunning() const { return m_running; }
    QString workFolder() const { return m_workFolder; }

private:
    std::unique_ptr<QTextDocument> writeLetter(const Candidature &candidature,
                                               const Profile &profile, const QString &objet);

    QString m_workFolder;
    GenerationProgress *m_progress = nullptr;
    const TemplateSource *m_source = nullptr;
    std::optional<unsigned long long> m_seed;
    QDate m_date;
    std::chrono::milliseconds m_lockTimeout = WorkFolderLock::kAttenteParDefaut;
    bool m_running = false;
};
