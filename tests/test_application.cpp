/*
 * Tests of the application object and its start-up setup. They cover exceptions thrown from event
 * handlers, French translations of the toolkit's dialogs, style and tooltip settings, font
 * registration, the icon theme, and the paths of the settings file and work folder. Thrower throws
 * from its handler for user events, so the application's catching can be tested; inkOf measures
 * how dark a drawn line is, to compare font weights. EnvironmentGuard saves named environment
 * variables and puts them back around tests that redirect the XDG folders. Tests that need
 * installed files skip when those files are absent.
 */
#include "app/application/applicationpaths.h"
#include "app/application/plumoapplication.h"
#include "core/output/letterfonts.h"
#include "uitestsupport.h"

#include "core/text/plumoerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An object whose handling of one event throws, as a faulty handler would.
class Thrower : public QObject
{
public:
    enum Kind { Plumo, Standard };
    explicit Thrower(Kind kind) : m_kind(kind) {}
    int handled = 0;

protected:
    // Only QEvent::User throws; every other event goes to the base class. handled is incremented
    // before the throw, so it counts each handling even though the handler never returns normally.
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        // Plumo throws the program's own error with a full message, and Standard throws a
        // std::runtime_error, so both kinds are covered.
        if (m_kind == Plumo)
            throw PlumoError(QStringLiteral("Impossible d'enregistrer le fichier de paramètres "
                                            "« /tmp/x.ini » : le disque est plein."));
        throw std::runtime_error("plus de place");
    }

private:
    Kind m_kind;
};

// How much ink a sample line takes in a font.
int inkOf(const QFont &font)
{
    QImage image(400, 40, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 28, QStringLiteral("Mes informations personnelles"));
    // Painting is ended before the pixels are read.
    painter.end();
    int ink = 0;
    // Each pixel adds 255 minus its gray level: white adds 0 and black adds 255. A darker or
    // thicker stroke therefore gives a larger total.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// An error reaching the event loop is shown through the application's
// dialogs, and the loop goes on.
TEST(ApplicationErrors, ErrorReachingTheEventLoopIsShownAndTheProgramGoesOn)
{
    // The messages shown are read, in order, through a reference to dialogs.errors.
    uitestsupport::FakeDialogs dialogs;
    const QStringList &shown = dialogs.errors;
    ASSERT_NE(qobject_cast<PlumoApplication *>(QCoreApplication::instance()), nullptr);
    Thrower plumo(Thrower::Plumo);
    Thrower standard(Thrower::Standard);
    // Three events are posted and processed in one call. Had the first throw ended processing, the
    // other two would never run. The counts 2 and 1 and the three messages show that each throw
    // was caught and the loop went on.
    QCoreApplication::postEvent(&plumo, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&standard, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&plumo, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(plumo.handled, 2);
    EXPECT_EQ(standard.handled, 1);
    ASSERT_EQ(shown.size(), 3);
    // The program's own error appears word for word. A standard exception's text need only appear
    // somewhere in the message shown.
    EXPECT_EQ(shown[0], QStringLiteral("Impossible d'enregistrer le fichier de paramètres "
                                       "« /tmp/x.ini » : le disque est plein."));
    EXPECT_TRUE(shown[1].contains(QStringLiteral("plus de place")));
    EXPECT_EQ(shown[2], shown[0]);
}

TEST(Application, SpeaksFrenchInQtsOwnDialogs)
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The test skips when the toolkit's French translation file is missing, since both checks
    // depend on it.
    if (!QFileInfo::exists(QDir(translations).filePath(QStringLiteral("qtbase_fr.qm"))))
        GTEST_SKIP() << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Enregistrer"));
}

TEST(Application, UsesFusionAndShowsHintsAtOnceOnLightBlue)
{
    QStyle *style = QApplication::style();
    // The application style may be wrapped in a proxy. Comparing the base style's name checks the
    // underlying style in either case.
    auto *proxy = qobject_cast<QProxyStyle *>(style);
    const QStyle *base = proxy ? proxy->baseStyle() : style;
    EXPECT_EQ(base->name().toLower(), QStringLiteral("fusion"));
    // A wake-up delay of 1 ms makes tooltips appear almost at once.
    EXPECT_EQ(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(160, 216, 255));
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("PlumoVita"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().pixmap(32, 32).isNull());
}

TEST(Application, RegistersTheTahomaAndWingdingsStandIns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder without the fonts registers nothing.
    EXPECT_EQ(enregistrerPolicesLettre({folder.path()}), 0);
    // The empty-folder check above comes before this skip, so it runs even where the fonts are not
    // installed.
    if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    // Registered once at start-up, for the window and the letter's files alike.
    EXPECT_EQ(enregistrerPolicesLettre(), 2);
    // The default call counted 2 registered fonts, one for each family checked here.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Wingdings")));
    // Bold Tahoma: still Tahoma, and drawn heavier than the regular face.
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPixelSize(13);
    bold.setBold(true);
    const QFontInfo info(bold);
    EXPECT_EQ(info.family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(info.bold());
    QFont regular = bold;
    regular.setBold(false);
    // Bold must draw more than 25% more ink than regular. With integer division, a regular ink of
    // 1000 needs a bold ink above 1250.
    EXPECT_GT(inkOf(bold), inkOf(regular) * 5 / 4) << "bold text must look bold";
}

TEST(Application, TakesPicturesFromTheBreezeTheme)
{
    // The theme name is checked before the skip, so this check holds even when the icon files are
    // absent.
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
    if (!QFileInfo::exists(QStringLiteral("/usr/share/icons/breeze/index.theme")))
        GTEST_SKIP() << "breeze-icon-theme is not installed";
    for (const char *name : {"document-save", "dialog-cancel", "tools-wizard", "help-hint"}) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(name));
        EXPECT_FALSE(icon.isNull()) << name;
        EXPECT_FALSE(icon.pixmap(32, 32).isNull()) << name;
    }
}

} // namespace

