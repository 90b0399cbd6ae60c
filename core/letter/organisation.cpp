#include "core/letter/organisation.h"

#include "core/letter/expansion.h"
#include "core/text/texthelpers.h"

#include <QRegularExpression>

#include <array>

namespace {

using Article = NomOrganisation::Article;

// The usual heads of public bodies, schools and associations, each with the
// article French gives it. A name typed without an article that starts with
// one of them takes that article ("Mairie de Tours": "la mairie de Tours").
struct Tete
{
    const char16_t *mots;
    Article article;
    bool complementRequis; // only before "de", "du", "des", "d'" ("Office de tourisme")
};

constexpr std::array<Tete, 19> kTetes = {{
    {u"centre hospitalier", Article::Le, false},
    {u"conseil départemental", Article::Le, false},
    {u"conseil régional", Article::Le, false},
    {u"chambre de commerce", Article::La, false},
    {u"communauté de communes", Article::La, false},
    {u"mairie", Article::La, false},
    {u"hôpital", Article::Elide, false},
    {u"clinique", Article::La, false},
    {u"université", Article::Elide, false},
    {u"école", Article::Elide, false},
    {u"lycée", Article::Le, false},
    {u"collège", Article::Le, false},
    {u"ministère", Article::Le, false},
    {u"préfecture", Article::La, false},
    {u"association", Article::Elide, false},
    {u"fondation", Article::La, false},
    {u"métropole", Article::La, false},
    {u"institut", Article::Elide, false},
    {u"office", Article::Elide, true},
}};

QString prefixe(Article article)
{
    switch (article) {
    case Article::Le: return QStringLiteral("le ");
    case Article::La: return QStringLiteral("la ");
    case Article::Elide: return QStringLiteral("l'");
    case Article::Les: return QStringLiteral("les ");
    case Article::Aucun: break;
    }
    return QString();
}

bool estLettre(QChar c)
{
    return c.isLetter();
}

// True when `texte` ends with the word `mot` (any case for its first letter)
// standing alone; `majuscule` tells whether it was written with a capital.
bool finitParMot(const QString &texte, const QString &mot, bool *majuscule)
{
    if (!texte.endsWith(mot.mid(1)) || texte.size() < mot.size())
        return false;
    const qsizetype debut = texte.size() - mot.size();
    const QChar premiere = texte.at(debut);
    if (premiere != mot.front() && premiere != mot.front().toUpper())
        return false;
    if (debut > 0 && estLettre(texte.at(debut - 1)))
        return false;
    *majuscule = premiere.isUpper();
    return true;
}

QString capitaliser(const QString &texte, bool majuscule)
{
    if (!majuscule || texte.isEmpty())
        return texte;
    QString r = texte;
    r[0] = r.at(0).toUpper();
    return r;
}

} // namespace

QString NomOrganisation::avecArticle() const
{
    return prefixe(article) + nom;
}

QString NomOrganisation::apresDe() const
{
    switch (article) {
    case Article::Le: return QStringLiteral("du ") + nom;
    case Article::La: return QStringLiteral("de la ") + nom;
    case Article::Elide: return QStringLiteral("de l'") + nom;
    case Article::Les: return QStringLiteral("des ") + nom;
    case Article::Aucun: break;
    }
    return deElide(nom);
}

QString NomOrganisation::apresA() const
{
    switch (article) {
    case Article::Le: return QStringLiteral("au ") + nom;
    case Article::La: return QStringLiteral("à la ") + nom;
    case Article::Elide: return QStringLiteral("à l'") + nom;
    case Article::Les: return QStringLiteral("aux ") + nom;
    case Article::Aucun: break;
    }
    return QStringLiteral("à ") + nom;
}

NomOrganisation lireNomOrganisation(const QString &typed)
{
    const QString name = typed.trimmed();
    // An article typed in lower case, followed by the name.
    static const std::array<std::pair<const char16_t *, Article>, 5> articles = {{
        {u"les ", Article::Les},
        {u"le ", Article::Le},
        {u"la ", Article::La},
        {u"l'", Article::Elide},
        {u"l’", Article::Elide},
    }};
    for (const auto &[mot, article] : articles) {
        const QString debut = QString::fromUtf16(mot);
        if (name.startsWith(debut, Qt::CaseSensitive) && name.size() > debut.size()
            && !name.at(debut.size()).isSpace())
            return {article, name.mid(debut.size())};
    }

    // A usual head without its article. Before a complement ("Mairie de
    // Tours", "Université de Lille") the head is a common noun and loses its
    // capital; otherwise it names one body and keeps it ("l'Institut Pasteur").
    static const QRegularExpression complement(QStringLiteral("^ (de|du|des|d['’])\\b"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
    for (const Tete &tete : kTetes) {
        const QString mots = QString::fromUtf16(tete.mots);
        if (!name.startsWith(mots, Qt::CaseInsensitive))
            continue;
        const QString suite = name.mid(mots.size());
        if (!suite.isEmpty() && estLettre(suite.front()))
            continue; // "Mairies", "Officiel": another word
        const bool avantComplement = complement.match(suite).hasMatch();
        if (tete.complementRequis && !avantComplement)
            continue;
        QString nom = name;
        if (avantComplement)
            nom[0] = nom.at(0).toLower();
        return {tete.article, nom};
    }
    return {Article::Aucun, name};
}

QString enTeteOrganisation(const QString &typed)
{
    const NomOrganisation nom = lireNomOrganisation(typed);
    return nom.nom.toUpper();
}

QString normaliserNomOrganisation(const QString &typed)
{
    if (lireNomOrganisation(typed).article != Article::Aucun
        && !typed.isEmpty() && typed.front().isLower())
        return typed;
    return changerCasse(typed, CaseMode::UpperFirst);
}

OrganisationEnContexte organisationApres(const QString &avant, const NomOrganisation &nom)
{
    bool majuscule = false;
    // "de" and its elided form: "au sein de", "auprès de", "près d'".
    for (const char16_t *de : {u"de ", u"d'", u"d’"}) {
        const QString mot = QString::fromUtf16(de);
        if (finitParMot(avant, mot, &majuscule))
            return {mot.size(), capitaliser(nom.apresDe(), majuscule)};
    }
    if (finitParMot(avant, QStringLiteral("à "), &majuscule))
        return {2, capitaliser(nom.apresA(), majuscule)};
    // "chez" suits a person's or a firm's name, not "la mairie": "à la mairie".
    if (nom.article != Article::Aucun && finitParMot(avant, QStringLiteral("chez "), &majuscule))
        return {5, capitaliser(nom.apresA(), majuscule)};
    return {0, nom.avecArticle()};
}
