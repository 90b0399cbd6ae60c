#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

// A picture on which the mouse raises water ripples. Each pointer event drops
// a disturbance into a height field; a 5 ms timer lets the waves spread and
// fade, and every tick redraws the picture as seen through the moving water,
// each pixel taken from a neighbour chosen by the slope of the water there.
// Fifty-two ticks after the last disturbance the picture is put back exactly
// as it was.
//
// The widget takes the size of its picture and draws it over its parent's
// background, so transparent pixels stay transparent.
//
// The height field is kept as the effect always kept it: two buffers of
// (W + 1) x (H + 1) cells in which column u, row v is at u * H + v, so that
// consecutive columns lie H cells apart and the surplus at the end is a
// margin never written. Columns count from the right edge: u = W - 1 - X for
// the screen column X; v is the screen row.
class WavedImage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTickInterval = 5; // ms
    static constexpr int kTicksAfterLastDisturbance = 52;

    explicit WavedImage(QWidget *parent = nullptr);

    // The picture shown; while the waves run, the frame being drawn.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    // Heights dropped by a button press, by a move with exactly the left
    // button held, and by any other move (0 or less drops nothing).
    int mouseClickIntensity() const { return m_clickIntensity; }
    void setMouseClickIntensity(int intensity) { m_clickIntensity = intensity; }
    int mouseDownIntensity() const { return m_downIntensity; }
    void setMouseDownIntensity(int intensity) { m_downIntensity = intensity; }
    int mouseMoveIntensity() const { return m_moveIntensity; }
    void setMouseMoveIntensity(int intensity) { m_moveIntensity = intensity; }

    // Drops a height at the pointer position (x, y), preparing the effect
    // first when it is idle. Positions on the outermost frame of pixels, and
    // intensities of 0 or less, raise no ripple.
    void disturb(int x, int y, int intensity);

    // One step of the animation, as the timer runs it.
    void tick();

    // The refraction displacement of a height difference d through water of
    // refraction index 2, in pixels: D(2) = 1 ... D(1000) = 577.
    static int displacement(int d);

    bool isPrepared() const { return m_prepared; }
    int tickCount() const { return m_tickCount; }
    QTimer *rippleTimer() const { return m_timer; }
    // The current height of cell (u, v), columns counted from the right as
    // above; 0 when the effect is idle or the cell lies outside the field.
    int waveHeight(int u, int v) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void prepare();
    void endEffect();
    void render();
    void waveStep();
    std::size_t cell(int u, int v) const
    {
        return static_cast<std::size_t>(u) * static_cast<std::size_t>(m_h)
               + static_cast<std::size_t>(v);
    }

    QImage m_picture;      // the control's picture: the display frame while running
    QImage m_source;       // the picture every frame is drawn from, 32 bits a pixel
    QImage m_backup;       // the picture as it was when the effect was prepared
    std::vector<std::int32_t> m_heights[2];
    int m_current = 0;     // buffer holding the current heights
    int m_w = 0;
    int m_h = 0;
    int m_tickCount = 0;
    bool m_busy = false;
    bool m_prepared = false;
    int m_clickIntensity = 1000;
    int m_downIntensity = 1000;
    int m_moveIntensity = 0;
    QTimer *m_timer;
};
