#pragma once

#include <QObject>

#include <memory>

class AboutWindow;
class Dialogs;
class LetterModel;
class MainWindow;
class ProfileEditor;
class ProfileStore;
class QTimer;
class WelcomeWindow;

// Starts the program's windows and leads the user through the first run.
// It makes the letter model, the main window, the profile editor, the About
// window and the welcome and help window. The main window is shown off every
// screen at once; a 2 ms start-up timer, which runs once the event loop has
// started, then either centres it on the desktop (when a profile exists) or
// keeps it hidden and starts the first run: the welcome window greets the
// user, closing it opens the profile editor, in which the candidate describes
// himself or herself, and closing the editor brings the main window onto the
// desktop. The profile editor opens on a copy of the model's profile, for the
// main window's new and modify buttons too; its examples buttons open the
// help window, and closing that brings the editor back.
class StartupController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStartupDelay = 2; // ms

    StartupController(ProfileStore &store, Dialogs &dialogs, QObject *parent = nullptr);
    ~StartupController() override;

    // Shows the main window off-screen and starts the start-up timer.
    void start();

    LetterModel &model() const { return *m_model; }
    MainWindow &mainWindow() const { return *m_mainWindow; }
    ProfileEditor &profileEditor() const { return *m_profileEditor; }
    AboutWindow &aboutWindow() const { return *m_aboutWindow; }
    WelcomeWindow &welcomeWindow() const { return *m_welcomeWindow; }
    QTimer *startupTimer() const { return m_startupTimer; }

private:
    // The start-up timer's one tick.
    void firstDisplay();
    // The first run, with no profile yet: each step opens the next window
    // when it closes.
    void startFirstRun();
    void openProfileEditor(bool newProfile);
    // The About window, modal, from the main window's toolbar or the welcome
    // window.
    void showAbout();
    // An examples button of the profile editor: the help on its fields, the
    // editor waiting for it.
    void showExamples(int topic);
    // The welcome or help window closed: the profile editor comes (back).
    void welcomeClosed();

    Dialogs &m_dialogs;
    std::unique_ptr<LetterModel> m_model;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ProfileEditor> m_profileEditor;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<WelcomeWindow> m_welcomeWindow;
    QTimer *m_startupTimer;
};
