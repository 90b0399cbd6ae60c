/*
 * Tests of the about window and its helpers. AboutAddresses reads the addresses to open from a
 * settings file and falls back to defaults; LicenceFiles writes the licence texts into a folder
 * once. Further tests cover the window's size, links and buttons. PrivateFolder points
 * XDG_RUNTIME_DIR at a temporary folder for its lifetime and then restores it. The fixture builds
 * the private folder, a settings folder, the URL recorder and the window in that member order, so
 * the window comes after the environment is redirected. Clicks land at each widget's centre, and
 * the tests read the opened addresses from opened.urls.
 */
#include "app/about/aboutaddresses.h"
#include "app/about/aboutwindow.h"
#include "app/about/licencefiles.h"
#include "app/widgets/linklabel.h"

#include "urlrecorder.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty. The tests use that as the sign that no text was
    // written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT inside a void helper returns only from the helper. A failed open marks the test
    // failed, but the test keeps running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Points the private temporary folder at a folder of the test's own.
class PrivateFolder
{
public:
    // The old value and whether the variable existed at all are both saved before the override.
    // The destructor can then tell an empty value from an unset variable.
    PrivateFolder()
        : m_saved(qgetenv("XDG_RUNTIME_DIR")), m_wasSet(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        // encodeName converts the folder path to the 8-bit file-name encoding the environment
        // takes.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }
    ~PrivateFolder()
    {
        if (m_wasSet)
            qputenv("XDG_RUNTIME_DIR", m_saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString path(const QString &name) const { return m_folder.filePath(name); }

private:
    // Members are destroyed after the destructor body, so the folder is removed only after the
    // variable no longer points at it.
    QTemporaryDir m_folder;
    QByteArray m_saved;
    bool m_wasSet;
};

TEST(AboutAddresses, SettingsOverrideTheDefaultsWhenTheyFit)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("PlumoVita.ini"));

    // No settings file: the defaults.
    const AboutAddresses defaults = AboutAddresses::defaults();
    // The settings file does not exist yet, so every address must equal its default.
    const AboutAddresses missing = AboutAddresses::fromSettings(settings);
    EXPECT_EQ(missing.site, defaults.site);
    EXPECT_EQ(missing.contactMail, defaults.contactMail);
    EXPECT_EQ(missing.iconsSite, defaults.iconsSite);
    EXPECT_EQ(missing.componentSite, defaults.componentSite);
    EXPECT_EQ(defaults.contactUrl(), QUrl(QStringLiteral("mailto:contact@plumovita.fr")));

    // Unrelated keys must not disturb reading. The blanks around EmailContact must be trimmed, the
    // file: address for the icons refused, and the empty component key ignored.
    writeFile(settings, "[General]\r\n"
                        "DernierProfile=Paul\r\n"
                        "SiteWeb=https://exemple.org/plumovita\r\n"
                        "EmailContact=  auteur@exemple.org  \r\n"
                        "SiteIcones=file:///etc/passwd\r\n"
                        "SiteComposant=\r\n");
    const AboutAddresses read = AboutAddresses::fromSettings(settings);
    EXPECT_EQ(read.site, QUrl(QStringLiteral("https://exemple.org/plumovita")));
    EXPECT_EQ(read.contactUrl(), QUrl(QStringLiteral("mailto:auteur@exemple.org")));
    // Only web addresses go to the browser; an empty key keeps its default.
    EXPECT_EQ(read.iconsSite, defaults.iconsSite);
    EXPECT_EQ(read.componentSite, defaults.componentSite);
}

TEST(AboutAddresses, ContactAddressTakesNoExtraRecipientOrText)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("PlumoVita.ini"));
    // Each value tries to add a query, a second recipient, plain text, a copy header or a script
    // scheme. Every one must be refused, leaving the default address.
    for (const char *value : {"a@b.fr?body=bonjour", "a@b.fr,c@d.fr", "pas une adresse",
                              "a@b.fr&cc=c@d.fr", "javascript:alert(1)"}) {
        writeFile(settings, QByteArray("[General]\r\nEmailContact=") + value + "\r\n");
        EXPECT_EQ(AboutAddresses::fromSettings(settings).contactMail,
                  AboutAddresses::defaults().contactMail)
            << value;
    }
}

TEST(LicenceFiles, TextsAreWrittenOnceAndNeverReplaced)
{
    QTemporaryDir folder;
    // writeInto takes a folder prefix that ends in a slash and returns the full path of the file
    // it wrote.
    const QString prefix = folder.path() + u'/';

    // The LGPL is Debian's own copy, byte for byte.
    const QString lgpl = LicenceFiles::writeInto(prefix, QLatin1String(LicenceFiles::kLgpl));
    EXPECT_EQ(lgpl, prefix + QStringLiteral("LGPL.txt"));
    // The embedded text is compared byte for byte with the system's common-licenses copy. The
    // assert stops the test when that copy is absent.
    const QByteArray debianCopy = contentOf(QStringLiteral("/usr/share/common-licenses/LGPL-3"));
    ASSERT_FALSE(debianCopy.isEmpty());
    EXPECT_EQ(contentOf(lgpl), debianCopy);

    const QString licence = LicenceFiles::writeInto(prefix, QLatin1String(LicenceFiles::kProgram));
    const QString text = QString::fromUtf8(contentOf(licence));
    EXPECT_TRUE(text.startsWith(QStringLiteral("PlumoVita - Contrat de licence d'utilisation")));
    EXPECT_TRUE(text.contains(QStringLiteral("GNU")));

    // The user's own edit survives the next look.
    writeFile(licence, "modifié par l'utilisateur");
    // When the file already exists, writeInto returns the same path and leaves the user's text
    // untouched.
    EXPECT_EQ(LicenceFiles::writeInto(prefix, QLatin1String(LicenceFiles::kProgram)), licence);
    EXPECT_EQ(contentOf(licence), QByteArray("modifié par l'utilisateur"));
}

