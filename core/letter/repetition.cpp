#include "core/letter/repetition.h"

#include <QSet>

namespace Repetition {

namespace {

const QString kMotSecteur = QStringLiteral("‹secteur›");
const QString kMotPoste = QStringLiteral("‹poste›");

// Words that carry no meaning of their own in a cover letter's French:
// articles, prepositions, pronouns and possessives, the forms of "être" and
// "avoir", conjunctions, the negation. Elided forms come without their
// apostrophe ("l", "d", "qu").
const QSet<QString> &motsOutils()
{
    static const QSet<QString> mots = [] {
        QSet<QString> set;
        const char16_t *const liste[] = {
            // articles
            u"le", u"la", u"les", u"l", u"un", u"une", u"des", u"du", u"de", u"d", u"au", u"aux",
            // prepositions
            u"à", u"dans", u"par", u"pour", u"en", u"sur", u"sous", u"avec", u"sans", u"chez",
            u"vers", u"entre", u"depuis", u"pendant", u"durant", u"lors", u"avant", u"après",
            u"contre", u"selon", u"parmi", u"auprès", u"dès", u"jusqu", u"jusque", u"envers",
            // pronouns and possessives
            u"je", u"j", u"me", u"m", u"moi", u"tu", u"te", u"t", u"toi", u"vous", u"nous",
            u"il", u"elle", u"ils", u"elles", u"on", u"se", u"s", u"y", u"lui", u"leur",
            u"leurs", u"ce", u"c", u"cet", u"cette", u"ces", u"ceci", u"cela", u"ça", u"qui",
            u"que", u"qu", u"quoi", u"dont", u"où", u"mon", u"ma", u"mes", u"ton", u"ta",
            u"tes", u"son", u"sa", u"ses", u"notre", u"nos", u"votre", u"vos", u"celui",
            u"celle", u"ceux", u"celles", u"lequel", u"laquelle", u"lesquels", u"lesquelles",
            // être
            u"être", u"suis", u"es", u"est", u"sommes", u"êtes", u"sont", u"étais", u"était",
            u"étions", u"étiez", u"étaient", u"serai", u"seras", u"sera", u"serons", u"serez",
            u"seront", u"serais", u"serait", u"serions", u"seriez", u"seraient", u"été",
            u"sois", u"soit", u"soyons", u"soyez", u"soient", u"fus", u"fut",
            // avoir
            u"avoir", u"ai", u"as", u"a", u"avons", u"avez", u"ont", u"avais", u"avait",
            u"avions", u"aviez", u"avaient", u"aurai", u"auras", u"aura", u"aurons", u"aurez",
            u"auront", u"aurais", u"aurait", u"aurions", u"auriez", u"auraient", u"eu", u"aie",
            u"ait", u"ayant",
            // conjunctions
            u"et", u"ou", u"mais", u"donc", u"or", u"ni", u"car", u"comme", u"si", u"quand",
            u"lorsque", u"lorsqu", u"puisque", u"puisqu",
            // negation
            u"ne", u"n", u"pas",
        };
        for (const char16_t *mot : liste)
            set.insert(QString::fromUtf16(mot));
        return set;
    }();
    return mots;
}

bool finDePhrase(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == kCoupure;
}

bool dansUnMot(QChar c)
{
    return c.isLetterOrNumber() || c == u'-';
}

} // namespace

QList<QStringList> suitesDeMots(const QString &texte)
{
    QList<QStringList> suites{QStringList()};
    QString mot;
    const auto finirMot = [&] {
        if (!mot.isEmpty())
            suites.last() << mot.toLower();
        mot.clear();
    };
    for (const QChar c : texte) {
        if (dansUnMot(c)) {
            mot += c;
            continue;
        }
        if (c == u'\'' || c == u'’') {
            // An elided word ends at its apostrophe: "m'investir".
            finirMot();
            continue;
        }
        finirMot();
        if (c == kSecteur) {
            suites.last() << kMotSecteur;
        } else if (c == kPoste) {
            suites.last() << kMotPoste;
        } else if (finDePhrase(c) && !suites.last().isEmpty()) {
            suites << QStringList();
        }
    }
    finirMot();
    if (suites.last().isEmpty())
        suites.removeLast();
    return suites;
}

bool estMotPlein(const QString &mot)
{
    return mot != kMotSecteur && mot != kMotPoste && !motsOutils().contains(mot.toLower());
}

QStringList motsPleins(const QString &texte)
{
    QStringList mots;
    for (const QStringList &suite : suitesDeMots(texte)) {
        for (const QString &mot : suite) {
            if (estMotPlein(mot) && !mots.contains(mot))
                mots << mot;
        }
    }
    return mots;
}

QStringList phrasesPartagees(const QString &plusTot, const QString &plusTard)
{
    const QList<QStringList> a = suitesDeMots(plusTot);
    const QList<QStringList> b = suitesDeMots(plusTard);
    QStringList phrases;
    for (const QStringList &sb : b) {
        for (const QStringList &sa : a) {
            // Every longest run the two share: it starts where the words
            // before it differ (or at a run's start) and goes as far as they agree.
            for (qsizetype j = 0; j < sb.size(); ++j) {
                for (qsizetype i = 0; i < sa.size(); ++i) {
                    if (sa.at(i) != sb.at(j) || (i > 0 && j > 0 && sa.at(i - 1) == sb.at(j - 1)))
                        continue;
                    qsizetype n = 0;
                    int pleins = 0;
                    while (i + n < sa.size() && j + n < sb.size() && sa.at(i + n) == sb.at(j + n)) {
                        pleins += estMotPlein(sb.at(j + n)) ? 1 : 0;
                        ++n;
                    }
                    if (n >= 3 && pleins >= 2) {
                        QString phrase = sb.mid(j, n).join(u' ');
                        phrase.replace(kMotSecteur, QStringLiteral("[secteur]"));
                        phrase.replace(kMotPoste, QStringLiteral("[poste]"));
                        if (!phrases.contains(phrase))
                            phrases << phrase;
                    }
                }
            }
        }
    }
    return phrases;
}

} // namespace Repetition
