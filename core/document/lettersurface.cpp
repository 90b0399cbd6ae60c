#include "core/document/lettersurface.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

double toPixels(int points)
{
    return points * LetterSurface::kPixelsPerPoint;
}

int toPoints(double pixels)
{
    return int(std::lround(pixels / LetterSurface::kPixelsPerPoint));
}

Qt::Alignment qtAlignment(LetterSurface::Alignment a)
{
    switch (a) {
    case LetterSurface::Alignment::Right: return Qt::AlignRight;
    case LetterSurface::Alignment::Center: return Qt::AlignHCenter;
    case LetterSurface::Alignment::Justify: return Qt::AlignJustify;
    case LetterSurface::Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

LetterSurface::Alignment fromQt(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return LetterSurface::Alignment::Right;
    if (a & Qt::AlignHCenter)
        return LetterSurface::Alignment::Center;
    if (a & Qt::AlignJustify)
        return LetterSurface::Alignment::Justify;
    return LetterSurface::Alignment::Left;
}

QFont makeFont(const QString &family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

// Tahoma's single line spacing, as the word processors the letter is read
// in lay it out: its ascent and descent, 2049 + 423 units of an em of 2048,
// make lines 1.207 times the font's size. The stand-in Debian installs
// declares lines of 1.0 times its size, which packs the letter's lines a
// sixth tighter than Tahoma's; its paragraphs make up the difference. With
// Tahoma itself, or another font, the lines keep their own spacing.
constexpr double kTahomaLineSpacing = 2472.0 / 2048.0;

// How far apart a document with design metrics, as the letter's is, lays
// the lines of one paragraph in this font.
double naturalLinePitch(const QString &family, int pointSize)
{
    QTextDocument probe;
    probe.setUseDesignMetrics(true);
    probe.setDefaultFont(makeFont(family, pointSize));
    probe.setPlainText(QStringLiteral("Ag Ag"));
    probe.setTextWidth(1); // a word a line
    probe.documentLayout()->documentSize();
    const QTextLayout *layout = probe.firstBlock().layout();
    if (!layout || layout->lineCount() < 2)
        return 0;
    return layout->lineAt(1).y() - layout->lineAt(0).y();
}

int lineHeightPercent(const QString &family, int pointSize)
{
    if (family.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) != 0)
        return 100;
    // Worked out once per size and per font that stands in for Tahoma (it
    // changes when the stand-in is installed later): a letter appends a few
    // dozen paragraphs.
    static QMutex mutex;
    static QHash<QString, int> percents;
    const QString key =
        QFontInfo(makeFont(family, pointSize)).family() + u'/' + QString::number(pointSize);
    const QMutexLocker lock(&mutex);
    if (const auto found = percents.constFind(key); found != percents.constEnd())
        return *found;
    // The font's own lines at the letter's size, against Tahoma's at the
    // pixel size the same points make on this screen.
    const double natural = naturalLinePitch(family, pointSize);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double tahoma = pointSize * dpi / 72.0 * kTahomaLineSpacing;
    const int percent = natural > 0 ? std::max(100, int(std::lround(100 * tahoma / natural))) : 100;
    percents.insert(key, percent);
    return percent;
}

} // namespace

LetterSurface::LetterSurface(QTextDocument *document)
    : m_document(document)
{
    m_empty = m_document->isEmpty();
}

void LetterSurface::clear()
{
    m_document->clear();
    m_empty = true;
    m_selectionStart = m_selectionEnd = 0;
}

QString LetterSurface::text() const
{
    return textOf(*m_document);
}

QString LetterSurface::textOf(const QTextDocument &document)
{
    // The raw text keeps the letter's no-break spaces ("Objet : "), which
    // toPlainText() would turn into plain ones; each paragraph still ends
    // with one character, so positions match the document's.
    QString all = document.toRawText();
    for (QChar &c : all) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return all;
}

void LetterSurface::setDefaultFont(const QString &family, int pointSize)
{
    m_fontFamily = family;
    m_fontSize = pointSize;
    m_document->setDefaultFont(makeFont(family, pointSize));
}

void LetterSurface::setParagraphAttributes(const ParagraphAttributes &attributes)
{
    m_paragraph = attributes;
}

void LetterSurface::appendParagraph(const QString &text)
{
    // In the document, the left margin is where the other lines start and
    // the text indent is the first line's extra indent.
    QTextBlockFormat block;
    block.setLeftMargin(toPixels(m_paragraph.firstIndent + m_paragraph.leftOffset));
    block.setTextIndent(toPixels(-m_paragraph.leftOffset));
    block.setRightMargin(toPixels(m_paragraph.rightIndent));
    block.setAlignment(qtAlignment(m_paragraph.alignment));
    block.setLineHeight(lineHeightPercent(m_fontFamily, m_fontSize),
                       QTextBlockFormat::ProportionalHeight);

    QTextCharFormat chars;
    chars.setFontFamilies({m_fontFamily});
    chars.setFontPointSize(m_fontSize);

    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::End);
    if (m_empty) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(chars);
        m_empty = false;
    } else {
        cursor.insertBlock(block, chars);
    }
    cursor.insertText(text, chars);
}

