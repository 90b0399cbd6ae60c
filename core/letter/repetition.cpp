#include "core/letter/repetition.h"

#include <QHash>
#include <QSet>

#include <libstemmer.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace Repetition {

namespace {

const QString kMotSecteur = QStringLiteral("‹secteur›");
const QString kMotPoste = QStringLiteral("‹poste›");
const QString kMotSociete = QStringLiteral("‹société›");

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

// Adverbs and light words that stand beside almost any verb: a pair of
// content words is not made with them.
const QSet<QString> &motsLegers()
{
    static const QSet<QString> mots = [] {
        QSet<QString> set;
        const char16_t *const liste[] = {
            u"plus", u"très", u"bien", u"aussi", u"tout", u"toute", u"tous", u"toutes",
            u"ainsi", u"déjà", u"encore", u"même", u"autant", u"moins", u"peu", u"beaucoup",
            u"vraiment", u"toujours", u"jamais", u"aujourd", u"hui", u"ici", u"là", u"alors",
            u"afin", u"pourquoi", u"faire", u"fait", u"fais", u"ferai", u"ferais", u"pouvoir",
            u"peux", u"peut", u"pourrai", u"pourrais", u"pourrait", u"puis", u"vouloir",
            u"veux", u"voudrais", u"souhaite", u"souhaiterais", u"souhaiter", u"sais",
            u"saurai", u"saurais", u"savoir", u"non", u"seulement", u"chaque", u"autre",
            u"autres", u"cela", u"votre", u"madame", u"monsieur", u"mademoiselle",
        };
        for (const char16_t *mot : liste)
            set.insert(QString::fromUtf16(mot));
        return set;
    }();
    return mots;
}

// The roots of the words that carry a letter's feelings and qualities: a
// stem that starts with one of them is a distinctive word.
const QStringList &racinesDistinctives()
{
    static const QStringList racines = {
        QStringLiteral("attir"),      QStringLiteral("passion"),   QStringLiteral("invest"),
        QStringLiteral("motiv"),      QStringLiteral("enrich"),    QStringLiteral("dynam"),
        QStringLiteral("rigueur"),    QStringLiteral("rigour"),    QStringLiteral("enthousias"),
        QStringLiteral("épanou"),     QStringLiteral("progres"),   QStringLiteral("rejoin"),
        QStringLiteral("engag"),      QStringLiteral("ambiti"),    QStringLiteral("curios"),
        QStringLiteral("curieu"),     QStringLiteral("défi"),      QStringLiteral("stimul"),
        QStringLiteral("épreuv"),     QStringLiteral("intéress"),  QStringLiteral("envi"),
        QStringLiteral("plais"),      QStringLiteral("convaincu"), QStringLiteral("conviction"),
        QStringLiteral("expériment"),
    };
    return racines;
}

// The distinctive root a word belongs to, or an empty text.
QString racineDistinctive(const QString &mot)
{
    if (mot == kMotSecteur)
        return mot;
    const QString r = racine(mot);
    for (const QString &d : racinesDistinctives()) {
        if (r.startsWith(d))
            return d;
    }
    return QString();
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
        } else if (c == kSociete) {
            suites.last() << kMotSociete;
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
    return mot != kMotSecteur && mot != kMotPoste && mot != kMotSociete
        && !motsOutils().contains(mot.toLower());
}

QString racine(const QString &mot)
{
    if (!estMotPlein(mot))
        return mot;
    // One stemmer and one memory of the stems already made per thread: the
    // stemmer is not to be shared, and a letter asks for the same words often.
    struct Stemmer
    {
        Stemmer() : s(sb_stemmer_new("french", "UTF_8")) {}
        ~Stemmer() { sb_stemmer_delete(s); }
        Stemmer(const Stemmer &) = delete;
        Stemmer &operator=(const Stemmer &) = delete;
        sb_stemmer *s;
    };
    thread_local Stemmer stemmer;
    thread_local QHash<QString, QString> faites;
    const auto trouve = faites.constFind(mot);
    if (trouve != faites.cend())
        return trouve.value();
    QString r = mot;
    if (stemmer.s) {
        const QByteArray utf8 = mot.toUtf8();
        const sb_symbol *stem = sb_stemmer_stem(
            stemmer.s, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
        if (stem)
            r = QString::fromUtf8(reinterpret_cast<const char *>(stem), sb_stemmer_length(stemmer.s));
    }
    faites.insert(mot, r);
    return r;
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

namespace {

QList<QStringList> racines(const QList<QStringList> &suites)
{
    QList<QStringList> r;
    for (const QStringList &suite : suites) {
        QStringList mots;
        for (const QString &mot : suite)
            mots << racine(mot);
        r << mots;
    }
    return r;
}

// The content words of each run, with their place in the run, the light
// words left out; two that follow each other with at most two tool words
// between them make a pair.
struct Paire
{
    QString cle;    // the two stems
    QString texte;  // the words as the text writes them
};

QList<Paire> paires(const QList<QStringList> &suites)
{
    QList<Paire> r;
    for (const QStringList &suite : suites) {
        qsizetype avant = -1;
        for (qsizetype i = 0; i < suite.size(); ++i) {
            const QString &mot = suite.at(i);
            // The sector counts here: "le domaine de la vente" twice is the
            // same heavy phrase, though the sector may stand in two paragraphs.
            const bool plein = mot == kMotSociete || mot == kMotSecteur
                || (estMotPlein(mot) && !motsLegers().contains(mot));
            if (!plein) {
                continue;
            }
            const auto estMarque = [](const QString &m) { return m == kMotSociete || m == kMotSecteur; };
            // Two marks side by side say nothing of the template's own.
            if (avant >= 0 && i - avant <= 3 && !(estMarque(suite.at(avant)) && estMarque(mot))) {
                Paire p;
                p.cle = racine(suite.at(avant)) + u' ' + racine(mot);
                p.texte = suite.mid(avant, i - avant + 1).join(u' ');
                r << p;
            }
            avant = i;
        }
    }
    return r;
}

} // namespace

QStringList pairesPartagees(const QString &plusTot, const QString &plusTard)
{
    QSet<QString> cles;
    for (const Paire &p : paires(suitesDeMots(plusTot)))
        cles.insert(p.cle);
    QStringList r;
    for (const Paire &p : paires(suitesDeMots(plusTard))) {
        if (cles.contains(p.cle)) {
            QString texte = p.texte;
            texte.replace(kMotSociete, QStringLiteral("[organisation]"));
            texte.replace(kMotSecteur, QStringLiteral("[secteur]"));
            if (!r.contains(texte))
                r << texte;
        }
    }
    return r;
}

QStringList ideesPartagees(const QString &plusTot, const QString &plusTard)
{
    QSet<QString> avant;
    for (const QStringList &suite : suitesDeMots(plusTot)) {
        for (const QString &mot : suite) {
            const QString d = racineDistinctive(mot);
            if (!d.isEmpty())
                avant.insert(d);
        }
    }
    QStringList r;
    for (const QStringList &suite : suitesDeMots(plusTard)) {
        for (const QString &mot : suite) {
            const QString d = racineDistinctive(mot);
            if (!d.isEmpty() && avant.contains(d) && !r.contains(d))
                r << d;
        }
    }
    r.replaceInStrings(kMotSecteur, QStringLiteral("[secteur]"));
    return r;
}

QStringList phrasesPartagees(const QString &plusTot, const QString &plusTard)
{
    const QList<QStringList> b = suitesDeMots(plusTard);
    // Compared by stems; shown as the later text writes them.
    const QList<QStringList> a = racines(suitesDeMots(plusTot));
    const QList<QStringList> rb = racines(b);
    QStringList phrases;
    for (qsizetype k = 0; k < b.size(); ++k) {
        const QStringList &sb = rb.at(k);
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
                        QString phrase = b.at(k).mid(j, n).join(u' ');
                        phrase.replace(kMotSecteur, QStringLiteral("[secteur]"));
                        phrase.replace(kMotPoste, QStringLiteral("[poste]"));
                        phrase.replace(kMotSociete, QStringLiteral("[organisation]"));
                        if (!phrases.contains(phrase))
                            phrases << phrase;
                    }
                }
            }
        }
    }
    return phrases;
}

