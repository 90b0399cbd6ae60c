#include "core/document/lettersurface.h"
#include "core/document/replacecontent.h"
#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/letterlayout.h"
#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/letter/workfolderlock.h"
#include "core/output/letterfonts.h"
#include "core/output/letterpage.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>

using testsupport::TempFolder;
using Align = LetterSurface::Alignment;
using Status = GenerationResult::Status;

namespace {

// Every stand-in template of the test library reads "<P>_<n> " then this.
const QString kBody = QStringLiteral("___SOCIETE___ ___PRECCONTACT___ ___SECTEUR___.");

// One expected paragraph of the letter. leftOffset is compared only when firstIndent is checked.
struct Line
{
    QString text;
    int firstIndent = -1; // -1: not checked
    int leftOffset = 0;
};

// The generator works in a "PlumoVita/" folder inside a fresh temporary folder. The letter lands
// in the document, just as the window's editor would receive it.
class LetterTest : public ::testing::Test
{
protected:
    // Each test starts from the same request: a spontaneous application (type 0) in sector 9,
    // using the first experience, to a company typed in lower case so that capitalisation can be
    // checked. Seed 7 makes the draws repeatable, and the fixed date fixes the date line.
    void SetUp() override
    {
        work = folder.path() + QStringLiteral("PlumoVita/");
        generator = LetterGenerator(work);
        generator.setSeed(7);
        generator.setDate(QDate(2026, 12, 13));
        generator.setProgress(&log);
        profile = testsupport::fullProfile();
        candidature.remplirExperiences(profile);
        candidature.typeCandidature = 0;
        candidature.secteur = 9;
        candidature.experience1 = 0;
        candidature.societe = QStringLiteral("dupont sa");
    }

    GenerationResult generate()
    {
        useStandIn();
        return run(candidature, profile);
    }

    // The stand-in library in place of the program's own.
    void useStandIn() { generator.setTemplateSource(&library); }

    // A press of the generate button, as the window makes it: the prepared
    // request is shown in the fields (here, the fixture's request and
    // profile), and a letter replaces the document's content.
    GenerationResult run(const Candidature &request, const Profile &sender)
    {
        GenerationResult result = generator.generate(request, sender);
        // A press refused as AlreadyRunning must not overwrite the fields. Any other outcome,
        // failures included, shows the prepared request, capitalisation and filled markers
        // included.
        if (result.status != Status::AlreadyRunning) {
            candidature = result.demande.candidature;
            profile = result.demande.profile;
        }
        // Without a letter the document is left untouched, so after a failure the previous letter
        // is still shown.
        if (result.letter)
            replaceContent(document, *result.letter);
        return result;
    }

    // The paragraph text a stand-in template expands to.
    QString paragraph(int p) const
    {
        return QStringLiteral("%1_%2 %3 %4 bancaire.")
            .arg(p)
            .arg(log.chosen.value(p), candidature.societe,
                 CandidatureLists::phrasesContact().at(candidature.precedentContact));
    }

    // The four paragraphs, each followed by an empty line, and one more.
    QList<Line> bodyLines() const
    {
        // Paragraph 3 has no line of its own in the body. Each line has a first indent of 28 and a
        // left offset of -28.
        return {
            {paragraph(1), 28, -28},
            {QString(), 28, -28},
            {paragraph(2), 28, -28},
            {QString(), 28, -28},
            {paragraph(4), 28, -28},
            {QString(), 28, -28},
            {paragraph(5), 28, -28},
            {QString(), 28, -28},
            {QString(), 28, -28},
        };
    }

    // The count is asserted first, printing the document's text, so that a short letter fails here
    // and is not indexed past its end. Every line, including empty ones, must have a right indent
    // of 11 and be justified.
    void expectLayout(const QList<Line> &lines)
    {
        LetterSurface surface(&document);
        ASSERT_EQ(surface.paragraphCount(), lines.size()) << document.toPlainText().toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "line " << i + 1);
            EXPECT_EQ(surface.paragraphText(i), lines.at(i).text);
            const LetterSurface::ParagraphAttributes a = surface.paragraphAttributesOf(i);
            if (lines.at(i).firstIndent >= 0) {
                EXPECT_EQ(a.firstIndent, lines.at(i).firstIndent);
                EXPECT_EQ(a.leftOffset, lines.at(i).leftOffset);
            }
            EXPECT_EQ(a.rightIndent, 11);
            EXPECT_EQ(a.alignment, Align::Justify);
        }
    }

    // Start positions of the red characters' runs, with their lengths.
    QList<QPair<int, int>> redRuns() const
    {
        // Positions are document positions, one entry per fragment whose foreground is exactly
        // pure red, in document order.
        QList<QPair<int, int>> runs;
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().foreground().color() == QColor(255, 0, 0))
                    runs.append({f.position(), f.length()});
            }
        }
        return runs;
    }

    TempFolder folder;
    QString work;
    // Replaced in SetUp. The path it starts with is never used by a test.
    LetterGenerator generator{QStringLiteral("/nonexistent/")};
    testsupport::StandInLibrary library{kBody};
    testsupport::ProgressLog log;
    Profile profile;
    Candidature candidature;
    QTextDocument document;
};

} // namespace

