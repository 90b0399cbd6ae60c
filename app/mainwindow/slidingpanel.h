#pragma once

#include <QObject>
#include <QPushButton>

class QTimer;
class QWidget;

// A push button whose pressed state belongs to the program: a click runs its
// handler but does not press or release it; the handler and the panel timers
// do (setChecked).
class HeldButton : public QPushButton
{
    Q_OBJECT

public:
    explicit HeldButton(QWidget *parent = nullptr);

protected:
    void nextCheckState() override {}
};

// A panel that opens and closes by sliding: on every tick of a 16 ms timer it
// grows or shrinks by a fixed step until it reaches its open height or zero.
// One timer opens, the other closes; a toggle during a movement turns it back
// from the height reached.
class SlidingPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickInterval = 16;

    struct Constants
    {
        int step = 8;       // pixels per tick, both ways
        int growLimit = 0;  // an opening tick grows while the height is below this
        int openHeight = 0; // then the panel takes this height and stops
        int closeLimit = 9; // a closing tick shrinks while the height is above this
    };

    // toggleButton is held pressed while the panel is open or opening. With
    // hideWhenClosed the panel is hidden at height 0 and shown when it starts
    // to open; otherwise it stays visible and height 0 hides it.
    SlidingPanel(QWidget *panel, QAbstractButton *toggleButton, Constants constants,
                 bool hideWhenClosed, QObject *parent = nullptr);

    // The toggle button's handler: closes the panel when the button is
    // pressed, otherwise shows the panel, presses the button and opens it.
    void toggle();

    // Starts the movement one way, stopping the other.
    void startOpening();
    void startClosing();

    // Closes at once, without the animation: hidden (or height 0), button
    // released. A running timer is left running, as the inputs do it.
    void closeAtOnce();

    QWidget *panel() const { return m_panel; }
    QAbstractButton *toggleButton() const { return m_button; }
    const Constants &constants() const { return m_constants; }
    QTimer *openTimer() const { return m_openTimer; }
    QTimer *closeTimer() const { return m_closeTimer; }

    // The number of ticks from closed to open, and from open to closed.
    int ticksToOpen() const;
    int ticksToClose() const;

private:
    void openTick();
    void closeTick();
    void setHeight(int height);

    QWidget *m_panel;
    QAbstractButton *m_button;
    Constants m_constants;
    bool m_hideWhenClosed;
    QTimer *m_openTimer;
    QTimer *m_closeTimer;
};
