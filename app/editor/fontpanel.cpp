/*
 * Builds the formatting bar above the letter and links it both ways with a LetterEditor. Each
 * click or choice calls one of the editor's setters and, except in the size field, hands the focus
 * back to the letter. The editor's selectionChanged signal makes showSelection set every control
 * from the selection's attributes, and while it runs m_syncing makes each handler return at once,
 * so setting a control never writes back into the text. layOut places the controls at fixed
 * distances from the right edge on every resize. The colour button slides a palette of ten colour
 * buttons open and shut with two repeating timers that change its width in 36-pixel steps.
 */
#include "app/editor/fontpanel.h"

#include "app/editor/lettereditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

// Side of every tool button, and the top of the row of controls, in pixels.
constexpr int kButtonSize = 25;
constexpr int kTop = 6;

// The palette's colours, in the order in which a selection's colour is
// compared with them.
constexpr QRgb kColours[FontPanel::kColourCount] = {
    0x000000, 0x000033, 0x000066, 0x000099, 0x003366,
    0x0000FF, 0x660000, 0x9900FF, 0x006600, 0xFF0000,
};

// A colour button's glyph: a square of its colour from pixel 2 to 12 on an
// amber ground, 14 by 14.
QImage colourGlyph(QRgb rgb)
{
    // RGB32 has no alpha, so the pixel that colourOf reads back is the exact colour given.
    QImage glyph(14, 14, QImage::Format_RGB32);
    glyph.fill(QColor(0xFF, 0xCC, 0x33));
    QPainter painter(&glyph);
    painter.fillRect(2, 2, 11, 11, QColor(rgb));
    return glyph;
}

// Name of the dynamic property in which each palette button keeps its glyph image, so that
// colourOf can read the colour back.
const char *const kGlyphProperty = "glyph";

} // namespace

