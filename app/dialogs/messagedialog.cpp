#include "app/dialogs/messagedialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Figures of the window, in pixels.
constexpr int kPanelLeft = 16;
constexpr int kPanelTop = 8;
constexpr int kPictureWidth = 80;
constexpr int kPictureSize = 64;
constexpr int kLineLeft = 96;
constexpr int kLineTops[3] = {32, 56, 80};
constexpr int kPanelMinWidth = 260;
constexpr int kPanelMarginAfterText = 116 - kLineLeft; // the panel ends 20 px after the text
constexpr int kPanelHeights[3] = {84, 108, 132};       // one, two or three lines
constexpr int kWindowMarginRight = 36 - kPanelLeft;
constexpr int kGapAboveButtons = 24;
constexpr int kWindowBelowButtons = 84;
constexpr int kButtonHeight = 33;
constexpr int kYesWidth = 89;
constexpr int kNoWidth = 105;
constexpr int kOkWidth = 81;
constexpr int kYesFromOk = -64;
constexpr int kNoFromOk = 56;
constexpr int kDesignClientWidth = 289;
constexpr int kDesignClientHeight = 162;

QFont verdana13()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    return font;
}

// The 64 x 64 pale blue speech bubble, drawn on a transparent background.
QPixmap speechBubble()
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(4.5, 6.5, 55, 38), 14, 14);
    QPainterPath tail;
    tail.moveTo(16, 40);
    tail.lineTo(12, 58);
    tail.lineTo(30, 42);
    tail.closeSubpath();
    const QPainterPath shape = bubble.united(tail);

    QLinearGradient fill(0, 6, 0, 58);
    fill.setColorAt(0.0, QColor(226, 241, 252));
    fill.setColorAt(1.0, QColor(168, 208, 238));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(92, 146, 196), 1.5));
    painter.drawPath(shape);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(92, 146, 196));
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(20 + 12 * i, 25.5), 3.2, 3.2);
    return pixmap;
}

} // namespace

MessageDialog::MessageDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("messageDialog"));
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);

    // The background is the system's button-face colour.
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("messagePanel"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setFrameShadow(QFrame::Raised);

    m_picture = new QLabel(m_panel);
    m_picture->setObjectName(QStringLiteral("messagePicture"));
    m_picture->setPixmap(speechBubble());
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setGeometry(0, 0, kPictureWidth, kPanelHeights[0]);

    for (int i = 0; i < 3; ++i) {
        m_lines[i] = new QLabel(m_panel);
        m_lines[i]->setObjectName(QStringLiteral("messageLine%1").arg(i + 1));
        m_lines[i]->setFont(verdana13());
        m_lines[i]->setTextFormat(Qt::PlainText);
        m_lines[i]->setContentsMargins(0, 0, 0, 0);
        m_lines[i]->setIndent(0);
    }

    auto makeButton = [this](const QString &caption, const char *name, int width, int code) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setFont(verdana13());
        button->resize(width, kButtonHeight);
        // Neither Enter nor Escape stands for a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
        return button;
    };
    // The questions are French, and so are their answers.
    m_yes = makeButton(QStringLiteral("Oui"), "yesButton", kYesWidth, Yes);
    m_no = makeButton(QStringLiteral("Non"), "noButton", kNoWidth, No);
    m_ok = makeButton(QStringLiteral("OK"), "okButton", kOkWidth, Ok);
    setTabOrder(m_yes, m_no);
    setTabOrder(m_no, m_ok);

    m_outerSize = QSize(kDesignClientWidth, kDesignClientHeight);
    setFixedSize(m_outerSize);
}

QLabel *MessageDialog::line(int index) const
{
    return m_lines[std::clamp(index, 0, 2)];
}

void MessageDialog::layOut(const QString &line1, const QString &line2, const QString &line3,
                           bool question)
{
    // 1. The lines, each label as wide as its text.
    const QString texts[3] = {line1, line2, line3};
    int widest = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel *label = m_lines[i];
        label->setText(texts[i]);
        const QFontMetrics metrics(label->font());
        const int width = metrics.horizontalAdvance(texts[i]);
        label->setGeometry(kLineLeft, kLineTops[i], width, metrics.height());
        widest = std::max(widest, width);
    }

    // 2. and 3. The panel: 20 px after the longest line, at least 260 wide;
    // as high as the lines need, an empty second line keeping its place when
    // a third is given.
    const int panelWidth = std::max(widest + kLineLeft + kPanelMarginAfterText, kPanelMinWidth);
    const int panelHeight = !line3.isEmpty()   ? kPanelHeights[2]
                            : !line2.isEmpty() ? kPanelHeights[1]
                                               : kPanelHeights[0];
    m_panel->setGeometry(kPanelLeft, kPanelTop, panelWidth, panelHeight);
    m_picture->setGeometry(0, 0, kPictureWidth, panelHeight);

    // 4. The buttons under the panel; the window ends 84 px below their top.
    const int buttonsTop = kPanelTop + panelHeight + kGapAboveButtons;
    m_outerSize = QSize(kPanelLeft + panelWidth + kWindowMarginRight,
                        buttonsTop + kWindowBelowButtons);

    // 5. Caption and buttons for a question or a message.
    setWindowTitle(question ? QStringLiteral("Attention") : QStringLiteral("Information"));
    m_yes->setVisible(question);
    m_no->setVisible(question);
    m_ok->setVisible(!question);

    // 6. OK centred (8 px to the left), Yes and No placed from OK's place
    // even when OK is hidden. C++ division truncates toward zero.
    const int okLeft = (m_outerSize.width() - kOkWidth) / 2 - 8;
    m_ok->move(okLeft, buttonsTop);
    m_yes->move(okLeft + kYesFromOk, buttonsTop);
    m_no->move(okLeft + kNoFromOk, buttonsTop);

    applyOuterSize();
}

bool MessageDialog::showMessage(const QString &line1, const QString &line2,
                                const QString &line3, bool question)
{
    layOut(line1, line2, line3, question);
    centreOnDesktop();
    // 7. and 8. Only No gives false; the title-bar close ends with Rejected.
    const int result = exec();
    return result != No;
}

void MessageDialog::applyOuterSize()
{
    // The figures are the window's whole size: the client area is what the
    // window manager's frame leaves of it (no frame at all when headless).
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    m_appliedFrame = frame;
    setFixedSize(m_outerSize.width() - frame.left() - frame.right(),
                 m_outerSize.height() - frame.top() - frame.bottom());
}

void MessageDialog::centreOnDesktop()
{
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    move(desktop.x() + (desktop.width() - m_outerSize.width()) / 2,
         desktop.y() + (desktop.height() - m_outerSize.height()) / 2);
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the window: only its buttons and the title bar do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (windowHandle() && windowHandle()->frameMargins() != m_appliedFrame)
        applyOuterSize();
}

void MessageDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // The window manager reports its frame once it has framed the window.
    if (windowHandle() && windowHandle()->frameMargins() != m_appliedFrame) {
        applyOuterSize();
        centreOnDesktop();
    }
}
