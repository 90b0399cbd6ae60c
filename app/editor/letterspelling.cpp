/*
 * Checks the words of a QTextEdit's document and draws red wavy underlines for rejected ones as
 * extra selections. Each paragraph keeps its flagged words, with positions relative to the
 * paragraph, as block user data. contentsChange rechecks only the blocks a change spans;
 * construction, ignore, addToDictionary and setOwnWords recheck the whole document. Each check
 * ends in showUnderlines, which turns the stored words into document positions. The personal word
 * list is read at construction and rewritten whole on each addition.
 */
#include "app/editor/letterspelling.h"

#include "app/editor/spellchecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The misspelt words of one paragraph, kept with the paragraph so that they
// follow it when paragraphs are added or removed above it.
class MisspeltWords : public QTextBlockUserData
{
public:
    QList<LetterSpelling::Word> words; // positions within the paragraph
};

bool isApostrophe(QChar c)
{
    // Accepts both the straight apostrophe and the typographic one.
    return c == u'\'' || c == u'\u2019';
}

bool isLetter(QChar c)
{
    // Non-spacing marks count as letters, so a base letter followed by a combining accent stays
    // within one word.
    return c.isLetter() || c.category() == QChar::Mark_NonSpacing;
}

const QString kMarker = QStringLiteral("XXXXXXXX");

} // namespace

LetterSpelling::LetterSpelling(QTextEdit *editor, std::unique_ptr<SpellChecker> checker,
                               const QString &personalListFile, QObject *parent)
    : QObject(parent),
      m_editor(editor),
      m_checker(std::move(checker)),
      m_personalListFile(personalListFile)
{
    QFile file(m_personalListFile);
    // A missing or unreadable file leaves the list empty. Blank lines and duplicate words are
    // skipped.
    if (!m_personalListFile.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString word = line.trimmed();
            if (!word.isEmpty() && !m_personalWords.contains(word))
                m_personalWords << word;
        }
    }
    if (m_checker) {
        // The personal words are fed to the checker so that it accepts them itself.
        for (const QString &word : std::as_const(m_personalWords))
            m_checker->addWord(word);
    }
    // Connected before the first full check, so every later edit is rechecked.
    connect(m_editor->document(), &QTextDocument::contentsChange, this,
            &LetterSpelling::contentsChange);
    recheckAll();
}

LetterSpelling::~LetterSpelling() = default;

void LetterSpelling::setOwnWords(const QStringList &texts)
{
    QSet<QString> words;
    for (const QString &text : texts) {
        for (const Word &word : wordsOf(text))
            words.insert(word.text);
    }
    // Compared after splitting, so a change in the texts that yields the same set of words causes
    // no recheck.
    if (words == m_ownWords)
        return;
    m_ownWords = words;
    recheckAll();
}

QList<LetterSpelling::Word> LetterSpelling::wordsOf(const QString &text)
{
    QList<Word> words;
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        // A run of non-blank characters: an address or a number is left
        // alone as a whole.
        qsizetype end = at;
        while (end < size && !text.at(end).isSpace())
            ++end;
        const QString chunk = text.mid(at, end - at);
        const bool address = chunk.contains(u'@') || chunk.contains(QLatin1String("://"))
            || chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
        if (!address) {
            // Words: letters joined by apostrophes or hyphens ("l'entreprise",
            // "peut-être"); a word with a digit in it is skipped.
            qsizetype i = at;
            while (i < end) {
                // Characters that are neither letters nor digits, such as punctuation, separate
                // words and are stepped over.
                if (!isLetter(text.at(i)) && !text.at(i).isDigit()) {
                    ++i;
                    continue;
                }
                qsizetype j = i;
                bool digit = false;
                while (j < end) {
                    const QChar c = text.at(j);
                    if (isLetter(c)) {
                        ++j;
                    } else if (c.isDigit()) {
                        digit = true;
                        ++j;
                    } else if ((isApostrophe(c) || c == u'-') && j + 1 < end
                               && isLetter(text.at(j + 1))) {
                        ++j;
                    } else {
                        break;
                    }
                }
                if (!digit)
                    words.append({int(i), text.mid(i, j - i)});
                i = j;
            }
        }
        at = end;
        while (at < size && text.at(at).isSpace())
            ++at;
    }
    return words;
}

