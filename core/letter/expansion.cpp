#include "core/letter/expansion.h"

#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <array>

namespace {

enum class Genre { Etudes, PrecedentesMissions, TravailActuel, Aucun };

struct KindWords
{
    const char16_t *introduction;
    const char16_t *nounPhrase;
    const char16_t *joining;
};

// Introduction, noun phrase and joining phrase of each kind of experience.
constexpr std::array<KindWords, 3> kKinds = {{
    {u"Durant mes études, ", u"mes études", u" et mes études"},
    {u"Au cours de mes précédentes missions, ", u"mes précédentes missions",
     u" et mes précédentes missions"},
    {u"En ce moment, ", u"mon travail actuel", u" et mon travail actuel"},
}};

QString introduction(Genre g)
{
    return g == Genre::Aucun ? QString() : QString::fromUtf16(kKinds[int(g)].introduction);
}

QString lower(const QString &x)
{
    return changerCasse(x, CaseMode::LowerFirst, FinalStop::Drop);
}

QString upper(const QString &x)
{
    return changerCasse(x, CaseMode::UpperFirst, FinalStop::Drop);
}

// The kind of an experience entry: the first profile field whose entry text
// equals it, in the order of the experience lists.
Genre genreExperience(const QString &entry, const Profile &profile)
{
    const std::array<std::pair<const QString *, Genre>, 7> fields = {{
        {&profile.formation1, Genre::Etudes},
        {&profile.formation2, Genre::Etudes},
        {&profile.precMissions1, Genre::PrecedentesMissions},
        {&profile.precMissions2, Genre::PrecedentesMissions},
        {&profile.precMissions3, Genre::PrecedentesMissions},
        {&profile.actMissions1, Genre::TravailActuel},
        {&profile.actMissions2, Genre::TravailActuel},
    }};
    for (const auto &[field, genre] : fields) {
        if (lower(*field) == entry)
            return genre;
    }
    return Genre::Aucun;
}

void replaceFirst(QString &text, const QString &before, const QString &after)
{
    const qsizetype at = text.indexOf(before, 0, Qt::CaseSensitive);
    if (at >= 0)
        text.replace(at, before.size(), after);
}

void replaceAll(QString &text, const QString &token, const QString &value)
{
    text.replace(token, value, Qt::CaseInsensitive);
}

// "de " + value, elided to "d'" before a vowel or "h".
QString deElide(const QString &value)
{
    return (commenceParVoyelle(value) ? QStringLiteral("d'") : QStringLiteral("de ")) + value;
}

QString adresseFinale(const Candidature &c)
{
    static const char16_t *const words[] = {nullptr, u", monsieur ", u", madame ",
                                            u", mademoiselle "};
    const int titre = c.titreDestinataire;
    if (titre < 1 || titre > 3 || c.nomDestinataire.isEmpty())
        return QString();
    return QString::fromUtf16(words[titre]) + c.nomDestinataire + u',';
}

} // namespace

bool commenceParVoyelle(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QString vowels = QStringLiteral("aeiouyàéèêëùôîh");
    return vowels.contains(asciiLower(text.left(1)).front());
}

PhrasesExperience phrasesExperience(Candidature &c, const Profile &profile)
{
    PhrasesExperience phrases;
    const QString x1 = c.texteExperience1();
    const QString x2 = c.texteExperience2();

    const Genre g1 = genreExperience(x1, profile);
    const QString i1 = introduction(g1);
    if (g1 != Genre::Aucun)
        phrases.p = QString::fromUtf16(kKinds[int(g1)].nounPhrase);
    phrases.e1 = i1 + lower(x1);

    if (x2 == x1) {
        // The same entry twice: the second choice is dropped, on screen too.
        c.experience2 = -1;
        return phrases;
    }
    if (x2.isEmpty())
        return phrases;
    const Genre g2 = genreExperience(x2, profile);
    if (g2 == Genre::Aucun)
        return phrases;

    const QString i2 = introduction(g2);
    if (i1 != i2) {
        phrases.e2 = i2 + lower(x2) + QStringLiteral(". ");
        phrases.p += QString::fromUtf16(kKinds[int(g2)].joining);
    } else {
        phrases.e2 = upper(x2) + QStringLiteral(". ");
    }

    // A second experience of studies or previous missions that starts with
    // "j'ai" gets an "aussi".
    if (g2 != Genre::TravailActuel) {
        replaceFirst(phrases.e2, QStringLiteral("J'ai "), QStringLiteral("J'ai aussi "));
        replaceFirst(phrases.e2, i2 + QStringLiteral("j'ai "), i2 + QStringLiteral("j'ai aussi "));
    }
    return phrases;
}

