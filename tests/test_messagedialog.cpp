/*
 * Pins down the layout and answers of the message dialog. layOut places up to three label lines, a
 * picture and a panel, sizes the window from the widest line and the last filled line, and shows
 * either OK or Yes and No. showMessage runs the dialog modally and returns the answer. The layout
 * cases check each coordinate against formulas drawn from the expected figures, and the answer
 * cases drive the modal loop through whenModal, which clicks a button or closes the window while
 * the dialog waits.
 */
#include "app/dialogs/messagedialog.h"

#include "uitestsupport.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Width the label's text needs in its own font; each line label is expected to be exactly this
// wide, with no padding.
int textWidth(const QLabel *label)
{
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

// One layout case: the three lines, whether it is a question, and the expected panel height, top
// of the buttons and window height. Across the cases the panel is 84 high for one line plus 24 per
// further line, the buttons start 32 below that height and the window is 116 taller than it.
struct Figures
{
    const char *name;
    QString line1, line2, line3;
    bool question;
    int panelHeight;
    int buttonsTop;
    int outerHeight;
};

// Names the case in the test's output.
void PrintTo(const Figures &c, std::ostream *os)
{
    *os << c.name;
}

class MessageDialogFigures : public ::testing::TestWithParam<Figures>
{
};

// Every figure of the layout, for messages and questions of one to three lines.
TEST_P(MessageDialogFigures, FollowTheLines)
{
    const Figures &f = GetParam();
    MessageDialog dialog;
    dialog.layOut(f.line1, f.line2, f.line3, f.question);

    const QString lines[3] = {f.line1, f.line2, f.line3};
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        const QLabel *label = dialog.line(i);
        EXPECT_EQ(label->text(), lines[i]);
        EXPECT_EQ(label->x(), 96);
        // Lines stack 24 pixels apart from 32, so the third label sits at y 80 even when it is
        // empty.
        EXPECT_EQ(label->y(), 32 + 24 * i);
        EXPECT_EQ(label->width(), textWidth(label)) << "line " << i + 1;
        EXPECT_EQ(label->font().pixelSize(), 13);
        EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
        widest = std::max(widest, label->width());
    }

    // The panel is the widest line plus 116 but never narrower than 260, so only a line wider than
    // 144 pixels widens it.
    const int panelWidth = std::max(widest + 116, 260);
    EXPECT_EQ(dialog.panel()->geometry(), QRect(16, 8, panelWidth, f.panelHeight));
    EXPECT_EQ(dialog.picture()->geometry(), QRect(0, 0, 80, f.panelHeight));
    EXPECT_EQ(dialog.outerSize(), QSize(panelWidth + 36, f.outerHeight));
    // Headless, there is no window frame: the client area is the whole window.
    EXPECT_EQ(dialog.size(), dialog.outerSize());

    // OK is centred on the outer width and then moved 8 to the left, with Yes and No at fixed
    // offsets from it; for a 296-wide window, (296 - 81) / 2 - 8 = 99, Yes at 35 and No at 155.
    const int okLeft = (panelWidth + 36 - 81) / 2 - 8;
    EXPECT_EQ(dialog.okButton()->geometry(), QRect(okLeft, f.buttonsTop, 81, 33));
    EXPECT_EQ(dialog.yesButton()->geometry(), QRect(okLeft - 64, f.buttonsTop, 89, 33));
    EXPECT_EQ(dialog.noButton()->geometry(), QRect(okLeft + 56, f.buttonsTop, 105, 33));

    EXPECT_EQ(dialog.windowTitle(),
              f.question ? QStringLiteral("Attention") : QStringLiteral("Information"));
    EXPECT_EQ(dialog.okButton()->isVisibleTo(&dialog), !f.question);
    EXPECT_EQ(dialog.yesButton()->isVisibleTo(&dialog), f.question);
    EXPECT_EQ(dialog.noButton()->isVisibleTo(&dialog), f.question);
}

// Wider than 144 pixels in the dialog's font, so it pushes the panel past its minimum width.
const QString kLong = q("Vous devez remplir au moins un champ correspondant à votre expérience "
                        "ou vos connaissances, et ceci est une ligne bien plus longue.");

// ThirdLineWithoutSecond gets the three-line height with an empty second line: the height follows
// the last filled line, not how many are filled. In QuestionLongLines the second line is the
// widest, so the width comes from it.
INSTANTIATE_TEST_SUITE_P(
    Lines, MessageDialogFigures,
    ::testing::Values(
        Figures{"OneShortLine", q("Court."), {}, {}, false, 84, 116, 200},
        Figures{"OneLongLine", kLong, {}, {}, false, 84, 116, 200},
        Figures{"TwoLines", q("Vous devez tout d'abord sélectionner"),
                q("une expérience en adéquation avec le poste."), {}, false, 108, 140, 224},
        Figures{"ThirdLineWithoutSecond", q("Première"), {}, q("Troisième"), false, 132, 164,
                248},
        Figures{"ThreeLines", q("Les champs ont été remplis avec des données d'exemple."),
                q("Pour générer une lettre de motivation, sauvegardez ce profil"),
                q("puis cliquez sur \"Générer ma lettre\" sur la page principale."), false, 132,
                164, 248},
        Figures{"QuestionOneLine", q("Continuer ?"), {}, {}, true, 84, 116, 200},
        Figures{"QuestionLongLines", kLong, kLong + kLong.left(9), q("x"), true, 132, 164, 248}),
    [](const ::testing::TestParamInfo<Figures> &testInfo) {
        return std::string(testInfo.param.name);
    });

