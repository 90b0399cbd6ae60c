// The first run through the welcome window, the help on the profile editor's
// free-text fields and the About window, on the program's real windows.

#include "app/about/aboutaddresses.h"
#include "app/about/aboutwindow.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/lettertoolbar.h"
#include "app/profiles/profileeditor.h"
#include "app/welcome/welcomewindow.h"
#include "app/widgets/linklabel.h"
#include "mainwindowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

using uitestsupport::tick;

namespace {

using Topic = WelcomeWindow::Topic;

// Fixture for the start-up sequence: the two accessors reach the welcome window and profile editor
// held by the fixture's startup object, so each test checks the same instances the program shows.
class WelcomeFirstRunTest : public MainWindowTest
{
protected:
    WelcomeWindow &welcome() const { return startup->welcomeWindow(); }
    ProfileEditor &editor() const { return startup->profileEditor(); }

    // Starts the program with no profile: the start-up timer's tick begins
    // the first run.
    void startFirstRun()
    {
        createWindow();
        tick(startup->startupTimer());
    }

    // Asserts the welcome window is in help mode for one topic: its welcome panel is hidden, the
    // return button is shown, and of the four topics only the given one has its explanation and
    // examples panels visible.
    void expectOnlyHelp(Topic topic)
    {
        EXPECT_FALSE(welcome().welcomePanel()->isVisible());
        EXPECT_TRUE(welcome().returnButton()->isVisible());
        for (const Topic other : {Topic::ProfilActuel, Topic::Formation,
                                  Topic::PrecedentesMissions, Topic::MissionsActuelles}) {
            EXPECT_EQ(welcome().explanationPanel(other)->isVisible(), other == topic);
            EXPECT_EQ(welcome().examplesPanel(other)->isVisible(), other == topic);
        }
    }
};

// Runs the whole first-run path once for each way of leaving the welcome window; each pass creates
// its own window and destroys it at the end, so the second pass again starts with no profile and
// nothing left from the first.
TEST_F(WelcomeFirstRunTest, WelcomeThenProfileEditorThenMainWindow)
{
    // The next-page button and the title bar's close button lead on alike.
    const std::pair<const char *, std::function<void(WelcomeWindow &)>> ways[] = {
        {"next page", [](WelcomeWindow &w) { QTest::mouseClick(w.nextButton(), Qt::LeftButton); }},
        {"title bar", [](WelcomeWindow &w) { w.close(); }},
    };
    for (const auto &[way, closeWelcome] : ways) {
        SCOPED_TRACE(way);
        startFirstRun();
        EXPECT_TRUE(welcome().isVisible());
        EXPECT_TRUE(welcome().welcomePanel()->isVisible());
        EXPECT_FALSE(welcome().returnButton()->isVisible());
        EXPECT_EQ(welcome().size(), QSize(593, 333));
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(editor().isVisible());
        // While hidden, the main window sits at the parked left position; once it is shown after
        // the editor is cancelled, it is expected at its centred position instead.
        EXPECT_EQ(window->x(), MainWindow::kParkedLeft);

        closeWelcome(welcome());
        EXPECT_FALSE(welcome().isVisible());
        EXPECT_TRUE(editor().isVisible());
        EXPECT_TRUE(editor().isEnabled());
        EXPECT_TRUE(editor().profileNameEdit()->text().isEmpty());
        EXPECT_TRUE(editor().prenomEdit()->text().isEmpty());
        // Its fields as for a new profile: available from next month.
        const ProfileLists::Disponibilite next =
            ProfileLists::disponibiliteSuivante(QDate::currentDate());
        EXPECT_EQ(editor().moisList()->currentIndex(), next.mois);
        EXPECT_EQ(editor().anneeList()->currentIndex(), next.annee);
        EXPECT_FALSE(window->isVisible());

        // Cancel in the editor: the main window, with no profile selected.
        editor().cancelButton()->click();
        EXPECT_FALSE(editor().isVisible());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->x(), window->centredLeft());
        // No profile was saved in this pass, so cancelling leaves the profile list empty.
        EXPECT_EQ(window->candidaturePanel()->profileList()->count(), 0);
        EXPECT_FALSE(welcome().isVisible());
        destroyWindow();
    }
}

