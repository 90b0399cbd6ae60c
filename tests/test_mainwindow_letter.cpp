// The letter side of the main window: the question asked before hand edits
// of the letter are lost, and the font panel, the ruler and the palette over
// the letter.

#include "app/editor/fontpanel.h"
#include "app/editor/lettereditor.h"
#include "app/editor/ruler.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/lettertoolbar.h"
#include "app/mainwindow/slidingpanel.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kReplaceQuestion = QStringLiteral("La lettre a été modifiée. Voulez-vous la remplacer ?");

class LetterSideTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openWithProfile(QStringLiteral("Alice"));
        window->generator().setSeed(11);
        window->generator().setDate(QDate(2026, 12, 13));
        CandidaturePanel *panel = window->candidaturePanel();
        panel->typeList()->setCurrentIndex(0);
        panel->sectorList()->setCurrentIndex(9);
        panel->experience1List()->setCurrentIndex(2);
        panel->companyEdit()->setText(QStringLiteral("dupont sa"));
    }

    QString letter() const { return window->letterEditor()->document()->toPlainText(); }

    void generate()
    {
        window->generateButton()->click();
        ASSERT_FALSE(letter().isEmpty());
    }

    void typeAtTheEnd(const QString &text)
    {
        QTextEdit *edit = window->letterEditor()->textEdit();
        QTextCursor cursor = edit->textCursor();
        cursor.movePosition(QTextCursor::End);
        edit->setTextCursor(cursor);
        edit->setFocus();
        uitestsupport::typeText(edit, text);
    }

    // How many of the questions shown were the replace question.
    qsizetype replaceQuestions() const
    {
        qsizetype count = 0;
        for (const auto &message : dialogs.messages)
            count += message.question && message.lines.value(0) == kReplaceQuestion;
        return count;
    }

    // Runs a panel's timers until it rests open or closed.
    static void settle(SlidingPanel *slide)
    {
        for (int i = 0; i < 40 && (slide->openTimer()->isActive() || slide->closeTimer()->isActive()); ++i) {
            if (slide->openTimer()->isActive())
                uitestsupport::tick(slide->openTimer());
            if (slide->closeTimer()->isActive())
                uitestsupport::tick(slide->closeTimer());
        }
    }
    void settlePanels()
    {
        settle(window->fontPanelSlide());
        settle(window->rulerSlide());
    }
    void settlePalette()
    {
        FontPanel *panel = window->fontPanel();
        for (int i = 0; i < 40; ++i) {
            if (panel->paletteOpenTimer()->isActive())
                uitestsupport::tick(panel->paletteOpenTimer());
            else if (panel->paletteCloseTimer()->isActive())
                uitestsupport::tick(panel->paletteCloseTimer());
            else
                break;
        }
    }
};

// A letter just written, or one the user never touched, is replaced without
// a word; once it holds a hand edit, generate asks first, No keeps the edit
// and Yes writes a new letter.
TEST_F(LetterSideTest, GenerateAsksBeforeReplacingHandEdits)
{
    generate();
    generate();
    EXPECT_EQ(replaceQuestions(), 0);

    typeAtTheEnd(QStringLiteral("Merci."));
    const QString edited = letter();
    dialogs.answers = {false};
    window->generateButton()->click();
    EXPECT_EQ(replaceQuestions(), 1);
    EXPECT_EQ(letter(), edited);

    dialogs.answers = {true};
    window->generateButton()->click();
    EXPECT_EQ(replaceQuestions(), 2);
    EXPECT_NE(letter(), edited);
    EXPECT_FALSE(letter().endsWith(QStringLiteral("Merci.")));
}

