#include "app/mainwindow/choicelist.h"

#include "app/widgets/styles.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The rows of an open list are as tall as a line of Tahoma and a blank
// pixel above and below: sized to the stand-in font's shorter lines, the
// accents of a row touched the row above.
class RowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), tahomaLineHeight(option.font) + 2));
        return size;
    }
};

} // namespace

ChoiceList::ChoiceList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(kVisibleRows);
    setItemDelegate(new RowDelegate(this));
    // An item wider than the screen loses its end, never its middle.
    view()->setTextElideMode(Qt::ElideRight);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
}

void ChoiceList::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    if (popup == window())
        return;
    int w = width();
    const QRect workArea = screen() ? screen()->availableGeometry() : QRect();
    if (m_widensDropDown) {
        // The frames, the item margins of the style and the scroll bar, as
        // the open drop-down has them, around the widest item.
        const int chrome = popup->width() - view()->viewport()->width();
        w = qMax(w, view()->sizeHintForColumn(0) + chrome);
        if (workArea.isValid())
            w = qMin(w, workArea.width());
    }
    // Never narrower than the box, and a list that does not widen keeps the
    // box's width whatever its texts.
    popup->setFixedWidth(w);
    if (workArea.isValid() && popup->geometry().right() > workArea.right())
        popup->move(workArea.right() + 1 - w, popup->y());
    m_lastDropDownWidth = popup->width();
}

QRect ChoiceList::textArea(const QStyleOptionComboBox &option) const
{
    QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // A short text that the style's padding would cut ("Mme." in the
    // 48-pixel title list) takes the room up to the frame, and the blank
    // quarter of the arrow's area before the arrow itself, before it is cut.
    if (fontMetrics().horizontalAdvance(option.currentText) > field.width()) {
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const int frame = style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, this);
        field.setLeft(option.rect.left() + frame);
        field.setRight(arrow.left() + arrow.width() / 4);
    }
    return field;
}

QString ChoiceList::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, textArea(option).width());
}

void ChoiceList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));

    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect area = textArea(option);
    const QString shown = shownText();
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawItemText(area, Qt::AlignCenter, palette(), isEnabled(), shown, QPalette::Text);
}
