#include "app/mainwindow/choicelist.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ChoiceList::ChoiceList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(kVisibleRows);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
}

int ChoiceList::adjustedDropDownWidth() const
{
    int w = width();
    const QFontMetrics metrics(font());
    const int scrollBar = count() > maxVisibleItems()
                              ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                              : 0;
    for (int i = 0; i < count(); ++i)
        w = qMax(w, metrics.horizontalAdvance(itemText(i)) + 8 + scrollBar);
    return w;
}

void ChoiceList::showPopup()
{
    const int w = m_widensDropDown ? adjustedDropDownWidth() : width();
    QComboBox::showPopup();
    // The drop-down opens exactly at w: never narrower than the box, and a
    // list that does not widen keeps the box's width whatever its texts.
    if (QWidget *popup = view()->window(); popup != window()) {
        popup->setFixedWidth(w);
        m_lastDropDownWidth = popup->width();
    }
}

void ChoiceList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));

    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QString shown = fontMetrics().elidedText(text, Qt::ElideRight, field.width());
    painter.drawItemText(field, Qt::AlignCenter, palette(), isEnabled(), shown,
                         QPalette::Text);
}
