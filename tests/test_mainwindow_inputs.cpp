// Steps 1 and 2 of the main window: the inputs' handlers, the sliding offer
// and contact panels tick by tick, and the flashing prompt.

#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/widgets/labelflasher.h"
#include "mainwindowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using uitestsupport::tick;

namespace {

// Fixture that creates the main window at an outer size of 912 x 592 before each test and keeps
// its candidature panel. Every width and slide height asserted below depends on that size.
class InputsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        createWindow();
        // The panel's width at this size is the base for the width checks: the contact list ends
        // 174 pixels short of the panel's width when its button shows, and 146 pixels short when
        // it does not.
        window->setOuterSize({912, 592});
        panel = window->candidaturePanel();
    }

    // Drives the timer by hand and records the panel's height after each tick. It stops once the
    // timer goes inactive, so the list's length is the number of ticks the slide took. The cap of
    // 40 ticks ends the loop even if the timer never stops.
    QList<int> heightsWhileTicking(QTimer *timer, QWidget *p)
    {
        QList<int> heights;
        for (int i = 0; i < 40 && timer->isActive(); ++i) {
            tick(timer);
            heights << p->height();
        }
        return heights;
    }

    CandidaturePanel *panel = nullptr;
};

TEST_F(InputsTest, SlidesTheOfferPanelOpenAndClosedTickByTick)
{
    SlidingPanel *slide = panel->offerSlide();
    EXPECT_EQ(slide->openTimer()->interval(), 16);
    EXPECT_EQ(slide->closeTimer()->interval(), 16);
    EXPECT_TRUE(panel->offerButton()->isHidden());

    panel->typeList()->setCurrentIndex(1);
    EXPECT_FALSE(panel->offerButton()->isHidden());
    EXPECT_TRUE(panel->offerPanel()->isHidden()); // not opened by the type

    panel->offerButton()->click();
    EXPECT_TRUE(panel->offerButton()->isChecked());
    EXPECT_FALSE(panel->offerPanel()->isHidden());
    EXPECT_TRUE(slide->openTimer()->isActive());
    // The height grows by 8 on each tick up to 128, and the last tick adds only 4 to reach 132.
    // That is 16 full steps and one short one, 17 ticks in all, which matches ticksToOpen.
    EXPECT_EQ(heightsWhileTicking(slide->openTimer(), panel->offerPanel()),
              (QList<int>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 132}));
    EXPECT_TRUE(panel->offerButton()->isChecked());

    // "Valider" closes it, in 17 ticks too, and releases the button.
    panel->offerValidateButton()->click();
    EXPECT_FALSE(slide->openTimer()->isActive());
    // Closing starts from 132 and loses 8 per tick: 124, then down to 4, and the last tick clamps
    // to 0. That is also 17 ticks.
    EXPECT_EQ(heightsWhileTicking(slide->closeTimer(), panel->offerPanel()),
              (QList<int>{124, 116, 108, 100, 92, 84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 4, 0}));
    EXPECT_TRUE(panel->offerPanel()->isHidden());
    EXPECT_FALSE(panel->offerButton()->isChecked());
    EXPECT_EQ(slide->ticksToOpen(), 17);
    EXPECT_EQ(slide->ticksToClose(), 17);
}

