#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

// A pick-only drop-down list whose closed box shows the chosen text centred.
// A list that widens its drop-down (AdjustDropDownWidth) opens it as wide as
// its longest item needs with the style's margins, frames and scroll bar, up
// to the screen's work area; the others open at the box's width. The
// drop-down shows at most kVisibleRows rows, with a scroll bar beyond.
class ChoiceList : public QComboBox
{
    Q_OBJECT

public:
    // Every list of the main window shows 8 rows at once.
    static constexpr int kVisibleRows = 8;

    explicit ChoiceList(QWidget *parent = nullptr);

    void setWidensDropDown(bool widens) { m_widensDropDown = widens; }
    bool widensDropDown() const { return m_widensDropDown; }

    // The width the drop-down part opened at, the last time it opened.
    int lastDropDownWidth() const { return m_lastDropDownWidth; }

    void showPopup() override;

    // The chosen text as the closed box shows it, cut at its end when it
    // does not fit.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea(const QStyleOptionComboBox &option) const;

    bool m_widensDropDown = false;
    int m_lastDropDownWidth = 0;
};