// Size 0 selects "Service du personnel" as the recipient line. Sender lines sit at indent 0, the
// recipient block and the date at 240, and the signature at 240 with the body's -28 offset.
TEST_F(LetterTest, PostalLetterFollowsTheLayout)
{
    candidature.tailleSociete = 0;

    const GenerationResult result = generate();
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    // The returned request already carries the capitalised company name, while the header shows it
    // in upper case.
    EXPECT_EQ(result.demande.candidature.societe, QStringLiteral("Dupont sa"));
    QList<Line> lines = {
        {QStringLiteral("Jean Martin"), 0},
        {QStringLiteral("3 place Bellecour, 69002 Lyon"), 0},
        {QStringLiteral("06 11 22 33 44"), 0},
        {QStringLiteral("jean.martin@exemple.fr"), 0},
        {QString(), 0},
        {QString(), 0},
        {QStringLiteral("DUPONT SA"), 240},
        {QStringLiteral("Service du personnel"), 240},
        {QString(), 240},
        {QStringLiteral("Lyon, le 13 décembre 2026"), 240},
        {QString(), 240},
        {QString(), 240},
        {QStringLiteral("Objet\u00a0: Candidature spontanée"), 0},
        {QString(), 0},
        {QStringLiteral("Madame, Monsieur,"), 28, -28},
        {QString(), 28, -28},
    };
    lines += bodyLines();
    lines.append({QStringLiteral("Jean Martin"), 240, -28});
    expectLayout(lines);
    EXPECT_EQ(result.objet, QStringLiteral("Candidature spontanée"));
    // 520 steps of extraction, 13 per selection and 2 per expansion.
    EXPECT_EQ(log.steps, 580);

    // "Objet" alone is underlined; all the text is Tahoma 8 points.
    const int objet = int(LetterSurface(&document).text().indexOf(QStringLiteral("Objet\u00a0: ")));
    int underlined = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            SCOPED_TRACE(f.text().toStdString());
            EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QStringLiteral("Tahoma")});
            EXPECT_EQ(format.fontPointSize(), 8);
            if (format.fontUnderline()) {
                EXPECT_EQ(f.position(), objet);
                underlined += f.length();
            }
        }
    }
    EXPECT_EQ(underlined, 5);
    EXPECT_TRUE(redRuns().isEmpty());

    // The library was removed; the work folder stays and is the current one.
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("Textes")));
    EXPECT_TRUE(QFileInfo(work).isDir());
    EXPECT_EQ(QDir::currentPath() + u'/', work);
    EXPECT_FALSE(generator.isRunning());
}

TEST_F(LetterTest, OnlyTheWordObjetOfTheSubjectLineIsUnderlined)
{
    // The sender's address reads like a subject line: the layout underlines
    // the line it appended, not the first text that looks like it.
    profile.adresse = ligneObjet(QStringLiteral("3 place Bellecour"));
    ASSERT_TRUE(generate().succeeded());
    QStringList underlined;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontUnderline())
                underlined << QStringLiteral("%1:%2").arg(block.blockNumber()).arg(it.fragment().text());
        }
    }
    // Block 12 is the subject line in the postal layout, the same position "Objet" has in the
    // first test.
    EXPECT_EQ(underlined, QStringList{QStringLiteral("12:Objet")});
    EXPECT_TRUE(document.findBlockByNumber(12).text().startsWith(ligneObjet(QString())));
}

