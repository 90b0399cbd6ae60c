#pragma once

#include <QFrame>
#include <QWidget>

class LetterEditor;

// One of the ruler's three markers: a small arrow the user drags along the
// ruler.
class RulerMarker : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { FirstLine, FollowingLines, Right };

    RulerMarker(Kind kind, QWidget *parent);
    Kind kind() const { return m_kind; }

signals:
    void pressed(RulerMarker *marker, int x);
    void moved(RulerMarker *marker, int x);
    void released(RulerMarker *marker);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Kind m_kind;
};

// The ruler under the font panel: its markers show the indents of the
// paragraph that holds the selection (the first line, the following lines
// and the right indent), and dragging one changes that indent for the
// selected paragraphs. One point is 4/3 pixel on the ruler whatever the
// zoom, and 6 pixels of gutter lie on each side of its scale.
class Ruler : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kOpenHeight = 28;
    static constexpr int kGutter = 6;
    static constexpr int kLineLength = 515;

    explicit Ruler(LetterEditor *editor, QWidget *parent = nullptr);

    // Places the markers from the paragraph attributes of the selection.
    void placeMarkers();

    RulerMarker *firstLineMarker() const { return m_first; }
    RulerMarker *followingLinesMarker() const { return m_following; }
    RulerMarker *rightMarker() const { return m_right; }
    bool isDragging() const { return m_dragging; }

    // Marker positions for indents in points, on a ruler of this width.
    static int firstLineLeft(int firstIndent);
    static int followingLinesLeft(int firstIndent, int leftOffset);
    static int rightLeft(int rulerWidth, int rightIndent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void markerPressed(RulerMarker *marker, int x);
    void markerMoved(RulerMarker *marker, int x);
    void markerReleased(RulerMarker *marker);

    LetterEditor *m_editor;
    RulerMarker *m_first;
    RulerMarker *m_following;
    RulerMarker *m_right;
    bool m_dragging = false;
    int m_dragOffset = 0;
};
