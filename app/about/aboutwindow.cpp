/*
 * Builds the About dialog from fixed rectangles: a main panel holding the heading, contact and
 * credits panels and the logo, plus a close button placed on the dialog itself. The constructor
 * builds every child widget first, then connects the links and buttons, and only then calls
 * reloadAddresses, which needs the pointers the build methods filled in. Every click ends in open,
 * which uses the injected opener when there is one and QDesktopServices otherwise; licence links
 * first write their text to a file. showEvent rereads the addresses and centres the window before
 * the base class shows it.
 */
#include "app/about/aboutwindow.h"

#include "app/about/licencefiles.h"
#include "app/widgets/linklabel.h"
#include "app/widgets/programlogo.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kBackground(0xE0, 0xE6, 0xE8);

// Places, within the client area.
const QRect kMainPanel(32, 22, 729, 387);
// The inner panels are in client coordinates too. makePanel subtracts the parent's offset, so
// kHeadingPanel at (92, 38) lands at (60, 16) inside kMainPanel.
const QRect kHeadingPanel(92, 38, 605, 139);
const QRect kContactPanel(448, 200, 281, 79);
const QRect kCreditsPanel(416, 280, 284, 82);
// The close button's parent is the dialog, so this rectangle is used unconverted.
const QRect kCloseButton(364, 421, 65, 64);
// Also the size in pixels asked of programLogo, so the picture fills the label without scaling.
const int kLogoSide = 128;

