/*
 * Tests that replaceContent puts a generated letter into the editor document as a single undoable
 * step, with the same paragraphs, block formats and runs as the generated document. The fixture
 * builds a LetterGenerator in a temporary folder, with a fixed date and a sample request made from
 * the sample sender. generate reseeds before each call, and writePreviousLetter prepares an editor
 * that holds an earlier letter followed by a hand-typed edit. LibraryWithout serves the embedded
 * templates except for the named items, which is how a generation is made to fail. The tests check
 * undo and redo history, that a failed generation leaves the editor untouched, and that each
 * result has its own document with no history.
 */
#include "core/document/lettersurface.h"
#include "core/document/replacecontent.h"
#include "core/letter/candidature.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The embedded library, less the items a test takes out.
class LibraryWithout : public TemplateSource
{
public:
    explicit LibraryWithout(QStringList missing) : m_missing(std::move(missing)) {}
    // A name in m_missing matches whatever its case, so hiding "Paragraphe4" also hides
    // "paragraphe4". A hidden item comes back as an empty byte array, and every other name is
    // passed to the embedded singleton.
    QByteArray item(const QString &nom) const override
    {
        return m_missing.contains(nom, Qt::CaseInsensitive) ? QByteArray()
                                                            : EmbeddedTemplates::instance().item(nom);
    }

private:
    QStringList m_missing;
};

// Every paragraph's text and format, and every run's text and character
// format: what a reader of the document can tell apart.
void expectSameContent(const QTextDocument &shown, const QTextDocument &letter)
{
    // Block counts are asserted first. The paired walk below advances both documents together but
    // only checks a.isValid(), so without this it could run b past its end.
    ASSERT_EQ(shown.blockCount(), letter.blockCount());
    EXPECT_EQ(LetterSurface::textOf(shown), LetterSurface::textOf(letter));
    for (QTextBlock a = shown.begin(), b = letter.begin(); a.isValid(); a = a.next(), b = b.next()) {
        SCOPED_TRACE(testing::Message() << "paragraph " << a.blockNumber());
        EXPECT_EQ(a.blockFormat(), b.blockFormat());
        EXPECT_EQ(a.charFormat(), b.charFormat());
        // Fragments are compared pairwise. If one paragraph has more runs, the loop stops at the
        // shorter one and the check after it fails, so a split or merged run counts as a
        // difference even when the text matches.
        QTextBlock::iterator i = a.begin(), j = b.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            EXPECT_EQ(i.fragment().text(), j.fragment().text());
            EXPECT_EQ(i.fragment().charFormat(), j.fragment().charFormat());
        }
        EXPECT_TRUE(i.atEnd() && j.atEnd());
    }
}

class ReplaceContentTest : public ::testing::Test
{
protected:
    // The generator and the sample profile get the same fixed date. request is built from sender,
    // which as a member is already initialized when SetUp runs.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        generator.setSeed(5);
        generator.setDate(QDate(2026, 12, 13));
        request = candidatureExemple(sender);
    }

    // Reseeds before every call, so each test chooses its own seed, and two calls with the same
    // seed are expected to give identical letters, as the last test checks.
    GenerationResult generate(int seed)
    {
        generator.setSeed(seed);
        return generator.generate(request, sender);
    }

    // The editor as the window holds it: a letter, then the user's edits.
    void writePreviousLetter()
    {
        // Seed 1 differs from the seed 2 used afterwards, so the later replacement changes the
        // HTML.
        GenerationResult first = generate(1);
        ASSERT_TRUE(first.succeeded()) << first.message.join(u' ').toStdString();
        replaceContent(editor, *first.letter);
        // Where the window leaves the caret: at the start.
        QTextCursor cursor(&editor);
        // A fresh cursor sits at position 0, and this insertion adds its own undo step after
        // replaceContent's. That gives the history the tests unwind: the edit, then the first
        // letter, then the empty document.
        cursor.insertText(QStringLiteral("Ajouté à la main. "));
    }

    QTemporaryDir work;
    // work is declared before generator, and members initialize in declaration order, so the
    // temporary path already exists when the generator is constructed.
    LetterGenerator generator{work.path() + QStringLiteral("/PlumoVita/")};
    const Profile sender = profilExemple(QDate(2026, 12, 13));
    Candidature request;
    QTextDocument editor;
};

} // namespace

