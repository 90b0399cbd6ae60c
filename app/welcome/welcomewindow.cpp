/*
 * Builds the welcome and help window from fixed rectangles and a table of help texts. The
 * constructor makes four hidden pairs of help panels, a hidden return button, and then the welcome
 * panel on top of them; showWelcome and showHelp only switch which of these are visible before
 * raising the window. The next and return buttons both just close the window, and closeEvent turns
 * every close into the closed() signal, leaving the caller to decide what opens next. Each show
 * recentres the window on the primary screen.
 */
#include "app/welcome/welcomewindow.h"

#include "app/widgets/programlogo.h"
#include "app/widgets/wavedimage.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Applied as the window's Window colour with auto-fill, so the panels' frames sit on it.
const QColor kBackground(224, 230, 232);

// Places, within the client area or within their panel.
const QRect kWelcomePanel(16, 16, 561, 298);
// The explanation panel spans y 16 to 105 and the examples panel y 130 to 242, both inside the
// area the welcome panel (y 16 to 314) covers.
const QRect kExplanationPanel(32, 16, 529, 89);
const QRect kExamplesPanel(32, 130, 529, 112);
// Below the help panels; its centre at 260 + 32 = 292 is near the middle of the 593-pixel client
// width.
const QRect kReturnButton(260, 250, 65, 64);
// Relative to the welcome panel, not the window.
const QPoint kLogo(24, 28);
const int kLogoSide = 96;

// Texts are UTF-8 C strings turned into QString when the panels are built; name is the prefix of
// both panels' object names.
struct HelpText
{
    const char *name;
    const char *title;
    const char *explanation;
    const char *remark;
    const char *examples[3];
};

// One entry per topic, in the order of WelcomeWindow::Topic.
const HelpText kHelp[4] = {
    {"jeSuisActuellement", "Je suis actuellement...",
     "entrez dans ce champ le descriptif précis de votre fonction actuelle",
     "Ces champs sont facultatifs.",
     {"... ingénieur en Systèmes et réseaux informatiques pour la société ALCATEL",
      "... responsable clientèle au CREDIT AGRICOLE",
      "... étudiante à l'École des Beaux-Arts de Strasbourg"}},
    {"durantMaFormation", "Durant ma formation...",
     "Décrivez dans ces champs ce que vous avez appris lors de vos études.",
     "Ces champs sont facultatifs. Si vous travaillez déjà, vous pouvez laisser ces champs vides.",
     {"... j'ai eu l'occasion de travailler sur un projet d'étude de marché pour la société XXXX",
      "... j'ai acquis des connaissances approfondies en informatique, réseau et programmation",
      "... j'ai acquis des techniques commerciales poussées que je pourrais mettre en pratique"}},
    {"durantMesPrecMissions", "Durant mes précédentes missions...",
     "Décrivez dans ces champs vos précédentes expériences et ce qu'elles vous ont apporté.",
     "Ces champs sont facultatifs.",
     {"... j'ai été amené à développer une maquette de simulation d'un réseau Wi-Fi",
      "... j'ai mis en place et développé la stratégie marketing Internet de la société XXXXXX",
      "... j'ai eu l'occasion d'améliorer ma démarche commerciale au contact de professionnels"}},
    {"enCeMoment", "En ce moment...",
     "Décrivez dans ces champs les expériences que vous vivez aujourd'hui.",
     "Ces champs sont facultatifs.",
     {"... je m'occupe du suivi de clientèle de ma société",
      "... j'assiste le directeur de ma société dans la gestion du personnel et du secrétariat",
      "... je m'occupe de la caisse de la boulangerie XXXX"}},
};