FontPanel::FontPanel(LetterEditor *editor, QWidget *parent)
    : QFrame(parent),
      m_editor(editor),
      m_paletteOpen(new QTimer(this)),
      m_paletteClose(new QTimer(this))
{
    setObjectName(QStringLiteral("fontPanel"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);

    m_family = new QComboBox(this);
    m_family->setEditable(true);
    m_family->setInsertPolicy(QComboBox::NoInsert);
    QFont bold = m_family->font();
    bold.setBold(true);
    m_family->setFont(bold);
    // Duplicates are removed and the names sorted without regard to case, so the list, and
    // findText in showSelection, see each family once.
    QStringList families = QFontDatabase::families();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    m_family->addItems(families);
    m_family->setCurrentText(QStringLiteral("Tahoma"));
    // The drop-down list is as wide as its longest name.
    const QFontMetrics metrics(m_family->view()->font());
    int widest = 0;
    for (const QString &family : std::as_const(families))
        widest = std::max(widest, metrics.horizontalAdvance(family));
    m_family->view()->setMinimumWidth(widest + 32);
    m_family->setGeometry(8, kTop + 2, 185, 21);
    connect(m_family, &QComboBox::currentIndexChanged, this, &FontPanel::familyChosen);

    m_size = new QSpinBox(this);
    // Sizes run from 4 to 80; an out-of-range entry is pulled to the nearest bound when the field
    // is corrected.
    m_size->setRange(4, 80);
    m_size->setValue(8);
    m_size->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_size->setGeometry(199, kTop + 2, 45, 21);
    // The spin box's own line edit is watched, so every keystroke reaches sizeTyped, not only
    // committed values.
    connect(m_size->findChild<QLineEdit *>(), &QLineEdit::textChanged, this,
            &FontPanel::sizeTyped);

    m_sizeSeparator = new QFrame(this);
    m_sizeSeparator->setFrameShape(QFrame::VLine);
    m_sizeSeparator->setFrameShadow(QFrame::Sunken);

    m_bold = addButton(QStringLiteral("Gras"), QStringLiteral("G"), "format-text-bold");
    m_italic = addButton(QStringLiteral("Italique"), QStringLiteral("I"), "format-text-italic");
    m_underline = addButton(QStringLiteral("Souligné"), QStringLiteral("S"),
                            "format-text-underline");
    // Each button's pointer is captured, so one handler serves all three styles.
    for (QToolButton *button : {m_bold, m_italic, m_underline})
        connect(button, &QToolButton::clicked, this, [this, button] { styleClicked(button); });

    m_colour = addButton(QStringLiteral("Couleur de la police"), QStringLiteral("C"),
                         "format-text-color");
    connect(m_colour, &QToolButton::clicked, this, &FontPanel::togglePalette);

    m_alignSeparator = new QFrame(this);
    m_alignSeparator->setFrameShape(QFrame::VLine);
    m_alignSeparator->setFrameShadow(QFrame::Sunken);

    struct Alignment
    {
        const char *hint;
        const char *text;
        const char *icon;
    };
    const Alignment alignments[] = {
        {"Aligner le texte à gauche", "G", "format-justify-left"},
        {"Aligner le texte à droite", "D", "format-justify-right"},
        {"Centrer le texte", "C", "format-justify-center"},
        {"Justifier le texte", "J", "format-justify-fill"},
    };
    // The loop index is the alignment code passed to the editor, in the header's order: left,
    // right, centre, justify.
    for (int code = 0; code < 4; ++code) {
        QToolButton *button = addButton(QString::fromUtf8(alignments[code].hint),
                                        QString::fromUtf8(alignments[code].text),
                                        alignments[code].icon);
        m_alignments.append(button);
        connect(button, &QToolButton::clicked, this, [this, code] { alignmentClicked(code); });
    }

    // The palette slides open sideways over the controls on the left.
    m_palette = new QFrame(this);
    m_palette->setObjectName(QStringLiteral("colourPalette"));
    m_palette->setAutoFillBackground(true);
    m_palette->setFrameShape(QFrame::NoFrame);
    for (int i = 0; i < kColourCount; ++i) {
        auto *button = new QToolButton(m_palette);
        const QImage glyph = colourGlyph(kColours[i]);
        button->setProperty(kGlyphProperty, glyph);
        button->setIcon(QIcon(QPixmap::fromImage(glyph)));
        button->setIconSize(QSize(14, 14));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Buttons stand 33 px apart from x = 8, so the tenth ends at 8 + 9 × 33 + 25 = 330 px.
        button->setGeometry(8 + i * 33, kTop, kButtonSize, kButtonSize);
        m_colourButtons.append(button);
        connect(button, &QToolButton::clicked, this, [this, button] { colourClicked(button); });
    }
    // The palette starts closed, zero pixels wide, and is raised above the controls it slides
    // over.
    m_palette->setGeometry(0, 0, 0, kOpenHeight);
    m_palette->raise();

    // Both timers tick every 16 ms; the precise timer type keeps the animation's steps even.
    for (QTimer *timer : {m_paletteOpen, m_paletteClose}) {
        timer->setInterval(kPaletteTick);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(m_paletteOpen, &QTimer::timeout, this, &FontPanel::paletteOpenTick);
    connect(m_paletteClose, &QTimer::timeout, this, &FontPanel::paletteCloseTick);

    connect(m_editor, &LetterEditor::selectionChanged, this, &FontPanel::showSelection);
    // The constructor's figures agree with layOut(519): 519 − 334 gives the family box's 185 px
    // width, and 519 − 320 gives the size box's x of 199.
    layOut(519);
}

QToolButton *FontPanel::addButton(const QString &hint, const QString &text, const char *icon)
{
    auto *button = new QToolButton(this);
    button->setToolTip(hint);
    button->setText(text);
    // A themed icon is set only when the theme has one; otherwise the button shows its letter.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
    if (!themed.isNull())
        button->setIcon(themed);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->resize(kButtonSize, kButtonSize);
    return button;
}

void FontPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Every resize lays the controls out again from the new width, keeping their distances from
    // the right edge.
    layOut(width());
}

void FontPanel::layOut(int fw)
{
    // The family box stretches with the panel and ends 334 px from the right; each control keeps
    // its own y.
    m_family->setGeometry(8, m_family->y(), fw - 334, m_family->height());
    m_size->move(fw - 320, m_size->y());
    m_sizeSeparator->setGeometry(fw - 271, kTop, 8, kButtonSize);
    // Distances from the right edge, 28 px apart. The alignments appear on screen as left, centre,
    // right, justify, so index 2 sits between 0 and 1.
    const std::pair<QWidget *, int> lefts[] = {
        {m_bold, 255}, {m_italic, 227}, {m_underline, 199}, {m_colour, 171},
        {m_alignSeparator, 139}, {m_alignments[0], 123}, {m_alignments[2], 95},
        {m_alignments[1], 67}, {m_alignments[3], 39},
    };
    for (const auto &[control, fromRight] : lefts)
        control->setGeometry(fw - fromRight, kTop, control == m_alignSeparator ? 8 : kButtonSize,
                             kButtonSize);
    // Only the height is reset: the palette's width is the animation's state and is left as it
    // stands.
    m_palette->resize(m_palette->width(), kOpenHeight);
}

QColor FontPanel::colourOf(const QToolButton *button)
{
    // The glyph's pixel (2, 2) is the first of the coloured square, so it gives the button's
    // colour.
    return button->property(kGlyphProperty).value<QImage>().pixelColor(2, 2);
}

void FontPanel::showSelection()
{
    // Each setter below may emit a signal that reaches a handler; m_syncing makes those handlers
    // return without touching the text.
    m_syncing = true;
    const CharacterAttributes chars = m_editor->selectionAttributes();
    m_bold->setChecked(chars.style.bold);
    m_italic->setChecked(chars.style.italic);
    m_underline->setChecked(chars.style.underline);
    m_size->setValue(chars.pointSize);
    // MatchFixedString compares without regard to case. A family that is not in the list leaves
    // the index as it was, but the edit text below still shows its name.
    const int family = m_family->findText(chars.family, Qt::MatchFixedString);
    if (family >= 0)
        m_family->setCurrentIndex(family);
    m_family->setEditText(chars.family);

    // The alignment is compared as an int with the button indices 0 to 3.
    const int alignment = int(m_editor->paragraphAttributes().alignment);
    for (int code = 0; code < 4; ++code)
        m_alignments[code]->setChecked(code == alignment);

    // Only the first button whose colour matches is checked; when chars.color is empty, none is.
    bool found = false;
    for (QToolButton *button : std::as_const(m_colourButtons)) {
        const bool same = !found && chars.color && chars.color->rgb() == colourOf(button).rgb();
        button->setChecked(same);
        found = found || same;
    }
    m_syncing = false;
}

void FontPanel::styleClicked(QToolButton *button)
{
    if (m_syncing)
        return;
    // The click has already turned the button over; the three bits are
    // written back together.
    LetterSurface::Style style = m_editor->currentAttributes().style;
    if (button == m_bold)
        style.bold = button->isChecked();
    else if (button == m_italic)
        style.italic = button->isChecked();
    else
        style.underline = button->isChecked();
    // The other two bits come from the editor's current attributes, so only the clicked one
    // changes.
    m_editor->setCurrentStyle(style);
    m_editor->focusLetter();
}

void FontPanel::alignmentClicked(int code)
{
    if (m_syncing)
        return;
    m_editor->setAlignment(LetterSurface::Alignment(code));
    // The four buttons are all checkable, so they are set here by hand to keep just one checked.
    for (int other = 0; other < 4; ++other)
        m_alignments[other]->setChecked(other == code);
    m_editor->focusLetter();
}

void FontPanel::colourClicked(QToolButton *button)
{
    if (m_syncing)
        return;
    // Every palette button is cleared, then only the clicked one is checked, so at most one stays
    // checked.
    for (QToolButton *other : std::as_const(m_colourButtons))
        other->setChecked(false);
    m_editor->setCurrentColor(colourOf(button));
    button->setChecked(true);
    m_editor->focusLetter();
}

void FontPanel::familyChosen(int index)
{
    // An index of −1 means the list has no current item, and nothing is applied.
    if (m_syncing || index < 0)
        return;
    m_editor->setCurrentFamily(m_family->itemText(index));
    m_editor->focusLetter();
}

void FontPanel::sizeTyped(const QString &text)
{
    // An empty field applies nothing; the focus stays in the field.
    if (m_syncing || text.trimmed().isEmpty())
        return;
    bool number = false;
    // Each keystroke applies the number as it stands: typing 12 applies 1, then 12. Text that is
    // not a whole number applies nothing.
    const int size = text.trimmed().toInt(&number);
    if (number)
        m_editor->setCurrentPointSize(size);
}

void FontPanel::togglePalette()
{
    // The click turned the button over; the palette's timers hold its state.
    const bool wasPressed = !m_colour->isChecked();
    // If the click unchecked the button, the palette was open or opening, so it is closed.
    if (wasPressed) {
        m_colour->setChecked(true);
        m_paletteOpen->stop();
        // While closing, the button stays checked until paletteCloseTick has shrunk the palette to
        // nothing.
        m_paletteClose->start();
    } else {
        m_colour->setChecked(true);
        m_paletteClose->stop();
        // Opening stops any close still running, so the two timers never fight over the width.
        m_paletteOpen->start();
    }
    m_editor->focusLetter();
}

void FontPanel::paletteOpenTick()
{
    // The palette opens up to the underline button's right edge, read at
    // every tick.
    const int target = m_underline->x() + m_underline->width();
    // At width 519 the target is 320 + 25 = 345. The width grows 0, 36, …, 324 over nine ticks; at
    // 324 it is no longer below 307, so the tenth tick snaps it to 345, about 160 ms in all.
    if (m_palette->width() < target - 38) {
        m_palette->resize(m_palette->width() + kPaletteStep, kOpenHeight);
        return;
    }
    // The last step lands on the exact edge instead of overshooting it.
    m_palette->resize(target, kOpenHeight);
    m_paletteOpen->stop();
    m_colour->setChecked(true);
}

void FontPanel::paletteCloseTick()
{
    // The open timer is stopped too, so a close always wins over an opening still in progress.
    m_paletteOpen->stop();
    // From 345 the width shrinks by 36 to 21 over nine ticks; 21 is not above 38, so the tenth
    // tick sets it to 0.
    if (m_palette->width() > 38) {
        m_palette->resize(m_palette->width() - kPaletteStep, kOpenHeight);
        return;
    }
    m_palette->resize(0, kOpenHeight);
    m_paletteClose->stop();
    // The colour button is released only once the palette is fully shut.
    m_colour->setChecked(false);
}
