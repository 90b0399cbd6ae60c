#include "app/widgets/elidinglineedit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The blank QLineEdit keeps between its contents and its text.
constexpr int kHorizontalBlank = 2;
constexpr int kVerticalBlank = 1;

} // namespace

ElidingLineEdit::ElidingLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // The style's padding plus the line edit's own blank leave three pixels
    // between the frame and the text; two are enough, and the pixel won is
    // what "XXXXXXXX" needs in the 56-pixel reference field.
    setTextMargins(-1, 0, -1, 0);
}

QRect ElidingLineEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(kHorizontalBlank, kVerticalBlank, -kHorizontalBlank, -kVerticalBlank);
}

QString ElidingLineEdit::shownText() const
{
    if (hasFocus())
        return displayText();
    return fontMetrics().elidedText(displayText(), Qt::ElideRight, textArea().width());
}

void ElidingLineEdit::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == displayText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::Text));
    painter.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}
