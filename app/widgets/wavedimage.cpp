#include "app/widgets/wavedimage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr std::int64_t kMaxHeight = std::numeric_limits<std::int32_t>::max();

int sign(std::int64_t value)
{
    return (value > 0) - (value < 0);
}

// D(d) for a difference that may exceed the int range when heights come near
// their 32-bit limit.
std::int64_t displacementOf(std::int64_t d)
{
    if (d == 0)
        return 0;
    const double magnitude = std::fabs(static_cast<double>(d));
    // Angle of the surface, then of the refracted ray; both are kept at
    // single precision, as the table of displacements was worked out with.
    const float incidence = static_cast<float>(std::atan(magnitude));
    const float refracted = static_cast<float>(std::asin(std::sin(static_cast<double>(incidence)) / 2.0));
    return static_cast<std::int64_t>(std::trunc(magnitude * std::tan(static_cast<double>(refracted))));
}

// Clears the busy flag however the tick ends.
class BusyGuard
{
public:
    explicit BusyGuard(bool &busy) : m_busy(busy) { m_busy = true; }
    ~BusyGuard() { m_busy = false; }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    bool &m_busy;
};

} // namespace

WavedImage::WavedImage(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kTickInterval);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &WavedImage::tick);
    // Moves without a button held raise ripples too.
    setMouseTracking(true);
}

void WavedImage::setPicture(const QImage &picture)
{
    // A new picture replaces whatever the waves were showing.
    if (m_prepared) {
        m_timer->stop();
        for (auto &buffer : m_heights)
            std::fill(buffer.begin(), buffer.end(), 0);
        m_prepared = false;
        m_busy = false;
    }
    m_picture = picture;
    setFixedSize(picture.size());
    update();
}

int WavedImage::displacement(int d)
{
    return static_cast<int>(displacementOf(d));
}

int WavedImage::waveHeight(int u, int v) const
{
    if (!m_prepared || u < 0 || u > m_w || v < 0 || v > m_h)
        return 0;
    const std::size_t index = cell(u, v);
    const auto &buffer = m_heights[m_current];
    return index < buffer.size() ? buffer[index] : 0;
}

void WavedImage::prepare()
{
    m_tickCount = 0;
    m_busy = false;
    m_w = width();
    m_h = height();

    // The source every frame is drawn from: the picture at 32 bits a pixel,
    // on rows of exactly W pixels (a picture of another size is cut or
    // padded with transparent pixels).
    m_backup = m_picture;
    const QImage converted = m_picture.convertToFormat(QImage::Format_ARGB32);
    m_source = QImage(m_w, m_h, QImage::Format_ARGB32);
    if (!m_source.isNull()) {
        m_source.fill(Qt::transparent);
        const int rows = std::min(m_h, converted.height());
        const int columns = std::min(m_w, converted.width());
        for (int y = 0; y < rows; ++y)
            std::memcpy(m_source.scanLine(y), converted.constScanLine(y),
                        static_cast<std::size_t>(columns) * sizeof(QRgb));
    }

    try {
        const std::size_t cells = static_cast<std::size_t>(m_w + 1) * static_cast<std::size_t>(m_h + 1);
        for (auto &buffer : m_heights)
            buffer.assign(cells, 0);
    } catch (const std::bad_alloc &) {
        endEffect();
        return;
    }
    m_current = 0;

    // The display frame starts as the source itself.
    m_picture = m_source.copy();
    update();
    m_prepared = true;
}

void WavedImage::disturb(int x, int y, int intensity)
{
    if (!m_prepared)
        prepare();
    if (!m_prepared)
        return;
    if (intensity <= 0 || x <= 0 || x >= m_w - 1 || y <= 0 || y >= m_h - 1)
        return;
    m_tickCount = 0;
    if (!m_timer->isActive())
        m_timer->start();
    // One column to the left of the pointer, in the right-to-left columns.
    m_heights[m_current][cell(m_w - x, y)] = intensity;
}

void WavedImage::tick()
{
    if (m_busy)
        return;
    const BusyGuard guard(m_busy);
    ++m_tickCount;
    if (m_tickCount > kTicksAfterLastDisturbance) {
        endEffect();
    } else if (m_prepared) {
        render();
        waveStep();
        m_current = 1 - m_current;
    }
    update();
}

void WavedImage::render()
{
    if (m_w <= 0 || m_h <= 0)
        return;
    const std::vector<std::int32_t> &heights = m_heights[m_current];
    const auto *source = reinterpret_cast<const QRgb *>(m_source.constBits());
    auto *display = reinterpret_cast<QRgb *>(m_picture.bits());
    const std::size_t sourceStride = static_cast<std::size_t>(m_source.bytesPerLine()) / sizeof(QRgb);
    const std::size_t displayStride = static_cast<std::size_t>(m_picture.bytesPerLine()) / sizeof(QRgb);

    // Row by row from the top, each row from its right end: column u is the
    // pixel W - 1 - u of its row, in the display and in the source alike.
    for (int v = 0; v < m_h; ++v) {
        QRgb *pixel = display + static_cast<std::size_t>(v) * displayStride + static_cast<std::size_t>(m_w - 1);
        for (int u = 0; u < m_w; ++u, --pixel) {
            const std::int64_t here = heights[cell(u, v)];
            // The cell past the last column is the margin and the one below
            // the last row is row 0 of the next column: both always 0.
            const std::int64_t dx = here - heights[cell(u + 1, v)];
            const std::int64_t dy = here - heights[cell(u, v + 1)];
            const std::int64_t su = u + sign(dx) * displacementOf(dx);
            const std::int64_t sv = v + sign(dy) * displacementOf(dy);
            if (su < 0 || su > m_w - 1 || sv < 0 || sv > m_h - 1)
                continue;
            *pixel = source[static_cast<std::size_t>(sv) * sourceStride
                            + static_cast<std::size_t>(m_w - 1 - su)];
        }
    }
}

void WavedImage::waveStep()
{
    const std::vector<std::int32_t> &current = m_heights[m_current];
    std::vector<std::int32_t> &previous = m_heights[1 - m_current];
    for (int u = 1; u <= m_w - 1; ++u) {
        for (int v = 1; v <= m_h - 2; ++v) {
            const std::int64_t sum = std::int64_t{current[cell(u - 1, v)]} + current[cell(u + 1, v)]
                                     + current[cell(u, v - 1)] + current[cell(u, v + 1)];
            const std::int64_t f = sum / 2 - previous[cell(u, v)];
            // Heights never go below 0, and are held at the 32-bit limit.
            const std::int64_t next = f < 0 ? 0 : f - f / 16;
            previous[cell(u, v)] = static_cast<std::int32_t>(std::min(next, kMaxHeight));
        }
    }
}

void WavedImage::endEffect()
{
    m_timer->stop();
    for (auto &buffer : m_heights)
        std::fill(buffer.begin(), buffer.end(), 0);
    m_picture = m_backup;
    update();
    m_prepared = false;
    m_busy = false;
}

void WavedImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void WavedImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    disturb(at.x(), at.y(), m_clickIntensity);
    QWidget::mousePressEvent(event);
}

void WavedImage::mouseMoveEvent(QMouseEvent *event)
{
    const bool leftAlone = event->buttons() == Qt::LeftButton
                           && event->modifiers() == Qt::NoModifier;
    const QPoint at = event->position().toPoint();
    disturb(at.x(), at.y(), leftAlone ? m_downIntensity : m_moveIntensity);
    QWidget::mouseMoveEvent(event);
}