TEST_F(ReplaceContentTest, TheEditorShowsTheLetterExactlyAfterOneUndoStep)
{
    editor.setPlainText(QStringLiteral("Brouillon\nen deux lignes"));
    // With the stacks cleared, the draft is the base state, so having no undo step left after one
    // undo proves that replaceContent added exactly one.
    editor.clearUndoRedoStacks();
    const GenerationResult result = generate(5);
    ASSERT_TRUE(result.succeeded()) << result.message.join(u' ').toStdString();
    ASSERT_TRUE(result.letter);
    replaceContent(editor, *result.letter);
    expectSameContent(editor, *result.letter);
    // Whole-HTML equality also catches differences that the block and fragment walk does not
    // compare.
    EXPECT_EQ(editor.toHtml(), result.letter->toHtml());
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Brouillon\nen deux lignes"));
    EXPECT_FALSE(editor.isUndoAvailable());
}

TEST_F(ReplaceContentTest, OneUndoBringsThePreviousLetterBackWhole)
{
    writePreviousLetter();
    const QString before = editor.toHtml();
    const GenerationResult second = generate(2);
    ASSERT_TRUE(second.succeeded());
    replaceContent(editor, *second.letter);
    // Guards the undo check below: if both letters had the same HTML, restoring before would prove
    // nothing.
    ASSERT_NE(editor.toHtml(), before);

    editor.undo();
    EXPECT_EQ(editor.toHtml(), before);
    // The user's own edit is one more step back, then the first letter.
    editor.undo();
    // One step still remains, the first letter's replacement.
    EXPECT_TRUE(editor.isUndoAvailable());
    EXPECT_FALSE(editor.toPlainText().contains(QStringLiteral("Ajouté à la main.")));
    // The third undo takes back the first replaceContent, returning to the editor's initial empty
    // document.
    editor.undo();
    EXPECT_TRUE(editor.isEmpty());
    // Three redos replay the first letter, the hand edit and the second letter, so the final state
    // must match the second letter again.
    editor.redo();
    editor.redo();
    editor.redo();
    expectSameContent(editor, *second.letter);
}

TEST_F(ReplaceContentTest, AFailedGenerationLeavesTheLetterAndItsHistory)
{
    writePreviousLetter();
    const QString before = editor.toHtml();
    const int history = editor.availableUndoSteps();
    // Paragraph 4's index is missing from the library.
    const LibraryWithout library({QStringLiteral("Paragraphe4")});
    // From here on the generator reads from the library with one item hidden, which is what makes
    // generate(2) fail.
    generator.setTemplateSource(&library);
    const GenerationResult result = generate(2);
    ASSERT_EQ(result.status, GenerationResult::Status::Failed);
    EXPECT_FALSE(result.letter);
    EXPECT_FALSE(result.message.isEmpty());
    // The editor's content and undo depth are compared with the values saved before the failed
    // generation.
    EXPECT_EQ(editor.toHtml(), before);
    EXPECT_EQ(editor.availableUndoSteps(), history);
    // One undo still removes the hand edit, so the top of the history is the same step as before.
    editor.undo();
    EXPECT_FALSE(editor.toPlainText().contains(QStringLiteral("Ajouté à la main.")));
}

TEST_F(ReplaceContentTest, TheGeneratedLetterIsLaidOutOnItsOwnDocument)
{
    // Same seed twice: the letters must be distinct objects with identical HTML, so the seed
    // decides the content for this request and date.
    const GenerationResult a = generate(9);
    const GenerationResult b = generate(9);
    ASSERT_TRUE(a.succeeded() && b.succeeded());
    EXPECT_NE(a.letter.get(), b.letter.get());
    EXPECT_EQ(a.letter->toHtml(), b.letter->toHtml());
    // Its own document keeps no history: the editor's undo step is the only one.
    EXPECT_EQ(a.letter->availableUndoSteps(), 0);
    EXPECT_EQ(a.objet, QStringLiteral("Candidature spontanée"));
    // Paragraph 12 of this letter is the subject line; its text is read as stored, with the
    // no-break space before the colon kept.
    EXPECT_EQ(LetterSurface(a.letter.get()).paragraphText(12),
              QStringLiteral("Objet\u00a0: Candidature spontanée"));
}
