#pragma once

#include <QLineEdit>

// A one-line field for the narrow inputs of the main window. It gives the
// text one pixel more on each side than the style does, and while it does
// not have the keyboard a text too long for it ends in "…" instead of being
// cut in the middle of a letter. Focused, it scrolls as any line edit.
class ElidingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ElidingLineEdit(QWidget *parent = nullptr);

    // The text as the field shows it now.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