TEST_F(InputsTest, SlidesTheContactPanelAndLabelsItByTheKindOfContact)
{
    panel->titleList()->setCurrentIndex(2);
    const struct
    {
        int contact;
        const char *caption;
    } kinds[] = {{3, "Nom du forum:"}, {4, "Nom du salon:"}, {7, "Prénom / Nom:"}};
    for (const auto &kind : kinds) {
        panel->contactList()->setCurrentIndex(kind.contact);
        EXPECT_FALSE(panel->contactButton()->isHidden());
        EXPECT_EQ(panel->contactNameLabel()->text(), QString::fromUtf8(kind.caption));
        // The 28 pixels between 174 here and 146 at the end of this test are the room taken by the
        // contact button.
        EXPECT_EQ(panel->contactList()->width(), panel->width() - 174);
    }

    SlidingPanel *slide = panel->contactSlide();
    panel->contactButton()->click();
    // The contact panel is shorter: five steps of 8 and then one of 4 reach its full height of 44.
    EXPECT_EQ(heightsWhileTicking(slide->openTimer(), panel->contactPanel()),
              (QList<int>{8, 16, 24, 32, 40, 44}));
    panel->contactValidateButton()->click();
    EXPECT_EQ(heightsWhileTicking(slide->closeTimer(), panel->contactPanel()),
              (QList<int>{36, 28, 20, 12, 4, 0}));
    EXPECT_FALSE(panel->contactButton()->isChecked());

    // "Echange de mails" takes the button and an open panel away at once.
    panel->contactButton()->click();
    // One tick leaves the panel 8 pixels open, so the switch below must close a panel that is
    // still opening.
    tick(slide->openTimer());
    panel->contactList()->setCurrentIndex(2);
    EXPECT_TRUE(panel->contactButton()->isHidden());
    EXPECT_TRUE(panel->contactPanel()->isHidden());
    EXPECT_EQ(panel->contactPanel()->height(), 0);
    EXPECT_EQ(panel->contactList()->width(), panel->width() - 146);
}

TEST_F(InputsTest, TurnsBackFromTheHeightReachedWhenToggledWhileMoving)
{
    SlidingPanel *slide = panel->offerSlide();
    panel->typeList()->setCurrentIndex(3);
    panel->offerButton()->click();
    // Three ticks bring the panel to 24 pixels before the button is clicked again.
    tick(slide->openTimer());
    tick(slide->openTimer());
    tick(slide->openTimer());
    // A click while the panel is opening stops the open timer and starts closing from the height
    // already reached. From 24, closing takes three ticks, not 17.
    panel->offerButton()->click();
    EXPECT_FALSE(slide->openTimer()->isActive());
    EXPECT_EQ(heightsWhileTicking(slide->closeTimer(), panel->offerPanel()), (QList<int>{16, 8, 0}));
    EXPECT_TRUE(panel->offerPanel()->isHidden());
    EXPECT_FALSE(panel->offerButton()->isChecked());
}

TEST_F(InputsTest, ClosesTheOfferPanelAtOnceForASpontaneousApplication)
{
    panel->typeList()->setCurrentIndex(1);
    panel->offerButton()->click();
    // 17 ticks open the panel fully, to 132.
    for (int i = 0; i < 17; ++i)
        tick(panel->offerSlide()->openTimer());
    // A reference is typed so the test can show that hiding the panel keeps the field's text.
    panel->offerReferenceEdit()->setText(QStringLiteral("AB12"));

    // Index 0 is the spontaneous application. The panel shuts with no animation, at height 0 at
    // once.
    panel->typeList()->setCurrentIndex(0);
    EXPECT_TRUE(panel->offerButton()->isHidden());
    EXPECT_TRUE(panel->offerPanel()->isHidden());
    EXPECT_EQ(panel->offerPanel()->height(), 0);
    // The list ends 80 pixels short of the panel here but 108 short when the offer button shows.
    // The 28-pixel gap is the button's room.
    EXPECT_EQ(panel->typeList()->width(), panel->width() - 80);

    panel->typeList()->setCurrentIndex(3);
    EXPECT_FALSE(panel->offerButton()->isHidden());
    // Showing the button again leaves it unchecked and the panel closed; it is not reopened.
    EXPECT_FALSE(panel->offerButton()->isChecked());
    EXPECT_TRUE(panel->offerPanel()->isHidden());
    EXPECT_EQ(panel->typeList()->width(), panel->width() - 108);
    EXPECT_EQ(panel->offerReferenceEdit()->text(), QStringLiteral("AB12"));
}

