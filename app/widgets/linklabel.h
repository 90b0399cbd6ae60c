#pragma once

#include <QColor>
#include <QLabel>
#include <QPointer>

class QTimer;

// A label that behaves like a link: a hand cursor, one colour while the
// pointer is over it, another while the left button is held on it, its rest
// colour when the pointer leaves, and clicked() on a left press and release
// over it. The owner's clicked() handler opens the address; the label only
// carries it.
//
// All link labels share one timer, which watches the last label hovered or
// pressed and gives it back its rest colour once the pointer is no longer
// over it (a leave event can be missed when a window opens above the label),
// and one flag, set by a left press on a label and cleared by the next left
// release over one: while it is set, pointer moves recolour no link.
//
// Nothing recolours a link while another program is in front, except the
// pointer leaving it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);
    ~LinkLabel() override;

    // The address the owner opens on a click.
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }

    // Colour while the pointer is over the label (blue at first).
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);
    // Colour while the left button is held on the label (aqua at first).
    QColor pressedColor() const { return m_pressedColor; }
    void setPressedColor(const QColor &color);
    // Rest colour (navy at first); setting it recolours the label at once.
    QColor restColor() const { return m_restColor; }
    void setRestColor(const QColor &color);

    // Interval of the shared timer in milliseconds (100 at first); a negative
    // value counts as 0.
    int timerInterval() const { return m_timerInterval; }
    void setTimerInterval(int milliseconds);

    // The colour the text is drawn in now.
    QColor textColor() const;

    // The shared state, for the windows' tests.
    static QTimer *linkTimer();
    static LinkLabel *watchedLabel();
    static bool linkPressed();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setTextColor(const QColor &color);
    // True when this label is the topmost widget under the pointer (disabled
    // widgets included) and the program has an active window.
    bool underPointerWhileActive() const;
    // Points the shared timer at this label and starts it afresh.
    void watch();
    static void checkWatchedLabel();

    QString m_url;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QColor m_restColor;
    int m_timerInterval = 100;
    bool m_leftPressedHere = false;
};
