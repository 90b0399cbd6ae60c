/*
 * Drives LinkLabel with synthetic enter, leave and mouse events plus real cursor moves, and checks
 * its text colour, its clicked signal and the timer shared by every label. The fixture puts two
 * labels in a Window that counts the presses and releases passed on to it, and activates that
 * window, because the label reacts differently when no window of the program is active. The shared
 * state (linkTimer, watchedLabel, linkPressed) outlives any one label, so the fixture's destructor
 * stops the timer after each test. The helpers move the real pointer as well as sending events,
 * because timer ticks go by where the pointer actually is, not by the events received.
 */
#include "app/widgets/linklabel.h"

#include "uitestsupport.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using uitestsupport::tick;

// Expected defaults, checked in StartsWithItsLook and reused as the hover, pressed and rest
// colours of later tests.
const QColor kHover(0x00, 0x00, 0xff);
const QColor kPressed(0x00, 0xff, 0xff);
const QColor kRest(0x00, 0x00, 0x80);

// A window that counts the presses and releases its labels pass on.
class Window : public QWidget
{
public:
    // These counters rise only when a label leaves a mouse event unaccepted, so Qt passes it on to
    // the parent; a left press reaches them, while a right or middle press must not.
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

class LinkLabelTest : public ::testing::Test
{
protected:
    LinkLabelTest()
    {
        // Labels sit at y 10 to 40 and 60 to 90 in a 300 by 120 window, which leaves room for a
        // point that is over neither.
        window.resize(300, 120);
        first = new LinkLabel(QStringLiteral("Premier lien"), &window);
        first->setGeometry(10, 10, 200, 30);
        second = new LinkLabel(QStringLiteral("Second lien"), &window);
        second->setGeometry(10, 60, 200, 30);
        window.show();
        // Without an active window the labels do not take the hover or pressed colour, so every
        // test starts active.
        activate();
    }

    ~LinkLabelTest() override
    {
        // Nothing of one test leaks into the next through the shared state.
        LinkLabel::linkTimer()->stop();
    }

    static void activate(QWidget *window)
    {
        window->activateWindow();
        // setActiveWindow makes QApplication::activeWindow report the window at once, which the
        // labels consult.
        QApplication::setActiveWindow(window);
    }
    void activate() { activate(&window); }

    // Another program in front: no window of this one is active.
    static void deactivate() { QApplication::setActiveWindow(nullptr); }

    // Local coordinates: for a 200 by 30 label, rect() is (0,0) to (199,29), so the centre is
    // (99,14).
    static QPoint centre(QWidget *widget) { return widget->rect().center(); }

    // Puts the pointer over widget at local position at.
    static void pointAt(QWidget *widget, QPoint at)
    {
        // QCursor::setPos moves the real pointer, so the position is mapped to global coordinates
        // first.
        QCursor::setPos(widget->mapToGlobal(at));
    }
    // (250,100) in the window lies right of and below both labels, so the pointer is over no link.
    void pointAway() { pointAt(&window, QPoint(250, 100)); }

