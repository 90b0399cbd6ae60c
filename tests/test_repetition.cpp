/*
 * Tests the French repetition checks and the paragraph draw built on them. Repetition finds what
 * two texts share: word runs, pairs of content words, distinctive stems and shared words, all
 * compared by stems, lower-cased and never across a full stop. Idees maps wordings to named
 * families of ideas, and Voix flags turns of phrase that do not suit the candidate's status or the
 * kind of position sought. ParagraphDraw fills a drawn template from a Candidature and a Profile,
 * checks it against the paragraphs it drew before and draws again when it repeats them or uses an
 * unsuitable voice, reporting each step to a GenerationProgress. The paragraphs of one letter must
 * go through the same ParagraphDraw in order, since each check looks back at the earlier ones.
 */
#include "core/letter/repetition.h"

#include "core/letter/candidature.h"
#include "core/letter/expansion.h"
#include "core/letter/generationprogress.h"
#include "core/letter/idees.h"
#include "core/letter/paragraphdraw.h"
#include "core/letter/randomdraw.h"
#include "core/letter/voix.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <QMap>

#include <string_view>

#include <gtest/gtest.h>

namespace {

using testsupport::s;

// The cases set the rules for a shared phrase: at least three words, at least two of them content
// words. An elided pronoun such as "m'" becomes its own word "m". Each phrase is reported in the
// later text's wording, so "attiré" against "attirée" gives "attirée". Several phrases come back
// in the order they appear in the later text.
TEST(Repetition, SharedPhrasesNeedThreeWordsAndTwoContentWords)
{
    // One comparison: a trace label, the two texts and the phrases phrasesPartagees must return.
    struct Case
    {
        const char *name;
        const char16_t *earlier;
        const char16_t *later;
        QStringList expected;
    };
    // "des campagnes publicitaires" fails with two content words because it has only two words,
    // and "je suis disponible" fails with three words because it has only one content word.
    const Case cases[] = {
        {"the filled sector phrase with a verb",
         u"je souhaite travailler dans le domaine des sports.",
         u"Travailler dans le domaine des sports me passionne.",
         {s(u"travailler dans le domaine des sports")}},
        {"an elided pronoun does not hide the phrase", u"Je m'investirais pleinement à vos côtés.",
         u"Je pourrais m’investir pleinement, et je m'investirais pleinement.",
         {s(u"m investir pleinement"), s(u"je m investirais pleinement")}},
        {"words are compared by their stems", u"je m'investirais pleinement",
         u"Je m'investis pleinement.", {s(u"je m investis pleinement")}},
        {"other endings of a verb and an adjective", u"Le secteur m'a toujours attiré.",
         u"Ce secteur m'a toujours attirée.", {s(u"secteur m a toujours attirée")}},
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
        // Labels any failure inside the loop with the case's name, so a failing row can be found
        // without counting entries.
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Repetition::phrasesPartagees(s(k.earlier), s(k.later)), k.expected);
    }
}

// Both marks are constants taken from Repetition, so these checks hold whatever characters the
// marks are made of.
TEST(Repetition, MarksKeepTypedValuesAndTheSectorOutOfTheComparison)
{
    // Placed between two words, kCoupure ends a run on each side, so no phrase can go through it.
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
    // Adding "travailler" gives five words and two content words (travailler, domaine), so the
    // phrase qualifies; the sector mark is printed as "[secteur]".
    EXPECT_EQ(Repetition::phrasesPartagees(QStringLiteral("travailler dans le domaine ") + sector,
                                           QStringLiteral("Travailler dans le domaine ") + sector),
              QStringList{QStringLiteral("travailler dans le domaine [secteur]")});
}

// A pair is two content words with at most two tool words between them, as "m'y" in "m'y investir"
// or "au" in "mettre au service". It is reported as the later text writes it, lower-cased. Light
// adverbs such as "très" and the word "aujourd'hui" never form a pair. A pair needs two different
// content words, which is why the organisation mark twice over gives nothing.
TEST(Repetition, PairsOfContentWordsAreFoundByTheirStems)
{
    // The organisation mark prints as "[organisation]" in the expected pairs.
    const QString societe(Repetition::kSociete);
    struct Case
    {
        const char *name;
        QString earlier;
        QString later;
        QStringList expected;
    };
    // In "mettre cela à votre service", three tool words (cela, à, votre) stand between the
    // content words, one more than a pair allows.
    const Case cases[] = {
        {"a pronoun between", s(u"Je m'investirais pleinement."),
         s(u"Je pourrais m'y investir pleinement."), {s(u"investir pleinement")}},
        {"a verb and the organisation", s(u"Je souhaite rejoindre ") + societe + u'.',
         s(u"Rejoindre ") + societe + s(u" serait une chance."), {s(u"rejoindre [organisation]")}},
        {"other tool words between", s(u"Je pourrais mettre à votre service mon sens du contact."),
         s(u"J'aimerais les mettre au service de vos clients."), {s(u"mettre au service")}},
        {"three tool words between are too many", s(u"mettre à votre service"),
         s(u"mettre cela à votre service"), {}},
        {"a light adverb makes no pair", s(u"Je suis très motivé."), s(u"Très motivé, je viens."),
         {}},
        {"aujourd'hui makes no pair", s(u"J'aimerais aujourd'hui vous rejoindre."),
         s(u"Aujourd'hui, je voudrais vous rejoindre."), {}},
        {"no pair across a full stop", s(u"Je travaille. Vite et bien."),
         s(u"Je travaille vite."), {}},
        {"the organisation alone twice is no pair", s(u"chez ") + societe + s(u" et ") + societe,
         s(u"pour ") + societe + s(u" ou ") + societe, {}},
        {"the same noun before the sector", s(u"dans le domaine ") + QString(Repetition::kSecteur),
         s(u"Le domaine ") + QString(Repetition::kSecteur) + s(u" me plaît."),
         {s(u"domaine [secteur]")}},
        {"another noun before the sector", s(u"dans le domaine ") + QString(Repetition::kSecteur),
         s(u"Le secteur ") + QString(Repetition::kSecteur) + s(u" me plaît."), {}},
    };
    // Each failure is reported with the case name.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Repetition::pairesPartagees(k.earlier, k.later), k.expected);
    }
}

