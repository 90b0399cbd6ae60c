#include "app/application/dialogs.h"

#include "app/dialogs/errorbox.h"
#include "app/dialogs/messagedialog.h"
#include "core/text/plumoerror.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <exception>

bool Dialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool Dialogs::hasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool Dialogs::guard(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const PlumoError &error) {
        showError(parent, error.message());
    } catch (const std::exception &error) {
        showError(parent, ErrorBox::unexpected(error));
    }
    return false;
}

DesktopDialogs::DesktopDialogs()
    : m_messageDialog(new MessageDialog)
{
}

DesktopDialogs::~DesktopDialogs()
{
    delete m_messageDialog;
}

bool DesktopDialogs::showMessage(const QString &line1, const QString &line2, const QString &line3,
                                 bool question)
{
    return m_messageDialog->showMessage(line1, line2, line3, question);
}

bool DesktopDialogs::ask(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           == QMessageBox::Yes;
}

void DesktopDialogs::showError(QWidget *parent, const QString &text)
{
    ErrorBox::show(parent, text);
}

QString DesktopDialogs::openFileName(QWidget *parent, const QString &caption,
                                     const QString &folder, const QString &filter)
{
    // Qt's own dialog speaks the French of Qt's translation; the desktop's
    // native one would speak the desktop's language.
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString DesktopDialogs::saveFileName(QWidget *parent, const QString &caption,
                                     const QString &suggestedPath, const QString &filter)
{
    // The question before replacing a file is the caller's: it names the
    // file in the program's own words.
    return QFileDialog::getSaveFileName(
        parent, caption, suggestedPath, filter, nullptr,
        QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
}

bool DesktopDialogs::choosePrinter(QWidget *parent, QPrinter &printer)
{
    // The letter is printed whole: the dialog offers the printer and its
    // properties, never a range of pages, the selection or the current page.
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}
