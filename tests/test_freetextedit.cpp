/*
 * Tests of FreeTextEdit and of the hint shown beside a full text field. Return and Enter are
 * swallowed, so the text stays on one line. Wrapping, the scroll bar and Tab behaviour are fixed.
 * A 2047-character cap holds for typing, setText and pasted text. A hint label appears when a key
 * is refused, both for FreeTextEdit and for a QLineEdit wired through signalLengthLimit. Each test
 * builds its own widgets, so no state passes between tests.
 */
#include "app/widgets/freetextedit.h"
#include "app/widgets/lengthlimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

TEST(FreeTextEdit, EnterDoesNotBreakTheLine)
{
    FreeTextEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("je m'occupe"));
    // Both the main-keyboard Return and the keypad Enter are sent, and the expected text shows
    // neither one adds a line break or any other character.
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    QTest::keyClicks(&edit, QStringLiteral(" du suivi"));
    EXPECT_EQ(edit.text(), QStringLiteral("je m'occupe du suivi"));
}

TEST(FreeTextEdit, WrapsWithAVerticalScrollBar)
{
    FreeTextEdit edit;
    EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // With tabChangesFocus, Tab moves to the next widget instead of typing a tab character into
    // the text.
    EXPECT_TRUE(edit.tabChangesFocus());
}

// One case of the cap test: a name used in test output and as the case suffix, and two character
// counts.
struct Capping
{
    const char *name;
    int before;   // characters already there
    int inserted; // characters pasted at the start
};

// Names the case in the test's output.
void PrintTo(const Capping &c, std::ostream *os)
{
    *os << c.name;
}

class FreeTextEditCap : public ::testing::TestWithParam<Capping>
{
};

// Whatever way text comes in, the field never holds more than 2047
// characters, and what was there first stays.
TEST_P(FreeTextEditCap, KeepsAtMost2047Characters)
{
    const Capping &c = GetParam();
    FreeTextEdit edit;
    EXPECT_EQ(edit.maxLength(), 2047);
    edit.setText(QString(c.before, u'a'));
    // Inserting at the start rather than the end shows which text survives the cap: the older 'a's
    // are kept and the inserted 'b's are cut.
    edit.moveCursor(QTextCursor::Start);
    edit.insertPlainText(QString(c.inserted, u'b'));
    // Traced: OneTooMany has 2000 'a's and 48 'b's, so expectedB = min(48, 47) = 47; LongSetText
    // has 3000 'a's, so 2047 - 3000 clamps to 0 'b's and expectedA = 2047, meaning setText itself
    // is cut.
    const int expectedB = std::min(c.inserted, std::max(2047 - c.before, 0));
    const int expectedA = std::min(c.before, 2047);
    EXPECT_EQ(edit.text(), QString(expectedB, u'b') + QString(expectedA, u'a'));
}

INSTANTIATE_TEST_SUITE_P(Lengths, FreeTextEditCap,
                         ::testing::Values(Capping{"Fits", 2000, 47},
                                           Capping{"OneTooMany", 2000, 48},
                                           Capping{"FullField", 2047, 5},
                                           Capping{"LongPaste", 10, 5000},
                                           Capping{"LongSetText", 3000, 0}),
                         [](const ::testing::TestParamInfo<Capping> &testInfo) {
                             // The case name becomes the test's suffix, as in
                             // Lengths/FreeTextEditCap.KeepsAtMost2047Characters/Fits.
                             return std::string(testInfo.param.name);
                         });

TEST(FreeTextEdit, TypingStopsAtTheCap)
{
    FreeTextEdit edit;
    // A cap of 5 lets typing be checked with short text; the sixth key onward is dropped.
    edit.setMaxLength(5);
    QTest::keyClicks(&edit, QStringLiteral("abcdefgh"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcde"));
}

// A field at its limit does not refuse a key in silence: a hint beside it
// says why, and stays after the key is released; a key that still fits says
// nothing.
TEST(LengthLimit, AFullFieldSaysWhyItRefusesAKey)
{
    QWidget window;
    window.resize(400, 300);
    auto *memo = new FreeTextEdit(&window);
    memo->setGeometry(10, 10, 300, 40);
    auto *line = new QLineEdit(&window);
    line->setGeometry(10, 270, 300, 21);
    line->setMaxLength(2047);
    // The QLineEdit gets its hint through this call, and the loop below holds it to the same
    // checks as the FreeTextEdit.
    signalLengthLimit(line);
    // The window is shown because the visibility and geometry checks on the hint only mean
    // something for shown widgets.
    window.show();
    const struct
    {
        QWidget *field;
        std::function<void(const QString &)> fill;
        std::function<QString()> text;
    } fields[] = {
        {memo,
         [&](const QString &t) {
             memo->setText(t);
             // Moving the cursor to the end makes the next key append, as QLineEdit::setText
             // already leaves its cursor at the end.
             memo->moveCursor(QTextCursor::End);
         },
         [&] { return memo->text(); }},
        {line, [&](const QString &t) { line->setText(t); }, [&] { return line->text(); }},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.field->metaObject()->className());
        // Hides a hint left over from the previous field so the "still fits" check starts clean;
        // on the first pass no label may exist yet.
        if (QLabel *hint = lengthLimitLabel(&window))
            hint->hide();
        // 2046 of the 2047 allowed characters, so 'b' is the last that fits and 'c' is refused.
        f.fill(QString(2046, u'a'));
        QTest::keyClick(f.field, Qt::Key_B);
        EXPECT_TRUE(!lengthLimitLabel(&window) || lengthLimitLabel(&window)->isHidden())
            << "the last character fits";
        QTest::keyClick(f.field, Qt::Key_C);
        EXPECT_EQ(f.text(), QString(2046, u'a') + u'b');
        const QLabel *hint = lengthLimitLabel(&window);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        // The expected text uses a narrow no-break space (U+202F) as the French thousands
        // separator in "2 047".
        EXPECT_EQ(hint->text(), QStringLiteral("Ce champ est limité à 2\u202F047 caractères."));
        // The hint must lie wholly inside the window and must not cover the field it explains.
        EXPECT_TRUE(window.rect().contains(hint->geometry()));
        EXPECT_FALSE(hint->geometry().intersects(f.field->geometry()));
    }
}

} // namespace
