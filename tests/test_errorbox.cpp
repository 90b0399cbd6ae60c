// The dialog interface the windows go through: its guard, the program's own
// dialogs behind it, and the opening of files and links.

#include "app/application/dialogs.h"
#include "app/dialogs/errorbox.h"
#include "app/dialogs/messagedialog.h"

#include "core/text/plumoerror.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>

#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using uitestsupport::FakeDialogs;

TEST(DialogsGuard, ShowsThePlumoErrorText)
{
    FakeDialogs dialogs;
    const QString message = QStringLiteral(
        "Impossible d'enregistrer le fichier de paramètres « /x/PlumoVita.ini » : le disque est plein.");
    // guard runs the callable, and a thrown PlumoError becomes false with its message shown
    // unchanged. FakeDialogs records the messages instead of showing them.
    const bool ok = dialogs.guard(nullptr, [&] { throw PlumoError(message); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(dialogs.errors, QStringList{message});
}

TEST(DialogsGuard, ShowsAnyOtherException)
{
    FakeDialogs dialogs;
    // Any other exception is shown with a fixed French prefix before its what() text.
    EXPECT_FALSE(dialogs.guard(nullptr, [] { throw std::runtime_error("disque plein"); }));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors.first(), QStringLiteral("Erreur inattendue : disque plein"));
}

TEST(DialogsGuard, ShowsNothingWhenAllGoesWell)
{
    FakeDialogs dialogs;
    int runs = 0;
    // When nothing is thrown, the callable runs exactly once, guard returns true and no error is
    // recorded.
    EXPECT_TRUE(dialogs.guard(nullptr, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Files, mail and web addresses go to the desktop through QDesktopServices,
// where a test catches them.
TEST(DialogsOpenUrl, HandsTheAddressToTheDesktop)
{
    FakeDialogs dialogs;
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/Lettre_de_motivation_Durand.rtf"));
    const QUrl mail(QStringLiteral("mailto:?subject=Candidature%20spontan%C3%A9e"));
    const QUrl web(QStringLiteral("https://www.example.org/"));
    EXPECT_TRUE(dialogs.openUrl(file));
    EXPECT_TRUE(dialogs.openUrl(mail));
    EXPECT_TRUE(dialogs.openUrl(web));
    // All three kinds of address are accepted and recorded in the order they were opened.
    EXPECT_EQ(dialogs.openedUrls, (QList<QUrl>{file, mail, web}));
}

TEST(ErrorBox, ShowsAModalBoxWithTheText)
{
    QString title, text;
    // whenModal's callback receives the modal widget once it appears. It reads the widget and then
    // closes it, so the blocking call returns.
    uitestsupport::whenModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            title = box->windowTitle();
            text = box->text();
        }
        modal->close();
    });
    DesktopDialogs dialogs;
    // With no parent, the error still comes up as a modal message box titled "Erreur".
    dialogs.showError(nullptr, QStringLiteral("Impossible d'écrire"));
    EXPECT_EQ(title, QStringLiteral("Erreur"));
    EXPECT_EQ(text, QStringLiteral("Impossible d'écrire"));
}

TEST(DesktopDialogs, ShowsTheProgramsMessagesInItsMessageDialog)
{
    DesktopDialogs dialogs;
    QString shownLine;
    uitestsupport::whenModal([&](QWidget *modal) {
        // Only the program's own message dialog is read, but any modal is closed so the test
        // cannot hang.
        if (modal == &dialogs.messageDialog())
            shownLine = dialogs.messageDialog().line(0)->text();
        modal->close();
    });
    EXPECT_TRUE(dialogs.showMessage(QStringLiteral("Une ligne"), {}, {}, false));
    EXPECT_EQ(shownLine, QStringLiteral("Une ligne"));
}

TEST(DesktopDialogs, AsksWithYesAsTheDefaultAnswer)
{
    DesktopDialogs dialogs;
    QString caption;
    uitestsupport::whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        ASSERT_NE(box->defaultButton(), nullptr);
        // Clicking the default button must count as yes, so ask returns true.
        box->defaultButton()->click();
    });
    EXPECT_TRUE(dialogs.ask(nullptr, QStringLiteral("Ecraser le fichier ?"),
                            QStringLiteral("Le fichier existe déjà.")));
    EXPECT_EQ(caption, QStringLiteral("Ecraser le fichier ?"));
}

TEST(DesktopDialogs, ChoosesFileNamesInQtsOwnDialog)
{
    DesktopDialogs dialogs;
    bool ownDialog = false;
    QString proposed;
    uitestsupport::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The starting path given to saveFileName must be offered as the selected file. Rejecting
        // the dialog gives an empty name.
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        proposed = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    const QString chosen = dialogs.saveFileName(nullptr, QStringLiteral("Enregistrer"),
                                                QStringLiteral("/tmp/Lettre.rtf"),
                                                QStringLiteral("Texte mis en forme (*.rtf)"));
    EXPECT_TRUE(chosen.isEmpty()) << "cancelled";
    EXPECT_TRUE(ownDialog);
    EXPECT_EQ(proposed, QStringLiteral("/tmp/Lettre.rtf"));
}

TEST(DesktopDialogs, PrintsTheWholeLetterWithNoPageRange)
{
    DesktopDialogs dialogs;
    bool seen = false;
    bool pageRange = true;
    bool selection = true;
    bool currentPage = true;
    uitestsupport::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
        currentPage = dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
        dialog->reject();
    });
    QPrinter printer;
    // A page range is set beforehand. choosePrinter must put the range back to all pages even when
    // cancelled, and must offer no page-range, selection or current-page choice.
    printer.setPrintRange(QPrinter::PageRange);
    EXPECT_FALSE(dialogs.choosePrinter(nullptr, printer)) << "cancelled";
    EXPECT_TRUE(seen);
    EXPECT_FALSE(pageRange);
    EXPECT_FALSE(selection);
    EXPECT_FALSE(currentPage);
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
}

} // namespace
