/*
 * Lays a copy of the letter out at a fixed width and reads its lines back. copieMiseEnPage clones
 * the document, copies onto the clone its default font, text option, design metrics and indent
 * width, and lays it out at kLargeurTexteLettre. lignesAffichees walks that copy block by block
 * and line by line.
 */
#include "core/output/letterpage.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

std::unique_ptr<QTextDocument> copieMiseEnPage(const QTextDocument &lettre)
{
    std::unique_ptr<QTextDocument> copie(lettre.clone());
    copie->setDefaultFont(lettre.defaultFont());
    copie->setDefaultTextOption(lettre.defaultTextOption());
    copie->setUseDesignMetrics(lettre.useDesignMetrics());
    copie->setIndentWidth(lettre.indentWidth());
    // With no margin, the lines start at the text's left edge and get the whole of
    // kLargeurTexteLettre.
    copie->setDocumentMargin(0);
    copie->setTextWidth(kLargeurTexteLettre);
    // Lays the whole copy out now.
    copie->documentLayout()->documentSize();
    return copie;
}

QStringList lignesAffichees(const QTextDocument &lettre)
{
    const std::unique_ptr<QTextDocument> copie = copieMiseEnPage(lettre);
    QStringList lignes;
    for (QTextBlock block = copie->begin(); block.isValid(); block = block.next()) {
        const QString texte = block.text();
        const QTextLayout *layout = block.layout();
        // A block with no layout or no lines gives one empty line.
        if (!layout || layout->lineCount() == 0) {
            lignes << QString();
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString ligne = texte.mid(line.textStart(), line.textLength());
            // The line separator that ends a line inside a paragraph is part of that line's text,
            // so it is removed here.
            ligne.remove(QChar::LineSeparator);
            lignes << ligne;
        }
    }
    // Only one trailing empty line is dropped, so a letter that ends with two empty paragraphs
    // keeps one of them.
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}