// Type 3 puts no sender or recipient header above the letter. It opens with the salutation, and
// the sender lines follow a dashed line at indent 0. Seed 3 changes the draws; bodyLines follows
// whatever was drawn.
TEST_F(LetterTest, EmailLetterHasNoHeaderAndSignsWithTheSenderLines)
{
    generator.setSeed(3);
    candidature.typeCandidature = 3;
    candidature.titreDestinataire = 2;
    candidature.nomDestinataire = QStringLiteral("rudido");
    candidature.intituleOffre = QStringLiteral("Comptable");

    const GenerationResult result = generate();
    ASSERT_TRUE(result.succeeded());
    // The lower-case recipient name comes back capitalised.
    EXPECT_EQ(result.demande.candidature.nomDestinataire, QStringLiteral("Rudido"));
    QList<Line> lines = {{QStringLiteral("Madame,"), 28, -28}, {QString(), 28, -28}};
    lines += bodyLines();
    lines += QList<Line>{
        {QStringLiteral("--------"), 0},
        {QStringLiteral("Jean Martin"), 0},
        {QStringLiteral("3 place Bellecour, 69002 Lyon"), 0},
        {QStringLiteral("06 11 22 33 44"), 0},
        {QStringLiteral("jean.martin@exemple.fr"), 0},
    };
    expectLayout(lines);
    // With type 3, only the offer title appears in the subject, between guillemets with no-break
    // spaces.
    EXPECT_EQ(result.objet, QStringLiteral("Réponse à l'offre «\u00a0Comptable\u00a0»"));
}

TEST_F(LetterTest, MarkersAreRedWholeWordsOnly)
{
    generator.setSeed(5);
    candidature.typeCandidature = 1;
    candidature.titreDestinataire = 1;
    // This contact phrase carries the marker into each body paragraph.
    candidature.precedentContact = 3; // "notre rencontre au forum XXXXXXXX"
    profile.mail = QStringLiteral("XXXXXXXXX"); // nine letters: not a marker

    ASSERT_TRUE(generate().succeeded());
    // The reference was left empty, and the prepared request shows the marker in its place.
    EXPECT_EQ(candidature.refOffre, kMarqueur);
    const QString text = document.toPlainText();
    QList<QPair<int, int>> expected;
    // Finds each occurrence of the marker and keeps those not touching a letter or digit on either
    // side. For the nine-letter run, "at += 1" moves the next search to at + 9, past the whole
    // run.
    for (qsizetype at = text.indexOf(kMarqueur); at >= 0; at = text.indexOf(kMarqueur, at + 8)) {
        const bool whole = (at == 0 || !text.at(at - 1).isLetterOrNumber())
            && (at + 8 == text.size() || !text.at(at + 8).isLetterOrNumber());
        if (whole)
            expected.append({int(at), 8});
        else
            at += 1; // the nine-letter run
    }
    // The subject's quoted marker and the forum marker of each paragraph.
    EXPECT_TRUE(LetterSurface(&document).text().contains(
        QStringLiteral("Objet\u00a0: Réponse à l'offre «\u00a0XXXXXXXX\u00a0»")));
    EXPECT_TRUE(text.contains(QStringLiteral("notre rencontre au forum XXXXXXXX")));
    // One in the subject plus one in each of the four body paragraphs.
    EXPECT_EQ(expected.size(), 5);
    EXPECT_EQ(redRuns(), expected);
}

// Each row gives a recipient title, name and company size, with the recipient line (paragraph 7)
// and salutation (paragraph 14) expected. The rows show the rules. A name is only used with a
// title, as "À l'attention de" plus the abbreviation. Title 0 ignores the name and keeps the
// size-based line. Sizes 1 and 2 both give the human-resources line.
TEST_F(LetterTest, RecipientLineAndSalutation)
{
    struct Case
    {
        int titre;
        const char16_t *nom;
        int taille;
        const char16_t *recipient;
        const char16_t *salutation;
    };
    const Case cases[] = {
        {2, u"", 1, u"Direction des ressources humaines", u"Madame,"},
        {2, u"", 0, u"Service du personnel", u"Madame,"},
        {1, u"Rudido", 2, u"À l'attention de M. Rudido", u"Monsieur,"},
        {2, u"Dupont", 1, u"À l'attention de Mme Dupont", u"Madame,"},
        {3, u"Léa Nuñez", 0, u"À l'attention de Mlle Léa Nuñez", u"Mademoiselle,"},
        {0, u"Oublié", 2, u"Direction des ressources humaines", u"Madame, Monsieur,"},
        {0, u"", 0, u"Service du personnel", u"Madame, Monsieur,"},
    };
    // Each row regenerates into the same fixture, replacing the previous letter.
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.recipient).toStdString());
        candidature.titreDestinataire = c.titre;
        candidature.nomDestinataire = QString::fromUtf16(c.nom);
        candidature.tailleSociete = c.taille;
        ASSERT_TRUE(generate().succeeded());
        LetterSurface surface(&document);
        EXPECT_EQ(surface.paragraphText(7), QString::fromUtf16(c.recipient));
        EXPECT_EQ(surface.paragraphText(14), QString::fromUtf16(c.salutation));
    }
}

