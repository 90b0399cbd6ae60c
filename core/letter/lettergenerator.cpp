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
#include "core/text/texthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// Clears the generation flag however the generation ends.
class FlagGuard
{
public:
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
    if (!m_workFolder.isEmpty() && !m_workFolder.endsWith(u'/'))
        m_workFolder += u'/';
}

ResultatGeneration LetterGenerator::generer(Candidature &c, Profile &p, QTextDocument &document)
{
    using Etat = ResultatGeneration::Etat;
    if (m_enCours)
        return {Etat::DejaEnCours, ChampManquant::Aucun, {}};

    remplirMarqueurs(c);
    const ChampManquant manquant = verifierCandidature(c);
    if (manquant != ChampManquant::Aucun)
        return {Etat::Incomplete, manquant, messageChampManquant(manquant)};

    FlagGuard guard(m_enCours);
    c.societe = normaliserNomOrganisation(c.societe);
    for (QString *field : {&c.nomDestinataire, &p.prenom, &p.nom, &p.ville})
        *field = changerCasse(*field, CaseMode::UpperFirst);

    if (m_workFolder.isEmpty() || QDir::isRelativePath(m_workFolder)) {
        return {Etat::Echouee, ChampManquant::Aucun,
                {QStringLiteral("Le dossier de travail « %1 » n'est pas un chemin absolu.")
                     .arg(m_workFolder)}};
    }

    // Held from the extraction to the removal of the library: generations
    // sharing the work folder run one after the other.
    WorkFolderLock lock(m_workFolder);
    const QString previousDirectory = QDir::currentPath();
    try {
        lock.acquerir(m_attenteVerrou, [this] {
            if (m_progress)
                m_progress->traiterMessages();
        });
        refuserLiens(m_workFolder);
        if (!QFileInfo(m_workFolder).isDir() && !QDir().mkdir(m_workFolder)) {
            throw PlumoError(QStringLiteral("Impossible de créer le dossier de travail « %1 ».")
                                 .arg(m_workFolder));
        }
        extraireTemplates(m_workFolder, m_progress,
                          m_source ? *m_source : EmbeddedTemplates::instance());
        ecrireLettre(c, p, document);
    } catch (const PlumoError &error) {
        QDir::setCurrent(previousDirectory);
        QStringList message{error.message()};
        // Nothing of the failed generation is left behind on disk: the
        // library goes, then the work folder if nothing else is in it. A run
        // that never got the lock touches nothing: the folder is another's.
        if (lock.tenu()) {
            try {
                supprimerTemplates(m_workFolder);
                QDir().rmdir(m_workFolder);
            } catch (const PlumoError &cleanup) {
                if (cleanup.message() != error.message())
                    message << cleanup.message();
            }
        }
        return {Etat::Echouee, ChampManquant::Aucun, message};
    }
    return {};
}

void LetterGenerator::ecrireLettre(Candidature &c, const Profile &p, QTextDocument &document)
{
    LetterLayout layout(document);
    layout.begin();

    m_objetLettre = calculerObjetLettre(c);
    if (c.parCourrier())
        layout.writeHeader(c, p, m_date.isValid() ? m_date : QDate::currentDate(), m_objetLettre);
    layout.writeSalutation(c);

    RandomDraw draw(m_seed);
    ParagraphDraw paragraphes(draw, m_progress);
    for (const TemplateLibrary::Paragraph &paragraph : TemplateLibrary::kParagraphes) {
        const int n = paragraph.numero;
        draw.reseed();
        const QStringList candidats =
            construireListeTemplatesPotentiels(n, m_workFolder, c, p, m_progress);
        if (candidats.isEmpty()) {
            throw PlumoError(
                QStringLiteral("Aucun modèle de la bibliothèque ne convient au paragraphe %1 "
                               "de cette candidature.").arg(n));
        }
        const auto charger = [&](const QString &numero) {
            return chargerTemplate(m_workFolder, n, numero);
        };
        layout.appendBodyParagraph(paragraphes.tirer(n, candidats, charger, c, p));
    }
    layout.endBody();

    supprimerTemplates(m_workFolder);

    layout.writeSignature(c, p);
    layout.finish();
}
