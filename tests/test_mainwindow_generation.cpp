// The generate button: the checks' messages and flashing labels, the letter
// written by the engine into the letter area, what is written back into the
// inputs, the gauge and the re-entry guard.

#include "app/editor/lettereditor.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/profiles/profileeditor.h"
#include "app/widgets/labelflasher.h"
#include "core/letter/candidature.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/templatelibrary.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Text that generation writes into offer and contact fields left empty.
const QString kMarker = QStringLiteral("XXXXXXXX");

class GenerationTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openWithProfile(QStringLiteral("Alice"));
        panel = window->candidaturePanel();
        // A fixed seed and date make the generated letter repeatable, so it can be compared with a
        // standalone LetterGenerator given the same values.
        window->generator().setSeed(11);
        window->generator().setDate(QDate(2026, 12, 13));
    }

    // Fills the four inputs whose absence stops generation: type, sector, first experience and
    // company. The company is in lower case so that the capitalisation written back can be seen.
    void fillRequest()
    {
        panel->typeList()->setCurrentIndex(0);
        panel->sectorList()->setCurrentIndex(9);
        panel->experience1List()->setCurrentIndex(2);
        panel->companyEdit()->setText(QStringLiteral("dupont sa"));
    }

    CandidaturePanel *panel = nullptr;
};

