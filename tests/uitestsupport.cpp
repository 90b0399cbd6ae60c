/*
 * Test doubles for the GUI. typeText and tick drive widgets and timers synchronously. FakeDialogs
 * takes over the application's dialogs and some URL schemes while it lives; it records each
 * request and answers from scripted queues. whenModal polls the event loop until a modal window
 * appears. FakeDialogs installs itself when constructed and puts the previous dialogs back when
 * destroyed, so it must exist before the window under test asks for a dialog.
 */
#include "uitestsupport.h"

#include "app/application/plumoapplication.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QWidget>
#include <QMetaObject>

#include <gtest/gtest.h>

namespace uitestsupport {

namespace {

const char *const kCaughtSchemes[] = {"file", "mailto", "http", "https"};

PlumoApplication *plumoApplication()
{
    // Null when the running application is not a PlumoApplication; FakeDialogs then still catches
    // URLs but leaves the dialogs alone.
    return qobject_cast<PlumoApplication *>(QCoreApplication::instance());
}

} // namespace

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        // Key_unknown with the character as event text delivers accented and other non-ASCII
        // letters as typed input.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void tick(QTimer *timer)
{
    // Emits timeout directly, so connected slots run now without waiting for the interval; the
    // test fails if the call cannot be made.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

FakeDialogs::FakeDialogs()
{
    for (const char *scheme : kCaughtSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "catchUrl");
    if (PlumoApplication *app = plumoApplication()) {
        m_previousApplicationDialogs = app->dialogs();
        app->setDialogs(this);
    }
}

FakeDialogs::~FakeDialogs()
{
    for (const char *scheme : kCaughtSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (PlumoApplication *app = plumoApplication())
        app->setDialogs(m_previousApplicationDialogs);
}

bool FakeDialogs::nextAnswer()
{
    // Once the scripted answers run out, every question is answered yes.
    return answers.isEmpty() ? true : answers.takeFirst();
}

QString FakeDialogs::nextFileName(const QString &asked)
{
    fileDialogs.append(asked);
    // The asked path is always recorded; an empty name means the dialog was cancelled.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

bool FakeDialogs::showMessage(const QString &line1, const QString &line2, const QString &line3,
                              bool question)
{
    const Message message{{line1, line2, line3}, question};
    messages.append(message);
    if (onMessage)
        onMessage(message);
    // Only messages that are questions use up a scripted answer.
    return question ? nextAnswer() : true;
}

bool FakeDialogs::ask(QWidget *, const QString &title, const QString &text)
{
    questions.append(title + u'\n' + text);
    return nextAnswer();
}

void FakeDialogs::showError(QWidget *, const QString &text)
{
    errors.append(text);
}

QString FakeDialogs::openFileName(QWidget *, const QString &caption, const QString &folder,
                                  const QString &filter)
{
    fileCaptions.append(caption);
    fileFilters.append(filter);
    return nextFileName(folder);
}

QString FakeDialogs::saveFileName(QWidget *, const QString &caption, const QString &suggestedPath,
                                  const QString &filter)
{
    fileCaptions.append(caption);
    fileFilters.append(filter);
    return nextFileName(suggestedPath);
}

bool FakeDialogs::choosePrinter(QWidget *, QPrinter &printer)
{
    ++printDialogs;
    if (onPrinter)
        onPrinter(printer);
    return printAnswer;
}

void FakeDialogs::catchUrl(const QUrl &url)
{
    openedUrls.append(url);
}

void whenModal(std::function<void(QWidget *modal)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    // Polls every 5 ms. The timer is stopped before action runs, so action runs once even if it
    // starts a nested event loop; deleteLater frees the timer afterwards.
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