// ideesPartagees returns stems shared by both texts, in the order they appear in the later text.
// For example "motivée"/"motivation" give "motiv", and "investirai"/"investis" give "invest". The
// "one shared only" case shows a single shared stem is still returned, so any threshold of two is
// applied outside this function.
TEST(Repetition, TheSameIdeaInOtherWordsSharesTwoDistinctiveStems)
{
    const QString secteur(Repetition::kSecteur);
    struct Case
    {
        const char *name;
        QString earlier;
        QString later;
        QStringList expected;
    };
    // The sector mark counts as one of the shared stems and is printed as "[secteur]".
    const Case cases[] = {
        {"the sector that attracts", s(u"Le secteur ") + secteur + s(u" m'a toujours attiré."),
         secteur + s(u" m'attire depuis longtemps."), {s(u"[secteur]"), s(u"attir")}},
        {"motivation and commitment", s(u"Très motivée, je m'investirai."),
         s(u"Je m'investis avec une grande motivation."), {s(u"invest"), s(u"motiv")}},
        {"one shared only", s(u"Votre dynamisme me plaît."), s(u"Une équipe dynamique."),
         {s(u"dynam")}},
        {"learning from experienced people", s(u"apprendre auprès de personnes expérimentées dans le domaine ") + secteur,
         s(u"au contact d'une équipe expérimentée, les enjeux du secteur ") + secteur,
         {s(u"expériment"), s(u"[secteur]")}},
        {"none", s(u"Je suis disponible."), s(u"Je vous remercie."), {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Repetition::ideesPartagees(k.earlier, k.later), k.expected);
    }
}

// Stems are compared between word forms rather than against fixed strings. The one fixed value is
// the tool word, which must come back unchanged.
TEST(Repetition, StemsComeFromTheFrenchStemmer)
{
    EXPECT_EQ(Repetition::racine(s(u"investirais")), Repetition::racine(s(u"investir")));
    EXPECT_EQ(Repetition::racine(s(u"attiré")), Repetition::racine(s(u"attire")));
    EXPECT_NE(Repetition::racine(s(u"attire")), Repetition::racine(s(u"attention")));
    // Tool words stay as they are.
    EXPECT_EQ(Repetition::racine(s(u"avons")), s(u"avons"));
}

// motsPleins keeps the content words in their order and lower-cases them, as "RH" becomes "rh".
// estMotPlein rejects articles, pronouns, auxiliary forms, conjunctions and elided pieces such as
// "qu".
TEST(Repetition, ContentWordsLeaveToolWordsOut)
{
    EXPECT_EQ(Repetition::motsPleins(s(u"Je suis étudiante en licence professionnelle RH")),
              (QStringList{s(u"étudiante"), s(u"licence"), s(u"professionnelle"), s(u"rh")}));
    // The failing word is streamed with the expectation, so the report names it.
    for (const char16_t *mot : {u"le", u"à", u"vous", u"avons", u"serais", u"mais", u"qu", u"aux"})
        EXPECT_FALSE(Repetition::estMotPlein(s(mot))) << QString::fromUtf16(mot).toStdString();
    for (const char16_t *mot : {u"travailler", u"domaine", u"équipe", u"pleinement"})
        EXPECT_TRUE(Repetition::estMotPlein(s(mot))) << QString::fromUtf16(mot).toStdString();
}

// motsPartages matches single content words by stem and reports the later text's form: "tâches"
// against "tâche" gives "tâche", and "travailler" against "travail" gives "travail". A leading
// "re" is ignored, so "cherche" matches "recherche", but a common start alone is not enough, as
// "compte" and "comptable" show. Words that any letter may repeat, such as "candidature",
// "service" and "domaine", are never reported.
TEST(Repetition, ContentWordsSharedByTwoParagraphsAreFoundByTheirStems)
{
    struct Case
    {
        const char *name;
        const char16_t *earlier;
        const char16_t *later;
        QStringList expected;
    };
    const Case cases[] = {
        {"the same noun", u"J'aimerais rejoindre cette équipe.", u"Votre équipe avance.", {s(u"équipe")}},
        {"singular and plural", u"les tâches que vous décrivez", u"chaque tâche confiée", {s(u"tâche")}},
        {"a verb and its noun", u"Je sais travailler à plusieurs.", u"Mon travail est soigné.",
         {s(u"travail")}},
        {"a leading re does not count", u"Je cherche un employeur.", u"Votre recherche me plaît.",
         {s(u"recherche")}},
        {"five letters alike start other words", u"Je compte sur vous.", u"Un poste comptable.", {}},
        {"short words, tool and light words are left out", u"Je suis là, vite et toujours bien.",
         u"Je suis venu vite, parce que je tiens toujours à vous.", {}},
        {"the words every letter may repeat", u"Ma candidature pour votre service, dans ce domaine où l'on recrute.",
         u"Je joins ma candidature ; votre service recrute dans le domaine.", {s(u"recrute")}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Repetition::motsPartages(s(k.earlier), s(k.later)), k.expected);
    }
}

// familles returns the label of every family of ideas that a text expresses, including labels in «
// » for verbs such as aimer, espérer and souhaiter. The first case lists "rapidité" before
// "adaptation" although "adapte" comes first in the text, so the labels are not in text order.
TEST(Idees, FamiliesOfIdeasAreFoundInOtherWords)
{
    struct Case
    {
        const char16_t *texte;
        QStringList familles;
    };
    const Case cases[] = {
        {u"Je m'adapte vite, je tiens les délais.", {s(u"la rapidité et les délais"), s(u"l'adaptation")}},
        {u"J'aime que les choses soient faites à temps.", {s(u"la rapidité et les délais"), s(u"« aimer »")}},
        {u"On peut compter sur moi.", {s(u"la fiabilité")}},
        {u"Vous pourriez me confier une tâche.", {s(u"la fiabilité")}},
        {u"D'un tempérament posé, je garde le cap dans les moments chargés.", {s(u"le calme")}},
        {u"Je garde mon calme quand le travail s'accumule.", {s(u"le calme")}},
        {u"J'aime les choses bien faites, sans rien laisser au hasard.", {s(u"le soin"), s(u"« aimer »")}},
        {u"Avec mes collègues, je cherche l'entraide.", {s(u"l'équipe")}},
        {u"J'espère faire partie de vos équipes.",
         {s(u"l'équipe"), s(u"l'envie de vous rejoindre"), s(u"« espérer »")}},
        {u"Je souhaiterais travailler à vos côtés.", {s(u"l'envie de vous rejoindre"), s(u"« souhaiter »")}},
        // Words of the trade, not qualities: the nurse's "soins", a time of day.
        {u"Les soins de suite, le matin.", {}},
        // A turn of several words does not run across a sentence's end.
        {u"Je sais compter. Sur place, tout va bien.", {}},
    };
    // The text itself serves as the trace, since these cases have no name.
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.texte).toStdString());
        EXPECT_EQ(Idees::familles(s(k.texte)), k.familles);
    }
    // Different words ("délais", "vite") fall in the same family, so famillesPartagees finds the
    // idea shared although no word is.
    EXPECT_EQ(Idees::famillesPartagees(s(u"Je tiens les délais."), s(u"Je serai vite opérationnel.")),
              QStringList{s(u"la rapidité et les délais")});
    // "délais" and "entraide" belong to different families, so nothing is shared.
    EXPECT_TRUE(Idees::famillesPartagees(s(u"Je tiens les délais."), s(u"J'aime l'entraide.")).isEmpty());
}

