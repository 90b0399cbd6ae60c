#include "app/widgets/freetextedit.h"

#include "app/widgets/lengthlimit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

FreeTextEdit::FreeTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The blank around the text lies outside the scrolled area, so that the
    // area holds whole lines only: no line shows cut at the bottom, at the
    // top of the text or scrolled down.
    document()->setDocumentMargin(0);
    setViewportMargins(kBlank, kBlank, 0, kBlank);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                if (capLength(position, added))
                    emit limitReached();
            });
    connect(this, &FreeTextEdit::limitReached, this, [this] { showLengthLimit(this, m_maxLength); });
}

int FreeTextEdit::heightForLines(int lines) const
{
    return lines * QFontMetrics(font()).lineSpacing() + 2 * kBlank + 2 * frameWidth();
}

void FreeTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
    capLength(0, document()->characterCount());
}

void FreeTextEdit::setText(const QString &text)
{
    setPlainText(text.left(m_maxLength));
}

void FreeTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool FreeTextEdit::capLength(int position, int added)
{
    if (m_capping)
        return false;
    // characterCount() counts the closing paragraph separator as well.
    const int overflow = document()->characterCount() - 1 - m_maxLength;
    if (overflow <= 0)
        return false;
    // What was just added goes first, from its end; anything beyond that is
    // cut from the end of the text.
    m_capping = true;
    QTextCursor cursor(document());
    const int end = std::min(position + added, document()->characterCount() - 1);
    const int start = std::max(end - overflow, 0);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const int still = document()->characterCount() - 1 - m_maxLength;
    if (still > 0) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, still);
        cursor.removeSelectedText();
    }
    m_capping = false;
    return true;
}
