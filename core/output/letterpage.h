#pragma once

#include <QStringList>

#include <memory>

class QTextDocument;

// The width, in pixels at 100 %, over which the letter's lines run. The
// letter is laid out at this width whatever the zoom of the editor, so its
// lines break at the same places on screen, in the PDF and in the e-mail.
inline constexpr int kLargeurTexteLettre = 518;

// A copy of the letter laid out at kLargeurTexteLettre without margins, to
// read its lines or draw it. The letter itself is left untouched.
std::unique_ptr<QTextDocument> copieMiseEnPage(const QTextDocument &lettre);

// The lines the letter shows: a wrapped paragraph gives one line per
// displayed line (a line that wraps keeps the blank it wraps at), an empty
// paragraph an empty line, a line break inside a paragraph ends a line and
// is not part of it. A final empty line is not counted.
QStringList lignesAffichees(const QTextDocument &lettre);
