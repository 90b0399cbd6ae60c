#include "core/letter/repetition.h"

#include "core/letter/candidature.h"
#include "core/letter/expansion.h"
#include "core/letter/generationprogress.h"
#include "core/letter/paragraphdraw.h"
#include "core/letter/randomdraw.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using testsupport::s;

TEST(Repetition, SharedPhrasesNeedThreeWordsAndTwoContentWords)
{
    struct Case
    {
        const char *name;
        const char16_t *earlier;
        const char16_t *later;
        QStringList expected;
    };
    const Case cases[] = {
        {"the filled sector phrase with a verb",
         u"je souhaite travailler dans le domaine des sports.",
         u"Travailler dans le domaine des sports me passionne.",
         {s(u"travailler dans le domaine des sports")}},
        {"an elided pronoun does not hide the phrase", u"Je m'investirais pleinement à vos côtés.",
         u"Je pourrais m’investir pleinement, et je m'investirais pleinement.",
         {s(u"je m investirais pleinement")}},
        {"two content words in four words", u"Je tiens à remercier votre équipe.",
         u"Merci à votre équipe pour tout.", {}},
        {"one content word only", u"Je suis disponible dès maintenant.",
         u"Je suis très disponible.", {}},
        {"tool words only", u"Je vous prie de bien vouloir", u"et je vous prie de croire", {}},
        {"two content words in two words", u"des campagnes publicitaires", u"campagnes publicitaires",
         {}},
        {"a phrase does not run across a full stop", u"J'aime le sport. Équipe soudée.",
         u"J'aime le sport équipe soudée", {s(u"j aime le sport")}},
        {"case and apostrophes do not matter", u"L’Esprit d’équipe compte",
         u"l'esprit d'équipe", {s(u"l esprit d équipe")}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Repetition::phrasesPartagees(s(k.earlier), s(k.later)), k.expected);
    }
}

TEST(Repetition, MarksKeepTypedValuesAndTheSectorOutOfTheComparison)
{
    const QString cut(Repetition::kCoupure);
    const QString sector(Repetition::kSecteur);
    // A value the user typed breaks the runs: the same experience twice is no repeat.
    EXPECT_TRUE(Repetition::phrasesPartagees(QStringLiteral("Durant ") + cut + QStringLiteral(" ensuite"),
                                             QStringLiteral("alors ") + cut + QStringLiteral(" enfin"))
                    .isEmpty());
    // The sector phrase is one word that carries no content of its own.
    EXPECT_TRUE(Repetition::phrasesPartagees(QStringLiteral("dans le domaine ") + sector,
                                             QStringLiteral("du domaine ") + sector)
                    .isEmpty());
    EXPECT_EQ(Repetition::phrasesPartagees(QStringLiteral("travailler dans le domaine ") + sector,
                                           QStringLiteral("Travailler dans le domaine ") + sector),
              QStringList{QStringLiteral("travailler dans le domaine [secteur]")});
}

TEST(Repetition, ContentWordsLeaveToolWordsOut)
{
    EXPECT_EQ(Repetition::motsPleins(s(u"Je suis étudiante en licence professionnelle RH")),
              (QStringList{s(u"étudiante"), s(u"licence"), s(u"professionnelle"), s(u"rh")}));
    for (const char16_t *mot : {u"le", u"à", u"vous", u"avons", u"serais", u"mais", u"qu", u"aux"})
        EXPECT_FALSE(Repetition::estMotPlein(s(mot))) << QString::fromUtf16(mot).toStdString();
    for (const char16_t *mot : {u"travailler", u"domaine", u"équipe", u"pleinement"})
        EXPECT_TRUE(Repetition::estMotPlein(s(mot))) << QString::fromUtf16(mot).toStdString();
}

// ---------------------------------------------------------------------------
// Drawing the paragraphs of a letter

class ReprisesLog : public GenerationProgress
{
public:
    void reprise(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        reprises << QStringLiteral("%1:%2:%3").arg(paragraphe).arg(modele, raisons.join(u'|'));
    }
    void tirage(int paragraphe, const QStringList &, const QString &choisi) override
    {
        tirages << QStringLiteral("%1:%2").arg(paragraphe).arg(choisi);
    }
    void progression() override { ++steps; }
    QStringList reprises;
    QStringList tirages;
    int steps = 0;
};

struct Lettre
{
    QStringList paragraphes;
    ReprisesLog log;
};

// Draws paragraph 1 (one template) then paragraph 2 among `seconds`.
void tirerDeux(Lettre &lettre, const QString &premier, const QHash<QString, QString> &seconds,
               unsigned long long seed)
{
    Profile profile = testsupport::fullProfile();
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52;
    c.societe = QStringLiteral("Orange");
    RandomDraw draw(seed);
    ParagraphDraw paragraphs(draw, &lettre.log);
    lettre.paragraphes << paragraphs.tirer(1, {QStringLiteral("1")},
                                           [&](const QString &) { return premier; }, c, profile);
    lettre.paragraphes << paragraphs.tirer(2, seconds.keys(),
                                           [&](const QString &n) { return seconds.value(n); }, c,
                                           profile);
}

