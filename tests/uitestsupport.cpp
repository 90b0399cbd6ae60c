#include "uitestsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include <gtest/gtest.h>

namespace uitestsupport {

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void tick(QTimer *timer)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

bool RecordingMessages::showsDialog(const QString &line1, const QString &line2,
                                    const QString &line3, bool question)
{
    const Message message{{line1, line2, line3}, question};
    messages.append(message);
    if (onMessage)
        onMessage(message);
    return true;
}

void whenModal(std::function<void(QWidget *modal)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

} // namespace uitestsupport
