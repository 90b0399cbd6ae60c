#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Rich Text Format of the letter, written by the program itself (Qt reads
// and writes no RTF). Windows-1252 ("\ansicpg1252"), one font table and one
// colour table built from the document (the automatic colour is the colour
// table's empty first entry), sizes in half-points, bold, italic, underline,
// strike-out, colours, alignment, first-line, left and right indents and the
// space above and below paragraphs in twips. Every "\", "{", "}" and every
// character outside ASCII is escaped, so whatever was typed comes out as
// text. The paper is A4 with the printed letter's margins.
QByteArray rtfDeLettre(const QTextDocument &lettre);

// The same letter for the word processor: every size, in whole points, is
// multiplied by 11/8 and cut to a whole point (8 points become 11), as the
// letter looks at 100 % in the editor. The document itself is not changed.
QByteArray rtfPourTraitementDeTexte(const QTextDocument &lettre);

// The size the word processor's file gives to a character of the letter.
int tailleTraitementDeTexte(double points);

// Writes the letter's file whole (see ecrireFichierEntier); PlumoError on failure.
void enregistrerRtf(const QTextDocument &lettre, const QString &chemin);

// Writes the word processor's file of the candidate with this surname into
// the private temporary folder, replacing the previous one, and gives its
// path, to be opened with the desktop's program for RTF files.
QString ecrireFichierTraitementDeTexte(const QTextDocument &lettre, const QString &nom);
