#pragma once

#include "app/application/lettermodel.h"
#include "app/startupcontroller.h"
#include "app/mainwindow/mainwindow.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"
#include "uitestsupport.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program's windows, started as the program starts them, on their own
// settings file and private folder, with every dialog recorded instead of
// shown.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the windows (the main window shown off-screen, the start-up
    // timer running) after the profiles already saved.
    void createWindow();
    // Saves a profile under this name and starts the windows past the
    // start-up timer: the main window with that profile chosen.
    void openWithProfile(const QString &name);
    // Ends them, as the end of the program does.
    void destroyWindow();

    // Saves a profile as the profile editor's save does.
    void saveProfile(const Profile &profile);

    // A profile with every experience filled, under this name.
    static Profile profileNamed(const QString &name);

    // The settings file as it is now on disk.
    QString readSetting(const QString &section, const QString &key) const;
    QStringList profileSections() const;

    QTemporaryDir m_folder;
    std::unique_ptr<ProfileStore> store;
    uitestsupport::FakeDialogs dialogs;
    std::unique_ptr<StartupController> startup;
    MainWindow *window = nullptr;
};