void LetterSurface::selectAll()
{
    m_selectionStart = 0;
    m_selectionEnd = m_document->characterCount() - 1;
}

void LetterSurface::select(int start, int end)
{
    const int last = m_document->characterCount() - 1;
    m_selectionStart = std::clamp(start, 0, last);
    m_selectionEnd = std::clamp(end, m_selectionStart, last);
}

static QTextCursor selectionCursor(QTextDocument *document, int start, int end)
{
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    return cursor;
}

void LetterSurface::setSelectionFont(const QString &family, int pointSize)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(pointSize);
    selectionCursor(m_document, m_selectionStart, m_selectionEnd).mergeCharFormat(format);
}

void LetterSurface::setSelectionColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    selectionCursor(m_document, m_selectionStart, m_selectionEnd).mergeCharFormat(format);
}

void LetterSurface::setSelectionStyle(const Style &style)
{
    QTextCharFormat format;
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    selectionCursor(m_document, m_selectionStart, m_selectionEnd).mergeCharFormat(format);
}

int LetterSurface::find(const QString &sought, int start, int end,
                        QTextDocument::FindFlags flags) const
{
    if (sought.isEmpty())
        return -1;
    const QString all = text();
    const Qt::CaseSensitivity cs = flags.testFlag(QTextDocument::FindCaseSensitively) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    const qsizetype limit = std::min<qsizetype>(end, all.size());
    for (qsizetype at = all.indexOf(sought, std::max(start, 0), cs);
         at >= 0 && at + sought.size() <= limit; at = all.indexOf(sought, at + 1, cs)) {
        if (flags.testFlag(QTextDocument::FindWholeWords)) {
            const qsizetype after = at + sought.size();
            if ((at > 0 && isWordChar(all.at(at - 1)))
                || (after < all.size() && isWordChar(all.at(after))))
                continue;
        }
        return int(at);
    }
    return -1;
}

int LetterSurface::paragraphCount() const
{
    return m_document->blockCount();
}

QString LetterSurface::paragraphText(int paragraph) const
{
    return m_document->findBlockByNumber(paragraph).text();
}

LetterSurface::ParagraphAttributes LetterSurface::paragraphAttributesOf(int paragraph) const
{
    const QTextBlockFormat f = m_document->findBlockByNumber(paragraph).blockFormat();
    ParagraphAttributes a;
    a.leftOffset = -toPoints(f.textIndent());
    a.firstIndent = toPoints(f.leftMargin()) - a.leftOffset;
    a.rightIndent = toPoints(f.rightMargin());
    a.alignment = fromQt(f.alignment());
    return a;
}