TEST_F(LetterTest, CompanyNameCapitalisedInTheFieldUpperCaseInTheHeader)
{
    struct Case
    {
        const char16_t *typed;
        const char16_t *field;
        const char16_t *header;
    };
    // A first letter outside ASCII ("é", "É", "œ") stays as typed, while an ASCII one is
    // capitalised. The header upper-cases everything, accents and "œ" included.
    const Case cases[] = {
        {u"ébénisterie Léger", u"ébénisterie Léger", u"ÉBÉNISTERIE LÉGER"},
        {u"Ébénisterie Léger", u"Ébénisterie Léger", u"ÉBÉNISTERIE LÉGER"},
        {u"dupont sa", u"Dupont sa", u"DUPONT SA"},
        {u"Hermès", u"Hermès", u"HERMÈS"},
        {u"société générale", u"Société générale", u"SOCIÉTÉ GÉNÉRALE"},
        {u"œuvres d'Art", u"œuvres d'Art", u"ŒUVRES D'ART"},
    };
    for (const Case &c : cases) {
        candidature.societe = QString::fromUtf16(c.typed);
        ASSERT_TRUE(generate().succeeded());
        EXPECT_EQ(candidature.societe, QString::fromUtf16(c.field));
        EXPECT_EQ(LetterSurface(&document).paragraphText(6), QString::fromUtf16(c.header));
    }
    // The sender's first name and city are capitalised the same way, as the copied-back profile
    // shows.
    profile.prenom = QStringLiteral("jean");
    profile.ville = QStringLiteral("lyon");
    ASSERT_TRUE(generate().succeeded());
    EXPECT_EQ(profile.prenom, QStringLiteral("Jean"));
    EXPECT_EQ(profile.ville, QStringLiteral("Lyon"));
}

// The letter's lines lie as far apart as lines of Tahoma do (1.207 times the
// font's size), whatever font stands in for Tahoma on this machine: the
// stand-in's own spacing packed them a sixth tighter.
TEST(LetterLines, AreSpacedAsTahomaSpacesThem)
{
    // With design metrics and the letter's text width, the layout matches the one the letter
    // itself uses. The 20 repeats make at least three lines, so two gaps can be measured.
    enregistrerPolicesLettre();
    QTextDocument document;
    document.setUseDesignMetrics(true);
    document.setTextWidth(kLargeurTexteLettre);
    LetterSurface surface(&document);
    surface.setDefaultFont(QStringLiteral("Tahoma"), 8);
    surface.appendParagraph(QStringLiteral("une phrase de la lettre ").repeated(20));
    document.size(); // lays the document out
    const QTextLayout *layout = document.firstBlock().layout();
    ASSERT_GE(layout->lineCount(), 3);
    // 8 points at 96 dpi is about 10.67 pixels. Times 2472/2048 (1.207), this gives a gap of about
    // 12.88 pixels, within half a pixel.
    const double pixels = 8 * 96 / 72.0;
    EXPECT_NEAR(layout->lineAt(1).y() - layout->lineAt(0).y(), pixels * 2472 / 2048, 0.5);
    EXPECT_NEAR(layout->lineAt(2).y() - layout->lineAt(1).y(), pixels * 2472 / 2048, 0.5);
}

// A standalone check of calculerObjetLettre on a fresh request. Types 0 and 2 give a spontaneous
// application. Type 1 names the quoted title and the reference. Type 3 shows whichever of the two
// is not the marker, and the title wins when both are set. With both left as markers, the quoted
// marker title remains.
TEST(LetterSubject, FromTypeReferenceOrTitle)
{
    struct Case
    {
        int type;
        const char16_t *ref;
        const char16_t *intitule;
        const char16_t *objet;
    };
    const Case cases[] = {
        {0, u"XXXXXXXX", u"XXXXXXXX", u"Candidature spontanée"},
        {2, u"AB12", u"Comptable", u"Candidature spontanée"},
        {1, u"AB12", u"Comptable", u"Réponse à l'offre «\u00a0Comptable\u00a0» (réf.\u00a0AB12)"},
        {3, u"AB12", u"XXXXXXXX", u"Réponse à l'offre AB12"},
        {3, u"XXXXXXXX", u"Comptable", u"Réponse à l'offre «\u00a0Comptable\u00a0»"},
        {1, u"XXXXXXXX", u"XXXXXXXX", u"Réponse à l'offre «\u00a0XXXXXXXX\u00a0»"},
    };
    for (const Case &c : cases) {
        Candidature candidature;
        candidature.typeCandidature = c.type;
        candidature.refOffre = QString::fromUtf16(c.ref);
        candidature.intituleOffre = QString::fromUtf16(c.intitule);
        EXPECT_EQ(calculerObjetLettre(candidature), QString::fromUtf16(c.objet));
    }
}

