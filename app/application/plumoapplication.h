#pragma once

#include <QApplication>

class Dialogs;

// The desktop program's application object. An error that reaches the event
// loop (a PlumoError or any other std::exception thrown by an event handler)
// is shown in the error box with its text, and the program goes on.
class PlumoApplication : public QApplication
{
    Q_OBJECT

public:
    PlumoApplication(int &argc, char **argv);

    // The dialogs that show such errors; the error box itself until set.
    void setDialogs(Dialogs *dialogs) { m_dialogs = dialogs; }
    Dialogs *dialogs() const { return m_dialogs; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void showError(const QString &text);

    Dialogs *m_dialogs = nullptr;
};

// What every window expects of the application, to be run once before the
// first widget exists: the name, the Fusion style, Qt's own French
// translation (standard dialogs and context menus in French), the Tahoma- and
// Wingdings-compatible fonts when installed, the icon theme, the hints
// (shown after 1 ms, for 10 s, on a light blue background).
void prepareApplication(QApplication &app);
