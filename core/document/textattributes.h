#pragma once

#include "core/document/lettersurface.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <optional>

// The character attributes of a piece of text, as the letter's formatting
// controls show and change them. No colour means the automatic colour (the
// window's text colour), which the document does not store.
struct CharacterAttributes
{
    QString family;
    int pointSize = 0;
    LetterSurface::Style style;
    std::optional<QColor> color;
};

// Sizes and indents in points, as the letter states them, and the pixels at
// 96 dots per inch that the document stores them in.
double pointsToPixels(int points);
int pixelsToPoints(double pixels);

Qt::Alignment qtAlignment(LetterSurface::Alignment alignment);

// The block format that lays a paragraph out with these attributes.
QTextBlockFormat blockFormatOf(const LetterSurface::ParagraphAttributes &attributes);

CharacterAttributes characterAttributesOf(const QTextCharFormat &format);

// The character attributes of what a cursor selects: those of its first
// selected character, or, with nothing selected, those the cursor would type
// with.
CharacterAttributes selectionCharacterAttributes(const QTextCursor &cursor);

// A format that sets the four style bits at once.
QTextCharFormat styleFormat(const LetterSurface::Style &style);

// The paragraph attributes, in points, of the paragraph that holds the start
// of a cursor's selection.
LetterSurface::ParagraphAttributes paragraphAttributesAt(const QTextCursor &cursor);
LetterSurface::ParagraphAttributes paragraphAttributesOf(const QTextBlockFormat &format);

// Each of these changes one paragraph attribute of every paragraph the
// cursor's selection touches (the caret's paragraph when nothing is
// selected) and keeps the others as each paragraph has them, in one undo
// step. The left offset is measured from the first-line indent, so a new
// first-line indent moves the following lines with it. No value is clamped.
void setFirstIndent(const QTextCursor &cursor, int points);
void setLeftOffset(const QTextCursor &cursor, int points);
void setRightIndent(const QTextCursor &cursor, int points);
void setAlignment(const QTextCursor &cursor, LetterSurface::Alignment alignment);
