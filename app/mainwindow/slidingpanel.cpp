/*
 * Animates a panel's height with two precise timers of the same interval: one grows the panel, the
 * other shrinks it. startOpening and startClosing each stop the other timer before starting their
 * own. toggle reads the button's pressed state to choose the direction, and the tick handlers
 * press or release the button when a movement ends. setHeight fixes the height of a panel held in
 * its parent's layout and resizes a free-floating one.
 */
#include "app/mainwindow/slidingpanel.h"

#include <QLayout>
#include <QTimer>
#include <QWidget>

HeldButton::HeldButton(QWidget *parent)
    : QPushButton(parent)
{
    // Checkable so that isChecked can carry the panel's open state, which toggle reads to choose
    // the direction.
    setCheckable(true);
}

SlidingPanel::SlidingPanel(QWidget *panel, QAbstractButton *toggleButton, Constants constants,
                           bool hideWhenClosed, QObject *parent)
    : QObject(parent),
      m_panel(panel),
      m_button(toggleButton),
      m_constants(constants),
      m_hideWhenClosed(hideWhenClosed),
      m_openTimer(new QTimer(this)),
      m_closeTimer(new QTimer(this))
{
    for (QTimer *timer : {m_openTimer, m_closeTimer}) {
        timer->setInterval(kTickInterval);
        // A precise timer asks the toolkit to keep each 16 ms tick as close to its interval as it
        // can.
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(m_openTimer, &QTimer::timeout, this, &SlidingPanel::openTick);
    connect(m_closeTimer, &QTimer::timeout, this, &SlidingPanel::closeTick);
}

void SlidingPanel::toggle()
{
    // A pressed button means open or opening, so a second press turns the movement back from the
    // height already reached.
    if (m_button && m_button->isChecked()) {
        startClosing();
        return;
    }
    m_panel->setVisible(true);
    m_panel->raise();
    if (m_button)
        m_button->setChecked(true);
    startOpening();
}

void SlidingPanel::startOpening()
{
    m_closeTimer->stop();
    m_openTimer->start();
}

void SlidingPanel::startClosing()
{
    m_openTimer->stop();
    m_closeTimer->start();
}

void SlidingPanel::closeAtOnce()
{
    if (m_button)
        m_button->setChecked(false);
    if (m_hideWhenClosed)
        m_panel->setVisible(false);
    setHeight(0);
}

int SlidingPanel::ticksToOpen() const
{
    int ticks = 1;
    // With step 8 and growLimit 40 the loop counts heights 0, 8, 16, 24 and 32, giving 6 ticks:
    // five that grow the panel and a last one that sets openHeight.
    for (int height = 0; height < m_constants.growLimit; height += m_constants.step)
        ++ticks;
    return ticks;
}

int SlidingPanel::ticksToClose() const
{
    int ticks = 1;
    // With openHeight 40, closeLimit 9 and step 8 the loop counts heights 40, 32, 24 and 16,
    // giving 5 ticks: four that shrink the panel to 8 and a last one that sets 0.
    for (int height = m_constants.openHeight; height > m_constants.closeLimit;
         height -= m_constants.step)
        ++ticks;
    return ticks;
}

void SlidingPanel::openTick()
{
    const int height = m_panel->height();
    if (height < m_constants.growLimit) {
        setHeight(height + m_constants.step);
        return;
    }
    setHeight(m_constants.openHeight);
    m_openTimer->stop();
    if (m_button && m_hideWhenClosed)
        m_button->setChecked(true);
    // A step to the side and back makes the toolkit repaint what the panel
    // now covers.
    m_panel->move(m_panel->x() - 1, m_panel->y());
    m_panel->move(m_panel->x() + 1, m_panel->y());
}

void SlidingPanel::closeTick()
{
    // An opening left running is cut off as soon as closing ticks run.
    m_openTimer->stop();
    const int height = m_panel->height();
    if (height > m_constants.closeLimit) {
        setHeight(height - m_constants.step);
        return;
    }
    // The last step jumps to 0 from any height at or below closeLimit, so a step that does not
    // divide the height evenly leaves no sliver.
    setHeight(0);
    if (m_hideWhenClosed)
        m_panel->setVisible(false);
    m_closeTimer->stop();
    if (m_button)
        m_button->setChecked(false);
}

void SlidingPanel::setHeight(int height)
{
    // A panel docked in a layout keeps the height it is given as a fixed one.
    const QWidget *parent = m_panel->parentWidget();
    // indexOf returns -1 when the panel is not an item of its parent's layout.
    if (parent && parent->layout() && parent->layout()->indexOf(m_panel) >= 0)
        m_panel->setFixedHeight(height);
    else
        m_panel->resize(m_panel->width(), height);
}
