// The first run, and creating, modifying, renaming and deleting profiles
// through the main window, with the settings file read after each step.

#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/profiles/profileeditor.h"
#include "app/welcome/welcomewindow.h"
#include "app/widgets/labelflasher.h"
#include "core/letter/candidature.h"
#include "mainwindowfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/mainwindow/lettertoolbar.h"

using uitestsupport::tick;

namespace {

// Fixture for the profile tests: it reads the window's lists back as texts and stands in for the
// profile editor's save button.
class ProfilesTest : public MainWindowTest
{
protected:
    CandidaturePanel *panel() const { return window->candidaturePanel(); }

    // The names appear in the order of the profile list, so the tests also check where a new
    // profile lands.
    QStringList listedProfiles() const
    {
        QStringList names;
        for (int i = 0; i < panel()->profileList()->count(); ++i)
            names << panel()->profileList()->itemText(i);
        return names;
    }

    QStringList items(QComboBox *list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // What the profile editor's save button does once its checks pass.
    void saveInEditor(const Profile &profile)
    {
        // The editor must already have been opened, by the first run or by a button, because the
        // window's own reaction to the save is what the tests check.
        ProfileEditor &editor = startup->profileEditor();
        ASSERT_TRUE(editor.isVisible());
        // The profile goes into the editor's fields, and what the editor gives back from them is
        // what gets stored, so a field the editor does not carry is not saved.
        editor.edit(profile);
        store->saveProfile(editor.profile());
        // Closing the editor after the store has saved is what the tests rely on to find the
        // window enabled again and showing the new profile.
        editor.close();
    }
};

TEST_F(ProfilesTest, CreatesTheWindowOffScreenAndCentresItOnceStarted)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    // Before the startup timer fires, the window sits at the parked position off screen, with the
    // last profile already selected.
    EXPECT_EQ(window->x(), MainWindow::kParkedLeft);
    EXPECT_EQ(window->windowTitle(), MainWindow::kCaption);
    EXPECT_EQ(startup->startupTimer()->interval(), 2);
    EXPECT_TRUE(startup->startupTimer()->isActive());
    EXPECT_EQ(panel()->profileList()->currentText(), QStringLiteral("Alice"));
    EXPECT_EQ(items(panel()->experience1List()).size(), 7); // loaded when shown

    // A single tick starts the program, shows the window centred, and opens no editor since a
    // profile exists.
    tick(startup->startupTimer());
    EXPECT_FALSE(startup->startupTimer()->isActive());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->x(), window->centredLeft());
    EXPECT_FALSE(startup->profileEditor().isVisible());
}

TEST_F(ProfilesTest, FirstRunOpensTheProfileEditorAndShowsTheWindowAfterIt)
{
    createWindow();
    // With no profile saved, the list is empty and the buttons that need a selection are disabled.
    EXPECT_TRUE(listedProfiles().isEmpty());
    EXPECT_FALSE(panel()->modifyProfileButton()->isEnabled());
    EXPECT_FALSE(panel()->deleteProfileButton()->isEnabled());

    // The welcome window first (its own test follows it closely), then the
    // profile editor.
    tick(startup->startupTimer());
    startup->welcomeWindow().close();
    // Closing the welcome window opens the editor while the main window stays hidden and parked.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(startup->profileEditor().isVisible());
    EXPECT_EQ(window->x(), MainWindow::kParkedLeft);
    // A blank profile, available from next month.
    const ProfileLists::Disponibilite next =
        ProfileLists::disponibiliteSuivante(QDate::currentDate());
    // The blank profile's month and year are the indexes given by disponibiliteSuivante for today.
    EXPECT_EQ(startup->profileEditor().moisList()->currentIndex(), next.mois);
    EXPECT_EQ(startup->profileEditor().anneeList()->currentIndex(), next.annee);
    EXPECT_TRUE(startup->profileEditor().prenomEdit()->text().isEmpty());

    saveInEditor(profileNamed(QStringLiteral("Alice")));
    // The first save writes one section named "Profile_" plus the profile name and records that
    // name as DernierProfile.
    EXPECT_EQ(profileSections(), QStringList{QStringLiteral("Profile_Alice")});
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Alice"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->x(), window->centredLeft());
    EXPECT_EQ(listedProfiles(), QStringList{QStringLiteral("Alice")});
    EXPECT_EQ(panel()->profileList()->currentText(), QStringLiteral("Alice"));
    EXPECT_TRUE(panel()->modifyProfileButton()->isEnabled());
    // A bold step-three label marks the step the user reaches once a profile exists.
    EXPECT_TRUE(window->stepThreeLabel()->font().bold());
}