TEST(MessageDialog, ShortLineGivesTheSmallestWindow)
{
    MessageDialog dialog;
    dialog.layOut(QStringLiteral("OK."), {}, {}, false);
    EXPECT_EQ(dialog.panel()->geometry(), QRect(16, 8, 260, 84));
    EXPECT_EQ(dialog.outerSize(), QSize(296, 200));
    EXPECT_EQ(dialog.okButton()->pos(), QPoint(99, 116)); // (296 - 81) / 2 - 8
    EXPECT_EQ(dialog.yesButton()->pos(), QPoint(35, 116));
    EXPECT_EQ(dialog.noButton()->pos(), QPoint(155, 116));
}

// 116 is the label's x of 96 plus 20: once the widest line passes the minimum, the panel ends
// exactly 20 pixels after it.
TEST(MessageDialog, LongLineEndsTwentyPixelsBeforeThePanel)
{
    MessageDialog dialog;
    dialog.layOut(kLong, QStringLiteral("court"), {}, false);
    const QLabel *longest = dialog.line(0);
    ASSERT_GT(longest->width(), 144); // wide enough to widen the panel
    EXPECT_EQ(dialog.panel()->width() - (longest->x() + longest->width()), 20);
    EXPECT_EQ(dialog.outerSize().width(), dialog.panel()->width() + 36);
}

// layOut must reset everything: after a three-line question, a one-line message empties and
// zero-sizes the unused labels, shrinks back to the 296 by 200 minimum and restores the message
// title and the OK button.
TEST(MessageDialog, NothingOfAPreviousCallSurvives)
{
    MessageDialog dialog;
    dialog.layOut(kLong, kLong, kLong, true);
    dialog.layOut(QStringLiteral("Seule"), {}, {}, false);
    EXPECT_EQ(dialog.line(1)->text(), QString());
    EXPECT_EQ(dialog.line(2)->text(), QString());
    EXPECT_EQ(dialog.line(1)->width(), 0);
    EXPECT_EQ(dialog.outerSize(), QSize(296, 200));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Information"));
    EXPECT_TRUE(dialog.okButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.yesButton()->isVisibleTo(&dialog));
}

// No button takes Enter as a default, Tab goes Yes, No, OK in that order, and the window stays
// above the others.
TEST(MessageDialog, ButtonsAreNeitherDefaultNorInTheWrongTabOrder)
{
    MessageDialog dialog;
    for (QPushButton *button : {dialog.yesButton(), dialog.noButton(), dialog.okButton()}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
        EXPECT_EQ(button->height(), 33);
        EXPECT_EQ(button->font().pixelSize(), 13);
    }
    EXPECT_EQ(dialog.yesButton()->text(), QStringLiteral("Oui"));
    EXPECT_EQ(dialog.noButton()->text(), QStringLiteral("Non"));
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.yesButton()->nextInFocusChain(), dialog.noButton());
    EXPECT_EQ(dialog.noButton()->nextInFocusChain(), dialog.okButton());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

// One answer case: the kind of dialog, which button ends it and the value showMessage must return.
struct Answer
{
    const char *name;
    bool question;
    int button; // 0 Yes, 1 No, 2 OK, 3 title-bar close
    bool result;
};

// Names the case in the test's output.
void PrintTo(const Answer &c, std::ostream *os)
{
    *os << c.name;
}

class MessageDialogAnswers : public ::testing::TestWithParam<Answer>
{
};

// Only No gives false; the title-bar close counts as a yes.
TEST_P(MessageDialogAnswers, ReturnFalseOnlyForNo)
{
    const Answer &a = GetParam();
    MessageDialog dialog;
    bool sawModal = false;
    // Fires once the dialog is modal; the click or the close ends the modal loop, after which
    // showMessage returns.
    uitestsupport::whenModal([&](QWidget *modal) {
        sawModal = modal == &dialog;
        QPushButton *buttons[] = {dialog.yesButton(), dialog.noButton(), dialog.okButton()};
        if (a.button < 3)
            QTest::mouseClick(buttons[a.button], Qt::LeftButton);
        else
            dialog.close();
    });
    EXPECT_EQ(dialog.showMessage(QStringLiteral("Une ligne"), {}, {}, a.question), a.result);
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageDialogAnswers,
                         ::testing::Values(Answer{"Yes", true, 0, true},
                                           Answer{"No", true, 1, false},
                                           Answer{"QuestionClosed", true, 3, true},
                                           Answer{"Ok", false, 2, true},
                                           Answer{"MessageClosed", false, 3, true}),
                         [](const ::testing::TestParamInfo<Answer> &testInfo) {
                             return std::string(testInfo.param.name);
                         });

// Escape and Return are sent while the dialog is modal; stillOpen stays 0 if the callback never
// ran, becomes 1 if the dialog survived both keys and -1 otherwise, and the No click then ends it
// with false.
TEST(MessageDialog, EscapeAndEnterDoNotClose)
{
    MessageDialog dialog;
    int stillOpen = 0;
    uitestsupport::whenModal([&](QWidget *) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        stillOpen = dialog.isVisible() ? 1 : -1;
        QTest::mouseClick(dialog.noButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog.showMessage(QStringLiteral("Question"), {}, {}, true));
    EXPECT_EQ(stillOpen, 1);
}

} // namespace
