#include "app/startupcontroller.h"

#include "app/about/aboutwindow.h"
#include "app/application/dialogs.h"
#include "app/application/lettermodel.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/mainwindow.h"
#include "app/profiles/profileeditor.h"
#include "app/welcome/welcomewindow.h"
#include "core/profiles/profilestore.h"

#include <QAction>
#include <QTimer>

StartupController::StartupController(ProfileStore &store, Dialogs &dialogs, QObject *parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_model(std::make_unique<LetterModel>()),
      m_mainWindow(std::make_unique<MainWindow>(*m_model, store, dialogs)),
      m_profileEditor(std::make_unique<ProfileEditor>(store, dialogs)),
      // The About window reads its addresses from the settings file and
      // hands them to the desktop through the dialogs.
      m_aboutWindow(std::make_unique<AboutWindow>(
          store.path(), nullptr, [&dialogs](const QUrl &url) { dialogs.openUrl(url); })),
      m_welcomeWindow(std::make_unique<WelcomeWindow>()),
      m_startupTimer(new QTimer(this))
{
    connect(m_mainWindow.get(), &MainWindow::profileEditorRequested, this,
            &StartupController::openProfileEditor);
    connect(m_profileEditor.get(), &ProfileEditor::saved, m_model.get(), &LetterModel::setProfile);
    connect(m_profileEditor.get(), &ProfileEditor::closed, m_mainWindow.get(), [this] {
        m_dialogs.guard(m_mainWindow.get(), [this] { m_mainWindow->profileEditorClosed(); });
    });

    connect(m_mainWindow->letterActions()->about(), &QAction::triggered, this,
            &StartupController::showAbout);
    connect(m_welcomeWindow.get(), &WelcomeWindow::aboutRequested, this,
            &StartupController::showAbout);
    connect(m_welcomeWindow.get(), &WelcomeWindow::closed, this, &StartupController::welcomeClosed);
    connect(m_profileEditor.get(), &ProfileEditor::examplesRequested, this,
            &StartupController::showExamples);

    m_startupTimer->setInterval(kStartupDelay);
    m_startupTimer->setSingleShot(true);
    connect(m_startupTimer, &QTimer::timeout, this, &StartupController::firstDisplay);
}

StartupController::~StartupController() = default;

void StartupController::start()
{
    // Shown where no screen reaches: showing it loads the last profile
    // used, and the timer decides what the user sees first.
    m_mainWindow->show();
    m_startupTimer->start();
}

void StartupController::firstDisplay()
{
    m_startupTimer->stop();
    if (m_mainWindow->hasProfiles())
        m_mainWindow->showCentred();
    else
        startFirstRun();
}

void StartupController::startFirstRun()
{
    m_mainWindow->hide();
    // The welcome window, whose closing opens the profile editor, whose
    // closing shows the main window.
    m_welcomeWindow->showWelcome();
}

void StartupController::openProfileEditor(bool newProfile)
{
    m_profileEditor->edit(m_model->profile());
    if (newProfile)
        m_profileEditor->clearForNewProfile();
    m_profileEditor->show();
}

void StartupController::showAbout()
{
    m_aboutWindow->exec();
}

void StartupController::showExamples(int topic)
{
    if (topic < 0 || topic > static_cast<int>(WelcomeWindow::Topic::MissionsActuelles))
        return;
    m_profileEditor->setEnabled(false);
    m_welcomeWindow->showHelp(static_cast<WelcomeWindow::Topic>(topic));
}

void StartupController::welcomeClosed()
{
    // On a first run the editor opens as for a new profile (available from
    // next month); after help it is already open and waiting.
    if (!m_profileEditor->isVisible())
        openProfileEditor(true);
    m_profileEditor->setEnabled(true);
    m_profileEditor->raise();
    m_profileEditor->activateWindow();
}