// ---------------------------------------------------------------------------
// Drawing the paragraphs of a letter

class ReprisesLog : public GenerationProgress
{
public:
    // Records a redraw as "paragraph:template:reasons", with the reasons joined by '|'. For
    // example, paragraph 4, template "1" and one reason give "4:1:le secteur, déjà nommé au
    // paragraphe 1".
    void reprise(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        // arg(modele, raisons.join(...)) fills %2 and %3 in one call, after %1 has taken the
        // paragraph number.
        reprises << QStringLiteral("%1:%2:%3").arg(paragraphe).arg(modele, raisons.join(u'|'));
    }
    // Keeps "paragraph:chosen" for each draw, and in listes the full candidate list the draw was
    // made among, so tests can see what preferes left.
    void tirage(int paragraphe, const QStringList &candidats, const QString &choisi) override
    {
        tirages << QStringLiteral("%1:%2").arg(paragraphe).arg(choisi);
        listes << candidats;
    }
    // Called when the kept draw still repeats the letter; it records the same format as reprise,
    // so the tests can check both the paragraph prefix and the reason.
    void gardeMalgre(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        gardes << QStringLiteral("%1:%2:%3").arg(paragraphe).arg(modele, raisons.join(u'|'));
    }
    // One entry per tirage call, in call order; listes.last() is the list of the latest draw.
    QList<QStringList> listes;
    QStringList gardes;
    // Counts progress steps; the first ParagraphDraw test expects two per drawn paragraph.
    void progression() override { ++steps; }
    QStringList reprises;
    QStringList tirages;
    int steps = 0;
};

// One letter's drawn texts, with the log that saw them drawn.
struct Lettre
{
    QStringList paragraphes;
    ReprisesLog log;
};

// Draws paragraph 1 (one template) then paragraph 2 among `seconds`.
void tirerDeux(Lettre &lettre, const QString &premier, const QMap<QString, QString> &seconds,
               unsigned long long seed)
{
    // Every call builds the same candidature: first experience 0, sector 52 and a fixed
    // organisation name. Only the templates and the seed vary.
    Profile profile = testsupport::fullProfile();
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52;
    c.societe = QStringLiteral("Orange");
    // A seeded draw makes the choice repeatable, which ASeedGivesOneLetter relies on.
    RandomDraw draw(seed);
    // The ParagraphDraw keeps what paragraph 1 became, and paragraph 2 is checked against it. A
    // new ParagraphDraw for paragraph 2 would see no earlier text.
    ParagraphDraw paragraphs(draw, &lettre.log);
    // With one candidate named "1", the loader can ignore the name it is given.
    lettre.paragraphes << paragraphs.tirer(1, {QStringLiteral("1")},
                                           [&](const QString &) { return premier; }, c, profile);
    // QMap keys come out sorted, so the candidate order is the same on every run. Note that "10"
    // sorts before "2".
    lettre.paragraphes << paragraphs.tirer(2, seconds.keys(),
                                           [&](const QString &n) { return seconds.value(n); }, c,
                                           profile);
}

// Templates 1 to 6 all repeat "travailler dans le domaine [secteur]" from paragraph 1, and only
// template 7 does not. Each of the 20 seeds must therefore end on 7, and every logged redraw must
// quote that phrase.
TEST(ParagraphDraw, DrawsAgainAParagraphThatRepeatsAnEarlierOne)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___ chez ___SOCIETE___.");
    QMap<QString, QString> seconds;
    for (int n = 1; n <= 6; ++n)
        seconds.insert(QString::number(n), QStringLiteral("Travailler dans le domaine ___SECTEUR___ me plaît (%1).").arg(n));
    // ___SOCIETE___ is filled with c.societe, so this template reads the organisation name twice
    // once filled.
    seconds.insert(QStringLiteral("7"), QStringLiteral("Orange m'attire depuis longtemps, chez ___SOCIETE___."));
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Lettre lettre;
        tirerDeux(lettre, premier, seconds, seed);
        EXPECT_EQ(lettre.paragraphes.at(1), QStringLiteral("Orange m'attire depuis longtemps, chez Orange."));
        // tirages.last() is the draw that was finally kept for paragraph 2.
        EXPECT_EQ(lettre.log.tirages.last(), QStringLiteral("2:7"));
        for (const QString &reprise : lettre.log.reprises)
            EXPECT_TRUE(reprise.contains(QStringLiteral("« travailler dans le domaine [secteur] » (paragraphe 1)")))
                << reprise.toStdString();
        // The gauge moves as for one draw a paragraph: two steps each.
        EXPECT_EQ(lettre.log.steps, 4);
    }
}

// Words the program itself puts around a typed value count as words of the paragraph.
TEST(ParagraphDraw, TheProgramsFramesAreWordsOfTheirParagraph)
{
    // A temporary worker's past work: "Au cours de mes précédentes missions"
    // in the experiences repeats "Ma précédente mission" of the opening.
    Profile profile = testsupport::fullProfile();
    // The interim status makes the experience filler frame the past missions as "Au cours de mes
    // précédentes missions".
    profile.statutActuel = StatutActuel::Interim;
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 2; // the first previous mission
    c.societe = QStringLiteral("Orange");
    RandomDraw draw(3);
    ReprisesLog log;
    ParagraphDraw paragraphs(draw, &log);
    paragraphs.tirer(1, {QStringLiteral("1")},
                     [](const QString &) { return s(u"Ma précédente mission m'a plu."); }, c, profile);
    // remplirParagraphe only fills the template; it is not recorded as a paragraph, so reprises
    // checks it against paragraph 1 without adding it to the letter.
    const ParagrapheRempli deux = remplirParagraphe(QStringLiteral("___EXP1___."), c, profile);
    ASSERT_TRUE(deux.texte.startsWith(s(u"Au cours de mes précédentes missions"))) << deux.texte.toStdString();
    // reprises gives one reason per earlier paragraph, listing each repeated word in quotes: here
    // "précédentes" and "missions" against "précédente mission".
    EXPECT_EQ(paragraphs.reprises(deux), QStringList{s(u"« précédentes », « missions », déjà au paragraphe 1")});
    // What the user typed stays apart: the same entry in two paragraphs
    // brings no shared word of the paragraphs' own.
    const ParagrapheRempli tape = remplirParagraphe(QStringLiteral("Ainsi : ___EXP1___."), c, profile);
    // propre is cut from its first comma, leaving out the frame and keeping the typed experience.
    // It is compared with a second fill whose frame is "Ainsi :", and no shared word may be found,
    // so the same typed entry twice gives no repeat.
    EXPECT_TRUE(Repetition::motsPartages(deux.propre.mid(deux.propre.indexOf(u',')), tape.propre).isEmpty());
}