namespace {

// The environment variables a test changes, put back at its end.
class EnvironmentGuard
{
public:
    // Each name is stored with its value and whether it was set. The name pointers must outlive
    // the guard, which string literals do.
    explicit EnvironmentGuard(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~EnvironmentGuard()
    {
        for (const Saved &s : m_saved) {
            // A variable that was unset is unset again, not restored as an empty value.
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved
    {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};

TEST(ApplicationPaths, SettingsFileAndWorkFolderAreTheUsersOwn)
{
    EnvironmentGuard guard{"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"};
    QTemporaryDir config;
    QTemporaryDir runtime;
    ASSERT_TRUE(config.isValid() && runtime.isValid());
    // The runtime folder gets owner-only access before it becomes XDG_RUNTIME_DIR. The work folder
    // is then expected directly under it.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    EXPECT_EQ(ApplicationPaths::fichierParametres(),
              config.path() + QStringLiteral("/PlumoVita/PlumoVita.ini"));
    EXPECT_EQ(ApplicationPaths::dossierTravail(), runtime.path() + QStringLiteral("/PlumoVita/"));
    // Asking for either path must not create the work folder.
    EXPECT_FALSE(QFileInfo::exists(runtime.path() + QStringLiteral("/PlumoVita")))
        << "nothing is created before a generation";
}

TEST(ApplicationPaths, ARefusedPrivateFolderIsAnError)
{
    EnvironmentGuard guard{"XDG_RUNTIME_DIR"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString link = folder.path() + QStringLiteral("/lien");
    // With a symbolic link as the runtime folder, dossierTravail must throw PlumoError instead of
    // returning a path.
    ASSERT_TRUE(QFile::link(folder.path(), link));
    qputenv("XDG_RUNTIME_DIR", link.toLocal8Bit());
    EXPECT_THROW(ApplicationPaths::dossierTravail(), PlumoError);
}

} // namespace