TEST_F(ProfilesTest, CreatesModifiesRenamesAndDeletesProfiles)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());
    ProfileEditor &editor = startup->profileEditor();

    // New: the editor opens emptied, the window waits for it.
    window->stepThreeLabel()->setText(MainWindow::kRegeneratePrompt);
    // The new-profile button disables the window while the editor is open and sets the step-three
    // prompt back from the regenerate text to the generate text.
    panel()->newProfileButton()->click();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.profile().prenom.isEmpty());
    EXPECT_TRUE(editor.profile().profileName.isEmpty());
    EXPECT_EQ(window->stepThreeLabel()->text(), MainWindow::kGeneratePrompt);
    Profile bruno = profileNamed(QStringLiteral("Bruno"));
    // Bruno's education entries are cleared, so the experience lists are built from this reduced
    // profile.
    bruno.formation1.clear();
    bruno.formation2.clear();
    saveInEditor(bruno);
    EXPECT_EQ(profileSections(), (QStringList{QStringLiteral("Profile_Alice"), QStringLiteral("Profile_Bruno")}));
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Bruno"));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(listedProfiles(), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bruno")}));
    EXPECT_EQ(panel()->profileList()->currentText(), QStringLiteral("Bruno"));
    EXPECT_EQ(items(panel()->experience1List()), listeExperiences(bruno));
    // The second experience list starts with an empty entry, and neither list has anything
    // selected after the profile is loaded.
    EXPECT_EQ(items(panel()->experience2List()), QStringList{QString()} + listeExperiences(bruno));
    EXPECT_EQ(panel()->experience1List()->currentIndex(), -1);
    EXPECT_EQ(panel()->experience2List()->currentIndex(), -1);

    // Modify: the editor holds the selected profile.
    panel()->modifyProfileButton()->click();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(editor.profile().profileName, QStringLiteral("Bruno"));
    Profile changed = editor.profile();
    changed.ville = QStringLiteral("Grenoble");
    saveInEditor(changed);
    // A change to an existing profile rewrites its own section, here the key EdVille, and the
    // model sees the new city too.
    EXPECT_EQ(readSetting(QStringLiteral("Profile_Bruno"), QStringLiteral("EdVille")), QStringLiteral("Grenoble"));
    EXPECT_EQ(startup->model().profile().ville, QStringLiteral("Grenoble"));

    // Rename: the new name is a new profile, the old one stays.
    panel()->modifyProfileButton()->click();
    Profile renamed = editor.profile();
    renamed.profileName = QStringLiteral("Bruno 2");
    // A changed name is saved as a third section, "Profile_Bruno 2", next to the unchanged
    // "Profile_Bruno".
    saveInEditor(renamed);
    EXPECT_EQ(profileSections(), (QStringList{QStringLiteral("Profile_Alice"), QStringLiteral("Profile_Bruno"),
                                              QStringLiteral("Profile_Bruno 2")}));
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Bruno 2"));
    EXPECT_EQ(panel()->profileList()->currentText(), QStringLiteral("Bruno 2"));

    // Delete asks first: No keeps the profile.
    dialogs.answers = {false};
    panel()->deleteProfileButton()->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].question);
    EXPECT_EQ(dialogs.messages[0].lines,
              (QStringList{QStringLiteral("Supprimer le profil « Bruno 2 » ?"), QString(), QString()}));
    EXPECT_EQ(profileSections(), (QStringList{QStringLiteral("Profile_Alice"), QStringLiteral("Profile_Bruno"),
                                              QStringLiteral("Profile_Bruno 2")}));
    EXPECT_EQ(panel()->profileList()->currentText(), QStringLiteral("Bruno 2"));

    // Yes deletes it: nothing is selected afterwards since the last profile
    // used is gone.
    dialogs.messages.clear();
    dialogs.answers = {true};
    panel()->deleteProfileButton()->click();
    EXPECT_EQ(dialogs.messages.size(), 1);
    dialogs.messages.clear();
    EXPECT_EQ(profileSections(), (QStringList{QStringLiteral("Profile_Alice"), QStringLiteral("Profile_Bruno")}));
    // Deleting leaves DernierProfile naming the removed profile, while the list selects nothing
    // and its buttons and experience lists are emptied.
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Bruno 2"));
    EXPECT_EQ(listedProfiles(), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bruno")}));
    EXPECT_EQ(panel()->profileList()->currentIndex(), -1);
    EXPECT_FALSE(panel()->modifyProfileButton()->isEnabled());
    EXPECT_FALSE(panel()->deleteProfileButton()->isEnabled());
    EXPECT_EQ(panel()->experience1List()->count(), 0);
    EXPECT_EQ(panel()->experience2List()->count(), 0);

    // Picking a profile loads it.
    panel()->profileList()->setCurrentIndex(0);
    // Selecting index 0 loads Alice without any message, enabling delete and filling seven
    // experiences.
    EXPECT_EQ(startup->model().profile().profileName, QStringLiteral("Alice"));
    EXPECT_TRUE(panel()->deleteProfileButton()->isEnabled());
    EXPECT_EQ(panel()->experience1List()->count(), 7);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(ProfilesTest, RecordsTheLastProfileOnCloseButNotOnQuit)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    saveProfile(profileNamed(QStringLiteral("Bruno")));
    createWindow();
    tick(startup->startupTimer());
    // Index 0 selects Alice, while the settings still name Bruno, the last profile saved.
    panel()->profileList()->setCurrentIndex(0);

    // Quit does not record the selection, so the settings still name Bruno.
    window->toolBar()->quitButton()->click();
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Bruno"));

    // A fresh window repeats the same selection, so this time only the close can record Alice.
    destroyWindow();
    createWindow();
    tick(startup->startupTimer());
    panel()->profileList()->setCurrentIndex(0);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")), QStringLiteral("Alice"));
}