TEST_F(LetterTest, MissingInputStopsBeforeAnythingIsWritten)
{
    struct Case
    {
        void (*spoil)(Candidature &);
        ChampManquant champ;
        QStringList message;
    };
    // The spoils show the order of the checks. Company is reported before sector, and sector
    // before type, even when both are missing. The experience message comes in two lines.
    const Case cases[] = {
        {[](Candidature &c) { c.societe.clear(); c.secteur = -1; }, ChampManquant::Societe,
         {QStringLiteral("Vous devez tout d'abord saisir le nom de la société ciblée.")}},
        {[](Candidature &c) { c.secteur = -1; c.typeCandidature = -1; }, ChampManquant::Secteur,
         {QStringLiteral("Vous devez tout d'abord sélectionner le secteur recherché.")}},
        {[](Candidature &c) { c.typeCandidature = -1; }, ChampManquant::TypeCandidature,
         {QStringLiteral("Vous devez tout d'abord sélectionner le type de candidature.")}},
        {[](Candidature &c) { c.experience1 = -1; }, ChampManquant::Experience1,
         {QStringLiteral("Vous devez tout d'abord sélectionner"),
          QStringLiteral("une expérience en adéquation avec le poste.")}},
    };
    for (const Case &c : cases) {
        Candidature request = candidature;
        c.spoil(request);
        // The generator is called directly and not through run(), so the fixture's fields keep the
        // complete request for the next row.
        const GenerationResult result = generator.generate(request, profile);
        EXPECT_EQ(result.status, Status::Incomplete);
        EXPECT_EQ(result.demande.champManquant, c.champ);
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(result.letter);
        // The markers are filled all the same; the names are left as typed.
        const Candidature &shown = result.demande.candidature;
        for (const QString *field : {&shown.refOffre, &shown.intituleOffre, &shown.offrePublieeSur,
                                     &shown.nomPrecContact})
            EXPECT_EQ(*field, kMarqueur);
        // The company is left as typed ("dupont sa"), not capitalised, when the input is
        // incomplete.
        EXPECT_EQ(shown.societe, request.societe);
    }
    // No row created the work folder.
    EXPECT_FALSE(QFileInfo::exists(work));
}

TEST_F(LetterTest, TheEmbeddedLibraryAloneWritesTheWholeLetter)
{
    candidature.typeCandidature = 1;
    const GenerationResult result = run(candidature, profile);
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    ASSERT_EQ(log.chosen.size(), 4);
    for (auto it = log.chosen.cbegin(); it != log.chosen.cend(); ++it)
        EXPECT_TRUE(log.candidats.value(it.key()).contains(it.value())) << it.key();
    // Each body paragraph is its drawn template, expanded: no placeholder
    // and no gender token is left.
    const LetterSurface surface(&document);
    ASSERT_EQ(surface.paragraphCount(), 26);
    // The four body paragraphs of the 26-line postal letter, one every other line.
    for (const int line : {16, 18, 20, 22}) {
        const QString paragraph = surface.paragraphText(line);
        EXPECT_GT(paragraph.size(), 40) << line;
        EXPECT_FALSE(paragraph.contains(QStringLiteral("___"))) << paragraph.toStdString();
        EXPECT_FALSE(paragraph.contains(u'[') || paragraph.contains(u'|')) << paragraph.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("Textes")));
    EXPECT_FALSE(generator.isRunning());
}

