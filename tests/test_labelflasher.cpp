/*
 * Tests of LabelFlasher, which draws attention to one QLabel at a time. flash starts an 800 ms
 * blink timer without changing the label's look; the first blink starts a 12 s stop timer. Each
 * blink switches the label between bold red and bold black, and the stop makes it black regular
 * and halts both timers. The tests call tick on a timer instead of waiting for it. They also cover
 * moving to a second label, flashing again, and a label destroyed mid-flash.
 */
#include "app/widgets/labelflasher.h"

#include "uitestsupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using uitestsupport::tick;

bool isBlackRegular(const QLabel &label)
{
    // The colour is compared to pure black and pure red so that a near colour such as navy fails
    // the check.
    return label.palette().color(QPalette::WindowText) == QColor(Qt::black) && !label.font().bold();
}

bool isBoldRed(const QLabel &label)
{
    return label.palette().color(QPalette::WindowText) == QColor(255, 0, 0) && label.font().bold();
}

bool isBoldBlack(const QLabel &label)
{
    return label.palette().color(QPalette::WindowText) == QColor(Qt::black) && label.font().bold();
}

class LabelFlasherTest : public ::testing::Test
{
protected:
    LabelFlasherTest()
    {
        // Every test starts with both labels black and regular, the look a stop restores.
        for (QLabel *label : {&first, &second})
            LabelFlasher::setLook(label, Qt::black, false);
    }

    LabelFlasher flasher;
    QLabel first{QStringLiteral("Prénom:")};
    QLabel second{QStringLiteral("Nom:")};
};

TEST_F(LabelFlasherTest, TimersHaveTheirIntervals)
{
    EXPECT_EQ(flasher.blinkTimer()->interval(), 800);
    EXPECT_EQ(flasher.stopTimer()->interval(), 12000);
    EXPECT_FALSE(flasher.blinkTimer()->isActive());
    EXPECT_FALSE(flasher.stopTimer()->isActive());
    EXPECT_EQ(flasher.label(), nullptr);
}

TEST_F(LabelFlasherTest, LabelKeepsItsLookUntilTheFirstBlink)
{
    flasher.flash(&first);
    EXPECT_EQ(flasher.label(), &first);
    EXPECT_TRUE(flasher.blinkTimer()->isActive());
    EXPECT_FALSE(flasher.stopTimer()->isActive());
    EXPECT_FALSE(flasher.isFlashing());
    EXPECT_TRUE(isBlackRegular(first));
}

TEST_F(LabelFlasherTest, BlinksRedAndBlackThenStopsBlackRegular)
{
    QSignalSpy blinks(&flasher, &LabelFlasher::blinked);
    QSignalSpy stops(&flasher, &LabelFlasher::stopped);
    flasher.flash(&first);

    // Traced: the first blink goes red because the label starts black, the second goes back to
    // black, and the third goes red, with one blinked signal each.
    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldRed(first));
    EXPECT_TRUE(flasher.stopTimer()->isActive()) << "the stop is due 12 s after the first blink";
    EXPECT_TRUE(flasher.isFlashing());
    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldBlack(first));
    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldRed(first));
    EXPECT_EQ(blinks.count(), 3);

    tick(flasher.stopTimer());
    EXPECT_TRUE(isBlackRegular(first));
    EXPECT_FALSE(flasher.blinkTimer()->isActive());
    EXPECT_FALSE(flasher.stopTimer()->isActive());
    EXPECT_FALSE(flasher.isFlashing());
    // After the stop the label is still reported, though nothing is flashing.
    EXPECT_EQ(flasher.label(), &first) << "the flasher keeps the last label after the stop";
    EXPECT_EQ(stops.count(), 1);
}

TEST_F(LabelFlasherTest, ABoldLabelEndsRegular)
{
    // Bold before the flash does not survive the stop: the end look is always regular.
    LabelFlasher::setLook(&first, Qt::black, true);
    flasher.flash(&first);
    tick(flasher.blinkTimer());
    tick(flasher.stopTimer());
    EXPECT_TRUE(isBlackRegular(first));
}

TEST_F(LabelFlasherTest, SecondFlashMovesTheFlashAndKeepsTheFirstStop)
{
    flasher.flash(&first);
    tick(flasher.blinkTimer());
    ASSERT_TRUE(isBoldRed(first));
    const int stopDueBefore = flasher.stopTimer()->remainingTime();
    // The 30 ms wait makes a restarted stop timer show a larger remaining time than the one
    // measured before.
    QTest::qWait(30);

    flasher.flash(&second);
    // Moving the flash restores the old label at once, and the new one changes only on the next
    // blink.
    EXPECT_TRUE(isBlackRegular(first)) << "the previous label goes back at once";
    EXPECT_TRUE(isBlackRegular(second)) << "the new label waits for the next blink";
    EXPECT_EQ(flasher.label(), &second);
    EXPECT_TRUE(flasher.stopTimer()->isActive());
    EXPECT_LT(flasher.stopTimer()->remainingTime(), stopDueBefore)
        << "a running stop timer is not restarted";

    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldRed(second));
    EXPECT_TRUE(isBlackRegular(first));
    tick(flasher.stopTimer());
    EXPECT_TRUE(isBlackRegular(second));
}

TEST_F(LabelFlasherTest, FlashingAgainDoesNotDelayTheBlink)
{
    flasher.flash(&first);
    const int blinkDueBefore = flasher.blinkTimer()->remainingTime();
    QTest::qWait(30);
    flasher.flash(&first);
    // A second flash of the same label does not restart the blink timer, so repeated calls cannot
    // hold off the first blink.
    EXPECT_LT(flasher.blinkTimer()->remainingTime(), blinkDueBefore);
}

TEST_F(LabelFlasherTest, ALabelThatIsNotBlackTurnsBlackFirst)
{
    // Navy is neither black nor red, so the first blink makes it black rather than red.
    LabelFlasher::setLook(&first, QColor(0, 0, 128), false);
    flasher.flash(&first);
    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldBlack(first));
    tick(flasher.blinkTimer());
    EXPECT_TRUE(isBoldRed(first));
}

TEST_F(LabelFlasherTest, ADestroyedLabelIsForgotten)
{
    auto label = std::make_unique<QLabel>(QStringLiteral("Ville:"));
    flasher.flash(label.get());
    tick(flasher.blinkTimer());
    label.reset();
    // The flasher must not keep pointing at a deleted label, and the later ticks must end the
    // flash without touching it.
    EXPECT_EQ(flasher.label(), nullptr);
    tick(flasher.blinkTimer());
    tick(flasher.stopTimer());
    EXPECT_FALSE(flasher.isFlashing());
}

} // namespace