QFont verdana(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFrame *makePanel(QWidget *parent, const QRect &place, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    // mapTo gives the parent's offset in window coordinates. For the main panel that offset is (0,
    // 0); for the contact panel it is (32, 22), so (448, 200) becomes (416, 178). The parent's own
    // geometry must already be set when this runs.
    panel->setGeometry(place.translated(-parent->mapTo(parent->window(), QPoint(0, 0))));
    return panel;
}

QLabel *makeText(const QString &text, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A line of widgets centred across its parent's width.
QHBoxLayout *centredLine(QVBoxLayout *column)
{
    // The stretch here and the one closeLine adds centre the widgets between them. Without
    // closeLine, the line's widgets would be pushed to the right edge.
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    line->addStretch();
    column->addLayout(line);
    return line;
}

void closeLine(QHBoxLayout *line)
{
    line->addStretch();
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the title bar without other
// buttons. m_addresses holds the defaults until reloadAddresses runs at the end of the
// constructor.
AboutWindow::AboutWindow(const QString &settingsFile, QWidget *parent, Opener opener)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_settingsFile(settingsFile),
      m_opener(std::move(opener)),
      m_addresses(AboutAddresses::defaults())
{
    setObjectName(QStringLiteral("aboutWindow"));
    // Closing this window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("À propos de PlumoVita..."));
    // Every rectangle above assumes this exact client size.
    setFixedSize(kWidth, kHeight);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(12);
    setFont(tahoma);
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);

    // The main panel is made first so that its geometry is set before the build methods translate
    // their rectangles relative to it.
    QFrame *frame = makePanel(this, kMainPanel, "mainPanel");
    buildHeading(frame);
    buildContact(frame);
    buildCredits(frame);

    // The program's logo fills the space left of the contact and credits.
    auto *logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(QPixmap::fromImage(programLogo(kLogoSide)));
    // The logo's client position (160, 196) minus the panel's top-left (32, 22) gives (128, 174)
    // inside the frame.
    logo->setGeometry(QRect(QPoint(160, 196) - kMainPanel.topLeft(), QSize(kLogoSide, kLogoSide)));

    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAutoRaise(true);
    m_close->setIcon(QIcon::fromTheme(QStringLiteral("go-home")));
    m_close->setIconSize(QSize(48, 48));
    m_close->setToolTip(QStringLiteral("Retour à la fenêtre principale"));
    m_close->setGeometry(kCloseButton);
    connect(m_close, &QToolButton::clicked, this, &QDialog::accept);

    // These connections must follow the build methods, which are what set the member pointers.
    connect(m_programLicence, &LinkLabel::clicked, this,
            [this] { showLicence(QLatin1String(LicenceFiles::kProgram)); });
    connect(m_iconsLicence, &LinkLabel::clicked, this,
            [this] { showLicence(QLatin1String(LicenceFiles::kLgpl)); });
    connect(m_componentLicence, &LinkLabel::clicked, this,
            [this] { showLicence(QLatin1String(LicenceFiles::kLgpl)); });
    for (LinkLabel *link : {m_siteLink, m_iconsLink, m_componentLink}) {
        // The URL is read from the label at click time, so a later reloadAddresses changes the
        // target without reconnecting.
        connect(link, &LinkLabel::clicked, this, [this, link] { open(QUrl(link->url())); });
    }
    // Both lambdas read m_addresses at click time, so they always use the latest reload.
    connect(m_siteButton, &QToolButton::clicked, this, [this] { open(m_addresses.site); });
    connect(m_contact, &QToolButton::clicked, this, [this] { open(m_addresses.contactUrl()); });

    // Fills in the link targets and tooltips once now; showEvent repeats this on every show.
    reloadAddresses();
}

void AboutWindow::buildHeading(QWidget *frame)
{
    QFrame *heading = makePanel(frame, kHeadingPanel, "headingPanel");
    auto *column = new QVBoxLayout(heading);
    column->setContentsMargins(8, 12, 8, 10);
    column->setSpacing(4);

    // "Plumo" and "Vita" side by side, centred together.
    auto *name = new QWidget(heading);
    const LogoText logoText = placeLogoText(name, QPoint(0, 0));
    for (QLabel *part : {logoText.plumo, logoText.vita})
        part->setCursor(Qt::PointingHandCursor);
    // QRect::right is inclusive (x + width - 1), hence the + 1. The container spans from 0 to the
    // end of "Vita", and has the height of "Plumo".
    name->setFixedSize(logoText.vita->geometry().right() + 1, logoText.plumo->height());
    QHBoxLayout *nameLine = centredLine(column);
    nameLine->addWidget(name);
    closeLine(nameLine);

    QHBoxLayout *versionLine = centredLine(column);
    m_version = makeText(QStringLiteral("(version %1)").arg(QLatin1String(PLUMOVITA_VERSION)),
                         heading, verdana(13));
    versionLine->addWidget(m_version);
    m_programLicence = makeLink(QStringLiteral("(licence)"), heading, 13);
    m_programLicence->setObjectName(QStringLiteral("programLicenceLink"));
    versionLine->addWidget(m_programLicence);
    closeLine(versionLine);

    auto *description = makeText(
        QStringLiteral("Votre lettre de motivation personnalisée en quelques clics"), heading,
        verdana(13, false, true));
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);

    // Pushes the site link to the bottom of the heading panel.
    column->addStretch();
    m_siteLink = makeLink(
        QStringLiteral("Visitez notre site pour télécharger d'autres logiciels gratuits."),
        heading, 12);
    m_siteLink->setObjectName(QStringLiteral("siteLink"));
    QHBoxLayout *siteLine = centredLine(column);
    siteLine->addWidget(m_siteLink);
    closeLine(siteLine);
}

void AboutWindow::buildContact(QWidget *frame)
{
    QFrame *contact = makePanel(frame, kContactPanel, "contactPanel");
    auto makeButton = [contact](const QString &text, const char *icon, const char *name, int top) {
        auto *button = new QToolButton(contact);
        button->setObjectName(QLatin1String(name));
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        button->setIconSize(QSize(22, 22));
        button->setText(text);
        button->setFont(verdana(12));
        button->setCursor(Qt::PointingHandCursor);
        // Leaves 8 px on each side: 281 - 16 = 265 wide. The tops 6 and 41 with height 32 stack
        // the two buttons at 6–37 and 41–72 within the 79 px panel.
        button->setGeometry(8, top, kContactPanel.width() - 16, 32);
        return button;
    };
    m_contact = makeButton(QStringLiteral("Contactez-nous par email"), "mail-message-new",
                           "contactButton", 6);
    m_siteButton = makeButton(QStringLiteral("Visiter le site WEB de PlumoVita"), "globe",
                              "siteButton", 41);
}

void AboutWindow::buildCredits(QWidget *frame)
{
    QFrame *credits = makePanel(frame, kCreditsPanel, "creditsPanel");
    auto *column = new QVBoxLayout(credits);
    column->setContentsMargins(4, 6, 4, 6);
    column->setSpacing(3);

    auto *title = makeText(QStringLiteral("Remerciements"), credits, verdana(13, true));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    // The icons come from the desktop's Breeze theme, the text component is
    // Qt's: both under the GNU LGPL.
    auto creditLine = [this, credits, column](const QString &who, const QString &what,
                                              LinkLabel *&link, LinkLabel *&licence,
                                              const char *linkName, const char *licenceName) {
        // link and licence are references to member pointers, so each call stores its widgets in
        // the window's fields, where the constructor's connections and the accessors find them.
        QHBoxLayout *line = centredLine(column);
        link = makeLink(who, credits, 11);
        link->setObjectName(QLatin1String(linkName));
        line->addWidget(link);
        line->addWidget(makeText(what, credits, verdana(11)));
        licence = makeLink(QStringLiteral("(licence)"), credits, 11);
        licence->setObjectName(QLatin1String(licenceName));
        line->addWidget(licence);
        closeLine(line);
    };
    creditLine(QStringLiteral("KDE (Breeze)"), QStringLiteral("pour les icônes"), m_iconsLink,
               m_iconsLicence, "iconsLink", "iconsLicenceLink");
    creditLine(QStringLiteral("Qt"), QStringLiteral("pour le composant texte"), m_componentLink,
               m_componentLicence, "componentLink", "componentLicenceLink");
}

LinkLabel *AboutWindow::makeLink(const QString &text, QWidget *parent, int pixelSize)
{
    // Black at rest and under the pointer, aqua while pressed.
    auto *link = new LinkLabel(text, parent);
    QFont font = verdana(pixelSize);
    font.setUnderline(true);
    link->setFont(font);
    link->setHoverColor(Qt::black);
    link->setPressedColor(Qt::cyan);
    link->setRestColor(Qt::black);
    link->setTimerInterval(100);
    return link;
}

void AboutWindow::reloadAddresses()
{
    // fromSettings falls back to the default for each key on its own, and to all defaults when the
    // file cannot be loaded.
    m_addresses = AboutAddresses::fromSettings(m_settingsFile);
    m_siteLink->setUrl(m_addresses.site.toString());
    m_iconsLink->setUrl(m_addresses.iconsSite.toString());
    m_componentLink->setUrl(m_addresses.componentSite.toString());
    m_siteLink->setToolTip(m_addresses.site.toString());
    m_siteButton->setToolTip(m_addresses.site.toString());
    m_contact->setToolTip(m_addresses.contactMail);
}

void AboutWindow::showLicence(const QString &name)
{
    // LicenceFiles::write can throw PlumoError when the private folder is refused. It is not
    // caught here, so it leaves the click slot.
    open(QUrl::fromLocalFile(LicenceFiles::write(name)));
}

void AboutWindow::open(const QUrl &url)
{
    // What the desktop makes of the address is not examined.
    if (m_opener)
        m_opener(url);
    else
        QDesktopServices::openUrl(url);
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Rereading on each show picks up settings changed while the window was hidden.
    reloadAddresses();
    // Centred on the desktop.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres the frame on the available area. For example, a 1920×1040 area at (0, 0) and a
        // 792×502 frame give (564, 269). With no primary screen, the position is left as it is.
        const QRect desktop = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(desktop.x() + (desktop.width() - outer.width()) / 2,
             desktop.y() + (desktop.height() - outer.height()) / 2);
    }
    // Called after the move, so the window appears in place.
    QDialog::showEvent(event);
}