bool LetterSpelling::accepted(const QString &word) const
{
    if (word == kMarker || m_ignored.contains(word) || m_ownWords.contains(word))
        return true;
    // Words in capitals: the marker, company names, initials.
    if (word.size() > 1 && word == word.toUpper())
        return true;
    return m_checker->isCorrect(word);
}

void LetterSpelling::contentsChange(int position, int, int added)
{
    if (!m_checker)
        return;
    // The count of removed characters is not needed: after the change, the affected text spans
    // position to position plus added. A pure deletion, with added 0, rechecks the one block at
    // position.
    checkBlocks(position, position + added);
    showUnderlines();
}

void LetterSpelling::checkBlocks(int from, int to)
{
    const QTextDocument *document = m_editor->document();
    QTextBlock block = document->findBlock(from);
    // When to lies past the last block, no block matches last, and the loop stops at the end of
    // the document.
    const QTextBlock last = document->findBlock(to);
    for (; block.isValid(); block = block.next()) {
        auto *data = new MisspeltWords;
        for (const Word &word : wordsOf(block.text())) {
            if (!accepted(word.text))
                data->words.append(word);
        }
        // The block takes ownership of the new data and discards the previous data, so each check
        // replaces a paragraph's list completely.
        block.setUserData(data);
        if (block == last)
            break;
    }
}

void LetterSpelling::recheckAll()
{
    if (!m_checker)
        return;
    checkBlocks(0, m_editor->document()->characterCount());
    showUnderlines();
}

QList<LetterSpelling::Word> LetterSpelling::misspeltWords() const
{
    QList<Word> words;
    const QTextDocument *document = m_editor->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (const auto *data = dynamic_cast<const MisspeltWords *>(block.userData())) {
            for (const Word &word : data->words)
                words.append({block.position() + word.start, word.text});
        }
    }
    return words;
}

std::optional<LetterSpelling::Word> LetterSpelling::misspeltWordAt(int position) const
{
    const QTextBlock block = m_editor->document()->findBlock(position);
    if (const auto *data = dynamic_cast<const MisspeltWords *>(block.userData())) {
        const int within = position - block.position();
        for (const Word &word : data->words) {
            // The end is inclusive, so a click just after a word's last letter still finds it.
            if (within >= word.start && within <= word.start + word.text.size())
                return Word{block.position() + word.start, word.text};
        }
    }
    return std::nullopt;
}

QStringList LetterSpelling::suggestions(const QString &word) const
{
    if (!m_checker)
        return {};
    // The checker's list is cut to kMaxSuggestions entries.
    return m_checker->suggestions(word).mid(0, kMaxSuggestions);
}

void LetterSpelling::ignore(const QString &word)
{
    m_ignored.insert(word);
    recheckAll();
}

bool LetterSpelling::addToDictionary(const QString &word)
{
    if (m_checker)
        m_checker->addWord(word);
    if (!m_personalWords.contains(word))
        m_personalWords << word;
    recheckAll();

    // Without a file, the word stays accepted for this session only.
    if (m_personalListFile.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_personalListFile).absolutePath());
    // QSaveFile writes to a temporary file and replaces the list only when commit succeeds.
    QSaveFile file(m_personalListFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // One word per line, with a final newline, in the form the constructor reads back.
    file.write(m_personalWords.join(u'\n').toUtf8());
    file.write("\n");
    return file.commit();
}

void LetterSpelling::showUnderlines()
{
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wavy.setUnderlineColor(Qt::red);
    for (const Word &word : misspeltWords()) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_editor->document());
        selection.cursor.setPosition(word.start);
        selection.cursor.setPosition(word.start + int(word.text.size()), QTextCursor::KeepAnchor);
        selection.format = wavy;
        selections.append(selection);
    }
    // Replaces all previous extra selections, so underlines for corrected words disappear.
    m_editor->setExtraSelections(selections);
}
