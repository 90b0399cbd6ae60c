/*
 * Colours link labels from mouse events and a watchdog they all share: hovering, pressing and
 * releasing call watch(), which points the one timer at this label and restarts it, and each
 * timeout runs checkWatchedLabel(), which sets the watched label back to its rest colour whenever
 * the pointer is not over it. The timer, the watched label and the press flag are all the labels
 * share.
 */
#include "app/widgets/linklabel.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// State shared by every link label of the program.
QTimer *sharedTimer = nullptr;
// A QPointer, so it reads null once the watched label is destroyed.
QPointer<LinkLabel> watched;
bool pressed = false;

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_hoverColor(0x00, 0x00, 0xff)
    , m_pressedColor(0x00, 0xff, 0xff)
    , m_restColor(0x00, 0x00, 0x80)
{
    linkTimer(); // made with the first label
    // Creating any label clears the shared press flag.
    pressed = false;
    QFont look(QStringLiteral("Comic Sans MS"));
    look.setPointSize(12);
    setFont(look);
    setTextColor(m_restColor);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

LinkLabel::~LinkLabel() = default;

QTimer *LinkLabel::linkTimer()
{
    if (!sharedTimer) {
        // Lives as long as the application; once started it ticks until then.
        sharedTimer = new QTimer(QCoreApplication::instance());
        sharedTimer->setInterval(100);
        QObject::connect(sharedTimer, &QTimer::timeout, &LinkLabel::checkWatchedLabel);
        // When the application deletes the timer, the pointer is cleared so that the next call
        // builds a new one.
        QObject::connect(sharedTimer, &QObject::destroyed, [] { sharedTimer = nullptr; });
    }
    return sharedTimer;
}

LinkLabel *LinkLabel::watchedLabel()
{
    return watched.data();
}

bool LinkLabel::linkPressed()
{
    return pressed;
}

void LinkLabel::setHoverColor(const QColor &color)
{
    if (color == m_hoverColor)
        return;
    m_hoverColor = color;
    update();
}

void LinkLabel::setPressedColor(const QColor &color)
{
    if (color == m_pressedColor)
        return;
    m_pressedColor = color;
    update();
}

void LinkLabel::setRestColor(const QColor &color)
{
    if (color == m_restColor)
        return;
    m_restColor = color;
    setTextColor(color);
}

void LinkLabel::setTimerInterval(int milliseconds)
{
    // Read only by watch(), so a new interval takes effect the next time this label is watched.
    m_timerInterval = qMax(0, milliseconds);
}

QColor LinkLabel::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setTextColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

bool LinkLabel::underPointerWhileActive() const
{
    return QApplication::activeWindow() != nullptr
           && QApplication::widgetAt(QCursor::pos()) == this;
}

void LinkLabel::watch()
{
    QTimer *timer = linkTimer();
    // The first check comes a full interval after the latest hover, press or release.
    timer->stop();
    watched = this;
    timer->setInterval(m_timerInterval);
    timer->start();
}

void LinkLabel::checkWatchedLabel()
{
    LinkLabel *label = watched.data();
    if (!label) {
        // The label watched is gone: nothing left to give its colour back.
        if (sharedTimer)
            sharedTimer->stop();
        return;
    }
    // The timer keeps running while the label lives, so the label is checked again on every tick.
    if (QApplication::widgetAt(QCursor::pos()) != label)
        label->setTextColor(label->m_restColor);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    if (QApplication::activeWindow())
        setTextColor(m_hoverColor);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setTextColor(m_restColor);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    // While any link holds a press, moves neither watch nor recolour this label.
    if (!pressed && underPointerWhileActive()) {
        watch();
        setTextColor(m_hoverColor);
    }
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are swallowed: no colour, no press for anyone else.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    m_leftPressedHere = true;
    if (underPointerWhileActive()) {
        watch();
        setTextColor(m_pressedColor);
        pressed = true;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The click comes first, as a label's click does.
    const bool click = m_leftPressedHere && rect().contains(event->position().toPoint());
    m_leftPressedHere = false;
    if (click)
        emit clicked();
    // A release away from this label leaves the shared press flag set.
    if (underPointerWhileActive()) {
        watch();
        pressed = false;
        setTextColor(m_restColor);
    }
    QLabel::mouseReleaseEvent(event);
}
