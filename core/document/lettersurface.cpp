#include "core/document/lettersurface.h"

#include "core/document/textattributes.h"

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

QFont makeFont(const QString &family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

// A cursor selecting the range, brought inside the document.
QTextCursor cursorOver(QTextDocument *document, LetterSurface::Range range)
{
    const int last = document->characterCount() - 1;
    const int start = std::clamp(range.start, 0, last);
    QTextCursor cursor(document);
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(range.end, start, last), QTextCursor::KeepAnchor);
    return cursor;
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

int LetterSurface::appendParagraph(const QString &text)
{
    QTextBlockFormat block = blockFormatOf(m_paragraph);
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
    const int start = cursor.position();
    cursor.insertText(text, chars);
    return start;
}

LetterSurface::Range LetterSurface::whole() const
{
    return {0, m_document->characterCount() - 1};
}

void LetterSurface::setFont(Range range, const QString &family, int pointSize)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(pointSize);
    cursorOver(m_document, range).mergeCharFormat(format);
}

void LetterSurface::setColor(Range range, const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    cursorOver(m_document, range).mergeCharFormat(format);
}

void LetterSurface::setStyle(Range range, const Style &style)
{
    cursorOver(m_document, range).mergeCharFormat(styleFormat(style));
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
    return ::paragraphAttributesOf(m_document->findBlockByNumber(paragraph).blockFormat());
}
