/*
 * Flashes one label with two timers: flash() picks the label and starts the blink timer, whose
 * first tick starts the stop timer, and the stop timer's timeout runs stop(), which halts both and
 * restores the label. The current colour is kept only in the label's palette.
 */
#include "app/widgets/labelflasher.h"

#include <QLabel>
#include <QTimer>

LabelFlasher::LabelFlasher(QObject *parent)
    : QObject(parent), m_blinkTimer(new QTimer(this)), m_stopTimer(new QTimer(this))
{
    m_blinkTimer->setInterval(kBlinkInterval);
    m_stopTimer->setInterval(kStopDelay);
    connect(m_blinkTimer, &QTimer::timeout, this, &LabelFlasher::blink);
    connect(m_stopTimer, &QTimer::timeout, this, &LabelFlasher::stop);
}

void LabelFlasher::flash(QLabel *label)
{
    if (m_label)
        setLook(m_label, Qt::black, false);
    m_label = label;
    // A running blink keeps its rhythm: starting it again would delay it.
    if (!m_blinkTimer->isActive())
        m_blinkTimer->start();
}

void LabelFlasher::stop()
{
    m_stopTimer->stop();
    m_blinkTimer->stop();
    if (m_label)
        setLook(m_label, Qt::black, false);
    emit stopped();
}

bool LabelFlasher::isFlashing() const
{
    // The stop timer runs only from the first blink until stop(), so it doubles as the flashing
    // flag.
    return m_stopTimer->isActive();
}

void LabelFlasher::blink()
{
    // The stop is due 12 s after the first blink; later blinks leave it alone.
    if (!m_stopTimer->isActive())
        m_stopTimer->start();
    if (m_label) {
        // The next colour comes from the palette: any colour other than black, such as one a
        // window set, turns black.
        const bool black = m_label->palette().color(QPalette::WindowText) == QColor(Qt::black);
        setLook(m_label, black ? QColor(255, 0, 0) : QColor(Qt::black), true);
    }
    emit blinked();
}

bool LabelFlasher::isRed(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
}

void LabelFlasher::setLook(QLabel *label, const QColor &colour, bool bold)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}
