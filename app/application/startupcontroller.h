#pragma once

#include <QObject>

#include <memory>

class Dialogs;
class LetterModel;
class MainWindow;
class ProfileEditor;
class ProfileStore;
class QTimer;

// Starts the program's windows and leads the user through the first run.
// It makes the letter model, the main window and the profile editor. The main
// window is shown off every screen at once; a 2 ms start-up timer, which
// runs once the event loop has started, then either centres it on the
// desktop (when a profile exists) or keeps it hidden and starts the first
// run: the candidate describes himself or herself in the profile editor,
// and closing the editor brings the main window onto the desktop. The
// profile editor opens on a copy of the model's profile, for the main
// window's new and modify buttons too.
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
    QTimer *startupTimer() const { return m_startupTimer; }

private:
    // The start-up timer's one tick.
    void firstDisplay();
    // The first run, with no profile yet: each step opens the next window
    // when it closes.
    void startFirstRun();
    void openProfileEditor(bool newProfile);

    Dialogs &m_dialogs;
    std::unique_ptr<LetterModel> m_model;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<ProfileEditor> m_profileEditor;
    QTimer *m_startupTimer;
};
