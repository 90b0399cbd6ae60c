#pragma once

#include "app/mainwindow/mainwindow.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"
#include "uitestsupport.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window on its own settings file and private folder, with its
// messages and error boxes recorded instead of shown.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window (shown off-screen, as the program starts it) after
    // the profiles already saved.
    void createWindow();

    // Saves a profile as the profile editor's save does.
    void saveProfile(const Profile &profile);

    // A profile with every experience filled, under this name.
    static Profile profileNamed(const QString &name);

    // The settings file as it is now on disk.
    QString readSetting(const QString &section, const QString &key) const;
    QStringList profileSections() const;

    QTemporaryDir m_folder;
    std::unique_ptr<ProfileStore> store;
    uitestsupport::RecordingMessages messages;
    QStringList errors;
    std::unique_ptr<MainWindow> window;
};