TEST(ParagraphDraw, DrawsAgainAParagraphThatRepeatsAnEarlierOne)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___ chez ___SOCIETE___.");
    QHash<QString, QString> seconds;
    for (int n = 1; n <= 6; ++n)
        seconds.insert(QString::number(n), QStringLiteral("Travailler dans le domaine ___SECTEUR___ me plaît (%1).").arg(n));
    seconds.insert(QStringLiteral("7"), QStringLiteral("Orange m'attire depuis longtemps, chez ___SOCIETE___."));
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Lettre lettre;
        tirerDeux(lettre, premier, seconds, seed);
        EXPECT_EQ(lettre.paragraphes.at(1), QStringLiteral("Orange m'attire depuis longtemps, chez Orange."));
        EXPECT_EQ(lettre.log.tirages.last(), QStringLiteral("2:7"));
        for (const QString &reprise : lettre.log.reprises)
            EXPECT_TRUE(reprise.contains(QStringLiteral("« travailler dans le domaine [secteur] » (paragraphe 1)")))
                << reprise.toStdString();
        // The gauge moves as for one draw a paragraph: two steps each.
        EXPECT_EQ(lettre.log.steps, 4);
    }
}

TEST(ParagraphDraw, ASeedGivesOneLetter)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___.");
    QHash<QString, QString> seconds;
    for (int n = 1; n <= 30; ++n)
        seconds.insert(QString::number(n), n % 3 ? QStringLiteral("Travailler dans le domaine ___SECTEUR___, %1.").arg(n)
                                                 : QStringLiteral("Autre chose, %1.").arg(n));
    for (unsigned long long seed : {3ULL, 11ULL, 42ULL}) {
        Lettre a;
        Lettre b;
        tirerDeux(a, premier, seconds, seed);
        tirerDeux(b, premier, seconds, seed);
        EXPECT_EQ(a.paragraphes, b.paragraphes);
        EXPECT_EQ(a.log.reprises, b.log.reprises);
        EXPECT_TRUE(a.paragraphes.at(1).startsWith(QStringLiteral("Autre chose"))) << a.paragraphes.at(1).toStdString();
    }
}

TEST(ParagraphDraw, KeepsTheDrawWithTheFewestRepeatsWhenNoneIsClean)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___ et rejoindre vos équipes motivées.");
    const QHash<QString, QString> seconds = {
        {QStringLiteral("1"), QStringLiteral("Travailler dans le domaine ___SECTEUR___ et rejoindre vos équipes motivées.")},
        {QStringLiteral("2"), QStringLiteral("Travailler dans le domaine ___SECTEUR___ me plaît.")},
        {QStringLiteral("3"), QStringLiteral("Rejoindre vos équipes motivées, travailler dans le domaine ___SECTEUR___ : voilà.")},
    };
    for (unsigned long long seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Lettre lettre;
        tirerDeux(lettre, premier, seconds, seed);
        EXPECT_EQ(lettre.log.tirages.last(), QStringLiteral("2:2"));
        EXPECT_EQ(lettre.log.reprises.size(), 3);
    }
}

TEST(ParagraphDraw, NamesTheSectorInTwoParagraphsAtMost)
{
    Profile profile = testsupport::fullProfile();
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52;
    c.societe = QStringLiteral("Orange");
    RandomDraw draw(7);
    ReprisesLog log;
    ParagraphDraw paragraphs(draw, &log);
    const auto un = [](const QString &texte) {
        return [texte](const QString &) { return texte; };
    };
    paragraphs.tirer(1, {QStringLiteral("1")}, un(QStringLiteral("Le marketing : le domaine ___SECTEUR___.")), c, profile);
    paragraphs.tirer(2, {QStringLiteral("1")}, un(QStringLiteral("Une passion pour le secteur ___SECTEUR___.")), c, profile);
    const QHash<QString, QString> quatre = {
        {QStringLiteral("1"), QStringLiteral("Les acteurs du domaine ___SECTEUR___.")},
        {QStringLiteral("2"), QStringLiteral("Disponible dès ___DATEDISPO___.")},
    };
    const QString texte = paragraphs.tirer(4, quatre.keys(), [&](const QString &n) { return quatre.value(n); }, c, profile);
    EXPECT_EQ(texte, QStringLiteral("Disponible dès septembre 2008."));
    for (const QString &reprise : log.reprises)
        EXPECT_EQ(reprise, QStringLiteral("4:1:le secteur, déjà nommé aux paragraphes 1 et 2"));
}

} // namespace
