#pragma once

#include <QColor>
#include <QString>
#include <QTextDocument>

// The rich-text operations a letter is written with, on a QTextDocument.
// Sizes and indents are whole points; positions count characters from 0,
// a paragraph break counting as one. Indents are stored in the document as
// pixels at 96 dots per inch, the unit the editor lays the letter out in.
class LetterSurface
{
public:
    enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

    // The paragraph attributes that the following appended lines take.
    struct ParagraphAttributes
    {
        int firstIndent = 0;  // indent of the first line
        int leftOffset = 0;   // indent of the other lines, relative to the first
        int rightIndent = 0;
        Alignment alignment = Alignment::Left;

        bool operator==(const ParagraphAttributes &) const = default;
    };

    struct Style
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
    };

    static constexpr double kPixelsPerPoint = 96.0 / 72.0;

    // A stretch of the document: the positions from start up to end.
    struct Range
    {
        int start = 0;
        int end = 0;
    };

    explicit LetterSurface(QTextDocument *document);

    void clear();
    QString text() const;
    // The whole text of a document, no-break spaces kept, one "\n" after
    // each paragraph but the last: positions match the document's.
    static QString textOf(const QTextDocument &document);

    // Font of newly written text and of the document itself.
    void setDefaultFont(const QString &family, int pointSize);

    void setParagraphAttributes(const ParagraphAttributes &attributes);
    ParagraphAttributes paragraphAttributes() const { return m_paragraph; }

    // Appends one paragraph, possibly empty, with the attributes in force.
    // Returns the position where its text starts.
    int appendParagraph(const QString &text);

    // The whole text, as a range.
    Range whole() const;

    // Character attributes of a range; positions outside the document are
    // brought back inside it.
    void setFont(Range range, const QString &family, int pointSize);
    void setColor(Range range, const QColor &color);
    void setStyle(Range range, const Style &style); // sets all four

    // The position of the first match in [start, end), or -1. Of the flags,
    // whole words and case sensitivity count; the search always goes forward.
    int find(const QString &sought, int start, int end,
             QTextDocument::FindFlags flags = {}) const;

    // Reading back, for the outputs and the tests.
    int paragraphCount() const;
    QString paragraphText(int paragraph) const;
    ParagraphAttributes paragraphAttributesOf(int paragraph) const;

private:
    QTextDocument *m_document;
    ParagraphAttributes m_paragraph;
    QString m_fontFamily = QStringLiteral("Tahoma");
    int m_fontSize = 8;
    bool m_empty = true;
};
