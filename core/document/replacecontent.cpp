/*
 * Rebuilds the target from the letter inside one edit block: it clears all text, then copies each
 * paragraph's block and character formats and each text fragment with its own character format.
 */
#include "core/document/replacecontent.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void replaceContent(QTextDocument &target, const QTextDocument &letter)
{
    // Paragraph by paragraph rather than through a QTextDocumentFragment,
    // whose insertion lets the target's first paragraph keep its own format.
    target.setDefaultFont(letter.defaultFont());
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    for (QTextBlock block = letter.begin(); block.isValid(); block = block.next()) {
        // Clearing leaves one empty paragraph, so the first block's formats go onto it rather than
        // into a new block; without this the result would open with an empty paragraph.
        if (block == letter.begin()) {
            cursor.setBlockFormat(block.blockFormat());
            cursor.setBlockCharFormat(block.charFormat());
        } else {
            cursor.insertBlock(block.blockFormat(), block.charFormat());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            cursor.insertText(fragment.text(), fragment.charFormat());
        }
    }
    cursor.endEditBlock();
}
