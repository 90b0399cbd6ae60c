#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// Small text helpers shared by the generation and the windows. Case changes
// touch the 26 ASCII letters only: accented letters keep their case.

// How changerCasse treats the first letter and the rest of a text.
enum class CaseMode {
    UpperFirst,          // first letter up, the rest untouched
    LowerFirst,          // first letter down, the rest untouched
    UpperFirstLowerRest, // first letter up, the rest down
    AllLower,
    AllUpper,
    Unchanged,
};

// Whether changerCasse removes one final "." from its result.
enum class FinalStop { Keep, Drop };

QString changerCasse(const QString &text, CaseMode mode, FinalStop stop = FinalStop::Keep);

// True when sought is not empty and occurs in text (case-sensitive).
bool contient(const QString &text, const QString &sought);

// 0 for an empty text, otherwise 1 + the number of separators: empty
// fields count.
int compterChamps(const QString &text, QChar separator);

// The n-th field (from 1) of a separated list. Runs of separators count as
// one and leading separators are skipped, so only non-empty fields are
// numbered; a field past the last gives an empty text.
QString extraireChamp(const QString &text, int n, QChar separator);

// ASCII-only case conversions.
QString asciiUpper(const QString &text);
QString asciiLower(const QString &text);

// "13 décembre 2026", "1er mars 2027": day without leading zero (the first
// of a month as "1er"), French month name, year; empty for an invalid date.
QString dateEnFrancais(const QDate &date);
