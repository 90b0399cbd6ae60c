/*
 * Drives the letter editor widgets directly: the ruler markers and how they map to paragraph
 * indents, the font panel following the selection, and the edit actions with their step-named
 * tooltips. It also covers the undo limit, Tab handling, zoom that never moves line breaks, and
 * the spell checker. EditorTest fills the editor's document through LetterSurface, then clears
 * undo, so each test starts with nothing to undo. Selections and carets are plain character
 * offsets into that document. The spelling tests build their own editors and skip when no French
 * Hunspell dictionary is installed.
 */
#include "app/editor/fontpanel.h"
#include "app/editor/lettereditor.h"
#include "app/editor/letterspelling.h"
#include "app/editor/ruler.h"
#include "app/editor/spellchecker.h"
#include "app/mainwindow/letteractions.h"
#include "core/document/lettersurface.h"
#include "core/output/letterpage.h"
#include "uitestsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Paragraph = LetterSurface::ParagraphAttributes;
using Alignment = LetterSurface::Alignment;

// An editor holding a few paragraphs written as letter assembly writes them.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.resize(560, 400);
        // The pixel positions checked for the markers are taken on a ruler of this width, so they
        // would change with it.
        ruler.resize(519, Ruler::kOpenHeight);
    }

    // Replaces the whole document with the given paragraphs, setting each one's attributes before
    // appending it, all in Tahoma 8. The undo stacks are cleared afterwards so this setup is never
    // counted as a step.
    void write(const QList<std::pair<Paragraph, QString>> &paragraphs)
    {
        LetterSurface surface(editor.document());
        surface.clear();
        surface.setDefaultFont(QStringLiteral("Tahoma"), 8);
        for (const auto &[attributes, text] : paragraphs) {
            surface.setParagraphAttributes(attributes);
            surface.appendParagraph(text);
        }
        editor.document()->clearUndoRedoStacks();
    }

    // An empty selection at the given offset, which is what the ruler and panel follow to pick the
    // current paragraph.
    void caretAt(int position) { editor.select(position, position); }

    LetterEditor editor;
    // Declared after editor, and members are built in declaration order, so the ruler is handed an
    // editor that already exists.
    Ruler ruler{&editor};
};

const Paragraph kFlat{0, 0, 0, Alignment::Left};
// First indent 28 with offset -28 brings the following lines back to the margin (28 - 28 = 0), as
// the drag test relies on. The right indent is 11, and the text is justified.
const Paragraph kBody{28, -28, 11, Alignment::Justify};

TEST_F(EditorTest, RulerMarkersStandWhereTheIndentsSay)
{
    struct Case
    {
        Paragraph paragraph;
        int first, following, right;
    };
    // kFlat puts both left markers at 2 and the right marker at 505. kBody's first indent of 28
    // moves the first marker to 39 (37 pixels), while the following lines stay at 2. Its right
    // indent of 11 moves the right marker to 491 (14 pixels). An indent of 240 gives 322.
    const Case cases[] = {
        {kFlat, 2, 2, 505},
        {kBody, 39, 2, 491},
        {{240, 0, 11, Alignment::Left}, 322, 322, 491},
    };
    for (const Case &c : cases) {
        write({{c.paragraph, QStringLiteral("Un paragraphe.")}});
        caretAt(3);
        EXPECT_EQ(ruler.firstLineMarker()->x(), c.first);
        EXPECT_EQ(ruler.followingLinesMarker()->x(), c.following);
        EXPECT_EQ(ruler.rightMarker()->x(), c.right);
    }
}

