#include "core/letter/expansion.h"

#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <QRegularExpression>

#include <array>

namespace {

using Genre = GenreExperience;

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

// Replaces every word "de" followed by the token by the elided form of the
// value, keeping the capital of a "De" that starts a sentence.
void replaceDeElide(QString &text, const QString &token, const QString &value)
{
    const QRegularExpression pattern(QStringLiteral("\\b(d)e ") + QRegularExpression::escape(token),
                                     QRegularExpression::CaseInsensitiveOption);
    const QString elided = deElide(value);
    QString capital = elided;
    capital[0] = u'D';
    qsizetype from = 0;
    for (auto match = pattern.match(text, from); match.hasMatch(); match = pattern.match(text, from)) {
        const QString &replacement = match.captured(1) == u"D" ? capital : elided;
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        from = match.capturedStart() + replacement.size();
    }
}

} // namespace

bool commenceParVoyelle(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QString vowels = QStringLiteral("aeiouyàâéèêëîïôùûüœh");
    return vowels.contains(text.front().toLower());
}

QString deElide(const QString &value)
{
    return (commenceParVoyelle(value) ? QStringLiteral("d'") : QStringLiteral("de ")) + value;
}

GenreExperience genreExperience(const QString &entry, const Profile &profile)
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

QString adresseFinale(const Candidature &c)
{
    switch (c.titreDestinataire) {
    case TitreDestinataire::Monsieur: return QStringLiteral(", Monsieur,");
    case TitreDestinataire::Madame: return QStringLiteral(", Madame,");
    case TitreDestinataire::Mademoiselle: return QStringLiteral(", Mademoiselle,");
    default: return QString();
    }
}

QString dateDisponibilite(const Profile &profile)
{
    // The list shows the month with a capital; inside a sentence French
    // writes it in lower case.
    return ProfileLists::moisDispo().value(profile.moisDispo).toLower() + u' '
        + ProfileLists::anneesDispo().value(profile.anneeDispo);
}

QString reprendreSecteur(const QString &modele)
{
    static const std::array<std::pair<const char16_t *, const char16_t *>, 8> reprises = {{
        {u"le domaine ___SECTEUR___", u"ce domaine"},
        {u"Le domaine ___SECTEUR___", u"Ce domaine"},
        {u"du domaine ___SECTEUR___", u"de ce domaine"},
        {u"au domaine ___SECTEUR___", u"à ce domaine"},
        {u"le secteur ___SECTEUR___", u"ce secteur"},
        {u"Le secteur ___SECTEUR___", u"Ce secteur"},
        {u"du secteur ___SECTEUR___", u"de ce secteur"},
        {u"au secteur ___SECTEUR___", u"à ce secteur"},
    }};
    QString r = modele;
    for (const auto &[forme, reprise] : reprises)
        r.replace(QString::fromUtf16(forme), QString::fromUtf16(reprise), Qt::CaseSensitive);
    return r;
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

    // The letter's forms of the kind of position sought; all empty for a
    // position outside the list.
    const int type = profile.typeMission;
    const auto &forms = typesMissionForms();
    const bool typeConnu = type >= 0 && type < int(forms.size());
    const auto forme = [&](const char16_t *TypeMissionForms::*champ) {
        return typeConnu ? QString::fromUtf16(forms[size_t(type)].*champ) : QString();
    };
    const QString typeNom = forme(&TypeMissionForms::nom);

    QString r = modele;
    replaceAll(r, QStringLiteral("___TITRE_DESTINATAIRE___"), adresseFinale(c));
    replaceDeElide(r, QStringLiteral("___SOCIETE___"), c.societe);
    replaceAll(r, QStringLiteral("___SOCIETE___"), c.societe);
    replaceAll(r, QStringLiteral("___TYPEMISSIONADV___"), forme(&TypeMissionForms::formeDe));
    replaceAll(r, QStringLiteral("___TYPEMISSIONVERB___"), forme(&TypeMissionForms::verbe));
    replaceAll(r, QStringLiteral("___TYPEMISSIONNOM___"), typeNom);
    replaceAll(r, QStringLiteral("___PRECCONTACT___"),
               CandidatureLists::precedentsContactsHidden().value(c.precedentContact));
    replaceAll(r, QStringLiteral("___SECTEUR___"), CandidatureLists::secteursHidden().value(c.secteur));
    replaceAll(r, QStringLiteral("___PUBLICATIONOFFRE___"), c.offrePublieeSur);
    replaceAll(r, QStringLiteral("___REFOFFRE___"), c.refOffre);
    replaceDeElide(r, QStringLiteral("___INTITULEMISSION___"), c.intituleOffre);
    replaceAll(r, QStringLiteral("___INTITULEMISSION___"), c.intituleOffre);
    replaceDeElide(r, QStringLiteral("___RECOMMANDATIONS___"), c.nomPrecContact);
    replaceAll(r, QStringLiteral("___RECOMMANDATIONS___"), c.nomPrecContact);
    replaceAll(r, QStringLiteral("___SERVICE___"), c.service);
    replaceAll(r, QStringLiteral("___FONCTIONACTUELLE___"), profile.profilActuel);
    replaceAll(r, QStringLiteral("___DATEDISPO___"), dateDisponibilite(profile));
    replaceAll(r, QStringLiteral("___TYPEMISSIONNOM2___"),
               type == TypeMission::Emploi ? QStringLiteral("une mission") : typeNom);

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