// Closing the window and the Quit command ask the same question when the
// letter holds a hand edit; No keeps the window and the letter.
TEST_F(LetterSideTest, CloseAndQuitAskBeforeLosingHandEdits)
{
    generate();
    QCloseEvent untouched;
    QCoreApplication::sendEvent(window, &untouched);
    EXPECT_TRUE(untouched.isAccepted()) << "nothing to lose";
    EXPECT_EQ(replaceQuestions(), 0);
    window->show();

    typeAtTheEnd(QStringLiteral("Merci."));
    const QString edited = letter();
    dialogs.answers = {false};
    QCloseEvent refused;
    QCoreApplication::sendEvent(window, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(replaceQuestions(), 1);

    // Quit, answered No, leaves the program running: an exit request would
    // end this little event loop at once.
    dialogs.answers = {false};
    bool ended = false;
    QTimer::singleShot(0, window, [&] {
        window->toolBar()->quitButton()->click();
        QTimer::singleShot(0, window, [] { QCoreApplication::exit(7); });
    });
    ended = QCoreApplication::exec() != 7;
    EXPECT_FALSE(ended);
    EXPECT_EQ(replaceQuestions(), 2);
    EXPECT_EQ(letter(), edited);

    dialogs.answers = {true};
    QCloseEvent agreed;
    QCoreApplication::sendEvent(window, &agreed);
    EXPECT_TRUE(agreed.isAccepted());
    EXPECT_EQ(replaceQuestions(), 3);
}

// The font panel and the ruler are never open together; the palette lives in
// the font panel, keeps its width while the font panel is shut, and can be
// opened only while the font panel is open.
TEST_F(LetterSideTest, FontPanelRulerAndPaletteExcludeEachOther)
{
    LetterToolBar *bar = window->toolBar();
    QAction *palette = window->letterActions()->palette();
    QToolButton *colour = window->fontPanel()->colourButton();
    EXPECT_FALSE(palette->isEnabled());
    EXPECT_FALSE(colour->isEnabled());

    bar->rulerButton()->click();
    settlePanels();
    EXPECT_EQ(window->ruler()->height(), 28);
    EXPECT_EQ(window->fontPanel()->height(), 0);
    EXPECT_FALSE(palette->isEnabled());

    bar->fontPanelButton()->click();
    settlePanels();
    EXPECT_EQ(window->fontPanel()->height(), FontPanel::kOpenHeight);
    EXPECT_EQ(window->ruler()->height(), 0);
    EXPECT_FALSE(bar->rulerButton()->isChecked());
    EXPECT_TRUE(bar->fontPanelButton()->isChecked());
    ASSERT_TRUE(palette->isEnabled());
    EXPECT_TRUE(colour->isEnabled());

    palette->trigger();
    settlePalette();
    const int open = window->fontPanel()->palette()->width();
    EXPECT_GT(open, 0);
    EXPECT_TRUE(palette->isChecked());

    // The ruler shuts the font panel, palette and all.
    bar->rulerButton()->click();
    settlePanels();
    EXPECT_EQ(window->fontPanel()->height(), 0);
    EXPECT_EQ(window->ruler()->height(), 28);
    EXPECT_FALSE(palette->isEnabled());
    EXPECT_FALSE(colour->isEnabled());

    bar->fontPanelButton()->click();
    settlePanels();
    EXPECT_EQ(window->fontPanel()->palette()->width(), open) << "the palette is still open";
    EXPECT_EQ(window->ruler()->height(), 0);
}

// Generate shuts the ruler and a font panel that is not open; the palette
// cannot be pressed while the letter is being written.
TEST_F(LetterSideTest, GenerateShutsTheRulerAndStopsThePalette)
{
    window->toolBar()->rulerButton()->click();
    settlePanels();
    ASSERT_EQ(window->ruler()->height(), 28);
    generate();
    settlePanels();
    EXPECT_EQ(window->ruler()->height(), 0);
    EXPECT_FALSE(window->toolBar()->rulerButton()->isChecked());
    EXPECT_EQ(window->fontPanel()->height(), 0);

    // An open font panel stays open; its palette is stopped while the letter
    // is written and back afterwards.
    window->toolBar()->fontPanelButton()->click();
    settlePanels();
    QAction *palette = window->letterActions()->palette();
    bool seen = false;
    bool enabledWhileWriting = true;
    const QMetaObject::Connection watch =
        QObject::connect(window->progressBar(), &QProgressBar::valueChanged, [&](int value) {
            if (seen || value < 10)
                return;
            seen = true;
            enabledWhileWriting = palette->isEnabled() || window->fontPanel()->colourButton()->isEnabled();
        });
    generate();
    QObject::disconnect(watch);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(enabledWhileWriting);
    settlePanels();
    EXPECT_EQ(window->fontPanel()->height(), FontPanel::kOpenHeight);
    EXPECT_TRUE(palette->isEnabled());
}

} // namespace