// With one profile already saved, the start-up tick goes straight to the main window and neither
// the welcome window nor the editor appears.
TEST_F(WelcomeFirstRunTest, WelcomeWindowStaysHiddenWhenAProfileExists)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(welcome().isVisible());
    EXPECT_FALSE(editor().isVisible());
}

// The examples buttons reopen the welcome window in help mode over the editor, which stays visible
// but disabled until the return button is pressed; the typed first name is checked after each
// round to show the editor was not reset.
TEST_F(WelcomeFirstRunTest, ExamplesButtonsShowTheirHelpWhileTheEditorWaits)
{
    startFirstRun();
    QTest::mouseClick(welcome().nextButton(), Qt::LeftButton);
    ASSERT_TRUE(editor().isVisible());
    editor().prenomEdit()->setText(QStringLiteral("Paul"));

    // Listed in the order the editor returns its buttons, so buttons[i] is expected to open
    // topics[i].
    const Topic topics[] = {Topic::ProfilActuel, Topic::Formation, Topic::PrecedentesMissions,
                            Topic::MissionsActuelles};
    const QList<QToolButton *> buttons = editor().examplesButtons();
    ASSERT_EQ(buttons.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        buttons[i]->click();
        EXPECT_FALSE(editor().isEnabled());
        EXPECT_TRUE(editor().isVisible());
        EXPECT_TRUE(welcome().isVisible());
        expectOnlyHelp(topics[i]);

        // Back to the editor, as it was left.
        QTest::mouseClick(welcome().returnButton(), Qt::LeftButton);
        EXPECT_FALSE(welcome().isVisible());
        EXPECT_TRUE(editor().isVisible());
        EXPECT_TRUE(editor().isEnabled());
        EXPECT_EQ(editor().prenomEdit()->text(), QStringLiteral("Paul"));
    }
    // Closing help from its title bar brings the editor back too.
    buttons[1]->click();
    welcome().close();
    EXPECT_TRUE(editor().isEnabled());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WelcomeFirstRunTest, AboutWindowFromTheToolbarOpensItsLinksThroughTheDialogs)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());
    QAction *about = window->letterActions()->about();
    ASSERT_TRUE(about->isEnabled());
    ASSERT_TRUE(window->toolBar()->aboutButton()->isEnabled());

    AboutWindow &aboutWindow = startup->aboutWindow();
    bool shown = false;
    // The callback runs while the About window is modal, so its clicks happen before the toolbar
    // click returns; the close button ends the modal loop and lets the test go on.
    uitestsupport::whenModal([&](QWidget *modal) {
        shown = true;
        EXPECT_EQ(modal, &aboutWindow);
        EXPECT_EQ(modal->size(), QSize(792, 502));
        QTest::mouseClick(aboutWindow.siteLink(), Qt::LeftButton);
        QTest::mouseClick(aboutWindow.contactButton(), Qt::LeftButton);
        QTest::mouseClick(aboutWindow.programLicenceLink(), Qt::LeftButton);
        QTest::mouseClick(aboutWindow.closeButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window->toolBar()->aboutButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(aboutWindow.isVisible());

    // The licence link leaves a licence file in the runtime directory and opens it, so the third
    // recorded URL is that local file, after the site and contact addresses in click order.
    const QString licence = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/Licence.txt");
    EXPECT_EQ(dialogs.openedUrls,
              (QList<QUrl>{AboutAddresses::defaults().site, AboutAddresses::defaults().contactUrl(),
                           QUrl::fromLocalFile(licence)}));
    EXPECT_TRUE(QFile::exists(licence));
}

TEST_F(WelcomeFirstRunTest, AboutWindowFromTheWelcomeWindow)
{
    startFirstRun();
    bool shown = false;
    uitestsupport::whenModal([&](QWidget *modal) {
        // Records whether the modal window is the About window itself, not merely that some modal
        // window appeared.
        shown = modal == &startup->aboutWindow();
        modal->close();
    });
    QTest::mouseClick(welcome().aboutButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
    // The welcome window waits for the user as before.
    EXPECT_TRUE(welcome().isVisible());
    EXPECT_FALSE(editor().isVisible());
}

} // namespace
