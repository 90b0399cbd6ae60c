#pragma once

#include "app/dialogs/messagedialog.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace uitestsupport {

// Types text into a widget key by key, accented letters included (QTest's
// own helpers take only ASCII).
void typeText(QWidget *widget, const QString &text);

// Runs a timer's tick now, as if its interval had elapsed.
void tick(QTimer *timer);

// A message dialog that records each message instead of blocking on it.
class RecordingMessages : public MessageDialog
{
public:
    struct Message
    {
        QStringList lines; // the three lines, empty ones included
        bool question = false;
    };

    bool showsDialog(const QString &line1, const QString &line2, const QString &line3,
                     bool question) override;

    QList<Message> messages;
    // Called with each message as it is shown (the flash and focus of the
    // caller can be looked at from there).
    std::function<void(const Message &)> onMessage;
};

// Runs action once the next modal window is on screen (from the event loop).
void whenModal(std::function<void(QWidget *modal)> action);

} // namespace uitestsupport
