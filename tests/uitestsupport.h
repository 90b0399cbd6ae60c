#pragma once

#include "app/application/dialogs.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace uitestsupport {

// Types text into a widget key by key, accented letters included (QTest's
// own helpers take only ASCII).
void typeText(QWidget *widget, const QString &text);

// Runs a timer's tick now, as if its interval had elapsed.
void tick(QTimer *timer);

// The dialogs of a test: every call is recorded and answered from a script
// instead of blocking on a modal window. While it lives it also shows the
// errors that reach the event loop, and it catches every file, mail and web
// address opened through QDesktopServices.
class FakeDialogs : public QObject, public Dialogs
{
    Q_OBJECT

public:
    FakeDialogs();
    ~FakeDialogs() override;

    struct Message
    {
        QStringList lines; // the three lines, empty ones included
        bool question = false;
    };

    bool showMessage(const QString &line1, const QString &line2, const QString &line3,
                     bool question) override;
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    bool hasPrinter() const override { return printerInstalled; }

    // What was asked for.
    QList<Message> messages;
    QStringList questions;  // title + "\n" + text of each standard question
    QStringList errors;
    QStringList fileDialogs; // the suggested path or folder of each file dialog
    QStringList fileCaptions;
    QStringList fileFilters;
    int printDialogs = 0;
    QList<QUrl> openedUrls;

    // The answers: one per question (messages that are questions and
    // standard questions), true once the list runs out; one file name per
    // file dialog, cancelled once it runs out; the print dialog's answer.
    QList<bool> answers;
    QStringList fileNames;
    bool printAnswer = false;
    // Whether the system has a printer, and what the user does in the print
    // dialog before answering (choose a printer, an orientation, a file).
    bool printerInstalled = true;
    std::function<void(QPrinter &)> onPrinter;

    // Called with each message as it is shown (the flash and focus of the
    // caller can be looked at from there).
    std::function<void(const Message &)> onMessage;

public slots:
    void catchUrl(const QUrl &url);

private:
    bool nextAnswer();
    QString nextFileName(const QString &asked);

    Dialogs *m_previousApplicationDialogs = nullptr;
};

// Runs action once the next modal window is on screen (from the event loop).
void whenModal(std::function<void(QWidget *modal)> action);

} // namespace uitestsupport