    static void enter(LinkLabel *label)
    {
        pointAt(label, centre(label));
        // QEnterEvent takes local, scene and global positions; the label's centre serves as both
        // local and scene position.
        QEnterEvent event(QPointF(centre(label)), QPointF(centre(label)),
                          QPointF(label->mapToGlobal(centre(label))));
        QApplication::sendEvent(label, &event);
    }
    static void leave(LinkLabel *label)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(label, &event);
    }
    static void mouse(LinkLabel *label, QEvent::Type type, Qt::MouseButton button,
                      QPoint at = QPoint(-1, -1))
    {
        // (-1,-1) marks "no position given" and means the label's centre.
        if (at == QPoint(-1, -1))
            at = centre(label);
        // A press reports its own button as held; a release reports none, since the button has
        // just come up.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                                       : Qt::MouseButtons();
        QMouseEvent event(type, QPointF(at), QPointF(label->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }
    static void moveOver(LinkLabel *label)
    {
        pointAt(label, centre(label));
        // A move carries no button, as when the pointer glides over the label with nothing held.
        mouse(label, QEvent::MouseMove, Qt::NoButton);
    }

    Window window;
    LinkLabel *first;
    LinkLabel *second;
};

TEST_F(LinkLabelTest, StartsWithItsLook)
{
    EXPECT_EQ(first->hoverColor(), kHover);
    EXPECT_EQ(first->pressedColor(), kPressed);
    EXPECT_EQ(first->restColor(), kRest);
    EXPECT_EQ(first->textColor(), kRest);
    EXPECT_EQ(first->timerInterval(), 100);
    EXPECT_EQ(first->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(first->font().pointSize(), 12);
    EXPECT_EQ(first->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(first->url().isEmpty());
    EXPECT_FALSE(LinkLabel::linkPressed());

    // A negative interval is stored as 0.
    first->setTimerInterval(-5);
    EXPECT_EQ(first->timerInterval(), 0);
    // A new rest colour shows at once; a new hover colour waits for the pointer.
    first->setRestColor(Qt::darkGreen);
    EXPECT_EQ(first->textColor(), QColor(Qt::darkGreen));
    first->setHoverColor(Qt::red);
    EXPECT_EQ(first->textColor(), QColor(Qt::darkGreen));
}

TEST_F(LinkLabelTest, HoverPressAndReleaseColourTheLink)
{
    QSignalSpy clicks(first, &LinkLabel::clicked);
    enter(first);
    EXPECT_EQ(first->textColor(), kHover);
    moveOver(first);
    EXPECT_EQ(first->textColor(), kHover);
    // A move over the label makes it the label the shared timer watches and starts that timer.
    EXPECT_EQ(LinkLabel::watchedLabel(), first);
    EXPECT_TRUE(LinkLabel::linkTimer()->isActive());

    mouse(first, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(first->textColor(), kPressed);
    EXPECT_TRUE(LinkLabel::linkPressed());
    // A press alone does not emit clicked; the click comes on the release over the same label.
    EXPECT_EQ(clicks.count(), 0);

    mouse(first, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(first->textColor(), kRest);
    EXPECT_FALSE(LinkLabel::linkPressed());
    // Press and release went on to the window as a label's do.
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(window.releases, 1);

    // While the pointer stays, ticks keep the hover colour; once it has
    // gone, the next tick gives the rest colour back.
    moveOver(first);
    EXPECT_EQ(first->textColor(), kHover);
    tick(LinkLabel::linkTimer());
    EXPECT_EQ(first->textColor(), kHover);
    pointAway();
    tick(LinkLabel::linkTimer());
    EXPECT_EQ(first->textColor(), kRest);
    // The timer keeps running after restoring the rest colour, so it can pick up the label again.
    EXPECT_TRUE(LinkLabel::linkTimer()->isActive());
}

TEST_F(LinkLabelTest, PressedLinkReleasedElsewhereLeavesThePressedState)
{
    QSignalSpy clicks(first, &LinkLabel::clicked);
    moveOver(first);
    mouse(first, QEvent::MouseButtonPress, Qt::LeftButton);
    ASSERT_TRUE(LinkLabel::linkPressed());

    // Dragged off and released over the window: no click, still pressed.
    leave(first);
    EXPECT_EQ(first->textColor(), kRest);
    pointAway();
    // (240,90) is outside the label's 200 by 30 rectangle, so this release is not over it and
    // emits no click.
    mouse(first, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(240, 90));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(LinkLabel::linkPressed());

    // Moves now recolour no link; entering and leaving still do.
    moveOver(second);
    EXPECT_EQ(second->textColor(), kRest);
    // While a press is pending, moves do not change which label the timer watches.
    EXPECT_EQ(LinkLabel::watchedLabel(), first);
    enter(second);
    EXPECT_EQ(second->textColor(), kHover);
    leave(second);
    EXPECT_EQ(second->textColor(), kRest);

    // The next left release over a link ends the pressed state.
    moveOver(second);
    mouse(second, QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(second, QEvent::MouseButtonRelease, Qt::LeftButton);
    // The press and release go through the second label, which shows that the pending state is
    // shared and not tied to the label that was pressed.
    EXPECT_FALSE(LinkLabel::linkPressed());
    moveOver(second);
    EXPECT_EQ(second->textColor(), kHover);
}

TEST_F(LinkLabelTest, PressedLinkTakesItsRestColourAtTheNextTickOnceThePointerLeft)
{
    moveOver(first);
    mouse(first, QEvent::MouseButtonPress, Qt::LeftButton);
    ASSERT_EQ(first->textColor(), kPressed);
    pointAway(); // no leave event came
    tick(LinkLabel::linkTimer());
    EXPECT_EQ(first->textColor(), kRest);
}

TEST_F(LinkLabelTest, AnotherProgramInFrontOnlyLeavingRecolours)
{
    // With no active window, enter, move and press all leave the rest colour, and a press does not
    // set the shared pressed state.
    deactivate();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    enter(first);
    EXPECT_EQ(first->textColor(), kRest);
    moveOver(first);
    EXPECT_EQ(first->textColor(), kRest);
    mouse(first, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(first->textColor(), kRest);
    EXPECT_FALSE(LinkLabel::linkPressed());
    mouse(first, QEvent::MouseButtonRelease, Qt::LeftButton);

    // Leaving recolours even then.
    activate();
    enter(first);
    ASSERT_EQ(first->textColor(), kHover);
    deactivate();
    leave(first);
    EXPECT_EQ(first->textColor(), kRest);
}

TEST_F(LinkLabelTest, RightClickIsSwallowed)
{
    QSignalSpy clicks(first, &LinkLabel::clicked);
    enter(first);
    const QColor before = first->textColor();
    // Right and middle buttons get the same treatment: no colour change, no pressed state.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        mouse(first, QEvent::MouseButtonPress, button);
        EXPECT_EQ(first->textColor(), before);
        EXPECT_FALSE(LinkLabel::linkPressed());
        mouse(first, QEvent::MouseButtonRelease, button);
        EXPECT_EQ(first->textColor(), before);
    }
    EXPECT_EQ(clicks.count(), 0);
    // Unlike a left click, these events are accepted by the label and never reach the window's
    // counters.
    EXPECT_EQ(window.presses, 0);
    EXPECT_EQ(window.releases, 0);
}

TEST_F(LinkLabelTest, BlackLinkShowsOnlyItsPressedColour)
{
    // The About window's links: black at rest and under the pointer.
    first->setRestColor(Qt::black);
    first->setHoverColor(Qt::black);
    enter(first);
    moveOver(first);
    // With rest and hover both black, only the press gives a visible change.
    EXPECT_EQ(first->textColor(), QColor(Qt::black));
    mouse(first, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(first->textColor(), kPressed);
    mouse(first, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(first->textColor(), QColor(Qt::black));
}

TEST_F(LinkLabelTest, TimerStopsWhenItsLabelIsGone)
{
    // The label sits at x 220 to 290, inside the 300-pixel window and clear of the other two.
    auto *label = new LinkLabel(QStringLiteral("Lien passager"), &window);
    label->setGeometry(220, 10, 70, 30);
    label->show();
    moveOver(label);
    ASSERT_EQ(LinkLabel::watchedLabel(), label);
    delete label;
    // Deleting the watched label clears watchedLabel, so no later tick touches a destroyed widget.
    EXPECT_EQ(LinkLabel::watchedLabel(), nullptr);
    tick(LinkLabel::linkTimer());
    // A tick with no watched label stops the timer.
    EXPECT_FALSE(LinkLabel::linkTimer()->isActive());
}

TEST_F(LinkLabelTest, TimerTakesTheIntervalOfTheLabelItWatches)
{
    second->setTimerInterval(250);
    moveOver(second);
    // Each move onto a label gives the shared timer that label's own interval; the first label
    // still has the default of 100.
    EXPECT_EQ(LinkLabel::linkTimer()->interval(), 250);
    moveOver(first);
    EXPECT_EQ(LinkLabel::linkTimer()->interval(), 100);
}

} // namespace