// The window manager's close box or Alt+F4 while another window of the
// program is open: the main window stays, nothing is recorded, until that
// window is closed.
TEST_F(ProfilesTest, CloseIsRefusedWhileAnotherWindowIsOpen)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    saveProfile(profileNamed(QStringLiteral("Bruno")));
    createWindow();
    tick(startup->startupTimer());
    panel()->profileList()->setCurrentIndex(0);
    ProfileEditor &editor = startup->profileEditor();

    panel()->modifyProfileButton()->click();
    ASSERT_TRUE(editor.isVisible());
    // The typed city stays in the editor after the refused close, proving the editor was neither
    // closed nor reset.
    editor.villeEdit()->setText(QStringLiteral("Nantes"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.villeEdit()->text(), QStringLiteral("Nantes"));
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")),
              QStringLiteral("Bruno"));

    // Any other window of the program (a message, the About window) holds
    // the close too.
    editor.cancelButton()->click();
    QWidget other;
    // The Dialog flag makes the widget a separate top-level window of the program, like a message
    // box.
    other.setWindowFlag(Qt::Dialog);
    other.show();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Once that window is gone, the close is accepted and records the selection.
    other.close();

    panel()->profileList()->setCurrentIndex(0);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(readSetting(QStringLiteral("General"), QStringLiteral("DernierProfile")),
              QStringLiteral("Alice"));
}

// Enter presses the focused button as Space does.
TEST_F(ProfilesTest, EnterPressesTheFocusedButton)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());

    struct Case
    {
        QAbstractButton *button;
        Qt::Key key;
    };
    // One No for each key press keeps the profile through both delete questions.
    dialogs.answers = {false, false};
    // Return is the main keyboard key and Enter the keypad key; both must act like Space.
    const Case cases[] = {
        {panel()->deleteProfileButton(), Qt::Key_Return},
        {panel()->deleteProfileButton(), Qt::Key_Enter},
    };
    for (const Case &c : cases) {
        c.button->setFocus();
        // Focus is asserted first, so the key press goes to the intended button.
        ASSERT_EQ(window->focusWidget(), c.button);
        QTest::keyClick(c.button, c.key);
    }
    EXPECT_EQ(dialogs.messages.size(), 2) << "the delete question, once per key";
    EXPECT_EQ(profileSections(), QStringList{QStringLiteral("Profile_Alice")});

    // The generate button: the missing type is pointed out.
    dialogs.messages.clear();
    window->generateButton()->setFocus();
    // With no letter type chosen, pressing the generate button raises exactly one message.
    QTest::keyClick(window->generateButton(), Qt::Key_Return);
    EXPECT_EQ(dialogs.messages.size(), 1);

    // The new-profile button opens the editor.
    panel()->newProfileButton()->setFocus();
    QTest::keyClick(panel()->newProfileButton(), Qt::Key_Return);
    EXPECT_TRUE(startup->profileEditor().isVisible());
}