TEST_F(InputsTest, EnablesTheRecipientOnlyWithATitle)
{
    EXPECT_FALSE(panel->recipientEdit()->isEnabled());
    EXPECT_FALSE(panel->contactList()->isEnabled());
    panel->titleList()->setCurrentIndex(2);
    EXPECT_TRUE(panel->recipientEdit()->isEnabled());
    EXPECT_TRUE(panel->contactList()->isEnabled());
    panel->recipientEdit()->setText(QStringLiteral("Dupont"));
    panel->contactList()->setCurrentIndex(3);

    // Clearing the title disables both inputs and resets the contact list to "Aucun". The
    // recipient's text stays, and both inputs remain visible.
    panel->titleList()->setCurrentIndex(0);
    EXPECT_FALSE(panel->recipientEdit()->isEnabled());
    EXPECT_FALSE(panel->contactList()->isEnabled());
    EXPECT_EQ(panel->contactList()->currentText(), QStringLiteral("Aucun"));
    EXPECT_EQ(panel->recipientEdit()->text(), QStringLiteral("Dupont"));
    EXPECT_TRUE(panel->contactButton()->isHidden());
    EXPECT_FALSE(panel->recipientEdit()->isHidden());
    EXPECT_FALSE(panel->contactList()->isHidden());
}

TEST_F(InputsTest, PutsTheStepThreePromptBackWhenTheRequestChanges)
{
    // The label is set to the regenerate prompt before each change, so each change must be the one
    // that puts the generate prompt back.
    const auto regenerated = [this] {
        window->stepThreeLabel()->setText(MainWindow::kRegeneratePrompt);
    };
    const std::function<void()> changes[] = {
        [this] { panel->typeList()->setCurrentIndex(2); },
        [this] { panel->titleList()->setCurrentIndex(1); },
        [this] { panel->sectorList()->setCurrentIndex(4); },
        [this] { panel->sizeList()->setCurrentIndex(1); },
        [this] { panel->companyEdit()->setText(QStringLiteral("A")); },
        [this] { panel->serviceEdit()->setText(QStringLiteral("B")); },
    };
    for (const auto &change : changes) {
        regenerated();
        change();
        EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kGeneratePrompt);
    }
    // The recipient's name and the previous contact leave it as it is.
    regenerated();
    panel->recipientEdit()->setText(QStringLiteral("Rudido"));
    panel->contactList()->setCurrentIndex(5);
    EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kRegeneratePrompt);
}

TEST_F(InputsTest, FlashesALabelTickByTickAndKeepsTheStepThreePromptBold)
{
    LabelFlasher &flasher = window->flasher();
    // The stop timer ends the flashing after 12000 ms, which is 15 blink periods of 800 ms.
    EXPECT_EQ(flasher.blinkTimer()->interval(), 800);
    EXPECT_EQ(flasher.stopTimer()->interval(), 12000);

    QLabel *label = panel->companyLabel();
    window->flash(label);
    // Flashing does not turn the label red at once. The first blink tick makes it red and bold,
    // and the second turns it back.
    EXPECT_FALSE(LabelFlasher::isRed(label));
    tick(flasher.blinkTimer());
    EXPECT_TRUE(LabelFlasher::isRed(label));
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(flasher.stopTimer()->isActive());
    tick(flasher.blinkTimer());
    EXPECT_FALSE(LabelFlasher::isRed(label));

    // A second label takes over: the first goes back to black, regular.
    QLabel *second = panel->sectorLabel();
    window->flash(second);
    EXPECT_FALSE(LabelFlasher::isRed(label));
    EXPECT_FALSE(label->font().bold());

    // The step-3 label is set back to a plain font first. Its bold font after the stop tick
    // therefore comes from the flasher.
    window->stepThreeLabel()->setFont(QFont());
    // Firing the stop timer ends the blinking and returns the flashed label to black, regular
    // text.
    tick(flasher.stopTimer());
    EXPECT_FALSE(flasher.blinkTimer()->isActive());
    EXPECT_FALSE(LabelFlasher::isRed(second));
    EXPECT_FALSE(second->font().bold());
    EXPECT_TRUE(window->stepThreeLabel()->font().bold());
}

} // namespace
