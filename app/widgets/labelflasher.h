#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

class QTimer;

// The flashing prompt by which a window draws the eye to a label: from the
// first blink, 800 ms after flash(), the label is bold and turns red and
// black in turn every 800 ms; 12 000 ms after that first blink it goes back
// to black and regular. One flasher per window: flashing another label sets
// the previous one back to black and regular at once, and the stop stays due
// 12 s after the first blink of the first flash.
class LabelFlasher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBlinkInterval = 800;
    static constexpr int kStopDelay = 12000;

    explicit LabelFlasher(QObject *parent = nullptr);

    // Makes label the flashing label and starts the blinking when it is not
    // already running. The label keeps its look until the first blink.
    void flash(QLabel *label);

    // Stops at once, as the stop timer does: the label ends black, regular.
    void stop();

    // The label that flashes, or flashed last (null before any flash or once
    // that label is destroyed).
    QLabel *label() const { return m_label; }

    // True from the first blink until the flashing stops.
    bool isFlashing() const;

    // The two timers, for tests that tick them one by one.
    QTimer *blinkTimer() { return m_blinkTimer; }
    QTimer *stopTimer() { return m_stopTimer; }

    // The label's look, as the flasher reads and sets it.
    static bool isRed(const QLabel *label);
    static void setLook(QLabel *label, const QColor &colour, bool bold);

signals:
    // After each blink and after the stop, for windows that restore a label
    // of their own (the main window keeps its step-3 prompt bold).
    void blinked();
    void stopped();

private:
    void blink();

    QPointer<QLabel> m_label;
    QTimer *m_blinkTimer;
    QTimer *m_stopTimer;
};
