#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTextEdit;
class SpellChecker;

// Spell checking of the letter as it is written: every word the dictionary
// does not know gets a red wavy underline, drawn over the text by the editor
// and never stored in the document, so no output carries it. Only the
// paragraphs a change touches are checked again. Without a dictionary
// nothing is underlined. Words in capitals (the "XXXXXXXX" marker, a company
// name in the recipient block), words with digits, e-mail and web addresses
// and the candidate's own names are never flagged.
class LetterSpelling : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSuggestions = 5;

    struct Word
    {
        int start = 0; // position in the document
        QString text;
        bool operator==(const Word &) const = default;
    };

    // checker may be null (no dictionary); personalListFile holds the words
    // the user added, one a line, UTF-8.
    LetterSpelling(QTextEdit *editor, std::unique_ptr<SpellChecker> checker,
                   const QString &personalListFile, QObject *parent = nullptr);
    ~LetterSpelling() override;

    bool hasDictionary() const { return m_checker != nullptr; }

    // Words never flagged, such as the candidate's names and town; each text
    // is split into its words.
    void setOwnWords(const QStringList &texts);

    // The words of a paragraph's text as the checker sees them, with their
    // positions in that text.
    static QList<Word> wordsOf(const QString &text);

    QList<Word> misspeltWords() const;
    std::optional<Word> misspeltWordAt(int position) const;
    QStringList suggestions(const QString &word) const;

    // "Ignorer": the word is accepted until the program ends.
    void ignore(const QString &word);
    // "Ajouter au dictionnaire": accepted now and in every later session.
    // False when the personal list cannot be written (the word is still
    // accepted in this session).
    bool addToDictionary(const QString &word);

    QString personalListFile() const { return m_personalListFile; }

private:
    void contentsChange(int position, int removed, int added);
    void checkBlocks(int from, int to);
    void recheckAll();
    void showUnderlines();
    bool accepted(const QString &word) const;

    QTextEdit *m_editor;
    std::unique_ptr<SpellChecker> m_checker;
    QString m_personalListFile;
    QStringList m_personalWords;
    QSet<QString> m_ignored;
    QSet<QString> m_ownWords;
};