// Tab follows the reading order of the window.
TEST_F(ProfilesTest, TabFollowsTheReadingOrder)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());
    CandidaturePanel *p = panel();
    // A widget counts as a Tab stop only when it takes Tab focus, is enabled, and is visible
    // inside the window.
    const auto reachable = [this](const QWidget *w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
    };
    // The name and contact inputs wait for their title and type.
    QList<QWidget *> expected;
    for (QWidget *w : {static_cast<QWidget *>(p->profileList()), static_cast<QWidget *>(p->newProfileButton()),
                       static_cast<QWidget *>(p->modifyProfileButton()),
                       static_cast<QWidget *>(p->deleteProfileButton()), static_cast<QWidget *>(p->typeList()),
                       static_cast<QWidget *>(p->sectorList()), static_cast<QWidget *>(p->experience1List()),
                       static_cast<QWidget *>(p->experience2List()), static_cast<QWidget *>(p->companyEdit()),
                       static_cast<QWidget *>(p->sizeList()), static_cast<QWidget *>(p->titleList()),
                       static_cast<QWidget *>(p->recipientEdit()), static_cast<QWidget *>(p->contactList()),
                       static_cast<QWidget *>(p->serviceEdit()), static_cast<QWidget *>(window->generateButton())}) {
        // The expected order keeps only the listed widgets that are currently reachable.
        if (reachable(w))
            expected << w;
    }
    // Of the fifteen listed widgets, the three name and contact inputs may be unreachable, so at
    // least twelve remain; this keeps the check from passing on an almost empty list.
    ASSERT_GE(expected.size(), 12);
    QList<QWidget *> visited;
    // The walk starts at the first expected widget and follows the focus chain, skipping
    // unreachable widgets, until it has as many stops as expected; equal lists mean Tab visits
    // them in reading order.
    for (QWidget *w = expected.first(); visited.size() < expected.size();) {
        visited << w;
        w = w->nextInFocusChain();
        while (!reachable(w))
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(ProfilesTest, PreFillsTheWindowForTheSampleProfile)
{
    Profile sample = profilExemple();
    saveProfile(sample);
    createWindow();
    tick(startup->startupTimer());

    CandidaturePanel *p = panel();
    EXPECT_EQ(p->profileList()->currentText(), MainWindow::kExampleProfile);
    EXPECT_EQ(p->typeList()->currentIndex(), 0);
    EXPECT_EQ(p->sectorList()->currentText(), QStringLiteral("Marketing"));
    // The first list has no empty entry, so index 1 is listeExperiences(sample)[1]; the second
    // list starts with an empty entry, so its index 3 shows listeExperiences(sample)[2].
    EXPECT_EQ(p->experience1List()->currentIndex(), 1);
    EXPECT_EQ(p->experience1List()->currentText(), listeExperiences(sample).at(1));
    EXPECT_EQ(p->experience2List()->currentIndex(), 3);
    EXPECT_EQ(p->experience2List()->currentText(), listeExperiences(sample).at(2));
    EXPECT_EQ(p->companyEdit()->text(), QStringLiteral("Orange"));
    EXPECT_EQ(p->sizeList()->currentText(), QStringLiteral("Société internationale"));
    EXPECT_EQ(window->flasher().label(), window->stepThreeLabel());
    // The flasher blinks the step-three label, drawing the eye to generation since the form is
    // already filled.
    EXPECT_TRUE(window->flasher().blinkTimer()->isActive());
    // The type was set without its handler: the offer button stays hidden.
    EXPECT_TRUE(p->offerButton()->isHidden());
}

} // namespace

namespace {

// The profile editor works on a copy: the main window reads the profile from
// the letter model, which only a save changes.
TEST_F(ProfilesTest, TheEditorEditsACopyOfTheModelsProfile)
{
    saveProfile(profileNamed(QStringLiteral("Alice")));
    createWindow();
    tick(startup->startupTimer());
    ProfileEditor &editor = startup->profileEditor();

    panel()->modifyProfileButton()->click();
    editor.villeEdit()->setText(QStringLiteral("Nantes"));
    // While the editor is open, the model keeps the city "lyon" from profileNamed.
    EXPECT_EQ(startup->model().profile().ville, QStringLiteral("lyon"));
    editor.cancelButton()->click();
    EXPECT_EQ(startup->model().profile().ville, QStringLiteral("lyon"));
    EXPECT_TRUE(window->isEnabled());

    panel()->modifyProfileButton()->click();
    // Reopening after Cancel refills the editor from the model, so the cancelled "Nantes" is gone.
    EXPECT_EQ(editor.villeEdit()->text(), QStringLiteral("lyon")) << "the cancelled edit is gone";
    editor.villeEdit()->setText(QStringLiteral("Nantes"));
    QString savedCity;
    // The lambda captures the profile sent with the saved signal, to check that the editor emits
    // the edited copy.
    QObject::connect(&editor, &ProfileEditor::saved,
                     [&](const Profile &profile) { savedCity = profile.ville; });
    editor.saveButton()->click();
    EXPECT_EQ(savedCity, QStringLiteral("Nantes"));
    // A save through the editor's own button updates both the model and the profile's section in
    // the settings file.
    EXPECT_EQ(startup->model().profile().ville, QStringLiteral("Nantes"));
    EXPECT_EQ(readSetting(QStringLiteral("Profile_Alice"), QStringLiteral("EdVille")),
              QStringLiteral("Nantes"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
