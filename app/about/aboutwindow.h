#pragma once

#include "app/about/aboutaddresses.h"

#include <QDialog>

#include <functional>

class LinkLabel;
class QLabel;
class QToolButton;

// The About window, "À propos de PlumoVita...": the product, its version and
// licence, the ways to reach its maker, and the credits for the icons and the
// text component, each with its licence. Every link hands an address or a
// licence file to the desktop. The window keeps no state of its own: it
// reads the addresses from the settings file each time it is shown, and
// closing it only hides it.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // Client area of the window, in pixels.
    static constexpr int kWidth = 792;
    static constexpr int kHeight = 502;

    // How an address or a file is handed to the desktop.
    using Opener = std::function<void(const QUrl &)>;

    // settingsFile: where the addresses are read from. opener: by default the
    // desktop's own (QDesktopServices::openUrl).
    explicit AboutWindow(const QString &settingsFile, QWidget *parent = nullptr,
                         Opener opener = {});

    // Reads the addresses from the settings file again (done on every show).
    void reloadAddresses();
    const AboutAddresses &addresses() const { return m_addresses; }

    // Writes the licence text of that name to the private temporary folder
    // when it is not there yet, and opens the file.
    void showLicence(const QString &name);

    // The controls, for the tests.
    LinkLabel *programLicenceLink() const { return m_programLicence; }
    LinkLabel *siteLink() const { return m_siteLink; }
    LinkLabel *iconsLink() const { return m_iconsLink; }
    LinkLabel *iconsLicenceLink() const { return m_iconsLicence; }
    LinkLabel *componentLink() const { return m_componentLink; }
    LinkLabel *componentLicenceLink() const { return m_componentLicence; }
    QToolButton *contactButton() const { return m_contact; }
    QToolButton *siteButton() const { return m_siteButton; }
    QToolButton *closeButton() const { return m_close; }
    QLabel *versionLabel() const { return m_version; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildHeading(QWidget *frame);
    void buildContact(QWidget *frame);
    void buildCredits(QWidget *frame);
    LinkLabel *makeLink(const QString &text, QWidget *parent, int pixelSize);
    void open(const QUrl &url);

    QString m_settingsFile;
    Opener m_opener;
    AboutAddresses m_addresses;

    QLabel *m_version = nullptr;
    LinkLabel *m_programLicence = nullptr;
    LinkLabel *m_siteLink = nullptr;
    LinkLabel *m_iconsLink = nullptr;
    LinkLabel *m_iconsLicence = nullptr;
    LinkLabel *m_componentLink = nullptr;
    LinkLabel *m_componentLicence = nullptr;
    QToolButton *m_contact = nullptr;
    QToolButton *m_siteButton = nullptr;
    QToolButton *m_close = nullptr;
};