TEST_F(LetterTest, ATreeLeftBehindIsNeverRead)
{
    // A first run records the candidate list for paragraph 1 read from a freshly extracted tree.
    ASSERT_TRUE(generate().succeeded());
    const QStringList candidates = log.candidats.value(1);
    ASSERT_GT(candidates.size(), 1);

    // A run killed during a generation left its tree, with other templates
    // and an index cut short.
    const testsupport::StandInLibrary old(QStringLiteral("ANCIEN"));
    // The old tree is written into the work folder before the run, so the folder must exist first.
    ASSERT_TRUE(QDir().mkpath(work));
    extractTemplates(work, nullptr, old);
    // The index of paragraph 1 is cut to its first 300 characters, so reading it would change the
    // candidate list.
    testsupport::writeFile(TemplateLibrary::indexPath(work, 1),
                           TemplateLibrary::resource(QStringLiteral("Paragraphe1")).left(300));
    const GenerationResult result = generate();
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("ANCIEN")));
    // The same candidates as the first run, so the index was rewritten and not read from the old
    // tree.
    EXPECT_EQ(log.candidats.value(1), candidates);
}

TEST_F(LetterTest, NoCandidateEndsWithAMessageAndCleansUp)
{
    // An index that offers nothing to a spontaneous application.
    library.set(QStringLiteral("Paragraphe5"), testsupport::indexWithEmptyLists());
    useStandIn();
    const GenerationResult result = run(candidature, profile);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.message,
              QStringList{QStringLiteral("Aucun modèle de la bibliothèque ne convient au "
                                         "paragraphe 5 de cette candidature.")});
    // The work folder did not exist before the run, so it is removed entirely.
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_FALSE(generator.isRunning());
}

TEST_F(LetterTest, FailedGenerationRemovesOnlyWhatItWrote)
{
    // A file the generator did not write, which makes the work folder exist before the run.
    testsupport::writeFile(work + QStringLiteral("autre.txt"), "à garder");
    // The library lacks a template: the extraction stops there.
    library.set(QStringLiteral("2_1"), QByteArray());
    useStandIn();
    const GenerationResult result = run(candidature, profile);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.message,
              QStringList{QStringLiteral("La bibliothèque de modèles est incomplète : « 2_1 » y manque.")});
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("Textes")));
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("autre.txt")));

    // A relative work folder also ends as Failed and leaves the generator free for another press.
    LetterGenerator relative(QStringLiteral("PlumoVita"));
    EXPECT_EQ(relative.generate(candidature, profile).status, Status::Failed);
    EXPECT_FALSE(relative.isRunning());
}

TEST_F(LetterTest, PressDuringAGenerationIsIgnored)
{
    // Presses generate again from inside the first progress callback. Only that first nested
    // result is recorded.
    struct Reentering : GenerationProgress
    {
        LetterGenerator *generator = nullptr;
        Candidature *candidature = nullptr;
        Profile *profile = nullptr;
        QList<Status> seen;
        void progression() override
        {
            if (seen.isEmpty())
                seen << generator->generate(*candidature, *profile).status;
        }
    } reentering;
    // The nested press targets the same generator while it is running.
    reentering.generator = &generator;
    reentering.candidature = &candidature;
    reentering.profile = &profile;
    generator.setProgress(&reentering);
    ASSERT_TRUE(generate().succeeded());
    EXPECT_EQ(reentering.seen, QList<Status>{Status::AlreadyRunning});
}

// A fresh seed, used for both runs.
TEST_F(LetterTest, SameSeedSameLetterAndEachPressReplacesTheLetter)
{
    generator.setSeed(11);
    ASSERT_TRUE(generate().succeeded());
    const QString first = document.toPlainText();
    ASSERT_TRUE(generate().succeeded());
    EXPECT_EQ(document.toPlainText(), first);
    // Still one letter's 26 paragraphs and not two letters' worth, so the second letter replaced
    // the first.
    EXPECT_EQ(LetterSurface(&document).paragraphCount(), 26);
}

// ---------------------------------------------------------------- one at a time

TEST_F(LetterTest, WaitsForTheGenerationHoldingTheWorkFolder)
{
    // The lock sits beside the work folder, not inside it: the folder path loses its trailing
    // slash and gains ".lock".
    useStandIn();
    const QString lockPath = WorkFolderLock::cheminVerrou(work);
    EXPECT_EQ(lockPath, folder.path() + QStringLiteral("PlumoVita.lock"));

    // Another program holds the lock; it ends its generation a few moments
    // after this one has started waiting.
    struct Holder : testsupport::ProgressLog
    {
        QLockFile *other = nullptr;
        // The generation keeps processing the window's messages while it waits. The lock is freed
        // on the fifth round, so the wait lasts at least five pauses.
        void traiterMessages() override
        {
            ProgressLog::traiterMessages();
            if (pauses == 5)
                other->unlock();
        }
    } holder;
    // A real QLockFile held by this test stands for the other program's lock.
    QLockFile other(lockPath);
    ASSERT_TRUE(other.tryLock(0));
    holder.other = &other;
    generator.setProgress(&holder);

    const GenerationResult result = run(candidature, profile);
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    EXPECT_GE(holder.pauses, 5);
    EXPECT_EQ(holder.chosen.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(lockPath)); // released once done
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("Textes")));
}