QString remplirTemplate(const QString &modele, Candidature &c, const Profile &profile,
                        GenerationProgress *progress)
{
    if (progress)
        progress->progression();

    const int type = profile.typeMission;
    const QString typeNom = ProfileLists::typesMission().value(type);
    QString r = modele;
    replaceAll(r, QStringLiteral("___TITRE_DESTINATAIRE___"), adresseFinale(c));
    replaceAll(r, QStringLiteral("___SOCIETE___"), c.societe);
    replaceAll(r, QStringLiteral("___TYPEMISSIONADV___"), ProfileLists::typesMissionHidden2().value(type));
    replaceAll(r, QStringLiteral("___TYPEMISSIONVERB___"), ProfileLists::typesMissionHidden().value(type));
    replaceAll(r, QStringLiteral("___TYPEMISSIONNOM___"), typeNom);
    replaceAll(r, QStringLiteral("___PRECCONTACT___"),
               CandidatureLists::precedentsContactsHidden().value(c.precedentContact));
    replaceAll(r, QStringLiteral("___SECTEUR___"), CandidatureLists::secteursHidden().value(c.secteur));
    replaceAll(r, QStringLiteral("___PUBLICATIONOFFRE___"), c.offrePublieeSur);
    replaceAll(r, QStringLiteral("___REFOFFRE___"), c.refOffre);
    replaceAll(r, QStringLiteral("de ___INTITULEMISSION___"), deElide(c.intituleOffre));
    replaceAll(r, QStringLiteral("___INTITULEMISSION___"), c.intituleOffre);
    replaceAll(r, QStringLiteral("de ___RECOMMANDATIONS___"), deElide(c.nomPrecContact));
    replaceAll(r, QStringLiteral("___RECOMMANDATIONS___"), c.nomPrecContact);
    replaceAll(r, QStringLiteral("___SERVICE___"), c.service);
    replaceAll(r, QStringLiteral("___FONCTIONACTUELLE___"), profile.profilActuel);
    replaceAll(r, QStringLiteral("___DATEDISPO___"),
               ProfileLists::moisDispo().value(profile.moisDispo) + u' '
                   + ProfileLists::anneesDispo().value(profile.anneeDispo));
    replaceAll(r, QStringLiteral("___TYPEMISSIONNOM2___"),
               typeNom == QStringLiteral("un emploi") ? QStringLiteral("une mission") : typeNom);

    const PhrasesExperience phrases = phrasesExperience(c, profile);
    replaceAll(r, QStringLiteral("___EXP1___"), phrases.e1);
    replaceAll(r, QStringLiteral("___EXP2___"), phrases.e2);
    replaceAll(r, QStringLiteral("___PRECEXPERIENCES___"), phrases.p);

    if (progress)
        progress->progression();

    // Gender agreement: "Mr." is masculine, "Mme." and "Mlle." feminine.
    const bool masculin = profile.estMasculin();
    const std::array<std::array<const char16_t *, 3>, 4> tokens = {{
        {u"[é|ée]", u"é", u"ée"},
        {u"[|e]", u"", u"e"},
        {u"[|le]", u"", u"le"},
        {u"[x|se]", u"x", u"se"},
    }};
    for (const auto &[token, masc, fem] : tokens)
        r.replace(QString::fromUtf16(token), QString::fromUtf16(masculin ? masc : fem));
    return r;
}