// Presses a marker at its middle and lets it go without moving.
void pressAndRelease(RulerMarker *marker)
{
    // Pressing and releasing at the same point sends no mouse move, so the marker sees a click,
    // not a drag.
    const QPoint middle(marker->width() / 2, marker->height() / 2);
    QTest::mousePress(marker, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(marker, Qt::LeftButton, {}, middle);
}

// Each click lowers the right indent by one, from 11 to 10 then to 9, and then stays at 9. The
// ruler must never be left in dragging state.
TEST_F(EditorTest, RightMarkerPressedWithoutMovingLosesOnePointUntilNine)
{
    write({{kBody, QStringLiteral("Corps de la lettre.")}});
    caretAt(2);
    for (int expected : {10, 9, 9}) {
        pressAndRelease(ruler.rightMarker());
        EXPECT_EQ(editor.paragraphAttributes().rightIndent, expected);
        EXPECT_FALSE(ruler.isDragging());
    }
}

// Unlike the right marker, a click on either left marker changes neither indent, whether the first
// line is flush, hanging, offset or far indented.
TEST_F(EditorTest, IndentMarkersPressedWithoutMovingKeepTheIndents)
{
    for (const Paragraph &paragraph :
         {kFlat, kBody, Paragraph{10, 5, 0, Alignment::Left}, Paragraph{240, 0, 11, Alignment::Left}}) {
        write({{paragraph, QStringLiteral("Texte.")}});
        caretAt(1);
        for (RulerMarker *marker : {ruler.firstLineMarker(), ruler.followingLinesMarker()}) {
            pressAndRelease(marker);
            EXPECT_EQ(editor.paragraphAttributes().firstIndent, paragraph.firstIndent);
            EXPECT_EQ(editor.paragraphAttributes().leftOffset, paragraph.leftOffset);
        }
    }
}

TEST_F(EditorTest, DraggingTheFirstLineMarkerLeavesTheFollowingLinesInPlace)
{
    write({{kBody, QStringLiteral("Corps.")}, {kBody, QStringLiteral("Autre.")}});
    // "Corps." fills offsets 0 to 5 and the second block starts at 7, so 1 to 9 reaches into both
    // paragraphs.
    editor.select(1, 9); // both paragraphs
    RulerMarker *first = ruler.firstLineMarker();
    const QPoint middle(first->width() / 2, 4);
    QTest::mousePress(first, Qt::LeftButton, {}, middle);
    QTest::mouseMove(first, middle + QPoint(-60, 0));
    QTest::mouseRelease(first, Qt::LeftButton, {}, middle + QPoint(-60, 0));
    // 39 - 60 = -21: F = (-21 + 5 - 6) * 3 / 4 = -16.
    for (int block = 0; block < 2; ++block) {
        const Paragraph now = paragraphAttributesOf(
            editor.document()->findBlockByNumber(block).blockFormat());
        EXPECT_EQ(now.firstIndent, -16);
        EXPECT_EQ(now.firstIndent + now.leftOffset, 0);
    }
    // After release, the marker stands where Ruler::firstLineLeft places the stored indent, not
    // where the mouse let go.
    EXPECT_EQ(first->x(), Ruler::firstLineLeft(-16));
}

TEST_F(EditorTest, FontPanelFollowsTheSelection)
{
    FontPanel panel(&editor);
    write({{kBody, QStringLiteral("Madame, XXXXXXXX gras")}});
    LetterSurface surface(editor.document());
    // "Madame, " fills offsets 0 to 7, so {8, 16} covers the next word and {17, 21} covers "gras".
    // The style flags are read back as bold on, italic off, underline on, with the fourth flag
    // off.
    surface.setColor({8, 16}, QColor(255, 0, 0));
    surface.setStyle({17, 21}, {true, false, true, false});

    // Inside the red word, the tenth palette button is checked. Alignment button 3 is on because
    // kBody is justified, and the size shows 8 from write's default font.
    editor.select(9, 12);
    EXPECT_TRUE(panel.colourButtons().at(9)->isChecked()); // red, the last of the palette
    EXPECT_FALSE(panel.boldButton()->isChecked());
    EXPECT_TRUE(panel.alignmentButton(3)->isChecked());
    EXPECT_EQ(panel.sizeBox()->value(), 8);

    editor.select(17, 20);
    EXPECT_TRUE(panel.boldButton()->isChecked());
    EXPECT_TRUE(panel.underlineButton()->isChecked());
    EXPECT_FALSE(panel.italicButton()->isChecked());
    // Text that was never given a colour checks no palette button.
    for (QToolButton *button : panel.colourButtons())
        EXPECT_FALSE(button->isChecked()); // automatic colour

    // Black chosen from the palette is then stored, and shown.
    panel.colourButtons().at(0)->click();
    // Choosing black stores it as an explicit colour, so unlike automatic colour its button then
    // shows checked.
    editor.select(18, 19);
    EXPECT_TRUE(panel.colourButtons().at(0)->isChecked());
}

TEST_F(EditorTest, PaletteColoursAreReadFromTheGlyphs)
{
    FontPanel panel(&editor);
    // Expected palette colours, in button order. The alpha byte is masked off before each
    // comparison.
    const QList<QRgb> expected = {0x000000, 0x000033, 0x000066, 0x000099, 0x003366,
                                  0x0000FF, 0x660000, 0x9900FF, 0x006600, 0xFF0000};
    ASSERT_EQ(panel.colourButtons().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(FontPanel::colourOf(panel.colourButtons().at(i)).rgb() & 0xFFFFFF, expected[i]);
}

TEST_F(EditorTest, BoldOnASelectionKeepsTheOtherStylesItReports)
{
    FontPanel panel(&editor);
    write({{kFlat, QStringLiteral("abcdef")}});
    LetterSurface surface(editor.document());
    // Only characters 0 to 2 are italic, and the panel reports the styles of the selection's first
    // character.
    surface.setStyle({0, 3}, {false, true, false, false});
    editor.select(0, 6); // italic at its first character
    panel.boldButton()->click();
    // A cursor at offset n reads the format of the character before it, so 1 checks character 0
    // and 5 checks character 4. Character 4 was not italic before, so the reported italic is
    // applied across the whole selection along with bold.
    for (int at : {1, 5}) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(at);
        EXPECT_TRUE(cursor.charFormat().font().bold()) << at;
        EXPECT_TRUE(cursor.charFormat().font().italic()) << at;
    }
}

TEST_F(EditorTest, UndoAndRedoAreNamedByTheirStep)
{
    write({{kFlat, QStringLiteral("Bonjour tout le monde")}});
    QWidget window;
    LetterActions commands(&editor, &window);
    QAction &undo = *commands.undo(), &redo = *commands.redo(), &cut = *commands.cut(),
            &copy = *commands.copy(), &paste = *commands.paste();
    QWidget *typing = editor.textEdit();

    // With nothing to undo, the tooltip is the bare verb. After that, it names the kind of step at
    // the top of the stack.
    commands.update();
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler"));
    EXPECT_FALSE(cut.isEnabled());

    caretAt(7);
    uitestsupport::typeText(typing, QStringLiteral(" à vous"));
    commands.update();
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler texte"));

    // A backspace after typing becomes its own step, separate from the typing.
    QTest::keyClick(typing, Qt::Key_Backspace);
    commands.update();
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler la suppression"));

    editor.select(0, 7);
    commands.update();
    EXPECT_TRUE(cut.isEnabled());
    EXPECT_TRUE(copy.isEnabled());
    editor.cut();
    commands.update();
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler couper"));
    EXPECT_FALSE(cut.isEnabled());
    EXPECT_TRUE(paste.isEnabled());

    caretAt(3);
    // Paste is enabled by the clipboard's content alone, so the test sets the clipboard directly.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    editor.paste();
    commands.update();
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler coller"));
    EXPECT_EQ(redo.toolTip(), QStringLiteral("Rétablir"));

    // Undoing the paste makes the cut the top undo step and the paste the redo step.
    editor.undo();
    commands.update();
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler couper"));
    EXPECT_EQ(redo.toolTip(), QStringLiteral("Rétablir coller"));
    // Undoing everything leaves undo off and redo named by the first step.
    while (editor.canUndo())
        editor.undo();
    commands.update();
    EXPECT_EQ(redo.toolTip(), QStringLiteral("Rétablir texte"));
    EXPECT_FALSE(undo.isEnabled());
    EXPECT_EQ(undo.toolTip(), QStringLiteral("Annuler"));
    EXPECT_TRUE(redo.isEnabled());
    // Undoing everything restores exactly what write put in, because write's own edits were
    // cleared from the stack.
    EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("Bonjour tout le monde"));
}

