#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// What the letter editor asks of a spelling dictionary.
class SpellChecker
{
public:
    virtual ~SpellChecker() = default;

    virtual bool isCorrect(const QString &word) const = 0;
    // The dictionary's suggestions for a word, best first.
    virtual QStringList suggestions(const QString &word) const = 0;
    // Accepts a word from now on, for as long as the checker lives.
    virtual void addWord(const QString &word) = 0;
};

// The French Hunspell dictionary of the system (Debian's hunspell-fr), or
// none when it is not installed.
std::unique_ptr<SpellChecker> openFrenchDictionary();

// The same from a given pair of .aff and .dic files; none when they cannot
// be read.
std::unique_ptr<SpellChecker> openHunspellDictionary(const QString &affixFile,
                                                     const QString &dictionaryFile);
