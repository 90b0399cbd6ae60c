/*
 * Builds a cover letter into a QTextDocument from an application and a candidate profile. generer
 * fills empty optional fields with the marker, checks the required ones and normalizes some names.
 * It then extracts the template library into the work folder and calls ecrireLettre, turning any
 * PlumoError into a failed result after removing the extracted texts. ecrireLettre writes the
 * header of a postal letter, draws and fills one template per library paragraph, adds the
 * signature and colors every remaining marker red. A flag set for the whole run makes a second
 * call made during a run return at once.
 */
#include "generation/letterassembly.h"

#include "editor/lettersurface.h"
#include "generation/expansion.h"
#include "generation/generationprogress.h"
#include "generation/plumoerror.h"
#include "generation/randomdraw.h"
#include "generation/selection.h"
#include "generation/templatelibrary.h"
#include "generation/texthelpers.h"
#include "mainwindow/candidature.h"
#include "profiles/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

const QString kPolice = QStringLiteral("Tahoma");
constexpr int kTaille = 8;
constexpr int kRetraitDroit = 11;
constexpr int kRetraitDestinataire = 240;
constexpr int kRetraitParagraphe = 28;

// Clears the generation flag however the generation ends.
class FlagGuard
{
public:
    // Raising the flag in the constructor and lowering it in the destructor keeps it right even
    // when an exception leaves generer.
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

QString salutation(int titre)
{
    switch (titre) {
    case 1: return QStringLiteral("Monsieur,");
    case 2: return QStringLiteral("Madame,");
    case 3: return QStringLiteral("Mademoiselle,");
    // Example: 2 gives "Madame,"; 0, or any value other than 1 to 3, gives the neutral "Madame,
    // monsieur".
    default: return QStringLiteral("Madame, monsieur");
    }
}

QString ligneDestinataire(const Candidature &c)
{
    // A name is used only when it is filled in and its field is active; an out-of-range title
    // index gives an empty title through value().
    if (!c.NomDestinataire.isEmpty() && c.nomDestinataireActif()) {
        return QStringLiteral("A l'attention de ")
            + CandidatureLists::titresDestinataire().value(c.TitreDestinataire) + u' '
            + c.NomDestinataire;
    }
    // Without a named person, a size index of 0 addresses the personnel department and any other
    // index human resources.
    return c.TailleSociete == 0 ? QStringLiteral("Service du personnel")
                                : QStringLiteral("Direction des ressources humaines");
}

QString ligneAdresse(const Profile &p)
{
    return p.EdAdresse + QStringLiteral(", ") + p.EdCodePostal + u' ' + p.EdVille;
}

QString ligneNom(const Profile &p)
{
    return p.EdPrenom + u' ' + p.EdNom;
}

} // namespace

QStringList messageChampManquant(ChampManquant champ)
{
    switch (champ) {
    case ChampManquant::Societe:
        return {QStringLiteral("Vous devez tout d'abord saisir le nom de la société ciblée.")};
    case ChampManquant::Secteur:
        return {QStringLiteral("Vous devez tout d'abord sélectionner le secteur recherché.")};
    case ChampManquant::TypeCandidature:
        return {QStringLiteral("Vous devez tout d'abord sélectionner le type de candidature.")};
    case ChampManquant::Experience1:
        return {QStringLiteral("Vous devez tout d'abord sélectionner"),
                QStringLiteral("une expérience en adéquation avec le poste.")};
    case ChampManquant::Aucun: break;
    }
    return {};
}

ChampManquant verifierCandidature(const Candidature &c)
{
    if (c.Societe.isEmpty())
        return ChampManquant::Societe;
    // value() returns an empty text for an index outside the list, so an unset index such as -1
    // counts as missing, just like an empty item.
    if (CandidatureLists::secteurs().value(c.Secteur).isEmpty())
        return ChampManquant::Secteur;
    if (CandidatureLists::typesCandidature().value(c.TypeCandidature).isEmpty())
        return ChampManquant::TypeCandidature;
    if (c.texteExperience1().isEmpty())
        return ChampManquant::Experience1;
    return ChampManquant::Aucun;
}

void remplirMarqueurs(Candidature &c)
{
    for (QString *field : {&c.RefOffre, &c.IntituleOffre, &c.OffrePublieeSur, &c.NomPrecContact}) {
        // calculerObjetLettre tells a typed reference from a missing one by comparing RefOffre
        // with kMarqueur, so this must run before it.
        if (field->isEmpty())
            *field = kMarqueur;
    }
}