class AboutWindowTest : public ::testing::Test
{
protected:
    // The window is shown and exposed before each test, so clicks hit real geometry. A timeout on
    // exposure fails the test without aborting it.
    AboutWindowTest()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // privateFolder and settingsFolder are built before window, which takes a settings path inside
    // the temporary folder. They are destroyed after it.
    PrivateFolder privateFolder;
    QTemporaryDir settingsFolder;
    UrlRecorder opened;
    AboutWindow window{settingsFolder.filePath(QStringLiteral("PlumoVita.ini"))};
};

TEST_F(AboutWindowTest, HasItsSizeCaptionAndVersion)
{
    // The fixed size comes with a minimum equal to the maximum, so the window cannot be resized.
    EXPECT_EQ(window.size(), QSize(792, 502));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("À propos de PlumoVita..."));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The version of this build, as the project declares it.
    EXPECT_EQ(window.versionLabel()->text(),
              QStringLiteral("(version %1)").arg(QStringLiteral(PLUMOVITA_VERSION)));
    EXPECT_EQ(window.closeButton()->geometry(), QRect(364, 421, 65, 64));
    EXPECT_EQ(window.closeButton()->toolTip(), QStringLiteral("Retour à la fenêtre principale"));
}

TEST_F(AboutWindowTest, LinksAreBlackAndTurnAquaWhilePressed)
{
    for (LinkLabel *link : {window.programLicenceLink(), window.siteLink(), window.iconsLink(),
                            window.iconsLicenceLink(), window.componentLink(),
                            window.componentLicenceLink()}) {
        EXPECT_EQ(link->restColor(), QColor(Qt::black)) << link->objectName().toStdString();
        EXPECT_EQ(link->hoverColor(), QColor(Qt::black));
        EXPECT_EQ(link->pressedColor(), QColor(0x00, 0xff, 0xff));
        EXPECT_EQ(link->textColor(), QColor(Qt::black));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->font().family(), QStringLiteral("Verdana"));
    }
}

TEST_F(AboutWindowTest, WebLinksAndButtonsOpenTheirAddresses)
{
    const AboutAddresses addresses = AboutAddresses::defaults();
    // Each case pairs a control with the one address a click must open. The site link and the site
    // button must open the same address.
    const struct
    {
        QWidget *control;
        QUrl expected;
    } cases[] = {
        {window.siteLink(), addresses.site},
        {window.siteButton(), addresses.site},
        {window.contactButton(), QUrl(QStringLiteral("mailto:contact@plumovita.fr"))},
        {window.iconsLink(), QUrl(QStringLiteral("https://invent.kde.org/frameworks/breeze-icons"))},
        {window.componentLink(), QUrl(QStringLiteral("https://www.qt.io/"))},
    };
    for (const auto &c : cases) {
        // Clearing before each click makes the size check mean exactly one opening per click.
        opened.urls.clear();
        click(c.control);
        ASSERT_EQ(opened.urls.size(), 1) << c.control->objectName().toStdString();
        EXPECT_EQ(opened.urls.first(), c.expected) << c.control->objectName().toStdString();
    }
}

TEST_F(AboutWindowTest, AddressesComeFromTheSettingsEachTimeTheWindowShows)
{
    // The window is hidden before the file is written and then shown again. The shown window must
    // use the new site and contact, not the defaults.
    window.hide();
    writeFile(settingsFolder.filePath(QStringLiteral("PlumoVita.ini")),
              "[General]\r\nSiteWeb=https://exemple.org/\r\nEmailContact=moi@exemple.org\r\n");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    click(window.siteLink());
    click(window.contactButton());
    EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl(QStringLiteral("https://exemple.org/")),
                                        QUrl(QStringLiteral("mailto:moi@exemple.org"))}));
}

TEST_F(AboutWindowTest, LicenceLinksOpenTheirTextFromThePrivateFolder)
{
    const struct
    {
        LinkLabel *link;
        QString file;
    } cases[] = {
        {window.programLicenceLink(), QStringLiteral("Licence.txt")},
        {window.iconsLicenceLink(), QStringLiteral("LGPL.txt")},
        {window.componentLicenceLink(), QStringLiteral("LGPL.txt")},
    };
    // Two links share the LGPL file name. Each must open the file in the private folder, and that
    // file must hold text once the click is done.
    for (const auto &c : cases) {
        opened.urls.clear();
        click(c.link);
        ASSERT_EQ(opened.urls.size(), 1) << c.file.toStdString();
        EXPECT_EQ(opened.urls.first(), QUrl::fromLocalFile(privateFolder.path(c.file)));
        EXPECT_FALSE(contentOf(privateFolder.path(c.file)).isEmpty());
    }
    // A second look opens the file as the user left it.
    writeFile(privateFolder.path(QStringLiteral("LGPL.txt")), "annoté");
    click(window.iconsLicenceLink());
    EXPECT_EQ(contentOf(privateFolder.path(QStringLiteral("LGPL.txt"))), QByteArray("annoté"));
}

TEST_F(AboutWindowTest, CloseButtonHidesTheWindow)
{
    // The close button must both hide the window and set the dialog result to Accepted.
    click(window.closeButton());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

} // namespace
