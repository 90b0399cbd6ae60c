// The commands that hand the letter on, driven on the real window with the
// recording dialogs answering: save as RTF or ODT, the word processor, the
// PDF, printing and the e-mail link. The files are read by the same programs
// as the writers' own tests.

#include "app/editor/lettereditor.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/letteroutputs.h"
#include "core/output/letterpage.h"
#include "core/output/mailtolink.h"
#include "core/profiles/inifile.h"
#include "core/text/windows1252.h"
#include "mainwindowfixture.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrlQuery>

using outputsupport::lancer;

namespace {

// With the surname stored as "nguyễn." in SetUp, the tests expect this proposed name: the
// surname's first letter raised, its final full stop dropped, and the first name left out.
const QString kLetterName = QString::fromUtf8("Lettre_de_motivation_Nguyễn");

// Each test starts from a shown window holding a fixed, formatted letter and an empty folder to
// write into; the recording dialogs answer every file, question and print dialog.
class OutputsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Profile profile = profileNamed(QStringLiteral("Alice"));
        // Letters outside ASCII in both names check that file names and PDF metadata carry them
        // through.
        profile.prenom = QString::fromUtf8("Łukasz");
        profile.nom = QString::fromUtf8("nguyễn.");
        saveProfile(profile);
        createWindow();
        // One tick of the startup timer finishes the start, as in the profile tests, so the
        // commands act on a shown window.
        uitestsupport::tick(startup->startupTimer());
        actions = window->letterActions();
        document = window->letterEditor()->document();
        // The guillemets and the ampersand are characters that RTF and a mailto link must escape,
        // and the sentence repeated six times makes a paragraph long enough to wrap on screen,
        // which the mail test checks with more than six shown lines.
        document->setPlainText(
            QString::fromUtf8("Objet : candidature « Comptable » & co\n\nMadame, Monsieur,\n\n"
                              "Je vous écris, Łukasz Nguyễn.")
            + QStringLiteral(" Une phrase assez longue pour tenir sur plusieurs lignes.").repeated(6));
        // The letter at 8 points, as generated, with "Madame" at 12.
        QTextCursor cursor(document);
        cursor.select(QTextCursor::Document);
        QTextCharFormat eight;
        eight.setFontPointSize(8);
        // Every character is set to 8 points first, so the merge at "Madame" below leaves exactly
        // two sizes in the letter, 8 and 12.
        cursor.mergeCharFormat(eight);
        cursor = document->find(QStringLiteral("Madame"));
        QTextCharFormat twelve;
        twelve.setFontPointSize(12);
        cursor.mergeCharFormat(twelve);
        // The trailing slash lets each test append a bare file name to the folder.
        folder = QDir(m_folder.path()).filePath(QStringLiteral("lettres/"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Runs an external reader, fails the test with its standard error if the exit code is not 0,
    // and gives back its standard output read as UTF-8.
    static QString output(const QString &program, const QStringList &arguments)
    {
        const outputsupport::Sortie sortie = lancer(program, arguments);
        EXPECT_EQ(sortie.code, 0) << program.toStdString() << ": " << sortie.err.toStdString();
        return QString::fromUtf8(sortie.out);
    }

    static QString pdfText(const QString &path)
    {
        // The "-" argument makes pdftotext write the extracted text to standard output instead of
        // a file.
        return output(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    }

    static QStringList nonEmptyLines(const QStringList &lines)
    {
        QStringList kept;
        for (const QString &line : lines) {
            // Blank lines are dropped, runs of spaces are collapsed, and NFKC folds compatibility
            // forms such as ligatures, so that PDF text and screen lines compare equal.
            if (!line.trimmed().isEmpty())
                kept << line.simplified().normalized(QString::NormalizationForm_KC);
        }
        return kept;
    }

    LetterActions *actions = nullptr;
    QTextDocument *document = nullptr;
    QString folder;
};

TEST_F(OutputsTest, SaveProposesTheLettersNameInTheDocumentsFolderAndWritesTheLetterAsRtf)
{
    // The HTML of the document is kept to prove that saving leaves the letter's text and
    // formatting as they were.
    const QString before = document->toHtml();
    // The path is typed without ".rtf", and the file is then read at path + ".rtf", so the command
    // must add the extension itself.
    const QString path = folder + QStringLiteral("lettre"); // typed without extension
    dialogs.fileNames = {path};
    actions->save()->trigger();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(dialogs.fileDialogs.at(0),
              QDir(LetterOutputs::documentsFolder()).filePath(kLetterName + QStringLiteral(".rtf")));
    EXPECT_EQ(dialogs.fileCaptions.at(0), QStringLiteral("Enregistrer la lettre de motivation sous..."));
    EXPECT_EQ(dialogs.fileFilters.at(0), QStringLiteral("Texte mis en forme (*.rtf)"));
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.openedUrls.isEmpty());

    // The test reads unrtf's text output as Windows-1252 before searching it for the guillemets.
    const QString text = Windows1252::decode(
        lancer(QStringLiteral("unrtf"), {QStringLiteral("--text"), path + QStringLiteral(".rtf")}).out);
    EXPECT_TRUE(text.contains(QString::fromUtf8("« Comptable » & co"))) << text.toStdString();
    EXPECT_EQ(document->toHtml(), before);
}

TEST_F(OutputsTest, TheDocumentsFolderIsNotTheFolderAGenerationMakesCurrent)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    // An empty list of answers makes every file dialog come back without a name, so only the
    // proposed paths are recorded and nothing is written.
    dialogs.fileNames = {};
    actions->pdf()->trigger();
    actions->saveOdt()->trigger();
    // The working folder is restored before the ASSERT below, so a failure cannot leave the
    // process in the test folder.
    QDir::setCurrent(previous);
    ASSERT_EQ(dialogs.fileDialogs.size(), 2);
    for (const QString &proposed : dialogs.fileDialogs) {
        EXPECT_EQ(QFileInfo(proposed).absolutePath(), LetterOutputs::documentsFolder());
        EXPECT_FALSE(proposed.startsWith(folder)) << proposed.toStdString();
    }
}

TEST_F(OutputsTest, AnExistingFileIsReplacedOnlyWhenTheAnswerIsYes)
{
    const struct
    {
        QAction *command;
        QString file;
    } commands[] = {
        {actions->save(), QStringLiteral("existante.rtf")},
        {actions->saveOdt(), QStringLiteral("existante.odt")},
        {actions->pdf(), QStringLiteral("existante.pdf")},
    };
    // Each command runs twice on a file that already exists, first answered No, then Yes.
    for (const auto &c : commands) {
        for (const bool answer : {false, true}) {
            const QString path = folder + c.file;
            // The old content is written again before each round, so the Yes round also starts
            // from "ancien".
            testsupport::writeFile(path, "ancien");
            dialogs.questions.clear();
            dialogs.fileNames = {path};
            dialogs.answers = {answer};
            c.command->trigger();
            EXPECT_EQ(dialogs.questions,
                      QStringList{QString::fromUtf8("Écraser le fichier ?\nLe fichier existe déjà. "
                                                    "Êtes-vous sûr(e) de vouloir le remplacer ?")});
            // The file must still read "ancien" exactly when the answer was No: false gives true,
            // true gives false.
            EXPECT_EQ(testsupport::readFile(path) == "ancien", !answer) << c.file.toStdString() << answer;
        }
    }
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

TEST_F(OutputsTest, CancellingWritesNothingAndAFailingPathIsToldInFrench)
{
    actions->pdf()->trigger(); // no file name given: cancelled
    actions->save()->trigger();
    actions->saveOdt()->trigger();
    EXPECT_EQ(dialogs.fileDialogs.size(), 3);
    // An empty folder shows that a cancelled command leaves no file behind, not even a partial
    // one.
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_TRUE(dialogs.openedUrls.isEmpty());

    for (QAction *command : {actions->pdf(), actions->save()}) {
        dialogs.errors.clear();
        // The "absent" subfolder does not exist, so writing there must fail and be reported as one
        // error.
        dialogs.fileNames = {folder + QStringLiteral("absent/lettre")};
        command->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors.at(0).contains(QStringLiteral("n'existe pas")))
            << dialogs.errors.at(0).toStdString();
    }
    EXPECT_TRUE(dialogs.openedUrls.isEmpty()) << "nothing to open";
    // After a failed write, the busy pointer must be gone both from the application and from the
    // window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer ends";
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
}

TEST_F(OutputsTest, ThePdfCarriesTheLetterAndTheNameAndIsOpened)
{
    const QString before = document->toHtml();
    const QString path = folder + QStringLiteral("lettre.pdf");
    dialogs.fileNames = {path};
    actions->pdf()->trigger();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs.at(0).endsWith(u'/' + kLetterName + QStringLiteral(".pdf")));
    EXPECT_EQ(dialogs.fileCaptions.at(0), QStringLiteral("Exporter la lettre de motivation sous..."));
    EXPECT_EQ(dialogs.fileFilters.at(0), QStringLiteral("Fichier PDF (*.pdf)"));
    // The words of the PDF text must match the words of the letter.
    EXPECT_EQ(outputsupport::mots(pdfText(path)), outputsupport::mots(document->toPlainText()));
    const QString info = output(QStringLiteral("pdfinfo"), {path});
    // Unlike the file name, the author keeps the names as stored, "nguyễn." with its lower case
    // and full stop; pdfinfo pads its field names to a fixed column, which the spaces match.
    EXPECT_TRUE(info.contains(QString::fromUtf8("Author:          Łukasz nguyễn.\n"))) << info.toStdString();
    // A successful export opens the written file exactly once.
    EXPECT_EQ(dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(document->toHtml(), before);
}

TEST_F(OutputsTest, TheWordProcessorGetsLargerSizesFromACopyAndTheLetterStaysAsItWas)
{
    const QString before = document->toHtml();
    // No file dialog is expected: the command writes its own file and opens it.
    actions->wordProcessor()->trigger();
    EXPECT_EQ(document->toHtml(), before);
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    ASSERT_EQ(dialogs.openedUrls.size(), 1);
    const QString path = dialogs.openedUrls.at(0).toLocalFile();
    EXPECT_EQ(QFileInfo(path).fileName(), kLetterName + QStringLiteral(".rtf"));
    // The file is written under the runtime folder named by XDG_RUNTIME_DIR.
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR"))) << path.toStdString();
    const QByteArray rtf = testsupport::readFile(path);
    // RTF gives sizes in half points: 8 points scaled to 11 are written \fs22, and 12 scaled to 16
    // are written \fs32; the absence of \fs16 shows that no 8-point text was left unscaled.
    EXPECT_TRUE(rtf.contains("\\fs22 ")) << "8 points become 11";
    EXPECT_TRUE(rtf.contains("\\fs32 ")) << "12 points become 16";
    EXPECT_FALSE(rtf.contains("\\fs16 "));
}

TEST_F(OutputsTest, TheMailLinkHasTheSubjectTheShownLinesAndTheRecipientOfTheSettings)
{
    for (const QString &recipient : {QString(), QStringLiteral("moi@exemple.fr")}) {
        // The recipient is written to the settings file before each trigger, so the second round
        // checks that the command picks up the changed value.
        IniFile settings = IniFile::load(store->path());
        settings.writeString(kSectionDestinataire, kCleDestinataire, recipient);
        settings.save(store->path());
        dialogs.openedUrls.clear();
        // The ampersand and the hash mark in the subject must be percent-encoded, or they would
        // end the query item or start a fragment; the test compares the fully decoded value.
        startup->model().setSubject(QString::fromUtf8("Candidature & « Comptable » #1"));
        actions->mail()->trigger();
        ASSERT_EQ(dialogs.openedUrls.size(), 1);
        const QUrl link = dialogs.openedUrls.at(0);
        EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
        // An empty recipient in the settings falls back to kDestinataireParDefaut.
        EXPECT_EQ(link.path(), recipient.isEmpty() ? kDestinataireParDefaut : recipient);
        const QUrlQuery query(link);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QString::fromUtf8("Candidature & « Comptable » #1"));
        const QStringList shown = lignesAffichees(*document);
        EXPECT_GT(shown.size(), 6) << "the long paragraph wraps";
        // The body is the lines as shown on screen, each ended by CRLF, including the last one.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                  shown.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
}

TEST_F(OutputsTest, PrintingGivesPortraitPagesWithTheLinesOfTheScreenAndTheJobTitle)
{
    const QString path = folder + QStringLiteral("imprime.pdf");
    // The user picks printing to a file and landscape in the dialog.
    dialogs.onPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
    };
    // Answering No to the print dialog must leave no output file.
    dialogs.printAnswer = false;
    actions->print()->trigger();
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(path)) << "cancelled";

    dialogs.printAnswer = true;
    actions->print()->trigger();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    const QString info = output(QStringLiteral("pdfinfo"), {path});
    // A4 upright: 595 points wide, 842 high.
    EXPECT_TRUE(info.contains(QRegularExpression(
        QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    // The job title becomes the PDF title, and it is the same name that the save commands propose.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + kLetterName + u'\n')) << info.toStdString();
    // Blank lines are ignored on both sides, because the PDF text and the screen lines may differ
    // in empty lines while their words and line breaks must not.
    EXPECT_EQ(nonEmptyLines(pdfText(path).split(u'\n')), nonEmptyLines(lignesAffichees(*document)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OutputsTest, PrintingWithoutAnyPrinterSaysSoInFrench)
{
    // With no printer installed, the command shows one error and opens no print dialog.
    dialogs.printerInstalled = false;
    actions->print()->trigger();
    EXPECT_EQ(dialogs.printDialogs, 0);
    EXPECT_EQ(dialogs.errors, QStringList{LetterOutputs::kNoPrinter});
    EXPECT_TRUE(LetterOutputs::kNoPrinter.startsWith(QStringLiteral("Aucune imprimante")));
}

TEST_F(OutputsTest, SaveAsOdtWritesWhatLibreOfficeReads)
{
    const QString path = folder + QStringLiteral("lettre.odt");
    dialogs.fileNames = {path};
    actions->saveOdt()->trigger();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs.at(0).endsWith(u'/' + kLetterName + QStringLiteral(".odt")));
    EXPECT_EQ(dialogs.fileFilters.at(0), QStringLiteral("Texte OpenDocument (*.odt)"));
    // LibreOffice converts the saved file to UTF-8 text named lettre.txt in the same folder; a
    // non-zero exit code means it could not read the file.
    ASSERT_EQ(lancer(QStringLiteral("soffice"),
                     {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), folder, path})
                  .code,
              0);
    const QString text = QString::fromUtf8(testsupport::readFile(folder + QStringLiteral("lettre.txt")));
    EXPECT_EQ(outputsupport::mots(text), outputsupport::mots(document->toPlainText()));
}

} // namespace
