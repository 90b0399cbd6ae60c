/*
 * Turns a candidature and a profile into a finished letter on a new document. generate refuses a
 * call while another runs, prepares and checks the request, and requires an absolute work folder.
 * It then takes the folder's lock, refuses links, extracts the template library and hands over to
 * writeLetter, which draws one template per paragraph and removes the library once the body is
 * laid out. Any PlumoError on the way restores the current directory, drops the letter and, if the
 * lock was held, removes the library and then the folder when it is empty.
 */
#include "core/letter/lettergenerator.h"

#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/letter/letterlayout.h"
#include "core/letter/organisation.h"
#include "core/letter/paragraphdraw.h"
#include "core/letter/randomdraw.h"
#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/letter/workfolderlock.h"
#include "core/profiles/profile.h"
#include "core/text/plumoerror.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// Clears the generation flag however the generation ends.
class FlagGuard
{
public:
    // The flag is true for the guard's whole life; copying is deleted so that exactly one
    // destructor clears it.
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

LetterGenerator::LetterGenerator(QString workFolder)
    : m_workFolder(std::move(workFolder))
{
    // The trailing slash lets later code join file names straight onto the folder ("/tmp/w"
    // becomes "/tmp/w/"); an empty folder stays empty so that generate can reject it.
    if (!m_workFolder.isEmpty() && !m_workFolder.endsWith(u'/'))
        m_workFolder += u'/';
}

GenerationResult LetterGenerator::generate(const Candidature &candidature, const Profile &profile)
{
    using Status = GenerationResult::Status;
    GenerationResult result;
    // m_running is already true while the lock wait processes messages, so a call arriving then
    // returns here without touching the folder.
    if (m_running) {
        result.status = Status::AlreadyRunning;
        return result;
    }

    result.demande = preparerCandidature(candidature, profile);
    // An incomplete request returns before the guard exists, so it never counts as running.
    if (!result.demande.estComplete()) {
        result.status = Status::Incomplete;
        result.message = result.demande.message;
        return result;
    }
    // From here on the prepared copies are used, not the caller's inputs.
    const Candidature &c = result.demande.candidature;
    const Profile &p = result.demande.profile;

    FlagGuard guard(m_running);
    // This check comes after the guard, so the flag is still cleared on this early return.
    if (m_workFolder.isEmpty() || QDir::isRelativePath(m_workFolder)) {
        result.status = Status::Failed;
        result.message = {QStringLiteral("Le dossier de travail « %1 » n'est pas un chemin absolu.")
                              .arg(m_workFolder)};
        return result;
    }

    // Held from the extraction to the removal of the library: generations
    // sharing the work folder run one after the other.
    WorkFolderLock lock(m_workFolder);
    // Saved so that the catch can put back the current directory for any step that changed it.
    const QString previousDirectory = QDir::currentPath();
    try {
        // While waiting, the progress object gets to process pending messages; with no progress
        // set, the wait simply waits.
        lock.acquerir(m_lockTimeout, [this] {
            if (m_progress)
                m_progress->traiterMessages();
        });
        refuseLinks(m_workFolder);
        // mkdir creates only the last level: a missing parent folder ends the generation with this
        // error.
        if (!QFileInfo(m_workFolder).isDir() && !QDir().mkdir(m_workFolder)) {
            throw PlumoError(QStringLiteral("Impossible de créer le dossier de travail « %1 ».")
                                 .arg(m_workFolder));
        }
        extractTemplates(m_workFolder, m_progress,
                         m_source ? *m_source : EmbeddedTemplates::instance());
        const QString subject = calculerObjetLettre(c);
        result.letter = writeLetter(c, p, subject);
        result.objet = subject;
    } catch (const PlumoError &error) {
        QDir::setCurrent(previousDirectory);
        result.status = Status::Failed;
        result.letter.reset();
        result.message = {error.message()};
        // Nothing of the failed generation is left behind on disk: the
        // library goes, then the work folder if nothing else is in it. A run
        // that never got the lock touches nothing: the folder is another's.
        if (lock.tenu()) {
            try {
                removeTemplates(m_workFolder);
                QDir().rmdir(m_workFolder);
            } catch (const PlumoError &cleanup) {
                // A cleanup error with the same text as the first failure is not reported twice.
                if (cleanup.message() != error.message())
                    result.message << cleanup.message();
            }
        }
    }
    return result;
}

std::unique_ptr<QTextDocument> LetterGenerator::writeLetter(const Candidature &c, const Profile &p,
                                                            const QString &subject)
{
    // The letter is laid out on a document of its own: whoever shows it
    // takes it whole, or not at all when the generation fails.
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    LetterLayout layout(*document);
    layout.begin();

    if (c.parCourrier())
        layout.writeHeader(c, p, m_date.isValid() ? m_date : QDate::currentDate(), subject);
    layout.writeSalutation(c);

    RandomDraw draw(m_seed);
    ParagraphDraw paragraphDraw(draw, m_progress);
    for (const TemplateLibrary::Paragraph &paragraph : TemplateLibrary::kParagraphs) {
        const int n = paragraph.number;
        // Each paragraph reseeds the draw before its candidates are listed.
        draw.reseed();
        const QStringList candidates =
            candidateTemplates(n, m_workFolder, c, p, m_progress);
        // No candidate for a paragraph throws; generate's catch then removes the library.
        if (candidates.isEmpty()) {
            throw PlumoError(
                QStringLiteral("Aucun modèle de la bibliothèque ne convient au paragraphe %1 "
                               "de cette candidature.").arg(n));
        }
        // The loader keeps the paragraph number, so tirer only names the template to read.
        const auto load = [&](const QString &number) {
            return loadTemplate(m_workFolder, n, number);
        };
        layout.appendBodyParagraph(paragraphDraw.tirer(n, candidates, load, c, p));
    }
    layout.endBody();

    // The library goes as soon as the body is drawn, before the signature and the markers.
    removeTemplates(m_workFolder);

    layout.writeSignature(c, p);
    layout.finish();
    return document;
}