// Pixel sizes, not point sizes, so text keeps its size in pixels whatever the screen's resolution,
// matching the fixed geometry.
QFont tahoma(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Every panel starts hidden; showWelcome and showHelp decide which appear.
QFrame *makePanel(QWidget *parent, const QRect &place, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(place);
    panel->hide();
    return panel;
}

// The text colour is forced to black through the palette, whatever colour the window's palette
// would give.
QLabel *makeLabel(const QString &text, QWidget *parent, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A zero width means one unwrapped line sized to its text: QRect(176, 43, 0, 0) gives a label
// fitted by adjustSize and moved to (176, 43); a nonzero width wraps the text inside the whole
// rectangle.
QLabel *placeLabel(const QString &text, QWidget *parent, const QFont &font, const QRect &place,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel *label = makeLabel(text, parent, font, alignment);
    label->setWordWrap(place.width() > 0);
    if (place.width() > 0)
        label->setGeometry(place);
    else {
        label->adjustSize();
        label->move(place.topLeft());
    }
    return label;
}

// The icon is looked up by name in the desktop icon theme, so it can be empty where the theme
// lacks that name.
QToolButton *makePictureButton(QWidget *parent, const QRect &place, const char *icon,
                               const QString &hint, const char *name, int iconSide)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves no minimise or maximise buttons;
// the window stays above the others.
WelcomeWindow::WelcomeWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("welcomeWindow"));
    // Closing this window only hides it: the program ends with the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Un peu d'aide..."));
    // The client area is fixed at 593 by 333 pixels, which all the rectangles above assume.
    setFixedSize(kWidth, kHeight);
    setFont(tahoma(13));
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);

    buildHelpPanels();
    m_return = makePictureButton(this, kReturnButton, "go-home",
                                 QStringLiteral("Retour à la fenêtre principale"), "returnButton",
                                 48);
    m_return->hide();
    // Returning is just a close, so it reaches the caller through closed() like any other close.
    connect(m_return, &QToolButton::clicked, this, &QWidget::close);
    // Built last: it covers the return button while it is shown.
    buildWelcomePanel();
}

void WelcomeWindow::buildWelcomePanel()
{
    QFrame *panel = m_welcomePanel = makePanel(this, kWelcomePanel, QStringLiteral("welcomePanel"));

    m_logo = new WavedImage(panel);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setPicture(programLogo(kLogoSide));
    // The logo reacts to the pointer moving over it with a ripple of this intensity.
    m_logo->setMouseMoveIntensity(kLogoRipple);
    m_logo->move(kLogo);

    placeLabel(QStringLiteral("Bienvenue dans"), panel, tahoma(16, true), QRect(176, 43, 0, 0));
    placeLogoText(panel, QPoint(312, 38));
    placeLabel(QStringLiteral("Ce programme vous permet de générer des lettres de motivation "
                              "adaptées à votre profil, élaborées et structurées pour votre "
                              "recherche d'emploi."),
               panel, tahoma(13), QRect(144, 75, 321, 54), Qt::AlignHCenter | Qt::AlignTop);

    // Its right edge at 516 + 33 = 549 leaves 12 pixels to the 561-pixel-wide panel's edge.
    m_about = makePictureButton(panel, QRect(516, 7, 33, 33), "help-about",
                                QStringLiteral("À propos de PlumoVita"), "aboutButton", 24);
    connect(m_about, &QToolButton::clicked, this, &WelcomeWindow::aboutRequested);

    auto *inner = new QFrame(panel);
    inner->setObjectName(QStringLiteral("firstRunPanel"));
    inner->setFrameShape(QFrame::StyledPanel);
    inner->setFrameShadow(QFrame::Sunken);
    // 16 + 529 = 545 leaves the same 16-pixel margin on both sides of the panel.
    inner->setGeometry(16, 164, 529, 117);
    placeLabel(QStringLiteral("Vous n'avez pas encore créé votre profil"), inner,
               tahoma(13, true), QRect(56, 8, 0, 0));
    placeLabel(QStringLiteral("La page suivante vous permettra de vous décrire pour "
                              "personnaliser votre lettre de motivation et faire ressortir vos "
                              "points forts."),
               inner, tahoma(13), QRect(56, 31, 393, 34));
    placeLabel(QStringLiteral("Vous pourrez cliquer sur le bouton en haut à gauche pour "
                              "préremplir automatiquement les champs et tester rapidement "
                              "PlumoVita."),
               inner, tahoma(13), QRect(56, 71, 409, 34));
    // The light bulb is only a decoration beside the tip.
    QToolButton *bulb = makePictureButton(inner, QRect(8, 40, 36, 36), "games-hint", QString(),
                                          "tipPicture", 32);
    bulb->setEnabled(false);
    // Shown in colour although it cannot be pressed.
    const QPixmap bulbPicture = bulb->icon().pixmap(32, 32);
    // Registering the same pixmap for the Disabled mode stops Qt from deriving a greyed picture
    // for the disabled button.
    QIcon colourBulb;
    colourBulb.addPixmap(bulbPicture, QIcon::Normal);
    colourBulb.addPixmap(bulbPicture, QIcon::Disabled);
    bulb->setIcon(colourBulb);

    m_next = makePictureButton(inner, QRect(480, 40, 33, 33), "go-next",
                               QStringLiteral("Page suivante"), "nextButton", 24);
    // Like the return button, the next button only closes; what follows is up to whoever listens
    // to closed().
    connect(m_next, &QToolButton::clicked, this, &QWidget::close);
}