TEST_F(LetterTest, GivesUpAfterABoundedWaitAndTouchesNothing)
{
    // Another generation holds the lock, its library written out.
    ASSERT_TRUE(QDir().mkpath(work));
    // The other generation's library is written into the work folder before this run.
    extractTemplates(work, nullptr, library);
    useStandIn();
    QLockFile other(WorkFolderLock::cheminVerrou(work));
    ASSERT_TRUE(other.tryLock(0));
    // A 300 ms limit; the message rounds it to "1 s".
    generator.setLockTimeout(std::chrono::milliseconds(300));

    document.setPlainText(QStringLiteral("lettre précédente"));
    const GenerationResult result = run(candidature, profile);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.message,
              QStringList{QStringLiteral(
                  "Une autre génération de lettre utilise encore le dossier de travail "
                  "(verrou « %1PlumoVita.lock ») : l'attente a été abandonnée au bout de 1 s. "
                  "Attendez qu'elle se termine, puis recommencez.").arg(folder.path())});
    EXPECT_GT(log.pauses, 0); // the window stayed live meanwhile
    // Nothing was extracted: the run gave up before its first step.
    EXPECT_EQ(log.steps, 0);
    EXPECT_FALSE(generator.isRunning());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("lettre précédente"));
    // The other generation's library is left as it is.
    EXPECT_TRUE(QFileInfo::exists(TemplateLibrary::templatePath(work, 5, QStringLiteral("10"))));
}

TEST_F(LetterTest, ALockLeftByAProgramThatEndedIsTakenOver)
{
    // The lock file of a program that has ended: a real lock file, written
    // by a process that is gone.
    QProcess ended;
    // The process has exited once waitForFinished returns, so its pid belongs to no running
    // process.
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());

    const QString sample = folder.path() + QStringLiteral("modele.lock");
    {
        // The lock file is a real one written by QLockFile. Only its first line, the pid, is
        // replaced before it is copied to the work folder's lock path. The block ends the model
        // lock, so that lock is released.
        QLockFile model(sample);
        ASSERT_TRUE(model.tryLock(0));
        QList<QByteArray> lines = testsupport::readFile(sample).split('\n');
        lines[0] = QByteArray::number(deadPid);
        testsupport::writeFile(WorkFolderLock::cheminVerrou(work), lines.join('\n'));
    }

    const GenerationResult result = generate();
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    // The stale lock was taken over, then released and removed at the end.
    EXPECT_FALSE(QFileInfo::exists(WorkFolderLock::cheminVerrou(work)));
}

TEST_F(LetterTest, TwoWindowsOfOneProgramDoNotWaitOnEachOther)
{
    // The second window's press comes while the first one's generation
    // processes the window's messages: waiting would never end.
    struct SecondWindow : testsupport::ProgressLog
    {
        // A second generator on the same work folder, as a second window of the same program would
        // own.
        LetterGenerator *other = nullptr;
        Candidature candidature;
        Profile profile;
        std::optional<GenerationResult> result;
        void progression() override
        {
            ProgressLog::progression();
            if (!result) {
                // Called from inside the first generation's progress callback, while that
                // generation still holds the folder.
                result = other->generate(candidature, profile);
            }
        }
    } second;
    LetterGenerator otherWindow(work);
    second.other = &otherWindow;
    second.candidature = candidature;
    second.profile = profile;
    generator.setProgress(&second);

    ASSERT_TRUE(generate().succeeded());
    ASSERT_TRUE(second.result);
    // The second press fails at once with the in-program message, instead of waiting for the lock.
    EXPECT_EQ(second.result->status, Status::Failed);
    EXPECT_EQ(second.result->message,
              QStringList{QStringLiteral("Une autre lettre est déjà en cours de génération dans "
                                         "ce programme. Attendez qu'elle soit terminée, puis "
                                         "recommencez.")});
    EXPECT_FALSE(otherWindow.isRunning());
}

// ---------------------------------------------------------------- links

// A folder outside the work folder, which a link points to.
struct LinkTarget
{
    // Kept outside the work folder, so that removing the work tree never reaches it through a
    // path.
    TempFolder outside;

