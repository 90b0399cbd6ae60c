/*
 * Converts between the letter's attributes in whole points and Qt's block and character formats in
 * pixels at 96 dots per inch. paragraphAttributesOf is the inverse of blockFormatOf, and the
 * setters go through changeParagraphs. Each setter reads a paragraph's current attributes back
 * from its format, so only the one attribute asked for changes.
 */
#include "core/document/textattributes.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <functional>

// 12 points give 16 pixels.
double pointsToPixels(int points)
{
    return points * LetterSurface::kPixelsPerPoint;
}

// Rounds to the nearest whole point: 16.6 pixels give 12.45, hence 12.
int pixelsToPoints(double pixels)
{
    return int(std::lround(pixels / LetterSurface::kPixelsPerPoint));
}

Qt::Alignment qtAlignment(LetterSurface::Alignment alignment)
{
    switch (alignment) {
    case LetterSurface::Alignment::Right: return Qt::AlignRight;
    case LetterSurface::Alignment::Center: return Qt::AlignHCenter;
    case LetterSurface::Alignment::Justify: return Qt::AlignJustify;
    case LetterSurface::Alignment::Left: break;
    }
    // Left ends up here after the switch.
    return Qt::AlignLeft;
}

namespace {

// Runs change on the block format of every paragraph the selection touches.
void changeParagraphs(const QTextCursor &selection,
                      const std::function<void(QTextBlockFormat &)> &change)
{
    QTextDocument *document = selection.document();
    if (!document)
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // With no selection, start and end are both the caret, so only its paragraph changes.
    QTextBlock block = document->findBlock(selection.selectionStart());
    const QTextBlock last = document->findBlock(selection.selectionEnd());
    // The validity test stops the loop at the document's end if the last paragraph is never
    // reached.
    while (block.isValid()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        // The cursor has no selection here, so setBlockFormat changes this one paragraph only.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (block == last)
            break;
        block = block.next();
    }
    cursor.endEditBlock();
}

// In the document, the left margin is where the following lines start and
// the text indent is the first line's distance from them.
void setIndents(QTextBlockFormat &format, int firstIndent, int leftOffset)
{
    // firstIndent 10 and leftOffset 20 give a left margin of 30 points (40 pixels) and a text
    // indent of -20 points, so the first line starts at 10 points.
    format.setLeftMargin(pointsToPixels(firstIndent + leftOffset));
    format.setTextIndent(pointsToPixels(-leftOffset));
}

} // namespace

QTextBlockFormat blockFormatOf(const LetterSurface::ParagraphAttributes &attributes)
{
    QTextBlockFormat format;
    setIndents(format, attributes.firstIndent, attributes.leftOffset);
    format.setRightMargin(pointsToPixels(attributes.rightIndent));
    format.setAlignment(qtAlignment(attributes.alignment));
    return format;
}

CharacterAttributes characterAttributesOf(const QTextCharFormat &format)
{
    CharacterAttributes attributes;
    const QFont font = format.font();
    const QStringList families = format.fontFamilies().toStringList();
    // Font families set through the format take precedence over the family the resolved font
    // reports.
    attributes.family = families.isEmpty() ? font.family() : families.constFirst();
    attributes.pointSize = format.hasProperty(QTextFormat::FontPointSize)
        ? int(std::lround(format.fontPointSize()))
        : font.pointSize();
    attributes.style.bold = font.bold();
    attributes.style.italic = font.italic();
    attributes.style.underline = font.underline();
    attributes.style.strikeOut = font.strikeOut();
    // A foreground without a brush style is treated as unset, which leaves the colour empty, the
    // automatic colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush)
        && format.foreground().style() != Qt::NoBrush)
        attributes.color = format.foreground().color();
    return attributes;
}

CharacterAttributes selectionCharacterAttributes(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return characterAttributesOf(cursor.charFormat());
    // A cursor reads the format of the character before it: just after the
    // first selected character.
    QTextCursor first(cursor.document());
    first.setPosition(cursor.selectionStart() + 1);
    return characterAttributesOf(first.charFormat());
}

QTextCharFormat styleFormat(const LetterSurface::Style &style)
{
    QTextCharFormat format;
    // All four properties are written, false included, so merging this format clears a style as
    // well as setting it.
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    return format;
}

LetterSurface::ParagraphAttributes paragraphAttributesOf(const QTextBlockFormat &format)
{
    LetterSurface::ParagraphAttributes attributes;
    // Undoes setIndents, rounding each margin separately: a text indent of -26.67 pixels gives a
    // leftOffset of 20, then a left margin of 40 pixels gives a firstIndent of 30 - 20 = 10.
    attributes.leftOffset = -pixelsToPoints(format.textIndent());
    attributes.firstIndent = pixelsToPoints(format.leftMargin()) - attributes.leftOffset;
    attributes.rightIndent = pixelsToPoints(format.rightMargin());
    const Qt::Alignment alignment = format.alignment();
    // Right is tested first; any flags other than these three leave the default Left.
    if (alignment & Qt::AlignRight)
        attributes.alignment = LetterSurface::Alignment::Right;
    else if (alignment & Qt::AlignHCenter)
        attributes.alignment = LetterSurface::Alignment::Center;
    else if (alignment & Qt::AlignJustify)
        attributes.alignment = LetterSurface::Alignment::Justify;
    return attributes;
}

LetterSurface::ParagraphAttributes paragraphAttributesAt(const QTextCursor &cursor)
{
    if (!cursor.document())
        return {};
    return paragraphAttributesOf(cursor.document()->findBlock(cursor.selectionStart()).blockFormat());
}

void setFirstIndent(const QTextCursor &cursor, int points)
{
    changeParagraphs(cursor, [points](QTextBlockFormat &format) {
        // The offset is read back before the rewrite, so the following lines keep their distance
        // from the first line and move with it.
        setIndents(format, points, paragraphAttributesOf(format).leftOffset);
    });
}

void setLeftOffset(const QTextCursor &cursor, int points)
{
    changeParagraphs(cursor, [points](QTextBlockFormat &format) {
        // The first-line indent is kept, so changing the offset moves only the following lines.
        setIndents(format, paragraphAttributesOf(format).firstIndent, points);
    });
}

void setRightIndent(const QTextCursor &cursor, int points)
{
    changeParagraphs(cursor, [points](QTextBlockFormat &format) {
        format.setRightMargin(pointsToPixels(points));
    });
}

void setAlignment(const QTextCursor &cursor, LetterSurface::Alignment alignment)
{
    changeParagraphs(cursor, [alignment](QTextBlockFormat &format) {
        format.setAlignment(qtAlignment(alignment));
    });
}
