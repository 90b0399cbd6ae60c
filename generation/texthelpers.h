#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// Small text helpers shared by the generation and the windows. Case changes
// touch the 26 ASCII letters only: accented letters keep their case.

// Changes the case of the first letter, and by mode of the rest:
// 0 upper first, 1 lower first, 2 upper first + lower rest,
// 3 all lower, 4 all upper; any other mode leaves the text as it is.
// With dropStop, one final "." is removed from the result.
QString ChangerCasse(const QString &text, int mode, bool dropStop);

// True when sought is not empty and occurs in text (case-sensitive).
bool Contient(const QString &text, const QString &sought);

// The user's private temporary folder, ending with "/": $XDG_RUNTIME_DIR when
// set, otherwise <system temp>/PlumoVita-<uid>, created with mode 0700.
// Throws PlumoError when the folder is a symbolic link, is not a folder,
// belongs to someone else, or cannot be created.
QString DossierTemp();

// Opens a file or an address with the desktop's default program.
// The outcome is not examined.
void OuvrirDocument(const QString &target, const QString &parameters = QString());

// 0 for an empty text, otherwise 1 + the number of separators: empty
// fields count.
int CompterChamps(const QString &text, QChar separator);

// The n-th field (from 1) of a separated list. Runs of separators count as
// one and leading separators are skipped, so only non-empty fields are
// numbered; a field past the last gives an empty text.
QString ExtraireChamp(const QString &text, int n, QChar separator);

// ASCII-only case conversions.
QString asciiUpper(const QString &text);
QString asciiLower(const QString &text);

// "13 décembre 2026": day without leading zero, French month name, year;
// empty for an invalid date.
QString dateEnFrancais(const QDate &date);
