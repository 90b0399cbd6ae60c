/*
 * Gives each main-window test its own temporary folder: config and runtime folders are created
 * there, and XDG_CONFIG_HOME and XDG_RUNTIME_DIR are pointed at them before the ProfileStore is
 * built. The store's file therefore lies inside the test folder, as the final check of SetUp
 * asserts. Tests save profiles through the store, create the StartupController that owns the main
 * window, and read the settings back from disk through IniFile. TearDown destroys the windows and
 * then lets the application take the pending quit request.
 */
#include "mainwindowfixture.h"

#include "core/profiles/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

void MainWindowTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    const QString config = m_folder.path() + QStringLiteral("/config");
    const QString runtime = m_folder.path() + QStringLiteral("/run");
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // Owner-only rights give the runtime folder the mode of a private runtime folder.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // Both variables are already set here, and the assertion that follows confirms the store's
    // file lies under the test's config folder.
    store = std::make_unique<ProfileStore>(settingsFilePath());
    ASSERT_TRUE(store->path().startsWith(config));
}

void MainWindowTest::TearDown()
{
    destroyWindow();
    // The quit command asks the application to end. No application loop runs
    // in the tests, so the request would stay pending and end every modal
    // loop of the tests that follow at once; one turn of the application's
    // loop takes it.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void MainWindowTest::openWithProfile(const QString &name)
{
    saveProfile(profileNamed(name));
    createWindow();
    // One tick fires the start-up timer, so the window is past start-up when the test body runs.
    uitestsupport::tick(startup->startupTimer());
}

void MainWindowTest::createWindow()
{
    // The controller owns the main window; window is only a pointer into it.
    startup = std::make_unique<StartupController>(*store, dialogs);
    window = &startup->mainWindow();
    startup->start();
}

void MainWindowTest::destroyWindow()
{
    // The pointer is cleared before the controller goes, so it never points at a destroyed window.
    window = nullptr;
    startup.reset();
}

void MainWindowTest::saveProfile(const Profile &profile)
{
    store->saveProfile(profile);
}

Profile MainWindowTest::profileNamed(const QString &name)
{
    Profile p;
    p.prenom = QStringLiteral("jean");
    p.nom = QStringLiteral("martin");
    p.adresse = QStringLiteral("3 rue des Lilas");
    p.codePostal = QStringLiteral("69001");
    p.ville = QStringLiteral("lyon");
    p.telephone = QStringLiteral("04 12 34 56 78");
    p.mail = QStringLiteral("jean.martin@example.fr");
    p.typeMission = 0;
    p.profilActuel = QStringLiteral("comptable chez DUPONT");
    // This first formation alone starts with a capital and ends with a full stop; the other texts
    // are lowercase with no stop.
    p.formation1 = QStringLiteral("J'ai appris la comptabilité analytique.");
    p.formation2 = QStringLiteral("j'ai étudié le droit des sociétés");
    p.precMissions1 = QStringLiteral("j'ai tenu la comptabilité d'une PME");
    p.precMissions2 = QStringLiteral("j'ai préparé des bilans annuels");
    p.precMissions3 = QStringLiteral("j'ai suivi la trésorerie d'un groupe");
    p.actMissions1 = QStringLiteral("je gère la paie de cent salariés");
    p.actMissions2 = QStringLiteral("je prépare les déclarations fiscales");
    p.profileName = name;
    return p;
}

QString MainWindowTest::readSetting(const QString &section, const QString &key) const
{
    // "<absent>" tells a missing key apart from a key whose value is empty.
    return IniFile::load(store->path()).readString(section, key, QStringLiteral("<absent>"));
}

QStringList MainWindowTest::profileSections() const
{
    QStringList sections;
    // The file is loaded again on each call, so the result reflects the last save.
    for (const QString &name : IniFile::load(store->path()).sectionNames()) {
        if (name.startsWith(QStringLiteral("Profile_")))
            sections << name;
    }
    return sections;
}
