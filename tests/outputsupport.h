#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <memory>

namespace outputsupport {

// What a program of the system gave back.
struct Sortie
{
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program installed by scripts/setup.sh; fails the test when it is
// missing. AbiWord and its friends get a throw-away home and no display.
Sortie lancer(const QString &programme, const QStringList &arguments,
              const QString &dossier = QString());

// The sample letter: every attribute and every character the writers must
// carry. Paragraphs, by number:
//  0 "Objet : ..." with "{", "}", "\", "&", "€", "œ", "«", "»" and accents;
//    "Objet" underlined; justified, indents 0/0/11.
//  1 "Gras italique souligné rouge grand barré courrier ordinaire": each word
//    carries the attribute it names ("grand" is 12 points, "courrier" is in
//    Courier New); first line 28, other lines -28 from it, right 11.
//  2 empty.
//  3 "À droite, à 240 points." right-aligned, first line 240.
//  4 "Retrait négatif de la première ligne." centred, first line 10, other
//    lines +20 from it, right 30: a negative first-line indent in RTF.
//  5 "Łódź ﬁn" (characters outside Windows-1252).
std::unique_ptr<QTextDocument> lettreEssai();

// A letter of the program: generated from the sample profile with a fixed
// seed and date.
std::unique_ptr<QTextDocument> lettreGeneree();

// That letter as a user may colour it: its first half in blue, its second
// half in red.
std::unique_ptr<QTextDocument> lettreGenereeEnCouleurs();

// The words of a text, in order.
QStringList mots(const QString &texte);

} // namespace outputsupport
