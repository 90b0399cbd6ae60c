// The letter's commands: actions in groups, shown by the toolbar's buttons,
// with their shortcuts, enabled as the letter editor allows.

#include "app/editor/lettereditor.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/lettertoolbar.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Opens the main window on Alice's profile and keeps the letter's actions and text editor for the
// tests.
class ActionsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openWithProfile(QStringLiteral("Alice"));
        // Paste is enabled by clipboard content alone, so an empty clipboard gives a known
        // disabled start.
        QGuiApplication::clipboard()->clear();
        actions = window->letterActions();
        editor = window->letterEditor()->textEdit();
    }

    LetterActions *actions = nullptr;
    QTextEdit *editor = nullptr;
};

TEST_F(ActionsTest, EachToolbarButtonShowsItsActionInItsGroup)
{
    const LetterToolBar *bar = window->toolBar();
    const struct
    {
        QToolButton *button;
        QAction *action;
        QActionGroup *group;
    } expected[] = {
        {bar->saveButton(), actions->save(), actions->fileGroup()},
        {bar->wordProcessorButton(), actions->wordProcessor(), actions->fileGroup()},
        {bar->pdfButton(), actions->pdf(), actions->fileGroup()},
        {bar->printButton(), actions->print(), actions->fileGroup()},
        {bar->mailButton(), actions->mail(), actions->fileGroup()},
        {bar->undoButton(), actions->undo(), actions->editGroup()},
        {bar->redoButton(), actions->redo(), actions->editGroup()},
        {bar->cutButton(), actions->cut(), actions->editGroup()},
        {bar->copyButton(), actions->copy(), actions->editGroup()},
        {bar->pasteButton(), actions->paste(), actions->editGroup()},
        {bar->fontPanelButton(), actions->fontPanel(), actions->formatGroup()},
        {bar->rulerButton(), actions->ruler(), actions->formatGroup()},
        {bar->aboutButton(), actions->about(), actions->helpGroup()},
        {bar->quitButton(), actions->quit(), actions->fileGroup()},
    };
    // The 14 rows must match the bar's button count, so a button added without a row here makes
    // the test fail.
    ASSERT_EQ(bar->buttons().size(), std::ssize(expected));
    for (const auto &e : expected) {
        EXPECT_EQ(e.button->defaultAction(), e.action) << e.action->toolTip().toStdString();
        EXPECT_EQ(e.action->actionGroup(), e.group) << e.action->toolTip().toStdString();
        EXPECT_EQ(e.button->toolTip(), e.action->toolTip());
        // Qualified to read QWidget's own action list; an action must be on it for its shortcut to
        // fire wherever the focus sits in the window.
        EXPECT_TRUE(window->QWidget::actions().contains(e.action)) << "its shortcut works in the window";
    }
    // The palette action has no button of its own, but it still belongs to the format group and
    // starts disabled.
    EXPECT_EQ(actions->palette()->actionGroup(), actions->formatGroup());
    EXPECT_FALSE(actions->palette()->isEnabled());
}

