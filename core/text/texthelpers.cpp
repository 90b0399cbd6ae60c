/*
 * Provides case changes limited to ASCII letters, field counting and extraction over separated
 * lists, and French date formatting. changerCasse builds its result from the per-character helpers
 * and the whole-text asciiUpper/asciiLower, then may drop one final period.
 */
#include "core/text/texthelpers.h"



namespace {

QChar asciiUpperChar(QChar c)
{
    // Shifting by 32 moves between 'a'..'z' and 'A'..'Z', so 'e' (101) becomes 'E' (69). Anything
    // outside the range, accented letters included, is returned as is.
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

QChar asciiLowerChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

} // namespace

QString asciiUpper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = asciiUpperChar(c);
    return result;
}

QString asciiLower(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = asciiLowerChar(c);
    return result;
}

QString changerCasse(const QString &text, CaseMode mode, FinalStop stop)
{
    if (text.isEmpty())
        return text;

    const QChar first = text.front();
    const QString rest = text.mid(1);
    QString result;
    switch (mode) {
    case CaseMode::UpperFirst: result = asciiUpperChar(first) + rest; break;
    case CaseMode::LowerFirst: result = asciiLowerChar(first) + rest; break;
    case CaseMode::UpperFirstLowerRest: result = asciiUpperChar(first) + asciiLower(rest); break;
    case CaseMode::AllLower: result = asciiLowerChar(first) + asciiLower(rest); break;
    case CaseMode::AllUpper: result = asciiUpperChar(first) + asciiUpper(rest); break;
    case CaseMode::Unchanged: result = text; break;
    }
    // Example: "dupont." with UpperFirst and Drop gives "Dupont". Only one period goes, so "etc.."
    // keeps one.
    if (stop == FinalStop::Drop && result.endsWith(u'.'))
        result.chop(1);
    return result;
}

bool contient(const QString &text, const QString &sought)
{
    return !sought.isEmpty() && text.contains(sought, Qt::CaseSensitive);
}

int compterChamps(const QString &text, QChar separator)
{
    if (text.isEmpty())
        return 0;
    // Example: "a;;b" with ';' counts 3, the empty middle field included, unlike extraireChamp,
    // which skips it.
    return 1 + int(text.count(separator));
}

QString extraireChamp(const QString &text, int n, QChar separator)
{
    // Positions from 0 here; the walk is the same as with positions from 1.
    if (n < 1)
        return QString();
    const int length = int(text.size());
    int i = 0;
    int word = 0;
    QString result;
    while (i < length && word != n) {
        // The bound length - 1 stops the skip on the last character, so a trailing separator still
        // opens a field, which stays empty. Example with ',': for ",a,,b" and n = 2, the walk
        // skips to "a" as field 1, skips the run ",," and returns "b".
        while (i < length - 1 && text.at(i) == separator)
            ++i;
        if (i < length)
            ++word;
        while (i < length && text.at(i) != separator) {
            if (word == n)
                result += text.at(i);
            ++i;
        }
    }
    return result;
}

QString dateEnFrancais(const QDate &date)
{
    static const char16_t *const months[] = {
        u"janvier", u"février", u"mars", u"avril", u"mai", u"juin",
        u"juillet", u"août", u"septembre", u"octobre", u"novembre", u"décembre",
    };
    if (!date.isValid())
        return QString();
    // The first day of a month is an ordinal in French: "1er mars".
    const QString day = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    // The month index is month() - 1 since QDate counts months from 1; the year is padded to four
    // digits with leading zeros.
    return QStringLiteral("%1 %2 %3")
        .arg(day)
        .arg(QString::fromUtf16(months[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