void WelcomeWindow::buildHelpPanels()
{
    // Four topics: kHelp, m_explanations and m_examples all follow the order of
    // WelcomeWindow::Topic.
    for (int topic = 0; topic < 4; ++topic) {
        const HelpText &help = kHelp[topic];
        // The prefix gives names such as "enCeMomentExplanation" and "enCeMomentExamples".
        const QString name = QLatin1String(help.name);

        QFrame *explanation = m_explanations[topic] =
            makePanel(this, kExplanationPanel, name + QStringLiteral("Explanation"));
        // The panel's place is fixed, but its three labels stack in a layout with 8- and 6-pixel
        // margins, wrapping within the 529-pixel width.
        auto *column = new QVBoxLayout(explanation);
        column->setContentsMargins(8, 6, 8, 6);
        column->setSpacing(2);
        for (QLabel *label :
             {makeLabel(QString::fromUtf8(help.title), explanation, tahoma(16, true)),
              makeLabel(QString::fromUtf8(help.explanation), explanation, tahoma(13, false, true)),
              makeLabel(QString::fromUtf8(help.remark), explanation, tahoma(13))}) {
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            column->addWidget(label);
        }

        QFrame *examples = m_examples[topic] =
            makePanel(this, kExamplesPanel, name + QStringLiteral("Examples"));
        auto *lines = new QVBoxLayout(examples);
        lines->setContentsMargins(8, 6, 8, 6);
        lines->setSpacing(2);
        QLabel *title = makeLabel(QStringLiteral("Exemples"), examples, tahoma(16, true));
        title->setAlignment(Qt::AlignCenter);
        lines->addWidget(title);
        // One centred italic line for each of the three examples.
        for (const char *example : help.examples) {
            QLabel *line = makeLabel(QString::fromUtf8(example), examples, tahoma(13, false, true));
            line->setAlignment(Qt::AlignCenter);
            line->setWordWrap(true);
            lines->addWidget(line);
        }
    }
}

QFrame *WelcomeWindow::explanationPanel(Topic topic) const
{
    // A Topic's underlying value, 0 to 3, indexes the arrays directly.
    return m_explanations[static_cast<int>(topic)];
}

QFrame *WelcomeWindow::examplesPanel(Topic topic) const
{
    return m_examples[static_cast<int>(topic)];
}

void WelcomeWindow::showWelcome()
{
    // Every help panel and the return button are hidden, so only the welcome panel shows, whatever
    // help was shown last.
    for (int topic = 0; topic < 4; ++topic) {
        m_explanations[topic]->hide();
        m_examples[topic]->hide();
    }
    m_return->hide();
    m_welcomePanel->show();
    show();
    raise();
    activateWindow();
}

void WelcomeWindow::showHelp(Topic topic)
{
    // Hiding the welcome panel uncovers the return button, which it otherwise lies over.
    m_welcomePanel->hide();
    for (int other = 0; other < 4; ++other) {
        // Exactly one topic's pair is shown; the other three pairs are hidden.
        const bool shown = other == static_cast<int>(topic);
        m_explanations[other]->setVisible(shown);
        m_examples[other]->setVisible(shown);
    }
    m_return->show();
    show();
    raise();
    activateWindow();
}

void WelcomeWindow::closeEvent(QCloseEvent *event)
{
    // Hidden, never destroyed; whoever opened it takes over.
    event->accept();
    // The next button, the return button and the title bar all reach here through close(), so each
    // emits closed() once.
    emit closed();
}

void WelcomeWindow::showEvent(QShowEvent *event)
{
    // Centred on the desktop.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        const QSize outer = frameGeometry().size();
        // With an available area 1920 wide at x 0 and a frame 601 wide, x is (1920 - 601) / 2 =
        // 659; the frame size, title bar included, is what gets centred.
        move(desktop.x() + (desktop.width() - outer.width()) / 2,
             desktop.y() + (desktop.height() - outer.height()) / 2);
    }
    QWidget::showEvent(event);
}
