#include "app/application/startupcontroller.h"

#include "app/application/dialogs.h"
#include "app/application/lettermodel.h"
#include "app/mainwindow/mainwindow.h"
#include "app/profiles/profileeditor.h"

#include <QTimer>

StartupController::StartupController(ProfileStore &store, Dialogs &dialogs, QObject *parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_model(std::make_unique<LetterModel>()),
      m_mainWindow(std::make_unique<MainWindow>(*m_model, store, dialogs)),
      m_profileEditor(std::make_unique<ProfileEditor>(store, dialogs)),
      m_startupTimer(new QTimer(this))
{
    connect(m_mainWindow.get(), &MainWindow::profileEditorRequested, this,
            &StartupController::openProfileEditor);
    connect(m_profileEditor.get(), &ProfileEditor::saved, m_model.get(), &LetterModel::setProfile);
    connect(m_profileEditor.get(), &ProfileEditor::closed, m_mainWindow.get(), [this] {
        m_dialogs.guard(m_mainWindow.get(), [this] { m_mainWindow->profileEditorClosed(); });
    });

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
    // The profile editor, whose closing shows the main window. A welcome
    // window would come first, opening the editor when it closes.
    openProfileEditor(false);
}

void StartupController::openProfileEditor(bool newProfile)
{
    m_profileEditor->edit(m_model->profile());
    if (newProfile)
        m_profileEditor->clearForNewProfile();
    m_profileEditor->show();
}