TEST_F(ActionsTest, HaveTheShortcutsAUserExpects)
{
    EXPECT_EQ(actions->undo()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // Both redo shortcuts are checked, in this order.
    EXPECT_EQ(actions->redo()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(actions->cut()->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(actions->copy()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(actions->paste()->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(actions->save()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(actions->print()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Named in French wherever they are shown.
    EXPECT_EQ(actions->undo()->toolTip(), QStringLiteral("Annuler"));
    EXPECT_EQ(actions->redo()->toolTip(), QStringLiteral("Rétablir"));
    EXPECT_EQ(actions->paste()->toolTip(), QStringLiteral("Coller"));
}

TEST_F(ActionsTest, EditCommandsFollowTheLetterEditor)
{
    // A freshly opened letter has no history, no selection and an empty clipboard, so all five
    // start disabled.
    EXPECT_FALSE(actions->undo()->isEnabled());
    EXPECT_FALSE(actions->redo()->isEnabled());
    EXPECT_FALSE(actions->cut()->isEnabled());
    EXPECT_FALSE(actions->copy()->isEnabled());
    EXPECT_FALSE(actions->paste()->isEnabled());

    editor->setFocus();
    uitestsupport::typeText(editor, QStringLiteral("Madame"));
    EXPECT_TRUE(actions->undo()->isEnabled());
    EXPECT_FALSE(actions->redo()->isEnabled());

    // A selection can be cut and copied; then there is something to paste.
    QTextCursor cursor = editor->textCursor();
    // The cursor ends after "Madame"; moving to Start with KeepAnchor selects the whole word.
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    EXPECT_TRUE(actions->cut()->isEnabled());
    EXPECT_TRUE(actions->copy()->isEnabled());
    actions->copy()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Madame"));
    EXPECT_TRUE(actions->paste()->isEnabled());

    cursor.clearSelection();
    editor->setTextCursor(cursor);
    EXPECT_FALSE(actions->cut()->isEnabled());
    EXPECT_FALSE(actions->copy()->isEnabled());
    EXPECT_TRUE(actions->paste()->isEnabled()) << "paste follows the clipboard alone";

    // Undo takes the typing back, redo brings it again.
    while (actions->undo()->isEnabled())
        actions->undo()->trigger();
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    EXPECT_TRUE(actions->redo()->isEnabled());
    actions->redo()->trigger();
    EXPECT_FALSE(editor->toPlainText().isEmpty());
    // The letter is shown through its view, which holds the focus.
    EXPECT_EQ(window->focusWidget(), window->letterEditor()->view());
}

TEST_F(ActionsTest, ShortcutsReachTheLetterFromTheWholeWindow)
{
    // Window-wide shortcuts fire only in the active window, so the test waits for activation
    // before sending keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // setPlainText clears the undo history, so the inserted " modifiée" is the only step that an
    // undo can take back.
    editor->setPlainText(QStringLiteral("lettre"));
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" modifiée"));
    ASSERT_TRUE(actions->undo()->isEnabled());

    // From a list, where Ctrl+Z means nothing of its own.
    QWidget *list = window->candidaturePanel()->sectorList();
    list->setFocus();
    // The key goes to the list, yet the text loses " modifiée", which shows that the window-wide
    // undo shortcut handled it.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("lettre"));
}

TEST_F(ActionsTest, OutputCommandsWorkOnAnyLetterButNotWhileOneIsBeingWritten)
{
    // An empty letter can be handed on too: it gives an empty file.
    editor->clear();
    // Even with the letter cleared, every output command stays enabled.
    for (QAction *output : {actions->save(), actions->saveOdt(), actions->wordProcessor(),
                            actions->pdf(), actions->print(), actions->mail()})
        EXPECT_TRUE(output->isEnabled()) << output->toolTip().toStdString();
    EXPECT_EQ(actions->saveOdt()->actionGroup(), actions->fileGroup());
    // The save button's arrow offers both formats.
    QMenu *saveMenu = window->toolBar()->saveButton()->menu();
    ASSERT_NE(saveMenu, nullptr);
    // The menu offers the two save formats, in this order.
    EXPECT_EQ(saveMenu->actions(), (QList<QAction *>{actions->save(), actions->saveOdt()}));

    // While letter commands are blocked, save, ODT save, PDF and mail are disabled; unblocking
    // enables them again.
    actions->setLetterCommandsBlocked(true);
    for (QAction *output : {actions->save(), actions->saveOdt(), actions->pdf(), actions->mail()})
        EXPECT_FALSE(output->isEnabled()) << output->toolTip().toStdString();
    actions->setLetterCommandsBlocked(false);
    EXPECT_TRUE(actions->pdf()->isEnabled());

    // Commands unrelated to the letter's content are not affected by the block.
    EXPECT_FALSE(actions->palette()->isEnabled());
    EXPECT_TRUE(actions->about()->isEnabled());
    EXPECT_TRUE(actions->fontPanel()->isEnabled());
    EXPECT_TRUE(actions->ruler()->isEnabled());
    EXPECT_TRUE(actions->quit()->isEnabled());
}

} // namespace
