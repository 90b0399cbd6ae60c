#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

// Every dialog the windows open goes through this interface: the program's
// own messages and questions, the error box, file names, the print dialog
// and the opening of a file or a link by the desktop. The program uses
// DesktopDialogs; the tests put one recording fake in its place.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The program's own message window: up to three lines, with OK, or with
    // Yes and No for a question. False only when the answer was No.
    virtual bool showMessage(const QString &line1, const QString &line2 = {},
                             const QString &line3 = {}, bool question = false) = 0;

    // A yes-or-no question in a standard box (replacing a file, ...). True
    // for yes.
    virtual bool ask(QWidget *parent, const QString &title, const QString &text) = 0;

    // An error that stopped an operation; the program goes on.
    virtual void showError(QWidget *parent, const QString &text) = 0;

    // A file to read or to write, chosen in Qt's own (French) file dialog;
    // empty when the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption,
                                 const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption,
                                 const QString &suggestedPath, const QString &filter) = 0;

    // The print dialog for this printer; true when the user chose to print.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;

    // Whether the system knows at least one printer.
    virtual bool hasPrinter() const;

    // Opens a file or a link with the desktop's program for it (through
    // QDesktopServices, whose URL handlers tests set to catch the call);
    // false when nothing could open it.
    bool openUrl(const QUrl &url);

    // Runs action; an error it throws (PlumoError or any other
    // std::exception) is shown by showError. True when the action ended
    // normally.
    bool guard(QWidget *parent, const std::function<void()> &action);
};

// The dialogs a user sees: the message dialog (one for the whole run), a
// QMessageBox for questions and errors, QFileDialog without the desktop's
// native dialog, QPrintDialog.
class MessageDialog;

class DesktopDialogs : public Dialogs
{
public:
    DesktopDialogs();
    ~DesktopDialogs() override;
    DesktopDialogs(const DesktopDialogs &) = delete;
    DesktopDialogs &operator=(const DesktopDialogs &) = delete;

    bool showMessage(const QString &line1, const QString &line2, const QString &line3,
                     bool question) override;
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    void showError(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                         const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;

    MessageDialog &messageDialog() const { return *m_messageDialog; }

private:
    MessageDialog *m_messageDialog;
};