TEST_F(GenerationTest, ReportsEachMissingInputWithItsLabelAndFocus)
{
    struct Check
    {
        std::function<void()> leaveOut;
        QLabel *label;
        QWidget *focus;
        QStringList lines;
    };
    // Each row refills the request, then clears one required field. The expected message always
    // has three lines, and the unused ones are empty.
    const Check checks[] = {
        {[this] { panel->companyEdit()->clear(); }, panel->companyLabel(), panel->companyEdit(),
         {QStringLiteral("Vous devez tout d'abord saisir le nom de la société ciblée."), {}, {}}},
        {[this] { panel->sectorList()->setCurrentIndex(-1); }, panel->sectorLabel(), panel->sectorList(),
         {QStringLiteral("Vous devez tout d'abord sélectionner le secteur recherché."), {}, {}}},
        {[this] { panel->typeList()->setCurrentIndex(-1); }, panel->typeLabel(), panel->typeList(),
         {QStringLiteral("Vous devez tout d'abord sélectionner le type de candidature."), {}, {}}},
        {[this] { panel->experience1List()->setCurrentIndex(-1); }, panel->experiencesLabel(),
         panel->experience1List(),
         {QStringLiteral("Vous devez tout d'abord sélectionner"),
          QStringLiteral("une expérience en adéquation avec le poste."), {}}},
    };
    for (const Check &check : checks) {
        fillRequest();
        check.leaveOut();
        dialogs.messages.clear();
        QLabel *flashingDuringMessage = nullptr;
        // Records which label is flashing when the message appears, which shows the flashing
        // starts before the message is shown.
        dialogs.onMessage = [&](const auto &) { flashingDuringMessage = window->flasher().label(); };
        // A letter already in place must come through a failed check unchanged.
        window->letterEditor()->document()->setPlainText(QStringLiteral("lettre précédente"));

        window->generateButton()->click();

        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].lines, check.lines);
        EXPECT_FALSE(dialogs.messages[0].question);
        EXPECT_EQ(flashingDuringMessage, check.label);
        EXPECT_TRUE(window->flasher().blinkTimer()->isActive());
        // After the message, the focus goes to the missing input so the user can fill it in.
        EXPECT_EQ(window->focusWidget(), check.focus);
        EXPECT_EQ(window->letterEditor()->document()->toPlainText(), QStringLiteral("lettre précédente"));
        EXPECT_TRUE(window->progressBar()->isHidden());
        EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kGeneratePrompt);
    }
    // The markers were written into the empty offer and contact fields.
    for (QLineEdit *edit : {panel->offerReferenceEdit(), panel->offerTitleEdit(),
                            panel->offerPublishedOnEdit(), panel->contactNameEdit()})
        EXPECT_EQ(edit->text(), kMarker);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(GenerationTest, WritesTheEnginesLetterForTheSameSeed)
{
    fillRequest();
    panel->experience2List()->setCurrentIndex(4);
    panel->titleList()->setCurrentIndex(1);
    panel->recipientEdit()->setText(QStringLiteral("rudido"));
    // The request and profile are read before the click, because generation writes capitalised
    // names back into the inputs.
    const Candidature request = panel->candidature();
    const Profile profile = startup->model().profile();

    int highestStep = 0;
    // The gauge is hidden again once generation ends, so its highest value is caught from
    // valueChanged.
    QObject::connect(window->progressBar(), &QProgressBar::valueChanged,
                     [&](int value) { highestStep = qMax(highestStep, value); });
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    ASSERT_TRUE(dialogs.messages.isEmpty());

    // The engine alone, with the same seed, date and inputs.
    QTemporaryDir work;
    // A separate temporary work folder keeps the standalone engine apart from the window's
    // generator.
    LetterGenerator engine(work.path() + QStringLiteral("/PlumoVita/"));
    engine.setSeed(11);
    engine.setDate(QDate(2026, 12, 13));
    const GenerationResult expected = engine.generate(request, profile);
    ASSERT_TRUE(expected.succeeded());

    const QTextDocument *shown = window->letterEditor()->document();
    EXPECT_EQ(shown->toPlainText(), expected.letter->toPlainText());
    // Comparing the HTML as well as the text checks the formatting, not only the words.
    EXPECT_EQ(shown->toHtml(), expected.letter->toHtml());
    EXPECT_EQ(startup->model().subject(), expected.objet);
    EXPECT_EQ(startup->model().subject(), QStringLiteral("Candidature spontanée"));
    EXPECT_TRUE(shown->toPlainText().contains(QStringLiteral("À l'attention de M. Rudido")));

    // Written back where the user typed it.
    EXPECT_EQ(panel->companyEdit()->text(), QStringLiteral("Dupont sa"));
    EXPECT_EQ(panel->recipientEdit()->text(), QStringLiteral("Rudido"));
    EXPECT_EQ(startup->model().profile().prenom, QStringLiteral("Jean"));
    EXPECT_EQ(startup->model().profile().ville, QStringLiteral("Lyon"));
    EXPECT_EQ(panel->offerReferenceEdit()->text(), kMarker);

    EXPECT_EQ(window->stepThreeLabel()->text(), QStringLiteral("Régénérer une lettre différente"));
    EXPECT_TRUE(window->stepThreeLabel()->font().bold());
    EXPECT_TRUE(window->progressBar()->isHidden());
    EXPECT_EQ(highestStep, 100);
    // The text cursor is put back at the start of the new letter.
    EXPECT_EQ(window->letterEditor()->textCursor().position(), 0);
    EXPECT_FALSE(window->generator().isRunning());

    // Typing in the company name puts the first prompt back.
    panel->companyEdit()->insert(QStringLiteral("x"));
    EXPECT_EQ(window->stepThreeLabel()->text(), QStringLiteral("Étape 3  -  Générer ma lettre"));
}

TEST_F(GenerationTest, ClearsTheSecondExperienceWhenItRepeatsTheFirst)
{
    fillRequest();
    panel->experience2List()->setCurrentIndex(3); // the same text as the first
    ASSERT_EQ(panel->experience2List()->currentText(), panel->experience1List()->currentText());
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty());
    // The repeated second experience is cleared and the letter is still written.
    EXPECT_EQ(panel->experience2List()->currentIndex(), -1);
    EXPECT_FALSE(window->letterEditor()->document()->toPlainText().isEmpty());
}

