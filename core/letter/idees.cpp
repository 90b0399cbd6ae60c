#include "core/letter/idees.h"

#include "core/letter/repetition.h"

#include <QList>

namespace Idees {

namespace {

// A family: its name in the reasons the draw gives, and its turns. A turn is
// one word or a few in a row, lower case, elided words apart as Repetition
// cuts them ("à l'heure" is "à", "l", "heure"); a word ending in "*" stands
// for every word that starts so ("rapid*": "rapide", "rapidement").
struct Famille
{
    const char16_t *nom;
    std::initializer_list<const char16_t *> tournures;
};

// Written from what the readers of the letters called "the same idea": the
// reliability, care, speed, team and calm of P1, P2 and P4 saying each
// other's words, and the wish said twice.
const Famille kFamilles[] = {
    {u"la fiabilité",
     {u"fiab*", u"sérieu*", u"confian*", u"confier", u"confiez", u"confiiez", u"consciencieu*",
      u"compter sur", u"compte sur", u"comptez sur", u"tenir parole", u"tiens parole"}},
    {u"le soin",
     {u"soin", u"soigné*", u"soigner", u"soigne", u"minuti*", u"précision", u"bien faire",
      u"bien faites", u"bien fait", u"hasard", u"rigueur", u"rigoureu*", u"méthod*", u"appliqué*",
      u"m applique", u"m appliquerais", u"vérifie", u"vérifier", u"relis", u"relire"}},
    {u"la rapidité et les délais",
     {u"vite", u"rapid*", u"délai*", u"ponctu*", u"à l heure", u"à temps", u"dans les temps",
      u"en peu de temps", u"réacti*", u"échéance*", u"sans tarder", u"perdre de temps"}},
    {u"l'équipe",
     {u"équipe*", u"collègue*", u"entente", u"entraid*", u"s entraident", u"collecti*", u"ensemble",
      u"intégr*", u"à plusieurs", u"coéquipi*"}},
    {u"le calme",
     {u"calme*", u"sang-froid", u"pression", u"patien*", u"journées chargées", u"jours chargés",
      u"moments chargés", u"périodes chargées", u"forte activité", u"s accumule", u"stress*",
      u"coup de feu", u"garde le cap", u"garder le cap"}},
    {u"l'adaptation",
     {u"adapt*", u"m adapte", u"soupl*", u"polyvalen*", u"imprévu*", u"flexib*"}},
    {u"l'envie d'apprendre",
     {u"appren*", u"appris", u"progress*", u"curios*", u"curieu*", u"me former"}},
    {u"l'autonomie",
     {u"autonom*", u"initiative*", u"par moi-même", u"sans attendre qu on"}},
    {u"l'organisation",
     {u"organisé", u"organisée", u"organiser", u"m organise", u"bien organiser",
      u"sens de l organisation", u"priorit*"}},
    {u"l'envie de vous rejoindre",
     {u"rejoin*", u"faire partie", u"à vos côtés", u"parmi vous", u"vos équipes", u"votre équipe",
      u"des vôtres", u"intégrer votre", u"intégrer vos"}},
    {u"« aimer »", {u"aime", u"aimerais", u"aimerait", u"aimé", u"aimée"}},
    {u"« espérer »", {u"espère", u"espérer", u"espoir", u"espérant"}},
    {u"« souhaiter »", {u"souhaite", u"souhaiterais", u"souhaiter", u"souhait"}},
    {u"rendre compte",
     {u"rendre compte", u"rends compte", u"au courant", u"où j en suis", u"tiens informé*"}},
};

bool motConvient(const QString &modele, const QString &mot)
{
    if (modele.endsWith(u'*'))
        return mot.startsWith(modele.chopped(1));
    return mot == modele;
}

// True when the turn stands in one of the runs of words.
bool dit(const QList<QStringList> &suites, const QStringList &tournure)
{
    for (const QStringList &suite : suites) {
        for (qsizetype i = 0; i + tournure.size() <= suite.size(); ++i) {
            bool ok = true;
            for (qsizetype k = 0; ok && k < tournure.size(); ++k)
                ok = motConvient(tournure.at(k), suite.at(i + k));
            if (ok)
                return true;
        }
    }
    return false;
}

} // namespace

QStringList familles(const QString &texte)
{
    const QList<QStringList> suites = Repetition::suitesDeMots(texte);
    QStringList r;
    for (const Famille &famille : kFamilles) {
        for (const char16_t *t : famille.tournures) {
            if (dit(suites, QString::fromUtf16(t).split(u' '))) {
                r << QString::fromUtf16(famille.nom);
                break;
            }
        }
    }
    return r;
}

QStringList famillesPartagees(const QString &plusTot, const QString &plusTard)
{
    const QStringList avant = familles(plusTot);
    QStringList r;
    for (const QString &f : familles(plusTard)) {
        if (avant.contains(f))
            r << f;
    }
    return r;
}

} // namespace Idees