    LinkTarget() { testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder"); }

    // Left exactly as it was: its one file, unchanged.
    void expectIntact() const
    {
        // Hidden entries are listed too, so any file written through the link would show here.
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                 | QDir::Hidden),
                  QStringList{QStringLiteral("garde.txt")});
        EXPECT_EQ(testsupport::readFile(outside.path() + QStringLiteral("garde.txt")),
                  QByteArray("à garder"));
    }
};

QString linkRefusal(const QString &link)
{
    // The path in the message is cleaned, so the work folder itself appears without its trailing
    // slash.
    return QStringLiteral("Le dossier « %1 » est un lien symbolique : PlumoVita ne suit pas les "
                          "liens dans son dossier de travail. Supprimez ce lien, puis "
                          "recommencez.").arg(QDir::cleanPath(link));
}

TEST_F(LetterTest, LinkedWorkFolderTreeOrParagraphFolderIsRefusedAndLeftAlone)
{
    // The link replaces, in turn, the work folder itself, the template tree, and one paragraph's
    // folder.
    const char *links[] = {"", "Textes", "Textes/Paragraphe2"};
    for (const char *relative : links) {
        const QString link = QDir::cleanPath(work + QString::fromLatin1(relative));
        SCOPED_TRACE(link.toStdString());
        const LinkTarget target;
        // Each row starts from no work folder, then creates the link's parent so that only the
        // link's own position differs.
        QDir(work).removeRecursively();
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(QDir::cleanPath(target.outside.path()), link));

        document.setPlainText(QStringLiteral("lettre précédente"));
        const GenerationResult result = run(candidature, profile);
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_EQ(result.message, QStringList{linkRefusal(link)});
        // The link is found before any template is written through it.
        EXPECT_EQ(log.steps, 0); // refused before the extraction
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        target.expectIntact();
        EXPECT_FALSE(generator.isRunning());
        // The link is removed so the next row starts without it.
        QFile::remove(link);
    }
}

TEST_F(LetterTest, LinkPlantedDuringAGenerationIsRefusedBeforeTheRemoval)
{
    // After the last draw, the first paragraph's folder is moved out and a
    // link to it put in its place; the letter is otherwise complete. Then the
    // same with a failing generation, whose clean-up meets the link.
    struct Planter : testsupport::ProgressLog
    {
        QString work;
        QString outside;
        int atParagraph = 5;
        // Called after each draw. At the chosen paragraph it moves paragraph 1's folder out of the
        // tree and puts a link to it in its place.
        void tirage(int paragraphe, const QStringList &candidates, const QString &choisi) override
        {
            ProgressLog::tirage(paragraphe, candidates, choisi);
            if (paragraphe != atParagraph)
                return;
            const QString folder = QDir::cleanPath(TemplateLibrary::paragraphFolder(work, 1));
            ASSERT_TRUE(QDir().rename(folder, outside + QStringLiteral("Paragraphe1")));
            ASSERT_TRUE(QFile::link(outside + QStringLiteral("Paragraphe1"), folder));
        }
    };
    const QString link = QDir::cleanPath(TemplateLibrary::paragraphFolder(work, 1));

    // The successful run plants the link after its last draw (5). The failing one plants it after
    // draw 4, since paragraph 5 has no candidate and ends the run.
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing generation" : "successful generation");
        TempFolder outside;
        Planter planter;
        planter.work = work;
        planter.outside = outside.path();
        planter.atParagraph = failing ? 4 : 5;
        generator.setProgress(&planter);
        QDir(work).removeRecursively();
        // Rebuilt on each pass, because the failing pass changes the library.
        library = testsupport::StandInLibrary(kBody);
        if (failing)
            library.set(QStringLiteral("Paragraphe5"), testsupport::indexWithEmptyLists());
        useStandIn();

        const GenerationResult result = run(candidature, profile);
        EXPECT_EQ(result.status, Status::Failed);
        QStringList expected{linkRefusal(link)};
        // A failing generation reports its own cause first and the link refusal met during its
        // clean-up second.
        if (failing) {
            expected.prepend(QStringLiteral("Aucun modèle de la bibliothèque ne convient au "
                                            "paragraphe 5 de cette candidature."));
        }
        EXPECT_EQ(result.message, expected);
        // The link was not removed, and nothing was deleted through it.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The folder the link points to keeps every template.
        EXPECT_EQ(QDir(outside.path() + QStringLiteral("Paragraphe1")).entryList(QDir::Files).size(),
                  184);
        QFile::remove(link);
    }
}