TEST_F(GenerationTest, IgnoresAPressWhileALetterIsBeingWritten)
{
    fillRequest();
    bool pressedAgain = false;
    bool wasRunning = false;
    int valueAfterSecondPress = -1;
    int valueBeforeSecondPress = -1;
    // Runs on the first gauge update of 10 or more, while the generator is still running, and
    // presses the button again; an unchanged gauge value shows that the second press did nothing.
    QObject::connect(window->progressBar(), &QProgressBar::valueChanged, [&](int value) {
        if (pressedAgain || value < 10)
            return;
        pressedAgain = true;
        wasRunning = window->generator().isRunning();
        valueBeforeSecondPress = window->progressBar()->value();
        window->stepThreeLabel()->setFont(QFont());
        window->generateButton()->click();
        valueAfterSecondPress = window->progressBar()->value();
    });
    window->generateButton()->click();
    ASSERT_TRUE(pressedAgain);
    EXPECT_TRUE(wasRunning);
    EXPECT_EQ(valueAfterSecondPress, valueBeforeSecondPress);
    EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kRegeneratePrompt);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(GenerationTest, CapitalisesTheNamesOnScreenBeforeWritingTheLetter)
{
    fillRequest();
    QString companyWhileWriting;
    QString cityWhileWriting;
    bool typed = false;
    // The first gauge update already sees the capitalised company and city, so capitalisation
    // happens before writing starts.
    QObject::connect(window->progressBar(), &QProgressBar::valueChanged, [&](int) {
        if (typed)
            return;
        typed = true;
        companyWhileWriting = panel->companyEdit()->text();
        cityWhileWriting = startup->model().profile().ville;
        // The request shown is not written back again once the letter is
        // whole: a field changed meanwhile keeps its new text.
        panel->serviceEdit()->setText(QStringLiteral("comptabilité"));
        panel->companyEdit()->setText(QStringLiteral("Dupont et fils"));
    });
    window->generateButton()->click();
    ASSERT_TRUE(typed);
    EXPECT_EQ(companyWhileWriting, QStringLiteral("Dupont sa"));
    EXPECT_EQ(cityWhileWriting, QStringLiteral("Lyon"));
    EXPECT_EQ(panel->companyEdit()->text(), QStringLiteral("Dupont et fils"));
    EXPECT_EQ(panel->serviceEdit()->text(), QStringLiteral("comptabilité"));
    // The letter uses the request taken before those edits, with the company in upper case.
    EXPECT_TRUE(window->letterEditor()->document()->toPlainText().contains(QStringLiteral("DUPONT SA")));
}

TEST_F(GenerationTest, AnOfferReferenceMakesTheSubject)
{
    fillRequest();
    panel->typeList()->setCurrentIndex(1);
    // With the second type and an offer reference, the subject names the reference.
    panel->offerReferenceEdit()->setText(QStringLiteral("AB12"));
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(startup->model().subject(), QStringLiteral("Réponse à l'offre AB12"));
    // The offer title was left empty, so it receives the marker.
    EXPECT_EQ(panel->offerTitleEdit()->text(), kMarker);
}

TEST_F(GenerationTest, KeysPressedWhileALetterIsWrittenReachNeitherTheLetterNorTheSteps)
{
    fillRequest();
    QTextEdit *letter = window->letterEditor()->textEdit();
    bool typed = false;
    bool readOnlyMeanwhile = false;
    bool undoMeanwhile = true;
    // During writing, the letter is read-only and undo is disabled; keys sent to the letter,
    // typing in the company field, a click on the offer button and a key in the sector list must
    // all be ignored.
    QObject::connect(window->progressBar(), &QProgressBar::valueChanged, [&](int value) {
        if (typed || value < 10)
            return;
        typed = true;
        readOnlyMeanwhile = letter->isReadOnly();
        undoMeanwhile = window->letterActions()->undo()->isEnabled();
        uitestsupport::typeText(letter, QStringLiteral("ZZZ"));
        QTest::keyClick(letter, Qt::Key_Return);
        QTest::keyClick(letter, Qt::Key_Z, Qt::ControlModifier);
        uitestsupport::typeText(panel->companyEdit(), QStringLiteral("QQQ"));
        QTest::mouseClick(panel->offerButton(), Qt::LeftButton);
        QTest::keyClick(panel->sectorList(), Qt::Key_Down);
    });
    window->generateButton()->click();
    ASSERT_TRUE(typed);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    EXPECT_TRUE(readOnlyMeanwhile);
    EXPECT_FALSE(undoMeanwhile);
    EXPECT_FALSE(letter->toPlainText().contains(QStringLiteral("ZZZ")));
    EXPECT_TRUE(letter->toPlainText().startsWith(QStringLiteral("Jean Martin")))
        << letter->toPlainText().left(80).toStdString();
    EXPECT_EQ(panel->companyEdit()->text(), QStringLiteral("Dupont sa"));
    // Key_Down did not move the sector list from the index set in fillRequest.
    EXPECT_EQ(panel->sectorList()->currentIndex(), 9);

    // Once the letter is written, the user has the window back.
    EXPECT_FALSE(letter->isReadOnly());
    EXPECT_TRUE(window->letterActions()->undo()->isEnabled());
    uitestsupport::typeText(letter, QStringLiteral("Z"));
    EXPECT_TRUE(letter->toPlainText().startsWith(QStringLiteral("ZJean Martin")));
    // Moves the cursor to the end of the text without selecting, so the typed character is
    // appended.
    panel->companyEdit()->end(false);
    uitestsupport::typeText(panel->companyEdit(), QStringLiteral("!"));
    EXPECT_EQ(panel->companyEdit()->text(), QStringLiteral("Dupont sa!"));
}

