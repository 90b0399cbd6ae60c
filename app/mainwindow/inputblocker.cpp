/*
 * Drops user input aimed at one window for as long as the blocker lives. The constructor installs
 * it as an application-wide event filter and the destructor removes it, so every event in the
 * program passes through eventFilter. The filter lets through anything that isUserInput does not
 * list, then asks blocks whether the target lies inside the window but outside every let-through
 * widget.
 */
#include "app/mainwindow/inputblocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget *window, QList<QWidget *> letThrough)
    : m_window(window)
{
    for (QWidget *widget : letThrough)
        m_letThrough.append(widget);
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::blocks(const QWidget *widget) const
{
    // A window already destroyed (the QPointer reads null) blocks nothing, and neither does a
    // widget outside it, such as another top-level window.
    if (!m_window || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    // A let-through widget that has since been destroyed reads null and is skipped.
    for (const QPointer<QWidget> &open : m_letThrough) {
        if (open && (widget == open || open->isAncestorOf(widget)))
            return false;
    }
    return true;
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (!isUserInput(event->type()) || !watched->isWidgetType())
        return false;
    if (!blocks(static_cast<QWidget *>(watched)))
        return false;
    // Returning true from the filter stops delivery, so the target widget never sees the event.
    event->accept();
    return true;
}
