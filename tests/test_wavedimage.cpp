/*
 * Tests WavedImage, a widget that ripples a picture in response to the mouse. The integer
 * displacement function is checked both against fixed values and against an exact whole-number
 * bound for every d up to 5041. A fixture shows a 96×96 patterned picture and drives the ripple
 * timer by hand with tick. Mouse events are sent directly, so each test can read the wave heights,
 * the prepared state and the tick count after each step. The tests also check that the picture
 * comes back byte for byte once kTicksAfterLastDisturbance + 1 ticks pass without a disturbance.
 */
#include "app/widgets/wavedimage.h"

#include "uitestsupport.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using uitestsupport::tick;

// A picture whose every pixel differs from its neighbours, with some
// translucent pixels, so that any pixel moved or any colour rounded shows.
QImage patternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The pixels on every seventh diagonal are translucent, and each colour channel is a
            // different combination of x and y kept to 8 bits. A pixel moved to the wrong place,
            // or a rounded colour, therefore changes the bytes.
            const int alpha = (x + y) % 7 == 0 ? 90 : 255;
            picture.setPixel(x, y, qRgba((x * 37 + y * 11) & 0xff, (x * 5 + y * 53) & 0xff,
                                         (x ^ y) & 0xff, alpha));
        }
    }
    return picture;
}

QByteArray bytesOf(const QImage &image)
{
    // Compares the raw storage, row padding included. Two images count as equal only if they have
    // the same layout as well as the same pixels.
    return QByteArray(reinterpret_cast<const char *>(image.constBits()),
                      static_cast<qsizetype>(image.sizeInBytes()));
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers the event synchronously, so the widget's state can be checked on the next
    // line without running an event loop.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons,
                      modifiers);
    QApplication::sendEvent(widget, &event);
}

void press(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // A press names its button both as the one that changed and as the one held.
    sendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

void move(QWidget *widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move changes no button, and `buttons` gives what is held during the move.
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, buttons, modifiers);
}

// Every height of the current buffer is 0.
bool stillWater(const WavedImage &image, int width, int height)
{
    // The bounds are inclusive, so the cells at index width and height are checked as well as
    // those over the picture.
    for (int u = 0; u <= width; ++u) {
        for (int v = 0; v <= height; ++v) {
            if (image.waveHeight(u, v) != 0)
                return false;
        }
    }
    return true;
}

// The result is the same for d and -d. For example, D(2) = 4 / sqrt(16) = 1, and D(100) = 10000 /
// sqrt(30004) ≈ 57.7, which rounds down to 57.
TEST(WavedImageDisplacement, KnownValues)
{
    const struct
    {
        int d;
        int expected;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3},
                 {8, 4}, {10, 5}, {20, 11}, {100, 57}, {1000, 577}};
    for (const auto &c : cases) {
        EXPECT_EQ(WavedImage::displacement(c.d), c.expected) << "D(" << c.d << ")";
        EXPECT_EQ(WavedImage::displacement(-c.d), c.expected) << "D(-" << c.d << ")";
    }
}

TEST(WavedImageDisplacement, MatchesTheExactValueUpTo5041)
{
    int d = 0;
    // n carries over from one d to the next because the exact value never decreases, so the inner
    // loop only steps forward. 64-bit arithmetic is needed because d^4 passes the 32-bit range
    // when d is only a few hundred.
    for (std::int64_t n = 0; d <= 5041; ++d) {
        // The exact value d^2 / sqrt(4 + 3 d^2), rounded down, in whole
        // numbers: the largest n with n^2 (4 + 3 d^2) <= d^4. It grows with
        // d, so each d costs a step or two.
        const std::int64_t d2 = std::int64_t{d} * d;
        while ((n + 1) * (n + 1) * (4 + 3 * d2) <= d2 * d2)
            ++n;
        ASSERT_EQ(WavedImage::displacement(d), n) << "D(" << d << ")";
    }
}

class WavedImageTest : public ::testing::Test
{
protected:
    static constexpr int kSize = 96;

    WavedImageTest()
    {
        // Runs after both members are built, since original is declared before image.
        image.setPicture(original);
    }

    void ticks(int count)
    {
        // Each tick fires the ripple timer once, so a test controls exactly how many frames run.
        for (int i = 0; i < count; ++i)
            tick(image.rippleTimer());
    }

