#include "app/editor/ruler.h"

#include "app/editor/lettereditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

RulerMarker::RulerMarker(Kind kind, QWidget *parent)
    : QWidget(parent),
      m_kind(kind)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::SizeHorCursor);
    switch (kind) {
    case Kind::FirstLine: setGeometry(0, 2, 10, 9); break;
    case Kind::FollowingLines: setGeometry(0, 12, 10, 21); break;
    case Kind::Right: setGeometry(0, 14, 9, 12); break;
    }
}

void RulerMarker::paintEvent(QPaintEvent *)
{
    // The arrows of the ruler: a heavy one pointing down over the line for
    // the first line, a heavy one pointing up under it for the following
    // lines, an outlined one pointing up for the right indent.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    QPainterPath arrow;
    if (m_kind == Kind::FirstLine) {
        arrow.moveTo(0.5, 4);
        arrow.lineTo(w - 0.5, 4);
        arrow.lineTo(w / 2, 8.5);
        arrow.closeSubpath();
        arrow.addRect(w / 2 - 1.5, 0.5, 3, 3.5);
        painter.fillPath(arrow, Qt::black);
    } else if (m_kind == Kind::FollowingLines) {
        arrow.moveTo(w / 2, 0.5);
        arrow.lineTo(w - 0.5, 5);
        arrow.lineTo(0.5, 5);
        arrow.closeSubpath();
        arrow.addRect(w / 2 - 1.5, 5, 3, 4);
        painter.fillPath(arrow, Qt::black);
    } else {
        arrow.moveTo(w / 2, 0.5);
        arrow.lineTo(w - 0.5, 5.5);
        arrow.lineTo(w / 2 + 1.5, 5.5);
        arrow.lineTo(w / 2 + 1.5, 10.5);
        arrow.lineTo(w / 2 - 1.5, 10.5);
        arrow.lineTo(w / 2 - 1.5, 5.5);
        arrow.lineTo(0.5, 5.5);
        arrow.closeSubpath();
        painter.fillPath(arrow, Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(arrow);
    }
}

void RulerMarker::mousePressEvent(QMouseEvent *event)
{
    emit pressed(this, int(event->position().x()));
}

void RulerMarker::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(this, int(event->position().x()));
}

void RulerMarker::mouseReleaseEvent(QMouseEvent *)
{
    emit released(this);
}

Ruler::Ruler(LetterEditor *editor, QWidget *parent)
    : QFrame(parent),
      m_editor(editor),
      m_first(new RulerMarker(RulerMarker::Kind::FirstLine, this)),
      m_following(new RulerMarker(RulerMarker::Kind::FollowingLines, this)),
      m_right(new RulerMarker(RulerMarker::Kind::Right, this))
{
    setObjectName(QStringLiteral("ruler"));
    setAutoFillBackground(true);
    for (RulerMarker *marker : {m_first, m_following, m_right}) {
        connect(marker, &RulerMarker::pressed, this, &Ruler::markerPressed);
        connect(marker, &RulerMarker::moved, this, &Ruler::markerMoved);
        connect(marker, &RulerMarker::released, this, &Ruler::markerReleased);
    }
    connect(m_editor, &LetterEditor::selectionChanged, this, &Ruler::placeMarkers);
    placeMarkers();
}

int Ruler::firstLineLeft(int firstIndent)
{
    return firstIndent * 4 / 3 - 4 + kGutter;
}

int Ruler::followingLinesLeft(int firstIndent, int leftOffset)
{
    return (leftOffset + firstIndent) * 4 / 3 - 4 + kGutter;
}

int Ruler::rightLeft(int rulerWidth, int rightIndent)
{
    return (rulerWidth - kGutter) - (rightIndent + 6) * 4 / 3;
}

void Ruler::placeMarkers()
{
    const LetterSurface::ParagraphAttributes paragraph = m_editor->paragraphAttributes();
    m_first->move(firstLineLeft(paragraph.firstIndent), m_first->y());
    m_following->move(followingLinesLeft(paragraph.firstIndent, paragraph.leftOffset),
                      m_following->y());
    m_right->move(rightLeft(width(), paragraph.rightIndent), m_right->y());
}

void Ruler::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeMarkers();
}

void Ruler::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // A line along the top edge, and the sunken ruler line.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.drawLine(2, 12, 2 + kLineLength, 12);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(2, 13, 2 + kLineLength, 13);
}

void Ruler::markerPressed(RulerMarker *marker, int x)
{
    // The marker's middle comes under the pointer.
    m_dragOffset = marker->width() / 2;
    marker->move(marker->x() + x - m_dragOffset, marker->y());
    m_dragging = true;
}

void Ruler::markerMoved(RulerMarker *marker, int x)
{
    if (!m_dragging)
        return;
    marker->move(marker->x() + x - m_dragOffset, marker->y());
}

void Ruler::markerReleased(RulerMarker *marker)
{
    m_dragging = false;
    // Changing the first line makes the editor report a change, which puts
    // the markers back: the following-lines marker is read first.
    const int followingLeft = m_following->x();
    // Back from pixels to points, cut toward zero; nothing is clamped.
    switch (marker->kind()) {
    case RulerMarker::Kind::FirstLine:
        m_editor->setFirstIndent((m_first->x() + m_dragOffset - kGutter) * 3 / 4);
        [[fallthrough]];
    case RulerMarker::Kind::FollowingLines: {
        // The following lines are measured from the first line, so they stay
        // where their own marker is.
        const int first = m_editor->paragraphAttributes().firstIndent;
        m_editor->setLeftOffset((followingLeft + m_dragOffset - kGutter) * 3 / 4 - first);
        break;
    }
    case RulerMarker::Kind::Right:
        m_editor->setRightIndent((width() - m_right->x() + m_dragOffset - 2) * 3 / 4 - 12);
        break;
    }
    placeMarkers();
    m_editor->focusLetter();
}
