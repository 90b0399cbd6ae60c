/*
 * Wraps a Hunspell dictionary behind the SpellChecker interface. openFrenchDictionary tries the
 * system's fr_FR pair, then fr, under /usr/share/hunspell, each through openHunspellDictionary,
 * which builds a checker only when both files can be read. The checker turns each word into a byte
 * string for Hunspell and turns suggestions back. It uses UTF-8 when the dictionary declares that
 * encoding, and Latin-1 otherwise.
 */
#include "app/editor/spellchecker.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

namespace {

class HunspellChecker : public SpellChecker
{
public:
    HunspellChecker(const QString &affixFile, const QString &dictionaryFile)
        : m_hunspell(QFile::encodeName(affixFile).constData(),
                     QFile::encodeName(dictionaryFile).constData())
    {
        // Words go to Hunspell in the dictionary's own encoding.
        const QString encoding = QString::fromStdString(m_hunspell.get_dict_encoding());
        // The comparison ignores case, so "utf-8" also counts. Any other encoding name sends
        // encode and decode down their Latin-1 path.
        m_utf8 = encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    }

    bool isCorrect(const QString &word) const override
    {
        return m_hunspell.spell(encode(word));
    }

    QStringList suggestions(const QString &word) const override
    {
        QStringList list;
        for (const std::string &suggestion : m_hunspell.suggest(encode(word)))
            list << decode(suggestion);
        return list;
    }

    void addWord(const QString &word) override { m_hunspell.add(encode(word)); }

private:
    std::string encode(const QString &word) const
    {
        return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
    }

    QString decode(const std::string &word) const
    {
        return m_utf8 ? QString::fromStdString(word) : QString::fromLatin1(word);
    }

    mutable Hunspell m_hunspell; // spell and suggest are not const in Hunspell
    bool m_utf8 = true;
};

} // namespace

std::unique_ptr<SpellChecker> openHunspellDictionary(const QString &affixFile,
                                                     const QString &dictionaryFile)
{
    // Both files are checked before Hunspell sees them. nullptr tells the caller to try another
    // pair.
    if (!QFileInfo(affixFile).isReadable() || !QFileInfo(dictionaryFile).isReadable())
        return nullptr;
    return std::make_unique<HunspellChecker>(affixFile, dictionaryFile);
}

std::unique_ptr<SpellChecker> openFrenchDictionary()
{
    // The first pair that opens wins. When neither does, nullptr comes back and there is no spell
    // checking.
    for (const char *name : {"fr_FR", "fr"}) {
        const QString base = QStringLiteral("/usr/share/hunspell/") + QLatin1String(name);
        if (auto checker = openHunspellDictionary(base + QStringLiteral(".aff"), base + QStringLiteral(".dic")))
            return checker;
    }
    return nullptr;
}