TEST_F(EditorTest, PasteFollowsTheClipboardAlone)
{
    write({{kFlat, QStringLiteral("Texte")}});
    QWidget window;
    LetterActions commands(&editor, &window);
    QApplication::clipboard()->clear();
    commands.update();
    // With an empty clipboard paste is off, and adding text turns it on. Cut and copy stay off
    // throughout, since the clipboard does not affect them.
    EXPECT_FALSE(commands.paste()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("collé"));
    commands.update();
    EXPECT_TRUE(commands.paste()->isEnabled());
    EXPECT_FALSE(commands.cut()->isEnabled());
    EXPECT_FALSE(commands.copy()->isEnabled());
}

TEST_F(EditorTest, OnlyTheLastHundredStepsCanBeUndone)
{
    write({{kFlat, QString()}});
    // Each round makes two steps, so 2 × (kMaxUndoSteps + 5) steps exist in all, yet only
    // kMaxUndoSteps can be undone.
    for (int i = 0; i < LetterEditor::kMaxUndoSteps + 5; ++i) {
        // Typing then a deletion opens a new step each time.
        uitestsupport::typeText(editor.textEdit(), QStringLiteral("ab"));
        QTest::keyClick(editor.textEdit(), Qt::Key_Backspace);
    }
    int undone = 0;
    while (editor.canUndo()) {
        editor.undo();
        ++undone;
    }
    EXPECT_EQ(undone, LetterEditor::kMaxUndoSteps);
}