QString calculerObjetLettre(const Candidature &c)
{
    QString objet = CandidatureLists::typesCandidature().value(c.TypeCandidature);
    for (const QString &words : {QStringLiteral(" par E-Mail"), QStringLiteral(" par courrier")}) {
        // Each phrase is searched in any letter case and only its first occurrence is removed, so
        // the subject no longer says how the letter is sent.
        const qsizetype at = objet.indexOf(words, 0, Qt::CaseInsensitive);
        if (at >= 0)
            objet.remove(at, words.size());
    }
    const qsizetype at = objet.indexOf(kMarqueur, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        // A reference typed by the user wins; otherwise the offer's title is used, between double
        // quotes.
        const QString reference = c.RefOffre != kMarqueur ? c.RefOffre
                                                          : u'"' + c.IntituleOffre + u'"';
        objet.replace(at, kMarqueur.size(), reference);
    }
    return objet;
}

LetterGenerator::LetterGenerator(QString workFolder)
    : m_workFolder(std::move(workFolder))
{
    // An empty folder stays empty, so generer still refuses it as not absolute. Any other folder
    // gets a final slash so file names can be appended to it.
    if (!m_workFolder.isEmpty() && !m_workFolder.endsWith(u'/'))
        m_workFolder += u'/';
}

ResultatGeneration LetterGenerator::generer(Candidature &c, Profile &p, QTextDocument &document)
{
    using Etat = ResultatGeneration::Etat;
    if (m_enCours)
        return {Etat::DejaEnCours, ChampManquant::Aucun, {}};

    // Markers are filled before the check, so the optional fields never count as missing and stay
    // filled even when the check then fails.
    remplirMarqueurs(c);
    const ChampManquant manquant = verifierCandidature(c);
    if (manquant != ChampManquant::Aucun)
        return {Etat::Incomplete, manquant, messageChampManquant(manquant)};

    // Built only after the checks, so an incomplete application leaves the flag down and can be
    // generated again at once.
    FlagGuard guard(m_enCours);
    for (QString *field : {&c.Societe, &c.NomDestinataire, &p.EdPrenom, &p.EdNom, &p.EdVille})
        *field = ChangerCasse(*field, 0, false);

    // Kept so that a failed run puts the process's current directory back as it found it.
    const QString previousDirectory = QDir::currentPath();
    try {
        if (m_workFolder.isEmpty() || QDir::isRelativePath(m_workFolder))
            throw PlumoError(QStringLiteral("Le dossier de travail « %1 » n'est pas un chemin absolu.")
                                 .arg(m_workFolder));
        // QDir::mkdir creates the last level only, so a work folder whose parent is missing fails
        // here with PlumoError.
        if (!QFileInfo(m_workFolder).isDir() && !QDir().mkdir(m_workFolder)) {
            throw PlumoError(QStringLiteral("Impossible de créer le dossier de travail « %1 ».")
                                 .arg(m_workFolder));
        }
        ExtraireTemplates(m_workFolder, m_progress,
                          m_source ? *m_source : EmbeddedTemplates::instance());
        ecrireLettre(c, p, document);
    } catch (const PlumoError &error) {
        // Nothing of the failed generation is left behind on disk: the
        // library goes, then the work folder if nothing else is in it.
        QDir::setCurrent(previousDirectory);
        // Repeats the absolute-path test, since a failure of that test also lands in this handler,
        // and nothing relative to the current directory may be removed.
        if (!m_workFolder.isEmpty() && !QDir::isRelativePath(m_workFolder)) {
            SupprimerDossier(TemplateLibrary::dossierTextes(m_workFolder));
            QDir().rmdir(m_workFolder);
        }
        return {Etat::Echouee, ChampManquant::Aucun, {error.message()}};
    }
    return {};
}