// A library whose templates cannot be found.
class EmptyLibrary : public TemplateSource
{
public:
    // Returns an empty item for every name, so no template can be loaded.
    QByteArray item(const QString &) const override { return {}; }
};

TEST_F(GenerationTest, EndsAFailedGenerationWithAMessageAndHidesTheGauge)
{
    fillRequest();
    const EmptyLibrary empty;
    window->generator().setTemplateSource(&empty);
    window->generateButton()->click();

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(window->progressBar()->isHidden());
    EXPECT_FALSE(window->generator().isRunning());
    EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kGeneratePrompt);
    // A failed generation leaves no "Textes" folder in the work folder.
    EXPECT_FALSE(QFileInfo::exists(window->generator().workFolder() + QStringLiteral("Textes")));

    // The next press, with the whole library, writes the letter.
    window->generator().setTemplateSource(nullptr);
    window->generateButton()->click();
    // The error count stays at 1, so the second run reported nothing.
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kRegeneratePrompt);
}

TEST_F(GenerationTest, AFailedGenerationKeepsTheLetterAndItsHistory)
{
    fillRequest();
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    QTextEdit *letter = window->letterEditor()->textEdit();
    const QString written = letter->document()->toHtml();
    uitestsupport::typeText(letter, QStringLiteral("Ajout"));
    const QString edited = letter->document()->toHtml();
    // The undo history is counted so that the test can show the failed run added no step to it.
    const int history = letter->document()->availableUndoSteps();
    ASSERT_GT(history, 0);

    const EmptyLibrary empty;
    window->generator().setTemplateSource(&empty);
    window->generateButton()->click();
    ASSERT_EQ(dialogs.errors.size(), 1);

    EXPECT_EQ(letter->document()->toHtml(), edited);
    // The failed generation changed neither the letter nor its undo history.
    EXPECT_EQ(letter->document()->availableUndoSteps(), history);
    // The user's typing is still what an undo takes back, and the letter
    // written before is under it.
    window->letterActions()->undo()->trigger();
    EXPECT_EQ(letter->document()->toHtml(), written);
}

TEST_F(GenerationTest, OneUndoAfterAGenerationBringsThePreviousLetterBack)
{
    fillRequest();
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    const QTextDocument *document = window->letterEditor()->document();
    const QString first = document->toHtml();

    // A different seed must give a different letter, which the check below asserts before testing
    // undo.
    window->generator().setSeed(12);
    window->generateButton()->click();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    const QString second = document->toHtml();
    ASSERT_NE(second, first);

    // The whole second generation is one undo step: one undo gives the first letter back, and one
    // redo restores the second.
    window->letterActions()->undo()->trigger();
    EXPECT_EQ(document->toHtml(), first);
    window->letterActions()->redo()->trigger();
    EXPECT_EQ(document->toHtml(), second);
}

} // namespace