TEST_F(EditorTest, TabWritesATabAndControlTabLeavesTheLetter)
{
    // The editor is placed in a shown window between two focusable widgets, so Ctrl+Tab has
    // somewhere to move the focus.
    QWidget window;
    auto *before = new QWidget(&window);
    editor.setParent(&window);
    auto *after = new QSpinBox(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    write({{kFlat, QStringLiteral("ab")}});
    editor.focusLetter();
    caretAt(1);
    QTest::keyClick(editor.view(), Qt::Key_Tab);
    EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("a\tb"));
    QTest::keyClick(editor.view(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(editor.view()->hasFocus());
    EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("a\tb"));
    // The editor is a fixture member. Left as a child, it would be deleted by the window at the
    // end of this test and then again with the fixture.
    editor.setParent(nullptr);
    (void)after;
}

// The first character of every displayed line.
QList<int> lineStarts(const QTextDocument &document)
{
    // Offsets into the whole document, so comparing two lists shows whether any line break moved.
    // A block with no layout contributes nothing.
    QList<int> starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            starts << block.position() + layout->lineAt(i).textStart();
    }
    return starts;
}

TEST_F(EditorTest, ZoomNeverMovesALineBreak)
{
    const QString body = QStringLiteral(
        "Fort d'une expérience de trois ans dans la gestion comptable d'une entreprise de "
        "taille moyenne, je souhaite aujourd'hui mettre mes compétences au service de votre "
        "société, dont le dynamisme et la rigueur sont reconnus dans tout le secteur.");
    write({{kBody, body}, {kBody, body + body}, {{240, 0, 11, Alignment::Left}, QStringLiteral("Jean Dupont")}});
    // The reference line starts come from copieMiseEnPage's copy of the document. More than six
    // lines are needed for the check to mean anything.
    const auto page = copieMiseEnPage(*editor.document());
    const QList<int> expected = lineStarts(*page);
    ASSERT_GT(expected.size(), 6);
    for (int width : {300, 420, 560, 800, 1100}) {
        editor.resize(width, 400);
        editor.setZoom(editor.fittingZoom());
        // Lets the editor lay out again at its new size before the lines are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(lineStarts(*editor.document()), expected) << "width " << width;
    }
    for (int zoom : {50, 75, 150, 200}) {
        editor.setZoom(zoom);
        // The zoom is a percentage of the view's scale, so 150 gives 1.5.
        EXPECT_EQ(editor.view()->transform().m11(), zoom / 100.0);
        EXPECT_EQ(lineStarts(*editor.document()), expected) << "zoom " << zoom;
    }
}

TEST_F(EditorTest, FittingZoomFillsTheWidth)
{
    // A window lays itself out before it is shown, when the view's viewport
    // has not taken its size yet: the zoom worked out then must be the one
    // that fits the letter once the editor is on screen.
    editor.resize(560, 400);
    const int zoomBeforeShowing = editor.fittingZoom();
    editor.show();
    QCoreApplication::processEvents();
    const int zoom = editor.fittingZoom();
    EXPECT_EQ(zoomBeforeShowing, zoom);
    // The text width plus padding on both sides, scaled by the zoom. It must fit inside the
    // viewport while leaving fewer than 6 pixels unused.
    const int shown = (kLargeurTexteLettre + 2 * LetterTextEdit::kPadding) * zoom / 100;
    EXPECT_LE(shown, editor.view()->viewport()->width());
    EXPECT_GT(shown + 6, editor.view()->viewport()->width());
}

// A small letter with one misspelt word, the marker and the candidate's names.
const QString kFixtureLetter = QStringLiteral(
    "Madame, Monsieur,\n"
    "Actuellement comptable chez XXXXXXXX, je souhaite rejoindre votre entreprize "
    "à Quimperlé. Écrivez-moi à jean.kervella@exemple.fr ou au 06 12 34 56 78.\n"
    "Je vous prie d'agréer l'expression de mes salutations distinguées.\n"
    "Jean Kervella");