// Paragraph 1 says "compter sur moi" (la fiabilité) and "équipe" (l'équipe). Templates 1 to 3 each
// carry one of these two ideas and only 4 carries neither, so every seed must end on 4.
TEST(ParagraphDraw, DrawsAgainAParagraphThatSaysAnIdeaOfAnEarlierOne)
{
    const QMap<QString, QString> seconds = {
        {QStringLiteral("1"), s(u"Je suis quelqu'un de fiable.")},
        {QStringLiteral("2"), s(u"Avec mes collègues, je cherche l'entraide.")},
        {QStringLiteral("3"), s(u"Je tiens parole.")},
        {QStringLiteral("4"), s(u"Je range mon bureau le soir.")},
    };
    for (unsigned long long seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Lettre lettre;
        tirerDeux(lettre, s(u"Vous pouvez compter sur moi dans votre équipe."), seconds, seed);
        EXPECT_EQ(lettre.paragraphes.at(1), s(u"Je range mon bureau le soir."));
        for (const QString &reprise : lettre.log.reprises) {
            EXPECT_TRUE(reprise.contains(s(u"la fiabilité, déjà dit au paragraphe 1"))
                        || reprise.contains(s(u"l'équipe, déjà dit au paragraphe 1")))
                << reprise.toStdString();
        }
    }
}

// Each seed is drawn twice into separate letters, and the texts and logs must match exactly.
// Templates with n % 3 == 0 (3, 6, … 30) are the ten that do not repeat the sector phrase, so the
// kept text must begin with "Autre chose".
TEST(ParagraphDraw, ASeedGivesOneLetter)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___.");
    QMap<QString, QString> seconds;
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

// Every candidate repeats paragraph 1. Template 1 repeats all of it and template 3 both phrases,
// while template 2 repeats only "travailler dans le domaine [secteur]". So 2 must be kept, the
// draw with the fewest repeats, and the log must hold three redraw records for each seed.
TEST(ParagraphDraw, KeepsTheDrawWithTheFewestRepeatsWhenNoneIsClean)
{
    const QString premier = QStringLiteral("Je souhaite travailler dans le domaine ___SECTEUR___ et rejoindre vos équipes motivées.");
    const QMap<QString, QString> seconds = {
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

// Both candidates fall in the "rapidité et délais" family that paragraph 1 already says. Whichever
// draw is kept, gardeMalgre must report it once, on paragraph 2, with that reason.
TEST(ParagraphDraw, TellsWhyTheKeptDrawStillRepeatsTheLetter)
{
    const QString premier = s(u"Je tiens les délais.");
    const QMap<QString, QString> tous = {{QStringLiteral("1"), s(u"Je serai vite opérationnel.")},
                                         {QStringLiteral("2"), s(u"Je suis rapide et ponctuel.")}};
    Lettre lettre;
    tirerDeux(lettre, premier, tous, 4);
    ASSERT_EQ(lettre.log.gardes.size(), 1);
    EXPECT_TRUE(lettre.log.gardes.first().startsWith(QStringLiteral("2:")));
    EXPECT_TRUE(lettre.log.gardes.first().contains(s(u"la rapidité et les délais, déjà dit au paragraphe 1")));
    // A clean draw is kept without a word.
    Lettre propre;
    // With a single candidate that shares nothing, nothing is kept despite a repeat, so gardes
    // stays empty.
    tirerDeux(propre, premier, {{QStringLiteral("1"), s(u"Je range mon bureau.")}}, 4);
    EXPECT_TRUE(propre.log.gardes.isEmpty());
}

// Paragraph 1 names the sector. Template 1 of paragraph 4 would name it again, so it is set aside
// with the reason "le secteur, déjà nommé au paragraphe 1", and template 2 is kept with its
// availability filled from the profile.
TEST(ParagraphDraw, NamesTheSectorInOneParagraph)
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
    // Builds a loader that always returns the same text. The text is captured by copy, so each
    // loader keeps its own after un returns.
    const auto un = [](const QString &texte) {
        return [texte](const QString &) { return texte; };
    };
    paragraphs.tirer(1, {QStringLiteral("1")}, un(QStringLiteral("Le marketing : le domaine ___SECTEUR___.")), c, profile);
    paragraphs.tirer(2, {QStringLiteral("1")}, un(QStringLiteral("Une passion ancienne.")), c, profile);
    const QMap<QString, QString> quatre = {
        {QStringLiteral("1"), QStringLiteral("Les métiers ___SECTEUR___.")},
        {QStringLiteral("2"), QStringLiteral("Disponible dès ___DATEDISPO___.")},
    };
    const QString texte = paragraphs.tirer(4, quatre.keys(), [&](const QString &n) { return quatre.value(n); }, c, profile);
    EXPECT_EQ(texte, QStringLiteral("Disponible dès septembre 2008."));
    for (const QString &reprise : log.reprises)
        EXPECT_EQ(reprise, QStringLiteral("4:1:le secteur, déjà nommé au paragraphe 1"));
}

} // namespace

namespace {

// Draws one paragraph per text of `textes` (paragraphs 1, 2, 4, 5 in turn,
// one candidate each) then the last among `derniers`; returns the last text.
QString tirerApres(const QStringList &textes, const QMap<QString, QString> &derniers,
                   ReprisesLog &log, Candidature &c, const Profile &profile)
{
    // A fixed seed of 5 is used, so each test that calls this helper sees the same draws.
    RandomDraw draw(5);
    ParagraphDraw paragraphs(draw, &log);
    // Paragraph 3 is never drawn here. textes must hold at most three texts, since numeros[k]
    // after the loop selects the number for the last draw.
    const int numeros[] = {1, 2, 4, 5};
    int k = 0;
    for (const QString &texte : textes) {
        paragraphs.tirer(numeros[k++], {QStringLiteral("1")},
                         [&](const QString &) { return texte; }, c, profile);
    }
    return paragraphs.tirer(numeros[k], derniers.keys(),
                            [&](const QString &n) { return derniers.value(n); }, c, profile);
}

} // namespace