void LetterGenerator::ecrireLettre(Candidature &c, const Profile &p, QTextDocument &document)
{
    LetterSurface surface(&document);
    using Attributes = LetterSurface::ParagraphAttributes;
    using Align = LetterSurface::Alignment;

    surface.clear();
    surface.setDefaultFont(kPolice, kTaille);
    surface.selectAll();
    surface.setSelectionFont(kPolice, kTaille);
    Attributes attributes{0, 0, kRetraitDroit, Align::Justify};
    surface.setParagraphAttributes(attributes);

    m_objetLettre = calculerObjetLettre(c);

    // Only a postal letter gets the sender block, the deeper-indented recipient block, the place
    // and date line and the subject line. An e-mail starts at the salutation.
    if (c.parCourrier()) {
        surface.appendParagraph(ligneNom(p));
        surface.appendParagraph(ligneAdresse(p));
        surface.appendParagraph(p.EdTelephone);
        surface.appendParagraph(p.EdMail);
        surface.appendParagraph(QString());
        surface.appendParagraph(QString());
        attributes.firstIndent = kRetraitDestinataire;
        surface.setParagraphAttributes(attributes);
        surface.appendParagraph(asciiUpper(c.Societe));
        surface.appendParagraph(ligneDestinataire(c));
        surface.appendParagraph(QString());
        // A date set on the generator takes precedence; an invalid one means today.
        const QDate date = m_date.isValid() ? m_date : QDate::currentDate();
        surface.appendParagraph(p.EdVille + QStringLiteral(", le ") + dateEnFrancais(date));
        surface.appendParagraph(QString());
        surface.appendParagraph(QString());
        attributes.firstIndent = 0;
        surface.setParagraphAttributes(attributes);
        surface.appendParagraph(QStringLiteral("Objet: ") + m_objetLettre);
        const QString all = surface.text();
        const int at = surface.find(QStringLiteral("Objet: "), 0, int(all.size()), false, true);
        if (at >= 0) {
            // Five characters cover the word Objet but not its colon, so only that word gets the
            // style.
            surface.select(at, at + 5);
            surface.setSelectionStyle({false, false, true, false});
        }
        surface.appendParagraph(QString());
    }

    // Each paragraph's first line is indented, its other lines are not.
    attributes.firstIndent = kRetraitParagraphe;
    attributes.leftOffset = -kRetraitParagraphe;
    surface.setParagraphAttributes(attributes);
    surface.appendParagraph(salutation(c.TitreDestinataire));
    surface.appendParagraph(QString());

    RandomDraw draw(m_seed);
    for (const TemplateLibrary::Paragraph &paragraph : TemplateLibrary::kParagraphes) {
        const int n = paragraph.numero;
        // The draw is reseeded before each paragraph. The candidates depend on the paragraph
        // number, the application and the profile.
        draw.reseed();
        const QStringList candidats =
            ConstruireListeTemplatesPotentiels(n, m_workFolder, c, p, m_progress);
        if (candidats.isEmpty()) {
            // Thrown inside generer's try, so this failure also removes the extracted texts and
            // yields a failed result.
            throw PlumoError(
                QStringLiteral("Aucun modèle de la bibliothèque ne convient au paragraphe %1 "
                               "de cette candidature.").arg(n));
        }
        const QString choisi = candidats.at(draw.position(int(candidats.size())));
        if (m_progress)
            m_progress->tirage(n, candidats, choisi);
        const QString texte = RemplirTemplate(chargerTemplate(m_workFolder, n, choisi), c, p,
                                              m_progress);
        attributes.alignment = Align::Justify;
        surface.setParagraphAttributes(attributes);
        surface.appendParagraph(texte);
        surface.appendParagraph(QString());
    }
    surface.appendParagraph(QString());

    // Removed once every paragraph is written; on failure, generer removes them instead.
    SupprimerDossier(TemplateLibrary::dossierTextes(m_workFolder));

    // A postal letter closes with the name at the recipient indent. An e-mail, which had no
    // header, closes unindented with a dashed rule and the full sender block.
    if (c.parCourrier()) {
        attributes.firstIndent = kRetraitDestinataire;
        surface.setParagraphAttributes(attributes);
        surface.appendParagraph(ligneNom(p));
    } else {
        attributes.firstIndent = 0;
        attributes.leftOffset = 0;
        surface.setParagraphAttributes(attributes);
        for (const QString &line : {QStringLiteral("--------"), ligneNom(p), ligneAdresse(p),
                                    p.EdTelephone, p.EdMail})
            surface.appendParagraph(line);
    }

    // Every whole-word marker is red, for the user to replace.
    const int end = int(surface.text().size());
    // end is taken once, since coloring does not change the text's length. Each search starts just
    // past the previous match.
    for (int at = surface.find(kMarqueur, 0, end, true, false); at >= 0;
         at = surface.find(kMarqueur, at + int(kMarqueur.size()), end, true, false)) {
        surface.select(at, at + int(kMarqueur.size()));
        surface.setSelectionColor(QColor(255, 0, 0));
    }

    surface.selectAll();
    surface.setSelectionFont(kPolice, kTaille);
    surface.setDefaultFont(kPolice, kTaille);
}