namespace {

// Words of five letters or more that carry no idea a reader would find
// twice: "parce que", "quelque chose", and the few words every cover letter
// may say in more than one paragraph. "service" goes with the service the
// user typed, which the opening and the motivation both name; "domaine" and
// "secteur" go with the sector, whose phrase has its own rule (one
// paragraph) and whose noun before it another (never the same twice);
// "candidature" is the letter itself ("ma candidature" in the opening and
// the closing); "entretien" and "salutations" belong to the closing's
// formulas.
const QSet<QString> &motsDeToutesLettres()
{
    static const QSet<QString> racinesLibres = [] {
        QSet<QString> set;
        const char16_t *const liste[] = {
            u"parce", u"quelque", u"quelqu", u"chose", u"choses", u"plutôt", u"surtout",
            u"notamment", u"particulièrement", u"vôtre", u"vôtres", u"pourrai", u"pourrais",
            u"pourrait", u"pourrions", u"service", u"services", u"domaine", u"domaines", u"secteur",
            u"secteurs", u"candidature", u"entretien",
            u"salutations",
        };
        for (const char16_t *mot : liste)
            set.insert(racine(QString::fromUtf16(mot)));
        return set;
    }();
    return racinesLibres;
}

// The stems of the text's words that motsPartages compares, with a word
// for each.
QList<std::pair<QString, QString>> racinesComparees(const QString &texte)
{
    QList<std::pair<QString, QString>> r;
    for (const QStringList &suite : suitesDeMots(texte)) {
        for (const QString &mot : suite) {
            if (mot.size() < 5 || !estMotPlein(mot) || motsLegers().contains(mot))
                continue;
            const QString rac = racine(mot);
            if (motsDeToutesLettres().contains(rac))
                continue;
            r << std::pair{rac, mot};
        }
    }
    return r;
}

} // namespace

bool memeRacine(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString &court = a.size() <= b.size() ? a : b;
    QString long_ = a.size() <= b.size() ? b : a;
    if (court.size() >= 6 && long_.startsWith(court))
        return true;
    // "recherche" and "chercher", "reprendre" and "prendre".
    if (long_.startsWith(QStringLiteral("re")) || long_.startsWith(QStringLiteral("ré"))) {
        long_ = long_.mid(2);
        if (court.size() >= 5 && (long_ == court || (court.size() >= 6 && long_.startsWith(court))))
            return true;
    }
    return false;
}

QStringList motsPartages(const QString &plusTot, const QString &plusTard)
{
    const QList<std::pair<QString, QString>> avant = racinesComparees(plusTot);
    QStringList r;
    for (const auto &[rac, mot] : racinesComparees(plusTard)) {
        const bool trouve = std::any_of(avant.cbegin(), avant.cend(), [&rac](const auto &a) {
            return memeRacine(a.first, rac);
        });
        if (trouve && !r.contains(mot))
            r << mot;
    }
    return r;
}

} // namespace Repetition