    const QImage original = patternPicture(kSize, kSize);
    WavedImage image;
};

TEST_F(WavedImageTest, StartsIdleWithItsDefaults)
{
    EXPECT_EQ(image.size(), QSize(kSize, kSize));
    EXPECT_EQ(image.mouseClickIntensity(), 1000);
    EXPECT_EQ(image.mouseDownIntensity(), 1000);
    EXPECT_EQ(image.mouseMoveIntensity(), 0);
    EXPECT_EQ(image.rippleTimer()->interval(), 5);
    EXPECT_FALSE(image.rippleTimer()->isActive());
    EXPECT_FALSE(image.isPrepared());
    EXPECT_TRUE(image.hasMouseTracking());
}

TEST_F(WavedImageTest, ClickAtTheCentreRipplesAndThePictureComesBackWhole)
{
    press(&image, QPoint(48, 48));
    ASSERT_TRUE(image.isPrepared());
    EXPECT_TRUE(image.rippleTimer()->isActive());
    // The click's cell lies one column left of the pointer: u = W - x.
    EXPECT_EQ(image.waveHeight(48, 48), 1000);
    const QByteArray prepared = bytesOf(image.picture());
    // The prepared picture may be stored in another format, so it is converted before the pixel
    // comparison. Its bytes are kept to compare against later frames.
    EXPECT_EQ(image.picture().convertToFormat(QImage::Format_ARGB32), original);

    // Every displacement of the first frame (577 pixels) falls outside the
    // picture: no pixel changes.
    ticks(1);
    EXPECT_EQ(bytesOf(image.picture()), prepared);
    // After one tick the click's energy has left its cell and reached only the four direct
    // neighbours, not the diagonal one.
    EXPECT_EQ(image.waveHeight(48, 48), 0);
    for (const QPoint neighbour : {QPoint(47, 48), QPoint(49, 48), QPoint(48, 47), QPoint(48, 49)})
        EXPECT_EQ(image.waveHeight(neighbour.x(), neighbour.y()), 469) << neighbour.x() << "," << neighbour.y();
    EXPECT_EQ(image.waveHeight(47, 47), 0);

    // The waves then move pixels about...
    bool moved = false;
    // Counting the first tick above, this runs kTicksAfterLastDisturbance ticks in all, and the
    // picture must still be prepared afterwards.
    for (int i = 2; i <= WavedImage::kTicksAfterLastDisturbance; ++i) {
        ticks(1);
        moved = moved || bytesOf(image.picture()) != prepared;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(image.isPrepared());
    EXPECT_TRUE(image.rippleTimer()->isActive());

    // ... and the 53rd tick puts the picture back, byte for byte.
    ticks(1);
    EXPECT_FALSE(image.isPrepared());
    EXPECT_FALSE(image.rippleTimer()->isActive());
    EXPECT_EQ(image.picture().format(), original.format());
    EXPECT_EQ(image.picture().size(), original.size());
    EXPECT_EQ(bytesOf(image.picture()), bytesOf(original));
}

TEST_F(WavedImageTest, EventsOnTheOuterFrameRaiseNoRipple)
{
    // Pixels on the picture's edge must prepare the widget but set no height anywhere.
    for (const QPoint at : {QPoint(0, 48), QPoint(95, 48), QPoint(48, 0), QPoint(48, 95),
                            QPoint(0, 0), QPoint(95, 95)}) {
        press(&image, at);
        move(&image, at, Qt::LeftButton);
        EXPECT_TRUE(image.isPrepared());
        EXPECT_FALSE(image.rippleTimer()->isActive()) << at.x() << "," << at.y();
        EXPECT_TRUE(stillWater(image, kSize, kSize)) << at.x() << "," << at.y();
    }
    // The first pixels inside the frame do ripple.
    press(&image, QPoint(94, 94));
    EXPECT_TRUE(image.rippleTimer()->isActive());
    // A press at x = 94 lands in cell u = 96 - 94 = 2, and one at x = 1 lands in cell 95.
    EXPECT_EQ(image.waveHeight(2, 94), 1000);
    press(&image, QPoint(1, 1));
    EXPECT_EQ(image.waveHeight(95, 1), 1000);
}

// Mouse tracking delivers plain moves, but with a move intensity of 0 they only prepare the
// widget.
TEST_F(WavedImageTest, PlainMoveWithIntensityZeroPreparesOnly)
{
    move(&image, QPoint(40, 40));
    EXPECT_TRUE(image.isPrepared());
    EXPECT_FALSE(image.rippleTimer()->isActive());
    EXPECT_TRUE(stillWater(image, kSize, kSize));
}

// Only a move with the left button alone and no modifier uses the mouse-down intensity; every
// other row uses the move intensity. No tick runs between rows and each row expects its own value,
// so a move sets the cell's height rather than adding to it.
TEST_F(WavedImageTest, MovesDropTheIntensityOfTheirButtons)
{
    image.setMouseMoveIntensity(360);
    image.setMouseDownIntensity(700);
    const struct
    {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        int expected;
    } cases[] = {
        {Qt::NoButton, Qt::NoModifier, 360},
        {Qt::LeftButton, Qt::NoModifier, 700},
        {Qt::LeftButton, Qt::ShiftModifier, 360},
        {Qt::LeftButton | Qt::RightButton, Qt::NoModifier, 360},
        {Qt::RightButton, Qt::NoModifier, 360},
    };
    for (const auto &c : cases) {
        move(&image, QPoint(30, 20), c.buttons, c.modifiers);
        EXPECT_EQ(image.waveHeight(kSize - 30, 20), c.expected);
    }
}

TEST_F(WavedImageTest, ASecondDisturbanceRestartsTheCountAndKeepsTheWaves)
{
    press(&image, QPoint(30, 30));
    ticks(40);
    ASSERT_EQ(image.tickCount(), 40);
    // A new disturbance, even with the right button, sets the tick count back to 0 without
    // clearing the waves already running.
    press(&image, QPoint(60, 60), Qt::RightButton);
    EXPECT_EQ(image.tickCount(), 0);
    // The first click's waves are still there beside the new one.
    bool oldWaves = false;
    for (int u = 1; u < kSize && !oldWaves; ++u) {
        for (int v = 1; v < kSize - 1; ++v) {
            // The new click's own cell, at u = kSize - 60, is skipped so that only the first
            // click's waves are counted.
            if (image.waveHeight(u, v) != 0 && !(u == kSize - 60 && v == 60)) {
                oldWaves = true;
                break;
            }
        }
    }
    EXPECT_TRUE(oldWaves);
    // The count runs from the second press, so the picture stays prepared for
    // kTicksAfterLastDisturbance ticks and comes back on the next one.
    ticks(WavedImage::kTicksAfterLastDisturbance);
    EXPECT_TRUE(image.isPrepared());
    ticks(1);
    EXPECT_FALSE(image.isPrepared());
    EXPECT_EQ(bytesOf(image.picture()), bytesOf(original));
}

TEST(WavedImageSmall, PicturesUnderThreeByThreeNeverRipple)
{
    // Under three pixels in either direction no pixel lies inside the outer frame, so neither a
    // press nor a move at any point may start the timer.
    for (const QSize size : {QSize(2, 2), QSize(2, 10), QSize(10, 2), QSize(1, 1)}) {
        WavedImage image;
        image.setPicture(patternPicture(size.width(), size.height()));
        for (int x = 0; x < size.width(); ++x) {
            for (int y = 0; y < size.height(); ++y) {
                press(&image, QPoint(x, y));
                move(&image, QPoint(x, y), Qt::LeftButton);
            }
        }
        EXPECT_FALSE(image.rippleTimer()->isActive()) << size.width() << "x" << size.height();
    }
    // Three by three has one pixel inside its frame.
    WavedImage image;
    image.setPicture(patternPicture(3, 3));
    press(&image, QPoint(1, 1));
    EXPECT_TRUE(image.rippleTimer()->isActive());
}

TEST(WavedImageSmall, PictureSetWhileRipplingReplacesTheWaves)
{
    WavedImage image;
    image.setPicture(patternPicture(20, 20));
    press(&image, QPoint(10, 10));
    tick(image.rippleTimer());
    const QImage other = patternPicture(30, 10);
    // Setting a new picture mid-ripple stops the timer, drops the prepared state, and takes on the
    // new picture's size and exact bytes.
    image.setPicture(other);
    EXPECT_FALSE(image.rippleTimer()->isActive());
    EXPECT_FALSE(image.isPrepared());
    EXPECT_EQ(image.size(), QSize(30, 10));
    EXPECT_EQ(bytesOf(image.picture()), bytesOf(other));
}

} // namespace