// In the first two cases the word "marketing" of sector 52 already appears, in the studies or in
// the service, so the motivation draw is made without the template that names the sector. In the
// third case neither does, and both templates stay candidates.
TEST(ParagraphDraw, TheMotivationLeavesTheSectorOutWhenTheLetterSaysItsWord)
{
    struct Case
    {
        const char *name;
        const char16_t *formation; // the first experience, told in paragraph 2
        const char16_t *service;
        QStringList candidats;     // those the draw is made among
    };
    const Case cases[] = {
        {"the studies say it", u"j'ai étudié le marketing digital", u"", {QStringLiteral("2")}},
        {"the service says it", u"j'ai appris la comptabilité", u"marketing", {QStringLiteral("2")}},
        {"nothing says it", u"j'ai appris la comptabilité", u"",
         {QStringLiteral("1"), QStringLiteral("2")}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        // formation1 feeds experience 0, which paragraph 2 tells through ___EXP1___.
        profile.formation1 = s(k.formation);
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        c.secteur = 52; // du marketing
        c.service = s(k.service);
        ReprisesLog log;
        const QMap<QString, QString> quatre = {{QStringLiteral("1"), s(u"Le domaine ___SECTEUR___ me plaît.")},
                                               {QStringLiteral("2"), s(u"Je suis disponible.")}};
        tirerApres({s(u"Je vous écris."), s(u"___EXP1___.")}, quatre, log, c, profile);
        // The candidate list handed to the last draw shows what preferes kept for paragraph 4.
        EXPECT_EQ(log.listes.last(), k.candidats);
    }
}

// Paragraphs 1 and 2 already name the kind of position, the service or the sector. Template 1 of
// paragraph 4 would be a third naming, so "Disponible." must be kept and any redraw must give the
// expected reason. A sector and a service that share a word count as one naming.
TEST(ParagraphDraw, NamesTheServiceAndTheKindOfPositionInTwoParagraphsAtMost)
{
    struct Case
    {
        const char *name;
        const char16_t *premiers[2];
        const char16_t *nomme;
        const char16_t *raison;
    };
    const Case cases[] = {
        {"the kind of position",
         {u"Je cherche ___TYPEMISSIONNOM___.", u"Votre offre ___TYPEMISSIONADV___ me plaît."},
         u"Je ferais ___TYPEMISSIONNOM___ chez vous.",
         u"4:1:le genre de poste, déjà nommé aux paragraphes 1 et 2"},
        {"the service",
         {u"Votre service ___SERVICE___ recrute.", u"Le service ___SERVICE___ me plaît."},
         u"Au service ___SERVICE___, enfin.",
         u"4:1:le service, déjà nommé aux paragraphes 1 et 2"},
        // A service that says what the sector says is the same phrase.
        {"the sector, then the service holding its word",
         {u"Le secteur ___SECTEUR___ me plaît.", u"Votre service ___SERVICE___ recrute."},
         u"Le domaine ___SECTEUR___, enfin.",
         u"4:1:le secteur ou le service, déjà nommé aux paragraphes 1 et 2"},
        {"the sector, then the service, then the service",
         {u"Le secteur ___SECTEUR___ me plaît.", u"Votre service ___SERVICE___ recrute."},
         u"Au service ___SERVICE___, enfin.",
         u"4:1:le secteur ou le service, déjà nommé aux paragraphes 1 et 2"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        profile.typeMission = TypeMission::Stage;
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        c.service = QStringLiteral("comptabilité");
        // Only the two cases whose names start "the sector" use sector 52 with a service that
        // holds its word, "Marketing".
        if (std::string_view(k.name).starts_with("the sector")) {
            c.secteur = 52; // du marketing
            c.service = QStringLiteral("Marketing");
        }
        ReprisesLog log;
        const QMap<QString, QString> quatre = {{QStringLiteral("1"), s(k.nomme)},
                                                {QStringLiteral("2"), QStringLiteral("Disponible.")}};
        const QString texte =
            tirerApres({s(k.premiers[0]), s(k.premiers[1])}, quatre, log, c, profile);
        EXPECT_EQ(texte, QStringLiteral("Disponible."));
        for (const QString &reprise : log.reprises)
            EXPECT_EQ(reprise, s(k.raison));
    }
}

// For the opening, preferes keeps the template that names the publication when one was given.
// Otherwise it keeps the templates that fit the reference and title given.
TEST(ParagraphDraw, TheOpeningNamesThePublicationWhenTheUserGaveIt)
{
    const QMap<QString, QString> ouvertures = {
        {QStringLiteral("1"), QStringLiteral("Votre offre parue sur ___PUBLICATIONOFFRE___ m'intéresse.")},
        {QStringLiteral("2"), QStringLiteral("Votre offre (réf. ___REFOFFRE___) m'intéresse.")},
        {QStringLiteral("3"), QStringLiteral("Votre annonce référencée ___REFOFFRE___ m'intéresse.")},
        {QStringLiteral("4"), QStringLiteral("Votre annonce (réf. ___REFOFFRE___) me plaît.")},
    };
    struct Case
    {
        const char *name;
        const char16_t *publication;
        const char16_t *ref;
        const char16_t *intitule;
        QStringList attendus;
    };
    const Case cases[] = {
        {"a publication given", u"Indeed", u"R12", u"comptable", {QStringLiteral("1")}},
        {"none given", u"XXXXXXXX", u"R12", u"XXXXXXXX",
         {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {"the title without a reference", u"XXXXXXXX", u"XXXXXXXX", u"comptable",
         {QStringLiteral("2"), QStringLiteral("4")}},
    };
    const Profile profile = testsupport::fullProfile();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        c.offrePublieeSur = s(k.publication);
        c.refOffre = s(k.ref);
        c.intituleOffre = s(k.intitule);
        RandomDraw draw(1);
        // preferes is called directly and draws nothing, so no progress log is needed and nullptr
        // is passed.
        ParagraphDraw paragraphs(draw, nullptr);
        const auto charger = [&](const QString &n) { return ouvertures.value(n); };
        QStringList preferes = paragraphs.preferes(
            1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
            charger, c, profile);
        EXPECT_EQ(preferes, k.attendus);
        // Without the template that names it, the publication goes into the
        // reference's brackets.
        preferes = paragraphs.preferes(1, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                                       charger, c, profile);
        // Only the case that gives a publication is checked, where templates 2 and 4 are kept.
        if (k.publication == std::u16string_view(u"Indeed")) {
            EXPECT_EQ(preferes, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
        }
        // Only the opening: the other paragraphs keep all their candidates.
        EXPECT_EQ(paragraphs.preferes(2, {QStringLiteral("1"), QStringLiteral("2")}, charger, c, profile).size(), 2);
    }
}

// The current position already mentions the years of teaching that experience 2 tells. The opening
// that would give the position is therefore dropped, and only "Je vous écris." stays.
TEST(ParagraphDraw, TheCurrentPositionIsNotGivenWhenTheFirstExperienceTellsIt)
{
    Profile profile = testsupport::fullProfile();
    profile.profilActuel = s(u"conseillère en insertion professionnelle, après huit ans d'enseignement");
    profile.precMissions1 = s(u"j'ai été professeure des écoles pendant huit ans");
    const QMap<QString, QString> ouvertures = {
        {QStringLiteral("1"), QStringLiteral("Je suis ___FONCTIONACTUELLE___ et je vous écris.")},
        {QStringLiteral("2"), QStringLiteral("Je vous écris.")},
    };
    const auto charger = [&](const QString &n) { return ouvertures.value(n); };
    Candidature c;
    c.remplirExperiences(profile);
    RandomDraw draw(1);
    ParagraphDraw paragraphs(draw, nullptr);
    c.experience1 = 2; // the years of teaching
    EXPECT_EQ(paragraphs.preferes(1, {QStringLiteral("1"), QStringLiteral("2")}, charger, c, profile),
              QStringList{QStringLiteral("2")});
    // Another past work: the opening gives the position, so that the
    // letter tells the present before what came before.
    c.experience1 = 3;
    // Any other experience gives nothing twice, so the opening that states the position is the
    // only one kept.
    EXPECT_EQ(paragraphs.preferes(1, {QStringLiteral("1"), QStringLiteral("2")}, charger, c, profile),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(paragraphs.preferes(2, {QStringLiteral("1"), QStringLiteral("2")}, charger, c, profile).size(), 2);
    // A profile without a current position: no preference.
    profile.profilActuel.clear();
    // With profilActuel empty, preferes leaves both templates, as it does for paragraph 2.
    EXPECT_EQ(paragraphs.preferes(1, {QStringLiteral("1"), QStringLiteral("2")}, charger, c, profile).size(), 2);
}

// ___TYPEMISSIONNOM2___ is left out, along with the space before it, when an earlier paragraph
// named the kind of position through ___TYPEMISSIONNOM___, ___TYPEMISSIONADV___ or
// ___TYPEMISSIONVERB___. Otherwise it is filled with the phrase for each kind, as the last four
// cases show.
TEST(ParagraphDraw, LeavesOutTheKindPhraseWhenAnEarlierParagraphNamesTheKind)
{
    const QString deux = QStringLiteral("Je mettrais ces acquis à profit lors d'___TYPEMISSIONNOM2___ chez vous.");
    struct Case
    {
        int type;
        const char16_t *premier;
        const char16_t *attendu;
    };
    const Case cases[] = {
        {TypeMission::MissionInterim, u"Je cherche ___TYPEMISSIONNOM___.",
         u"Je mettrais ces acquis à profit chez vous."},
        {TypeMission::Alternance, u"Votre offre ___TYPEMISSIONADV___ me plaît.",
         u"Je mettrais ces acquis à profit chez vous."},
        {TypeMission::Stage, u"Je souhaite ___TYPEMISSIONVERB___.",
         u"Je mettrais ces acquis à profit chez vous."},
        {TypeMission::TravailEte, u"Je cherche ___TYPEMISSIONNOM___.",
         u"Je mettrais ces acquis à profit chez vous."},
        // Only then: an opening that does not name the kind keeps the phrase.
        {TypeMission::MissionInterim, u"Je vous écris.",
         u"Je mettrais ces acquis à profit lors d'une mission d'intérim chez vous."},
        {TypeMission::Alternance, u"Je vous écris.",
         u"Je mettrais ces acquis à profit au cours d'un contrat en alternance chez vous."},
        {TypeMission::Stage, u"Je vous écris.", u"Je mettrais ces acquis à profit lors d'un stage chez vous."},
        {TypeMission::TravailEte, u"Je vous écris.",
         u"Je mettrais ces acquis à profit le temps d'un été chez vous."},
    };
    for (const Case &k : cases) {
        // The trace shows the numeric type and the opening, since these cases have no name.
        SCOPED_TRACE(testing::Message() << "type " << k.type << ", " << QString::fromUtf16(k.premier).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.typeMission = k.type;
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        c.typeCandidature = TypeCandidature::SpontaneeCourrier;
        ReprisesLog log;
        // The braced map gives the last draw a single candidate, so the expected text is that
        // template filled.
        EXPECT_EQ(tirerApres({s(k.premier)}, {{QStringLiteral("1"), deux}}, log, c, profile), s(k.attendu));
    }
}

// "ventes" shares no word with the marketing sector, so the two service mentions and the sector in
// paragraph 4 are counted apart. No redraw is logged.
TEST(ParagraphDraw, AServiceWithOtherWordsThanTheSectorIsCountedApart)
{
    Profile profile = testsupport::fullProfile();
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52; // du marketing
    c.service = QStringLiteral("ventes");
    ReprisesLog log;
    const QMap<QString, QString> quatre = {{QStringLiteral("1"), QStringLiteral("Le domaine ___SECTEUR___, enfin.")}};
    EXPECT_EQ(tirerApres({s(u"Votre service ___SERVICE___ recrute."), s(u"Au service ___SERVICE___, volontiers.")},
                         quatre, log, c, profile),
              QStringLiteral("Le domaine du marketing, enfin."));
    EXPECT_TRUE(log.reprises.isEmpty()) << log.reprises.join(u'/').toStdString();
}

// For paragraphs 1 and 2 preferes drops templates that name the sector and keeps them for
// paragraph 4. When every candidate names the sector, the list is left as it is rather than
// emptied.
TEST(ParagraphDraw, TheOpeningAndTheExperiencesLeaveTheSectorToTheMotivation)
{
    const Profile profile = testsupport::fullProfile();
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52;
    const QMap<QString, QString> textes = {
        {QStringLiteral("1"), QStringLiteral("Le secteur ___SECTEUR___ me plaît.")},
        {QStringLiteral("2"), QStringLiteral("Je vous écris.")},
    };
    const auto charger = [&](const QString &n) { return textes.value(n); };
    RandomDraw draw(1);
    ParagraphDraw paragraphs(draw, nullptr);
    const QStringList deux = {QStringLiteral("1"), QStringLiteral("2")};
    EXPECT_EQ(paragraphs.preferes(1, deux, charger, c, profile), QStringList{QStringLiteral("2")});
    EXPECT_EQ(paragraphs.preferes(2, deux, charger, c, profile), QStringList{QStringLiteral("2")});
    EXPECT_EQ(paragraphs.preferes(4, deux, charger, c, profile), deux);
    // Only templates naming the sector: they stay the candidates.
    EXPECT_EQ(paragraphs.preferes(1, {QStringLiteral("1")}, charger, c, profile), QStringList{QStringLiteral("1")});
}

// "votre service ___SERVICE___" is filled without the service's name once an earlier paragraph
// named it. Any other turn, such as "Au service ___SERVICE___", keeps the name.
TEST(ParagraphDraw, TheServiceIsNamedInFullOnce)
{
    struct Case
    {
        const char *name;
        const char16_t *ouverture;
        const char16_t *modele;
        const char16_t *attendu;
    };
    const Case cases[] = {
        {"named before", u"Votre service ___SERVICE___ recrute.", u"Je pourrai rejoindre votre service ___SERVICE___ dès ___DATEDISPO___.",
         u"Je pourrai rejoindre votre service dès septembre 2008."},
        {"not named before", u"Je vous écris.", u"Je pourrai rejoindre votre service ___SERVICE___ dès ___DATEDISPO___.",
         u"Je pourrai rejoindre votre service comptabilité dès septembre 2008."},
        {"another turn keeps the name", u"Votre service ___SERVICE___ recrute.", u"Au service ___SERVICE___, volontiers.",
         u"Au service comptabilité, volontiers."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        c.service = QStringLiteral("comptabilité");
        ReprisesLog log;
        EXPECT_EQ(tirerApres({s(k.ouverture)}, {{QStringLiteral("1"), s(k.modele)}}, log, c, profile), s(k.attendu));
    }
}

// tournuresDeplacees returns each misplaced turn as "« turn » : reason", in text order. Beginner
// talk is flagged unless the candidate is a student or seeks an internship or work-study place.
// Career talk is flagged for summer jobs and interim missions, and intern talk unless an
// internship or work-study place is sought. Matching works on whole words.
TEST(Voix, FindsTheWordingsThatDoNotSuitTheCandidate)
{
    struct Case
    {
        int statut;
        int type;
        const char16_t *texte;
        QStringList trouvees;
    };
    const QString debutant = s(u"voix de débutant, le candidat n'est pas étudiant");
    // Builds the expected beginner-voice finding for a given turn, so each case lists only the
    // turn.
    const auto d = [&](const char16_t *tournure) { return s(u"« %1 » : %2").arg(s(tournure), debutant); };
    const Case cases[] = {
        // Someone who works, or has worked, seeking a job.
        {StatutActuel::Cdi, TypeMission::Emploi, u"Je suis prêt à me former à vos outils.", {d(u"me former")}},
        {StatutActuel::SansEmploi, TypeMission::Emploi, u"J'ai hâte de faire mes preuves, et d’affiner ma rigueur.",
         {d(u"faire mes preuves"), d(u"affiner")}},
        {StatutActuel::Interim, TypeMission::MissionInterim,
         u"Un employeur qui fait confiance aux nouveaux venus.", {d(u"nouveaux venus")}},
        {StatutActuel::Cdd, TypeMission::Emploi,
         u"J'aimerais approfondir ma connaissance du domaine de la santé.", {d(u"approfondir ma connaissance")}},
        // Whole words only: "formation" is not "former".
        {StatutActuel::Cdi, TypeMission::Emploi, u"Je me forme chaque jour ; ma formation est solide.", {}},
        // A student, or an internship or work-study sought: learning is the point.
        {StatutActuel::Etudiant, TypeMission::Emploi, u"Je suis prêt à me former.", {}},
        {StatutActuel::Cdi, TypeMission::Stage, u"Je suis prêt à me former.", {}},
        {StatutActuel::SansEmploi, TypeMission::Alternance, u"J'ai hâte de faire mes preuves.", {}},
        // Career talk for a summer job or a temporary mission.
        {StatutActuel::Etudiant, TypeMission::TravailEte,
         u"C'est avec confiance que j'envisage la suite de mon parcours.",
         {s(u"« la suite de mon parcours » : propos de carrière pour un emploi d'été")}},
        {StatutActuel::Interim, TypeMission::MissionInterim, u"J'aimerais assumer de vraies responsabilités.",
         {s(u"« de vraies responsabilités » : propos de carrière pour une mission d'intérim")}},
        // A student's wish for an internship, for anyone who seeks neither an
        // internship nor a work-study place.
        {StatutActuel::Cdi, TypeMission::Emploi,
         u"Je veux que mon travail puisse être utilisé dans un cadre professionnel.",
         {s(u"« un cadre professionnel » : propos de stagiaire, le candidat ne cherche ni stage ni alternance")}},
        {StatutActuel::Etudiant, TypeMission::TravailEte, u"Je recherche un panel de missions enrichissant.",
         {s(u"« panel de missions » : propos de stagiaire, le candidat ne cherche ni stage ni alternance")}},
        {StatutActuel::Etudiant, TypeMission::Stage, u"Un panel de missions dans un cadre professionnel.", {}},
        {StatutActuel::SansEmploi, TypeMission::Alternance, u"J'aimerais de vraies responsabilités.", {}},
        {StatutActuel::Etudiant, TypeMission::Stage, u"Ma carrière commence ici.", {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.texte).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.statutActuel = k.statut;
        profile.typeMission = k.type;
        EXPECT_EQ(Voix::tournuresDeplacees(s(k.texte), profile), k.trouvees);
    }
}

// A draw whose voice does not fit is drawn again. The fit is judged by Voix against the profile's
// status: a clean draw wins if one exists, otherwise the one with the fewest flagged turns, and a
// student gets no redraw at all.
TEST(ParagraphDraw, DrawsAgainAParagraphWhoseVoiceDoesNotFit)
{
    struct Case
    {
        const char *name;
        int statut;
        QMap<QString, QString> deux;
        const char16_t *attendu;
        int reprises; // -1: as the draw falls
    };
    const Case cases[] = {
        {"a clean draw is found", StatutActuel::Cdi,
         {{QStringLiteral("1"), s(u"Je suis prêt à me former.")},
          {QStringLiteral("2"), s(u"Je suis disponible.")},
          {QStringLiteral("3"), s(u"J'ai hâte de faire mes preuves.")}},
         u"Je suis disponible.", -1},
        {"the fewest faults win", StatutActuel::Cdi,
         {{QStringLiteral("1"), s(u"Je veux me former et faire mes preuves.")},
          {QStringLiteral("2"), s(u"Je veux faire mes preuves.")}},
         u"Je veux faire mes preuves.", 1},
        {"a student keeps the first draw", StatutActuel::Etudiant,
         {{QStringLiteral("1"), s(u"Je veux me former.")}, {QStringLiteral("2"), s(u"Je veux me former.")}},
         u"Je veux me former.", 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        profile.statutActuel = k.statut;
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 0;
        ReprisesLog log;
        EXPECT_EQ(tirerApres({s(u"Je vous écris.")}, k.deux, log, c, profile), s(k.attendu));
        // --expliquer tells why a draw was set aside.
        for (const QString &reprise : log.reprises)
            EXPECT_TRUE(reprise.startsWith(QStringLiteral("2:")) && reprise.contains(QStringLiteral("voix de débutant")))
                << reprise.toStdString();
        // The first case leaves the number of redraws to the seed. The other two require none (0)
        // or at least one (1).
        if (k.reprises >= 0) {
            EXPECT_EQ(log.reprises.isEmpty(), k.reprises == 0);
        }
    }
}

// The past work told by ___EXP1___ opens with "Auparavant, " only when the opening gave the
// current position through ___FONCTIONACTUELLE___.
TEST(ParagraphDraw, PastWorkIsAuparavantOnlyAfterTheOpeningGaveThePosition)
{
    struct Case
    {
        const char16_t *ouverture;
        const char16_t *attendu;
    };
    const Case cases[] = {
        {u"Je suis ___FONCTIONACTUELLE___ et je vous écris.", u"Auparavant, j'ai animé une équipe."},
        {u"Je vous écris.", u"J'ai animé une équipe."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.ouverture).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.statutActuel = StatutActuel::Cdi;
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = 2; // "j'ai animé une équipe"
        ReprisesLog log;
        EXPECT_EQ(tirerApres({s(k.ouverture)}, {{QStringLiteral("1"), QStringLiteral("___EXP1___.")}}, log, c, profile),
                  s(k.attendu));
    }
}

// A word of the request already in two earlier paragraphs may not come back in a third. Here
// "comptabilité" and "analytique" appear in the offer's title, the studies and the service. A draw
// that repeats them is set aside unless it is the only candidate, and the one with the fewest such
// words wins. The service is left out of this count.
TEST(ParagraphDraw, AWordOfTheRequestInAThirdParagraphMakesItDrawnAgain)
{
    struct Case
    {
        const char *name;
        const char16_t *premier;
        QMap<QString, QString> quatre;
        const char16_t *attendu;
        const char16_t *raison; // of the first draw set aside, or none
    };
    const Case cases[] = {
        {"the offer's title, then the studies, then the motivation", u"Le poste de ___INTITULEMISSION___ me plaît.",
         {{QStringLiteral("1"), s(u"La comptabilité analytique m'attire.")}},
         u"La comptabilité analytique m'attire.",
         u"4:1:« analytique », déjà aux paragraphes 1 et 2|« comptabilité », déjà aux paragraphes 1 et 2"},
        {"a clean draw is kept", u"Le poste de ___INTITULEMISSION___ me plaît.",
         {{QStringLiteral("1"), s(u"La comptabilité m'attire.")}, {QStringLiteral("2"), s(u"Je suis disponible.")}},
         u"Je suis disponible.", nullptr},
        {"in one earlier paragraph only", u"Je vous écris.",
         {{QStringLiteral("1"), s(u"La comptabilité m'attire.")}}, u"La comptabilité m'attire.", nullptr},
        // The service is counted on its own, in two paragraphs at most.
        {"the service is not such a word", u"Votre service ___SERVICE___ recrute.",
         {{QStringLiteral("1"), s(u"La comptabilité m'attire.")}}, u"La comptabilité m'attire.", nullptr},
        {"the fewest such words win", u"Le poste de ___INTITULEMISSION___ me plaît.",
         {{QStringLiteral("1"), s(u"La comptabilité analytique m'attire.")},
          {QStringLiteral("2"), s(u"La comptabilité m'attire.")}},
         u"La comptabilité m'attire.", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        Candidature c;
        c.remplirExperiences(profile);
        // Experience 0, told in paragraph 2 through ___EXP1___, already holds both words of the
        // service and the title.
        c.experience1 = 0; // "j'ai appris la comptabilité analytique"
        c.service = s(u"comptabilité analytique");
        c.intituleOffre = s(u"contrôleur en comptabilité analytique");
        ReprisesLog log;
        EXPECT_EQ(tirerApres({s(k.premier), s(u"___EXP1___.")}, k.quatre, log, c, profile), s(k.attendu));
        // When a reason is given, the first redraw must carry it in full, with each word's
        // paragraphs listed.
        if (k.raison) {
            ASSERT_FALSE(log.reprises.isEmpty());
            EXPECT_EQ(log.reprises.first(), s(k.raison));
        }
        // A single candidate with no reason expected must be kept without any redraw logged.
        if (k.quatre.size() == 1 && !k.raison) {
            EXPECT_TRUE(log.reprises.isEmpty()) << log.reprises.join(u'/').toStdString();
        }
    }
}

// "marketing" is already typed in the offer's title (paragraph 1) and the studies (paragraph 2).
// Filling the sector would bring it in a third time, so the sector template is set aside for "Je
// suis disponible.", and any redraw names « marketing » with both paragraphs.
TEST(ParagraphDraw, TheSectorAfterTheSameWordsTypedInTwoParagraphsIsAnEcho)
{
    Profile profile = testsupport::fullProfile();
    profile.formation1 = s(u"j'ai étudié le marketing digital");
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = 0;
    c.secteur = 52; // du marketing
    c.intituleOffre = s(u"assistant marketing");
    ReprisesLog log;
    const QMap<QString, QString> quatre = {{QStringLiteral("1"), QStringLiteral("Le domaine ___SECTEUR___, enfin.")},
                                           {QStringLiteral("2"), QStringLiteral("Je suis disponible.")}};
    EXPECT_EQ(tirerApres({s(u"Le poste d'___INTITULEMISSION___ me plaît."), s(u"___EXP1___.")}, quatre, log, c, profile),
              QStringLiteral("Je suis disponible."));
    for (const QString &reprise : log.reprises)
        EXPECT_EQ(reprise, s(u"4:1:« marketing », déjà aux paragraphes 1 et 2"));
}