TEST(LetterSpellingTest, FlagsOnlyTheUnknownWordOfTheFixtureLetter)
{
    auto dictionary = openFrenchDictionary();
    if (!dictionary)
        GTEST_SKIP() << "French Hunspell dictionary (hunspell-fr) not installed";
    QTemporaryDir folder;
    LetterEditor editor;
    auto *spelling = new LetterSpelling(editor.textEdit(), std::move(dictionary),
                                        folder.filePath(QStringLiteral("mots.txt")));
    editor.setSpelling(spelling);
    // The candidate's names and town are accepted as the user's own words.
    spelling->setOwnWords({QStringLiteral("Jean"), QStringLiteral("Kervella"),
                           QStringLiteral("Quimperlé")});
    editor.document()->setPlainText(kFixtureLetter);

    QList<QString> flagged;
    for (const auto &word : spelling->misspeltWords())
        flagged << word.text;
    // Only the misspelt word is flagged. The marker, the mail address and the phone number are
    // not.
    EXPECT_EQ(flagged, QList<QString>{QStringLiteral("entreprize")});
    // Shown as a red wavy underline over the text, not stored in it.
    const auto underlines = editor.textEdit()->extraSelections();
    ASSERT_EQ(underlines.size(), 1);
    EXPECT_EQ(underlines.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
    EXPECT_EQ(underlines.first().cursor.selectedText(), QStringLiteral("entreprize"));
    const int at = int(kFixtureLetter.indexOf(QStringLiteral("entreprize")));
    QTextCursor stored(editor.document());
    // Two characters into the word, the stored format has no underline, because the wavy line
    // exists only as an extra selection.
    stored.setPosition(at + 2);
    EXPECT_EQ(stored.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);

    const QStringList suggestions = spelling->suggestions(QStringLiteral("entreprize"));
    EXPECT_LE(suggestions.size(), LetterSpelling::kMaxSuggestions);
    EXPECT_TRUE(suggestions.contains(QStringLiteral("entreprise")));

    // Typing a mistake flags it at once; the word added to the dictionary is
    // accepted now and by the next session.
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral(" Plouguernevel zorglub"));
    // Typing two unknown words adds them at once, which makes three together with the earlier
    // word.
    ASSERT_EQ(spelling->misspeltWords().size(), 3);
    // Adding a word writes it to the personal list, whereas ignoring a word lasts only for this
    // checker, as the later session shows.
    ASSERT_TRUE(spelling->addToDictionary(QStringLiteral("zorglub")));
    spelling->ignore(QStringLiteral("Plouguernevel"));
    EXPECT_EQ(spelling->misspeltWords().size(), 1);

    LetterEditor later;
    // A second editor reading the same personal list accepts the added word. It still flags the
    // misspelt word and the word that was only ignored, hence 2.
    auto *again = new LetterSpelling(later.textEdit(), openFrenchDictionary(),
                                     spelling->personalListFile());
    later.setSpelling(again);
    later.document()->setPlainText(QStringLiteral("zorglub entreprize Plouguernevel"));
    EXPECT_EQ(again->misspeltWords().size(), 2);
}

TEST(LetterSpellingTest, NothingIsUnderlinedWithoutADictionary)
{
    LetterEditor editor;
    // No dictionary and no list file: the checker must then flag nothing and draw nothing.
    auto *spelling = new LetterSpelling(editor.textEdit(), nullptr, QString());
    editor.setSpelling(spelling);
    editor.document()->setPlainText(kFixtureLetter);
    EXPECT_FALSE(spelling->hasDictionary());
    EXPECT_TRUE(spelling->misspeltWords().isEmpty());
    EXPECT_TRUE(editor.textEdit()->extraSelections().isEmpty());
}

TEST(LetterSpellingTest, SplitsFrenchWords)
{
    QStringList words;
    for (const auto &word : LetterSpelling::wordsOf(
             QStringLiteral("l'entreprise, peut-être aujourd’hui: 3e M2i www.site.fr a@b.fr")))
        words << word.text;
    // Straight and typographic apostrophes and hyphens stay inside a word, and trailing
    // punctuation is dropped. Tokens with digits, web addresses and mail addresses give no words
    // at all.
    EXPECT_EQ(words, (QStringList{QStringLiteral("l'entreprise"), QStringLiteral("peut-être"),
                                  QStringLiteral("aujourd’hui")}));
}

} // namespace
