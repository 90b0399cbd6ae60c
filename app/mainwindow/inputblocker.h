#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, what the user does to a window (keys, mouse buttons, the
// wheel, input methods, drag and drop) is dropped before it reaches any of
// its widgets, except the widgets let through. The window keeps painting and
// its timers keep running; changes made by the program itself go on.
class InputBlocker : public QObject
{
public:
    explicit InputBlocker(QWidget *window, QList<QWidget *> letThrough = {});
    ~InputBlocker() override;
    InputBlocker(const InputBlocker &) = delete;
    InputBlocker &operator=(const InputBlocker &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool blocks(const QWidget *widget) const;

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_letThrough;
};
