#pragma once

#include <QString>
#include <QStringList>

// The ideas a cover letter says of its writer: his qualities (reliable,
// careful, quick, a team member, calm, adaptable, eager to learn,
// autonomous, organised), his wish to join, and the verb of his wish.
// Each family is a short, hand-written list of the words and turns that say
// it; two paragraphs that both say one family say the same thing twice
// ("je tiens les délais" then "que les choses soient faites à temps"). A
// check only: nothing here writes a word of a letter.
namespace Idees {

// The families the text speaks of, by name ("le soin", "l'équipe"), in a
// fixed order, each once. The text is read as Repetition reads it: a break
// mark or a sentence end stops a turn of several words.
QStringList familles(const QString &texte);

// The families both texts speak of, in the order of `familles`.
QStringList famillesPartagees(const QString &plusTot, const QString &plusTard);

} // namespace Idees
