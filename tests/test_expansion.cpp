/*
 * Checks, with gtest, how the letter generator turns templates into French text for one request
 * and one profile. The templates hold ___NAME___ placeholders and [left|right] gender tokens, and
 * the tests also cover the sentences built from the candidate's chosen experiences. Each test
 * starts from testsupport::fullProfile(), usually builds the request with requestFor(), changes a
 * few Profile or Candidature fields, and compares the output of remplirTemplate, phrasesExperience
 * or a smaller helper with an exact string. Candidature::remplirExperiences has to run before
 * experience1 and experience2 are set, because those fields are positions in the lists it builds.
 * Some cases edit the profile afterwards on purpose, so that a chosen entry no longer matches its
 * field. Table tests share ExpansionCase with expectExpansions, and ExperienceCase with
 * kExperienceCases, which is read both directly and through the ___EXP1___, ___EXP2___ and
 * ___PRECEXPERIENCES___ placeholders.
 */
#include "core/letter/expansion.h"

#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/generationprogress.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using testsupport::s;

// Positions of fullProfile()'s experiences in the first experience list (all
// seven are filled). The second list has an empty item first: add 1.
enum ExperiencePosition {
    // Entry 0 of the first list. Its typed full stop must not be doubled: when it is picked as the
    // second experience, the expected sentence ends in a single ". ".
    kFormation1 = 0,    // "j'ai appris la comptabilité analytique" (typed with a full stop)
    kFormation2 = 1,    // "j'ai suivi un stage"
    kPrecMissions1 = 2, // "j'ai animé une équipe"
    kPrecMissions2 = 3, // "j'ai tenu la paie de quarante salariés"
    kPrecMissions3 = 4, // "j'ai préparé des bilans"
    kActMissions1 = 5,  // "je gère la trésorerie"
    kActMissions2 = 6,  // "je forme deux assistants"
};

// Maps a position in the first list to the same entry in the second list, which starts with an
// empty item. For example, second(kPrecMissions1) is 3 and second(kActMissions2) is 7. In the
// cases below, a raw 0 picks the empty item and -1 means no second choice.
constexpr int second(int position)
{
    return position + 1;
}

// A request filled the way the generation sees it, for fullProfile().
Candidature requestFor(const Profile &profile)
{
    // Starts from a default Candidature so that only the fields set here, plus whatever a test
    // changes afterwards, shape the expansion.
    Candidature c;
    c.typeCandidature = 1;
    // The expectations show sector 9 as "bancaire", written without an article after "dans le
    // domaine"; other indices below bring "des", "du" or "de la".
    c.secteur = 9;
    // Builds the experience lists from the profile's fields. It must come before the two
    // experience indices, which point into those lists.
    c.remplirExperiences(profile);
    // With experience2 at -1 no second experience is chosen, so ___EXP2___ expands to an empty
    // string unless a test sets both indices itself.
    c.experience1 = kFormation1;
    c.experience2 = -1;
    c.societe = QStringLiteral("Banque Tarlo");
    c.tailleSociete = 1;
    // Title 2 gives ", Madame," in the closing formula, as the closing-address table shows.
    c.titreDestinataire = 2;
    c.nomDestinataire = QStringLiteral("Rudido");
    // With this contact value, ___RECOMMANDATIONS___ prints nomPrecContact, as the recommendation
    // cases that keep the default setup expect.
    c.precedentContact = 0;
    // The same field gives the forum or fair name and the recommending person, depending on
    // precedentContact.
    c.nomPrecContact = QStringLiteral("Vovud Ezured");
    c.service = s(u"Comptabilité fournisseurs");
    // Because both a reference and a place of publication are given, a "(Réf. …)" bracket in the
    // default request gets ", parue sur …" appended, as the forum whole-template test expects.
    c.refOffre = QStringLiteral("BT-2008-17");
    // The title starts with a vowel, so "de ___INTITULEMISSION___" turns into "d'" plus the title
    // in the default request.
    c.intituleOffre = s(u"ingénieur");
    c.offrePublieeSur = QStringLiteral("www.emploi-banque.fr");
    return c;
}

// The quoted templates used whole below.
const char16_t kTemplate1_46[] =
    u"À la suite de ___PRECCONTACT___, je vous confirme mon intérêt pour l'entreprise ___SOCIETE___ "
    u"et plus particulièrement pour l'offre ___TYPEMISSIONADV___ (Réf. ___REFOFFRE___) que vous "
    u"proposez. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais en effet effectuer "
    u"cette mission pour travailler au sein de votre entreprise dans le domaine ___SECTEUR___. ";

// ___EXP2___ is glued to "Mais" with no space. The expected second sentence carries its own
// trailing ". ", or is empty and leaves "proposez. Mais".
const char16_t kTemplate2_1[] =
    u"___EXP1___, ce qui me rend apte à mener à bien la mission de ___INTITULEMISSION___ que "
    u"vous proposez. ___EXP2___Mais, conscient[|e] que la réussite d'un projet professionnel ne "
    u"dépend pas seulement de l'expérience et des capacités acquises, j'ai eu à cœur de "
    u"développer des qualités de communication, de dynamisme et d'efficacité dans le travail en "
    u"équipe. Je pourrais donc mettre à profit ces acquis lors d'___TYPEMISSIONNOM2___ chez vous. ";

// The same paragraph as kTemplate2_1 without ___INTITULEMISSION___, so the experience sentences
// are checked without title elision.
const char16_t kTemplate2_73[] =
    u"___EXP1___, ce qui me rend apte à mener à bien les missions que vous pourriez me proposer. "
    u"___EXP2___Mais, conscient[|e] que la réussite d'un projet professionnel ne dépend pas "
    u"seulement de l'expérience et des capacités acquises, j'ai eu à cœur de développer "
    u"des qualités de communication, de dynamisme et d'efficacité dans le travail en équipe. Je "
    u"pourrais donc mettre à profit ces acquis lors d'___TYPEMISSIONNOM2___ chez vous. ";

// Puts ___PRECEXPERIENCES___ after "au cours de", which tests the "X et de Y" join in running
// text. The paragraph also ends with a gender token and ___DATEDISPO___.
const char16_t kTemplate4_110[] =
    u"Je recherche une société qui me permette de mettre en pratique le savoir que j'ai acquis "
    u"au cours de ___PRECEXPERIENCES___ dans le domaine ___SECTEUR___. Je cherche surtout à "
    u"accomplir une mission qui s'intègre dans un projet de l'entreprise pour avoir de vraies "
    u"responsabilités et pour que mon travail puisse être utilisé dans un cadre professionnel. "
    u"Dans cette optique, ___SOCIETE___ correspond tout à fait à mes attentes. Je pourrais ainsi "
    u"m'intégrer avec plaisir à votre équipe et être opérationnel[|le] dès ___DATEDISPO___.";

// ---------------------------------------------------------------------------
// Elision test

TEST(commenceParVoyelle, RecognisesVowelsAndHOnlyCapitalsAndAccentsIncluded)
{
    struct Case
    {
        const char16_t *text;
        bool expected;
    };
    // True cases cover lower- and upper-case vowels, y, accented letters, the œ ligature and a
    // leading h. False cases show that ç, a digit, a leading space, the marker and the empty
    // string give false.
    const Case cases[] = {
        {u"a", true},          {u"emploi", true},   {u"ingénieur", true}, {u"ouvrier", true},
        {u"usine", true},      {u"yaourt", true},   {u"à", true},         {u"été", true},
        {u"ère", true},        {u"être", true},     {u"ëx", true},        {u"ù", true},
        {u"ôter", true},       {u"île", true},      {u"hôtelier", true},  {u"Ingénieur", true},
        {u"Hôtel", true},      {u"Atelier", true},  {u"Yves", true},      {u"Électronicien", true},
        {u"À propos", true},   {u"âge", true},      {u"ïambe", true},     {u"ûx", true},
        {u"über", true},       {u"œuvre", true},    {u"Île", true},       {u"Éric", true},
        {u"Œuvre", true},      {u"Âme", true},      {u"Ünal", true},      {u"Ûx", true},
        {u"Ïx", true},         {u"ÈRE", true},      {u"Ô", true},         {u"bonjour", false},
        {u"Vovud", false},     {u"XXXXXXXX", false}, {u"ça", false},      {u"1er", false},
        {u" emploi", false},   {u"", false},
    };
    for (const Case &c : cases) {
        // Each failure is labelled with the case text, converted to UTF-8 by toStdString, so an
        // accented case can be told apart in the log.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(commenceParVoyelle(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(commenceParVoyelle, NullTextIsNotAVowel)
{
    // A null QString must give false too; the table only covers the empty but non-null string.
    EXPECT_FALSE(commenceParVoyelle(QString()));
}

// ---------------------------------------------------------------------------
// Placeholder values

TEST(remplirTemplate, ClosingAddressFollowsTheTitleWithoutTheName)
{
    struct Case
    {
        int titre;
        const char16_t *nom;
        const char16_t *expected;
    };
    // Titles 0 to 3 give no address, Monsieur, Madame and Mademoiselle. Each title is run with and
    // without a name and the expectations are identical, so the recipient's name never reaches the
    // closing.
    const Case cases[] = {
        {0, u"Rudido", u"je vous prie d'agréer mes sincères salutations."},
        {1, u"Rudido", u"je vous prie d'agréer, Monsieur, mes sincères salutations."},
        {2, u"Rudido", u"je vous prie d'agréer, Madame, mes sincères salutations."},
        {3, u"Rudido", u"je vous prie d'agréer, Mademoiselle, mes sincères salutations."},
        {0, u"", u"je vous prie d'agréer mes sincères salutations."},
        {1, u"", u"je vous prie d'agréer, Monsieur, mes sincères salutations."},
        {2, u"", u"je vous prie d'agréer, Madame, mes sincères salutations."},
        {3, u"", u"je vous prie d'agréer, Mademoiselle, mes sincères salutations."},
    };
    const Profile profile = testsupport::fullProfile();
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "title " << k.titre << ", name \""
                                        << QString::fromUtf16(k.nom).toStdString() << '"');
        Candidature c = requestFor(profile);
        c.titreDestinataire = k.titre;
        c.nomDestinataire = s(k.nom);
        // The placeholder is glued to "agréer", so the value brings its own leading comma and
        // spaces (", Madame,"), or nothing at all for title 0.
        EXPECT_EQ(remplirTemplate(s(u"je vous prie d'agréer___TITRE_DESTINATAIRE___ mes sincères "
                                    u"salutations."),
                                  c, profile),
                  s(k.expected));
    }
}

TEST(remplirTemplate, TypePlaceholdersFollowTheProfileType)
{
    struct Case
    {
        int type;
        const char16_t *expected;
    };
    // Types 0 to 4 each give four forms, separated by bars. For type 0 the fourth form is empty: "
    // lors d'___TYPEMISSIONNOM2___" loses its leading space and preposition as well.
    const Case cases[] = {
        // A job is never "une mission": the phrase is left out.
        {0, u"un emploi|d'emploi|travailler|"},
        {1, u"une mission d'intérim|de mission d'intérim|effectuer une mission d'intérim| lors "
            u"d'une mission d'intérim"},
        {2, u"un stage|de stage|effectuer un stage| lors d'un stage"},
        {3, u"un emploi d'été|d'emploi d'été|travailler| le temps d'un été"},
        {4, u"un contrat en alternance|d'alternance|travailler en alternance| au cours d'un "
            u"contrat en alternance"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type);
        Profile profile = testsupport::fullProfile();
        // The kind comes from the profile. The later kind-phrase test changes it after requestFor
        // and gets different text, so it is read at expansion time.
        profile.typeMission = k.type;
        Candidature c = requestFor(profile);
        // A spontaneous request is used because, in answer to an offer, the NOM2 phrase is dropped
        // for every kind (see the kind-phrase test below).
        c.typeCandidature = TypeCandidature::SpontaneeCourrier;
        // One template each: a paragraph names the kind once.
        QStringList formes;
        // Each placeholder is expanded in its own template, because a second type placeholder in
        // one paragraph is written differently (see the next test).
        for (const char16_t *modele : {u"___TYPEMISSIONNOM___", u"___TYPEMISSIONADV___",
                                       u"___TYPEMISSIONVERB___", u" lors d'___TYPEMISSIONNOM2___"})
            formes << remplirTemplate(s(modele), c, profile);
        // Joining with '|' compares all four forms in one assertion. For type 2 the fourth form is
        // " lors d'un stage", which keeps the template's leading space.
        EXPECT_EQ(formes.join(u'|'), s(k.expected));
    }
}

TEST(remplirTemplate, ASecondTypePlaceholderInOneParagraphDoesNotNameTheKindAgain)
{
    struct Case
    {
        int type;
        const char16_t *modele;
        const char16_t *expected;
    };
    const Case cases[] = {
        {TypeMission::Alternance, u"votre offre ___TYPEMISSIONADV___. J'aspire à ___TYPEMISSIONVERB___ chez vous.",
         u"votre offre d'alternance. J'aspire à travailler chez vous."},
        {TypeMission::Stage, u"l'offre ___TYPEMISSIONADV___. Je souhaite ___TYPEMISSIONVERB___ chez vous.",
         u"l'offre de stage. Je souhaite travailler chez vous."},
        {TypeMission::MissionInterim, u"l'offre ___TYPEMISSIONADV___. Je souhaite obtenir ___TYPEMISSIONNOM___.",
         u"l'offre de mission d'intérim. Je souhaite obtenir cette mission."},
        {TypeMission::Stage, u"l'offre ___TYPEMISSIONADV___. Je souhaite obtenir ___TYPEMISSIONNOM___.",
         u"l'offre de stage. Je souhaite obtenir cette place."},
        {TypeMission::Emploi, u"l'offre ___TYPEMISSIONADV___. Je souhaite obtenir ___TYPEMISSIONNOM___.",
         u"l'offre d'emploi. Je souhaite obtenir ce poste."},
        {TypeMission::Stage, u"Je cherche ___TYPEMISSIONNOM___ pour ___TYPEMISSIONVERB___.",
         u"Je cherche un stage pour travailler."},
        // A verb that names no kind leaves the noun free.
        {TypeMission::Emploi, u"Je veux ___TYPEMISSIONVERB___ : ___TYPEMISSIONNOM___.",
         u"Je veux travailler\u00a0: un emploi."},
        {TypeMission::Stage, u"Je veux ___TYPEMISSIONVERB___ dans votre équipe lors d'___TYPEMISSIONNOM2___ chez vous.",
         u"Je veux effectuer un stage dans votre équipe chez vous."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.modele).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.typeMission = k.type;
        Candidature c = requestFor(profile);
        c.typeCandidature = TypeCandidature::SpontaneeCourrier;
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.expected));
    }
}

TEST(remplirTemplate, TheKindPhraseReadsRightForEachKindOfPosition)
{
    struct Case
    {
        const char16_t *modele;
        const char16_t *emploi;
        const char16_t *stage;       // spontaneous
        const char16_t *ete;
        const char16_t *alternance;  // spontaneous
    };
    // For a job, the whole phrase disappears together with the preposition before it. For a summer
    // job the phrase becomes "le temps d'un été" whatever preposition the template used. For an
    // internship or a work-study contract the template's preposition is kept, except that "à
    // l'occasion d'" becomes "au cours d'" for the contract.
    const Case cases[] = {
        {u"Je pourrais mettre ces acquis à profit lors d'___TYPEMISSIONNOM2___ chez vous.",
         u"Je pourrais mettre ces acquis à profit chez vous.",
         u"Je pourrais mettre ces acquis à profit lors d'un stage chez vous.",
         u"Je pourrais mettre ces acquis à profit le temps d'un été chez vous.",
         u"Je pourrais mettre ces acquis à profit au cours d'un contrat en alternance chez vous."},
        {u"appris au cours d'___TYPEMISSIONNOM2___ à vos côtés.", u"appris à vos côtés.",
         u"appris au cours d'un stage à vos côtés.",
         u"appris le temps d'un été à vos côtés.",
         u"appris au cours d'un contrat en alternance à vos côtés."},
        {u"utiles dans le cadre d'___TYPEMISSIONNOM2___.", u"utiles.",
         u"utiles dans le cadre d'un stage.",
         u"utiles le temps d'un été.", u"utiles dans le cadre d'un contrat en alternance."},
        {u"me former à l'occasion d'___TYPEMISSIONNOM2___ au sein de vos équipes.",
         u"me former au sein de vos équipes.",
         u"me former à l'occasion d'un stage au sein de vos équipes.",
         u"me former le temps d'un été au sein de vos équipes.",
         u"me former au cours d'un contrat en alternance au sein de vos équipes."},
        {u"vous rejoindre le temps d’___TYPEMISSIONNOM2___.", u"vous rejoindre.",
         u"vous rejoindre le temps d’un stage.",
         u"vous rejoindre le temps d'un été.",
         u"vous rejoindre le temps d’un contrat en alternance."},
        // Against the rule of the templates: the phrase after a comma stays,
        // with the kind's own words.
        {u"mettre à profit, lors d'___TYPEMISSIONNOM2___, mes acquis.",
         u"mettre à profit, lors d'un emploi, mes acquis.",
         u"mettre à profit, lors d'un stage, mes acquis.",
         u"mettre à profit, lors d'un emploi d'été, mes acquis.",
         u"mettre à profit, lors d'un contrat en alternance, mes acquis."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.modele).toStdString());
        Profile profile = testsupport::fullProfile();
        Candidature c = requestFor(profile);
        c.typeCandidature = TypeCandidature::SpontaneeCourrier;
        // The request is built once and only the profile's kind changes between the four checks,
        // so each expectation depends on the kind alone.
        profile.typeMission = TypeMission::Emploi;
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.emploi));
        profile.typeMission = TypeMission::Stage;
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.stage));
        profile.typeMission = TypeMission::TravailEte;
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.ete));
        profile.typeMission = TypeMission::Alternance;
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.alternance));
        // In answer to an offer the opening has named the position: the
        // phrase is left out for every kind, as for a job.
        c.typeCandidature = TypeCandidature::OffreCourrier;
        for (const int type : {TypeMission::Stage, TypeMission::TravailEte, TypeMission::Alternance}) {
            profile.typeMission = type;
            // The row with ", lors" keeps the phrase with the kind's own words, so its job column
            // does not describe an offer answer. The offer check therefore runs only on the other
            // rows.
            const bool apresVirgule = QString::fromUtf16(k.modele).contains(QStringLiteral(", lors"));
            if (!apresVirgule) {
                // Streaming the type adds the failing kind to the gtest message.
                EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.emploi)) << type;
            }
        }
    }
}

// One template expanded for the test request after a change of its inputs.
struct ExpansionCase
{
    // Label passed to SCOPED_TRACE.
    const char *name;
    const char16_t *modele;
    // A plain function pointer: captureless lambdas convert to it, which is why no case lambda
    // captures anything.
    void (*setup)(Candidature &, Profile &);
    const char16_t *expected;
};

// The array size is a template parameter, so tables of any length are passed by reference without
// a copy.
template<std::size_t N>
void expectExpansions(const ExpansionCase (&cases)[N])
{
    for (const ExpansionCase &k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a fresh profile and request, so one case's setup never reaches the next.
        Profile profile = testsupport::fullProfile();
        Candidature c = requestFor(profile);
        // The setup runs after requestFor. A change to an experience field is therefore not in the
        // lists unless the setup calls remplirExperiences again.
        k.setup(c, profile);
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.expected));
    }
}

TEST(remplirTemplate, ReplacesEachPlaceholderByItsValue)
{
    using Case = ExpansionCase;
    // Setup for cases that use the default request unchanged.
    const auto none = [](Candidature &, Profile &) {};
    // The availability rows (first items 0/0, last items 11/13) and the sector rows labelled first
    // and last check the ends of the month, year and sector values. Elision of "de" or "De" to
    // "d'" or "D'" happens only when "de" is a separate word before a value starting with a vowel
    // or h. "monde", consonants and the marker are left alone. An elided title is put in lower
    // case, an acronym keeps its case, and a company keeps its capital. Placeholder names match
    // whatever their case.
    const Case cases[] = {
        {"company, every occurrence", u"chez ___SOCIETE___, ___SOCIETE___ recrute", none,
         u"chez Banque Tarlo, Banque Tarlo recrute"},
        {"offer publication and reference",
         u"disponible sur ___PUBLICATIONOFFRE___ (Ref ___REFOFFRE___)", none,
         u"disponible sur www.emploi-banque.fr (Ref BT-2008-17)"},
        {"service", u"au sein du service ___SERVICE___ de", none,
         u"au sein du service Comptabilité fournisseurs de"},
        {"current position, line breaks kept", u"Je suis actuellement ___FONCTIONACTUELLE___ et",
         [](Candidature &, Profile &p) { p.profilActuel = s(u"comptable\r\nchez Dupont"); },
         u"Je suis actuellement comptable\r\nchez Dupont et"},
        {"availability", u"dès ___DATEDISPO___.", none, u"dès septembre 2008."},
        {"availability, first items", u"dès ___DATEDISPO___.",
         [](Candidature &, Profile &p) { p.moisDispo = 0; p.anneeDispo = 0; },
         u"dès janvier 2007."},
        {"availability, last items", u"dès ___DATEDISPO___.",
         [](Candidature &, Profile &p) { p.moisDispo = 11; p.anneeDispo = 13; },
         u"dès décembre 2020."},
        {"sector without article", u"dans le domaine ___SECTEUR___.", none,
         u"dans le domaine bancaire."},
        {"sector, first", u"dans le domaine ___SECTEUR___.",
         [](Candidature &c, Profile &) { c.secteur = 0; }, u"dans le domaine des achats."},
        {"sector, marketing", u"dans le domaine ___SECTEUR___.",
         [](Candidature &c, Profile &) { c.secteur = 52; }, u"dans le domaine du marketing."},
        {"sector, last", u"dans le domaine ___SECTEUR___.",
         [](Candidature &c, Profile &) { c.secteur = 90; },
         u"dans le domaine de la vente à domicile."},
        {"contact by telephone", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) { c.precedentContact = 1; },
         u"Suite à notre conversation téléphonique, je"},
        {"contact by mails", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) { c.precedentContact = 2; },
         u"Suite à notre échange de courriels, je"},
        {"contact at a forum takes the name typed", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) {
             // The typed name follows "au forum" as typed.
             c.precedentContact = PrecedentContact::Forum;
             c.nomPrecContact = QStringLiteral("Banque Finance");
         },
         u"Suite à notre rencontre au forum Banque Finance, je"},
        {"contact at a fair takes the name typed", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) {
             // The fair name is added after "salon" with its own "de l'", and no extra preposition
             // is put in.
             c.precedentContact = PrecedentContact::Salon;
             c.nomPrecContact = s(u"de l'Étudiant");
         },
         u"Suite à notre rencontre au salon de l'Étudiant, je"},
        {"forum named with its kind", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) {
             c.precedentContact = PrecedentContact::Forum;
             // The name already starts with the kind's own word, and the expected text shows it
             // only once: "au forum Emploi Santé".
             c.nomPrecContact = QStringLiteral("Forum Emploi Santé");
         },
         u"Suite à notre rencontre au forum Emploi Santé, je"},
        {"forum without a name keeps its marker", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) {
             c.precedentContact = PrecedentContact::Forum;
             // A name that is the marker is printed as typed, so the gap stays visible in the
             // letter.
             c.nomPrecContact = QStringLiteral("XXXXXXXX");
         },
         u"Suite à notre rencontre au forum XXXXXXXX, je"},
        {"fair with a name of blanks keeps its marker", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) {
             c.precedentContact = PrecedentContact::Salon;
             // A name made only of blanks counts as no name and is replaced by the marker.
             c.nomPrecContact = QStringLiteral("  ");
         },
         u"Suite à notre rencontre au salon XXXXXXXX, je"},
        {"earlier internship", u"Suite à ___PRECCONTACT___, je",
         [](Candidature &c, Profile &) { c.precedentContact = PrecedentContact::Stage; },
         u"Suite à mon précédent stage chez vous, je"},
        {"title elided", u"la mission de ___INTITULEMISSION___ que", none,
         u"la mission d'ingénieur que"},
        {"title with upper-case I elided and in lower case", u"la mission de ___INTITULEMISSION___ que",
         [](Candidature &c, Profile &) { c.intituleOffre = s(u"Ingénieur marketing"); },
         u"la mission d'ingénieur marketing que"},
        {"title with upper-case accent elided", u"la mission de ___INTITULEMISSION___ que",
         [](Candidature &c, Profile &) { c.intituleOffre = s(u"Électronicien"); },
         u"la mission d'électronicien que"},
        {"title that is an acronym", u"la mission de ___INTITULEMISSION___ que",
         [](Candidature &c, Profile &) { c.intituleOffre = s(u"DRH adjoint"); },
         u"la mission de DRH adjoint que"},
        {"company elided after de", u"au sein de ___SOCIETE___.",
         [](Candidature &c, Profile &) { c.societe = QStringLiteral("Orange"); },
         u"au sein d'Orange."},
        {"company of two words elided", u"au sein de ___SOCIETE___.",
         [](Candidature &c, Profile &) { c.societe = QStringLiteral("Air France"); },
         u"au sein d'Air France."},
        {"company with a capital accent elided", u"au sein de ___SOCIETE___.",
         [](Candidature &c, Profile &) { c.societe = s(u"Électricité de Strasbourg"); },
         u"au sein d'Électricité de Strasbourg."},
        {"company with h elided", u"au sein de ___SOCIETE___.",
         [](Candidature &c, Profile &) { c.societe = s(u"Hermès"); }, u"au sein d'Hermès."},
        {"company with a consonant", u"au sein de ___SOCIETE___.", none,
         u"au sein de Banque Tarlo."},
        {"company after a capital De", u"De ___SOCIETE___, je retiens",
         [](Candidature &c, Profile &) { c.societe = QStringLiteral("Orange"); },
         u"D'Orange, je retiens"},
        {"company after a word ending in de", u"le monde ___SOCIETE___",
         [](Candidature &c, Profile &) { c.societe = QStringLiteral("Orange"); },
         u"le monde Orange"},
        {"recommendation with a capital accent elided",
         u"Sur les recommandations de ___RECOMMANDATIONS___, j'ai",
         [](Candidature &c, Profile &) { c.nomPrecContact = s(u"Éric Martin"); },
         u"Sur les recommandations d'Éric Martin, j'ai"},
        {"title with h elided", u"la mission de ___INTITULEMISSION___ que",
         [](Candidature &c, Profile &) { c.intituleOffre = s(u"hôtelier"); },
         u"la mission d'hôtelier que"},
        {"title marker not elided", u"la mission de ___INTITULEMISSION___ que",
         [](Candidature &c, Profile &) { c.intituleOffre = QStringLiteral("XXXXXXXX"); },
         u"la mission de XXXXXXXX que"},
        {"title without de", u"Poste : ___INTITULEMISSION___, la mission de ___INTITULEMISSION___",
         none, u"Poste\u00a0: ingénieur, la mission d'ingénieur"},
        // The name alone decides, whatever the offer's title (here "ingénieur").
        {"recommendation not elided", u"Sur les recommandations de ___RECOMMANDATIONS___, j'ai",
         none, u"Sur les recommandations de Vovud Ezured, j'ai"},
        {"recommendation elided", u"Sur les recommandations de ___RECOMMANDATIONS___, j'ai",
         [](Candidature &c, Profile &) {
             // A name starting with a vowel elides "de" to "d'".
             c.nomPrecContact = QStringLiteral("Emma Durand");
             // The title is set to the marker, a value that does not elide, so the elision here
             // can come only from the name.
             c.intituleOffre = QStringLiteral("XXXXXXXX");
         },
         u"Sur les recommandations d'Emma Durand, j'ai"},
        {"recommendation marker not elided",
         u"Sur les recommandations de ___RECOMMANDATIONS___, j'ai",
         [](Candidature &c, Profile &) { c.nomPrecContact = QStringLiteral("XXXXXXXX"); },
         u"Sur les recommandations de XXXXXXXX, j'ai"},
        {"recommendation without de", u"(___RECOMMANDATIONS___)", none, u"(Vovud Ezured)"},
        {"lower-case token", u"chez ___societe___", none, u"chez Banque Tarlo"},
        {"mixed-case tokens", u"___Secteur___ ___DateDispo___ lors d'___typeMissionNom2___", none,
         u"bancaire septembre 2008"},
        {"no-break space before the high signs", u"Mes atouts : ___SECTEUR___ ; et vous ? Oui !",
         none, u"Mes atouts\u00a0: bancaire\u00a0; et vous\u00a0? Oui\u00a0!"},
        {"mixed-case elided token", u"la mission de ___IntituleMission___", none,
         u"la mission d'ingénieur"},
    };
    // All rows go through the shared loop, each under its own trace label.
    expectExpansions(cases);
}

TEST(remplirTemplate, TextWithoutTokensIsUnchanged)
{
    const Profile profile = testsupport::fullProfile();
    Candidature c = requestFor(profile);
    // Three near-misses pass through unchanged: a bare "___", a two-underscore "__SOCIETE__" and a
    // bracketed pair "[x|y]". The result is compared with the very same QString.
    const QString text = s(u"Une phrase sans champ, avec ___ et [x|y] et __SOCIETE__.");
    EXPECT_EQ(remplirTemplate(text, c, profile), text);
}

// What the user typed is put in as it is and never read again: a value that
// looks like a placeholder or a gender token stays as typed.
TEST(remplirTemplate, ValuesAreNeverReadAsTemplateSyntax)
{
    using Case = ExpansionCase;
    // The recipient's name never shows in the closing, so a placeholder typed into it cannot pull
    // in the company. "AB:12" keeps its colon without a no-break space, so that typography rule
    // does not reach values.
    const Case cases[] = {
        {"company naming the service", u"chez ___SOCIETE___",
         [](Candidature &c, Profile &) { c.societe = QStringLiteral("___SERVICE___"); },
         u"chez ___SERVICE___"},
        {"service naming the sector", u"service ___SERVICE___",
         [](Candidature &c, Profile &) { c.service = QStringLiteral("___SECTEUR___"); },
         u"service ___SECTEUR___"},
        {"recipient's name naming the company", u"d'agréer___TITRE_DESTINATAIRE___ mes",
         [](Candidature &c, Profile &) { c.nomDestinataire = QStringLiteral("___SOCIETE___"); },
         u"d'agréer, Madame, mes"},
        {"company carrying an elided title", u"chez ___SOCIETE___",
         [](Candidature &c, Profile &) {
             // "de ___INTITULEMISSION___" inside the company stays as typed: no title and no
             // elision.
             c.societe = QStringLiteral("Mission de ___INTITULEMISSION___");
         },
         u"chez Mission de ___INTITULEMISSION___"},
        {"title naming the sector", u"la mission de ___INTITULEMISSION___",
         [](Candidature &c, Profile &) { c.intituleOffre = QStringLiteral("___SECTEUR___"); },
         u"la mission de ___SECTEUR___"},
        {"current position naming the first experience", u"actuellement ___FONCTIONACTUELLE___",
         [](Candidature &, Profile &p) { p.profilActuel = QStringLiteral("___EXP1___"); },
         u"actuellement ___EXP1___"},
        {"experience naming the company", u"___EXP1___",
         [](Candidature &c, Profile &p) {
             // The profile field is changed after requestFor built the lists...
             p.formation1 = QStringLiteral("j'ai visité ___SOCIETE___");
             // ...so the lists are rebuilt and entry 0 is selected again. Only then does the
             // chosen entry match the new field and get its studies introduction.
             c.remplirExperiences(p);
             c.experience1 = kFormation1;
         },
         u"Durant mes études, j'ai visité ___SOCIETE___"},
        {"company carrying a gender token", u"chez ___SOCIETE___, ravi[|e]",
         [](Candidature &c, Profile &p) {
             c.societe = s(u"heureu[x|se]");
             // Title 1 makes the template's own "[|e]" give "ravie", while the same kind of token
             // inside the company stays as typed.
             p.titre = 1;
         },
         u"chez heureu[x|se], ravie"},
        {"reference carrying a high sign", u"(réf. ___REFOFFRE___)",
         [](Candidature &c, Profile &) { c.refOffre = QStringLiteral("AB:12"); },
         u"(réf. AB:12)"},
    };
    expectExpansions(cases);
}

TEST(remplirTemplate, MakesTwoProgressSteps)
{
    const Profile profile = testsupport::fullProfile();
    Candidature c = requestFor(profile);
    testsupport::ProgressLog progress;
    // Each call reports two steps, whatever the template holds.
    remplirTemplate(s(kTemplate1_46), c, profile, &progress);
    EXPECT_EQ(progress.steps, 2);
    // A null template still adds two steps. The log keeps counting across calls, so the total goes
    // from 2 to 4.
    remplirTemplate(QString(), c, profile, &progress);
    EXPECT_EQ(progress.steps, 4);
}

// ---------------------------------------------------------------------------
// Experience sentences

struct ExperienceCase
{
    const char *name;
    // Changes the profile before the experience lists are built...
    void (*before)(Profile &);
    // ...and after, so that a chosen entry may no longer match its field.
    void (*after)(Profile &);
    // Position in the first list, from ExperiencePosition.
    int experience1;
    // Position in the second list: second(x) picks entry x, 0 the empty item and -1 no choice.
    int experience2;
    // Expected texts for ___EXP1___, ___EXP2___ and ___PRECEXPERIENCES___, in that order, as the
    // placeholder test pairs them with phrasesExperience's results.
    const char16_t *e1;
    const char16_t *e2;
    const char16_t *p;
    // experience2 expected after preparerCandidature: -1 where the second choice repeats the first
    // entry or its text, otherwise the value given.
    int experience2After;
};

// No-op for the before and after slots.
void unchanged(Profile &) {}

// The expected introductions follow the entry's kind: "Durant mes études, " for studies,
// "Auparavant, " for previous missions and "En ce moment, " for current work. The second sentence
// starts with a capital, ends with ". ", drops its introduction when it shares the first one's
// kind, and gets "aussi" after "j'ai" in most cases; "j'ai la charge" gets none. Places are joined
// with "et de", as in "mes études et de mon parcours professionnel".
const ExperienceCase kExperienceCases[] = {
    // "Auparavant" after studies would set the work before them.
    {"studies, then previous missions", unchanged, unchanged, kFormation1,
     second(kPrecMissions1), u"Durant mes études, j'ai appris la comptabilité analytique",
     u"J'ai aussi animé une équipe. ",
     u"mes études et de mon parcours professionnel", second(kPrecMissions1)},
    {"both studies", unchanged, unchanged, kFormation1, second(kFormation2),
     u"Durant mes études, j'ai appris la comptabilité analytique",
     u"J'ai aussi suivi un stage. ", u"mes études", second(kFormation2)},
    {"both previous missions", unchanged, unchanged, kPrecMissions1, second(kPrecMissions3),
     u"Auparavant, j'ai animé une équipe",
     u"J'ai aussi préparé des bilans. ", u"mon parcours professionnel", second(kPrecMissions3)},
    {"current work, then studies",
     [](Profile &p) { p.formation1 = s(u"j'ai appris la gestion"); }, unchanged,
     kActMissions1, second(kFormation1), u"En ce moment, je gère la trésorerie",
     u"Durant mes études, j'ai aussi appris la gestion. ", u"mon travail actuel et de mes études",
     second(kFormation1)},
    {"both current work, no aussi",
     [](Profile &p) { p.actMissions2 = s(u"j'ai la charge de deux assistants"); }, unchanged,
     kActMissions1, second(kActMissions2), u"En ce moment, je gère la trésorerie",
     u"J'ai la charge de deux assistants. ", u"mon travail actuel", second(kActMissions2)},
    {"studies, then current work, no aussi",
     [](Profile &p) { p.actMissions2 = s(u"j'ai la charge de deux assistants"); }, unchanged,
     kFormation2, second(kActMissions2), u"Durant mes études, j'ai suivi un stage",
     u"En ce moment, j'ai la charge de deux assistants. ", u"mes études et de mon travail actuel",
     second(kActMissions2)},
    {"second one not starting with j'ai",
     [](Profile &p) { p.precMissions1 = s(u"Avec l'équipe, j'ai tenu les délais."); },
     unchanged, kFormation2, second(kPrecMissions1), u"Durant mes études, j'ai suivi un stage",
     u"Avec l'équipe, j'ai tenu les délais. ",
     u"mes études et de mon parcours professionnel", second(kPrecMissions1)},
    {"final full stop dropped in the second, other kind", unchanged, unchanged, kPrecMissions2,
     second(kFormation1),
     u"Auparavant, j'ai tenu la paie de quarante salariés",
     u"Durant mes études, j'ai aussi appris la comptabilité analytique. ",
     u"mon parcours professionnel et de mes études", second(kFormation1)},
    {"final full stop dropped in the second, same kind", unchanged, unchanged, kFormation2,
     second(kFormation1), u"Durant mes études, j'ai suivi un stage",
     u"J'ai aussi appris la comptabilité analytique. ", u"mes études", second(kFormation1)},
    {"second one is the empty item", unchanged, unchanged, kPrecMissions2, 0,
     u"Auparavant, j'ai tenu la paie de quarante salariés", u"",
     u"mon parcours professionnel", 0},
    {"no second choice", unchanged, unchanged, kActMissions2, -1,
     u"En ce moment, je forme deux assistants", u"", u"mon travail actuel", -1},
    {"same entry twice", unchanged, unchanged, kFormation2, second(kFormation2),
     u"Durant mes études, j'ai suivi un stage", u"", u"mes études", -1},
    {"same text from two fields; the earlier field gives the kind",
     [](Profile &p) { p.precMissions1 = s(u"j'ai suivi un stage"); }, unchanged,
     kPrecMissions1, second(kFormation2), u"Durant mes études, j'ai suivi un stage", u"",
     u"mes études", -1},
    {"first matching no field", unchanged,
     [](Profile &p) { p.precMissions1 = s(u"j'ai dirigé un atelier"); }, kPrecMissions1,
     second(kFormation2), u"j'ai animé une équipe",
     u"Durant mes études, j'ai aussi suivi un stage. ", u"mes études", second(kFormation2)},
    {"second matching its field only in another case", unchanged,
     [](Profile &p) { p.actMissions1 = s(u"Je gère la Trésorerie"); }, kFormation2,
     second(kActMissions1), u"Durant mes études, j'ai suivi un stage", u"", u"mes études",
     second(kActMissions1)},
    {"neither matching a field", unchanged,
     [](Profile &p) {
         // Both chosen fields are emptied after the lists are built, so neither entry can be
         // traced to a field.
         p.formation2.clear();
         // The expected first sentence is then the stored text as it stands, with no introduction
         // or capital, the second is empty and the place is empty.
         p.actMissions1.clear();
     },
     kFormation2, second(kActMissions1), u"j'ai suivi un stage", u"", u"",
     second(kActMissions1)},
    // The introduction fits the entry's kind and content.
    {"a certificate among the studies stands alone",
     [](Profile &p) { p.formation1 = s(u"j'ai obtenu le CACES 3"); }, unchanged, kFormation1, -1,
     u"J'ai obtenu le CACES 3", u"", u"ma formation", -1},
    {"a training among the studies stands alone",
     [](Profile &p) { p.formation2 = s(u"j'ai suivi une formation de sauveteur secouriste"); },
     unchanged, kFormation2, -1, u"J'ai suivi une formation de sauveteur secouriste", u"",
     u"ma formation", -1},
    {"a studies entry that speaks of studies stands alone",
     [](Profile &p) { p.formation2 = s(u"j'ai étudié le droit du travail"); }, unchanged,
     kFormation2, -1, u"J'ai étudié le droit du travail", u"", u"mes études", -1},
    {"market studies are not the candidate's studies",
     [](Profile &p) { p.formation2 = s(u"j'ai appris à effectuer des études de marché"); },
     unchanged, kFormation2, -1, u"J'ai appris à effectuer des études de marché", u"",
     u"mes études", -1},
    // A diploma or a certificate after work is no afterthought: no "aussi".
    {"a certificate after previous missions",
     [](Profile &p) { p.formation2 = s(u"j'ai passé le BAFA"); }, unchanged, kPrecMissions1,
     second(kFormation2), u"Auparavant, j'ai animé une équipe",
     u"J'ai passé le BAFA. ", u"mon parcours professionnel et de ma formation",
     second(kFormation2)},
    {"a diploma after current work",
     [](Profile &p) { p.formation1 = s(u"j'ai obtenu mon diplôme d'État d'infirmière en 2019"); },
     unchanged, kActMissions1, second(kFormation1), u"En ce moment, je gère la trésorerie",
     u"J'ai obtenu mon diplôme d'État d'infirmière en 2019. ",
     u"mon travail actuel et de ma formation", second(kFormation1)},
    // Nor after a sentence framed by the studies: the BAFA is no part of the degree.
    {"a certificate after studies framed as such",
     [](Profile &p) { p.formation2 = s(u"j'ai obtenu le BAFA"); }, unchanged, kFormation1,
     second(kFormation2), u"Durant mes études, j'ai appris la comptabilité analytique",
     u"J'ai obtenu le BAFA. ", u"mes études et de ma formation", second(kFormation2)},
    {"a certificate after studies that stand alone keeps its aussi",
     [](Profile &p) {
         // Here the first studies entry stands alone, without "Durant mes études", and the
         // certificate keeps its "aussi", unlike the case just above.
         p.formation1 = s(u"j'ai étudié le droit du travail");
         // The same certificate as the previous case, so only the framing of the first sentence
         // differs between them.
         p.formation2 = s(u"j'ai obtenu le BAFA");
     },
     unchanged, kFormation1, second(kFormation2), u"J'ai étudié le droit du travail",
     u"J'ai aussi obtenu le BAFA. ", u"mes études et de ma formation", second(kFormation2)},
    {"past work after current work: Auparavant says it, no aussi", unchanged, unchanged,
     kActMissions1, second(kPrecMissions1), u"En ce moment, je gère la trésorerie",
     u"Auparavant, j'ai animé une équipe. ", u"mon travail actuel et de mon parcours professionnel",
     second(kPrecMissions1)},
    {"a certificate in a previous mission keeps the missions' introduction",
     [](Profile &p) { p.precMissions1 = s(u"j'ai obtenu mon permis cariste"); }, unchanged,
     kPrecMissions1, -1, u"Auparavant, j'ai obtenu mon permis cariste",
     u"", u"mon parcours professionnel", -1},
    // A student has no current job.
    {"a student's current work",
     [](Profile &p) { p.statutActuel = StatutActuel::Etudiant; }, unchanged, kActMissions1,
     second(kFormation2), u"En ce moment, je gère la trésorerie",
     u"Durant mes études, j'ai aussi suivi un stage. ", u"mon activité actuelle et de mes études",
     second(kFormation2)},
    {"an intern at the end of studies is a student",
     [](Profile &p) { p.statutActuel = StatutActuel::StagiaireFinEtudes; }, unchanged,
     kFormation2, second(kActMissions2), u"Durant mes études, j'ai suivi un stage",
     u"En ce moment, je forme deux assistants. ", u"mes études et de mon activité actuelle",
     second(kActMissions2)},
    // The opening paragraph already gives the current position.
    {"a second experience repeating the current position is left out",
     [](Profile &p) {
         // The position and the second entry both speak of the same licence. The second sentence
         // is expected empty, while experience2After keeps second(kActMissions2): the text drops
         // the repetition but the request does not.
         p.profilActuel = s(u"étudiante en licence professionnelle RH");
         // The shared words are expected to leave this second experience out, while the next case,
         // which shares only one word, keeps its sentence.
         p.actMissions2 = s(u"je suis en licence professionnelle Gestion des ressources humaines");
     },
     unchanged, kFormation1, second(kActMissions2),
     u"Durant mes études, j'ai appris la comptabilité analytique", u"", u"mes études",
     second(kActMissions2)},
    {"a second experience sharing one word with the position stays",
     [](Profile &p) { p.actMissions1 = s(u"je tiens la comptabilité de Dupont"); }, unchanged,
     kFormation1, second(kActMissions1), u"Durant mes études, j'ai appris la comptabilité analytique",
     u"En ce moment, je tiens la comptabilité de Dupont. ", u"mes études et de mon travail actuel",
     second(kActMissions1)},
};

TEST(PhrasesExperience, BuildsSentencesFromTheKindsOfBothChoices)
{
    for (const ExperienceCase &k : kExperienceCases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        // before runs while the fields still match the lists about to be built.
        k.before(profile);
        Candidature c;
        c.remplirExperiences(profile);
        // after runs once the lists exist, so a stale list entry can be compared against a changed
        // field.
        k.after(profile);
        c.experience1 = k.experience1;
        c.experience2 = k.experience2;

        // The two-argument form is used here. Later tests pass a third argument saying whether the
        // opening already gave the present position.
        const PhrasesExperience phrases = phrasesExperience(c, profile);
        EXPECT_EQ(phrases.e1, s(k.e1));
        EXPECT_EQ(phrases.e2, s(k.e2));
        EXPECT_EQ(phrases.p, s(k.p));
    }
}

TEST(PhrasesExperience, PastWorkIsIntroducedByTheStatusAndTheText)
{
    struct Case
    {
        int statut;
        const char16_t *entry;
        const char16_t *introduction;
        const char16_t *lieu;
    };
    // Without a frame in the entry, the introduction depends on the status. A student gets "En
    // dehors de mes études, ", interim gets "Au cours de mes précédentes missions, ", and Cdi, Cdd
    // and jobless get "Auparavant, ". The place depends on the status too: students and
    // end-of-studies interns get "mes premières expériences", interim gets "mes précédentes
    // missions" and the others get "mon parcours professionnel".
    const Case cases[] = {
        // The entry tells its own frame: it stands alone.
        {StatutActuel::Etudiant, u"j'ai tenu la caisse d'une supérette pendant deux étés", u"",
         u"mes premières expériences"},
        {StatutActuel::Etudiant, u"j'ai travaillé comme serveur dans une brasserie l'été dernier",
         u"", u"mes premières expériences"},
        {StatutActuel::StagiaireFinEtudes,
         u"j'ai effectué un stage de deux mois au service communication d'une mairie", u"",
         u"mes premières expériences"},
        {StatutActuel::SansEmploi, u"j'ai été professeure des écoles pendant huit ans", u"",
         u"mon parcours professionnel"},
        {StatutActuel::Cdi, u"en 2019, j'ai repris la comptabilité d'une PME", u"",
         u"mon parcours professionnel"},
        {StatutActuel::Cdd, u"lors d'un remplacement, j'ai tenu l'accueil", u"",
         u"mon parcours professionnel"},
        {StatutActuel::Interim, u"j'ai enchaîné les missions de manutention", u"",
         u"mes précédentes missions"},
        // Otherwise the status chooses.
        {StatutActuel::Interim, u"j'ai été cariste dans plusieurs entrepôts",
         u"Au cours de mes précédentes missions, ", u"mes précédentes missions"},
        {StatutActuel::Etudiant, u"j'ai tenu la caisse d'une supérette",
         u"En dehors de mes études, ", u"mes premières expériences"},
        {StatutActuel::Cdi, u"j'ai géré la comptabilité fournisseurs d'une PME",
         u"Auparavant, ", u"mon parcours professionnel"},
        {StatutActuel::Cdd, u"j'ai travaillé de nuit dans un service de chirurgie",
         u"Auparavant, ", u"mon parcours professionnel"},
        // "J'ai été cariste": "été" is the verb, not the season.
        {StatutActuel::SansEmploi, u"j'ai été cariste", u"Auparavant, ",
         u"mon parcours professionnel"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.entry).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.statutActuel = k.statut;
        // Both helpers are checked on their own first, then through phrasesExperience with the
        // entry chosen alone.
        EXPECT_EQ(introductionExperiencePassee(s(k.entry), profile), s(k.introduction));
        EXPECT_EQ(lieuExperiencesPassees(profile), s(k.lieu));

        // The same through the experience sentences.
        profile.precMissions1 = s(k.entry);
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = kPrecMissions1;
        c.experience2 = -1;
        const PhrasesExperience phrases = phrasesExperience(c, profile);
        const QString entry = s(k.entry);
        // The introduction already ends with ", " and is simply prefixed. With no introduction,
        // only the first letter goes up: "j'ai été…" becomes "J'ai été…".
        EXPECT_EQ(phrases.e1, *k.introduction ? s(k.introduction) + entry
                                              : entry.front().toUpper() + entry.mid(1));
        // A previous mission chosen alone has the status's place as its expected place.
        EXPECT_EQ(phrases.p, s(k.lieu));
    }
}

TEST(PhrasesExperience, PastWorkAfterPastWorkTakesNoSecondIntroduction)
{
    Profile profile = testsupport::fullProfile();
    // This entry carries its own frame (a duration), so the first sentence takes no introduction.
    profile.precMissions1 = s(u"j'ai été professeure des écoles pendant huit ans");
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = kPrecMissions1;
    c.experience2 = second(kPrecMissions2);
    const PhrasesExperience phrases = phrasesExperience(c, profile);
    EXPECT_EQ(phrases.e1, s(u"J'ai été professeure des écoles pendant huit ans"));
    // The second entry is the same kind, so it gets neither its own introduction nor a second
    // "Auparavant", only "aussi".
    EXPECT_EQ(phrases.e2, s(u"J'ai aussi tenu la paie de quarante salariés. "));
}

TEST(PhrasesExperience, PastWorkIsAuparavantOnlyOnceTheLetterGaveThePresent)
{
    struct Case
    {
        int statut;
        int experience1;
        int experience2;
        bool presentDit;
        const char16_t *e1;
        const char16_t *e2;
    };
    // For Cdi, "Auparavant" appears only when the present was given; otherwise the entry is just
    // capitalised. Current work told first counts as the present even when the flag is false. The
    // interim and student introductions do not depend on the flag.
    const Case cases[] = {
        {StatutActuel::Cdi, kPrecMissions1, -1, true, u"Auparavant, j'ai animé une équipe", u""},
        {StatutActuel::Cdi, kPrecMissions1, -1, false, u"J'ai animé une équipe", u""},
        {StatutActuel::SansEmploi, kPrecMissions1, second(kPrecMissions2), false,
         u"J'ai animé une équipe", u"J'ai aussi tenu la paie de quarante salariés. "},
        // Current work told first is the present.
        {StatutActuel::Cdd, kActMissions1, second(kPrecMissions1), false,
         u"En ce moment, je gère la trésorerie", u"Auparavant, j'ai animé une équipe. "},
        // The other introductions need no present.
        {StatutActuel::Interim, kPrecMissions1, -1, false,
         u"Au cours de mes précédentes missions, j'ai animé une équipe", u""},
        {StatutActuel::Etudiant, kPrecMissions1, -1, false, u"En dehors de mes études, j'ai animé une équipe",
         u""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "statut " << k.statut << ", " << k.experience1 << "/"
                                        << k.experience2 << ", present " << k.presentDit);
        Profile profile = testsupport::fullProfile();
        profile.statutActuel = k.statut;
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = k.experience1;
        c.experience2 = k.experience2;
        // The third argument tells phrasesExperience whether the opening already stated the
        // present position.
        const PhrasesExperience phrases = phrasesExperience(c, profile, k.presentDit);
        EXPECT_EQ(phrases.e1, s(k.e1));
        EXPECT_EQ(phrases.e2, s(k.e2));
    }
}

TEST(PhrasesExperience, AStudentsPastWorkAfterHerStudiesSpeaksOfClasses)
{
    Profile profile = testsupport::fullProfile();
    profile.statutActuel = StatutActuel::Etudiant;
    Candidature c;
    c.remplirExperiences(profile);
    c.experience1 = kFormation1;
    c.experience2 = second(kPrecMissions1);
    const PhrasesExperience phrases = phrasesExperience(c, profile);
    EXPECT_EQ(phrases.e1, s(u"Durant mes études, j'ai appris la comptabilité analytique"));
    // After a studies sentence, a student's past work is introduced by "En dehors des cours" and
    // still takes "aussi".
    EXPECT_EQ(phrases.e2, s(u"En dehors des cours, j'ai aussi animé une équipe. "));
    // The student's place for past work is "mes premières expériences", joined to the studies with
    // "et de".
    EXPECT_EQ(phrases.p, s(u"mes études et de mes premières expériences"));
}

TEST(PhrasesExperience, ASecondExperienceRepeatingThePositionIsLeftOutOnceThePositionWasGiven)
{
    Profile profile = testsupport::fullProfile();
    // The position ends with an incise about eight years of teaching, which the previous mission
    // repeats, while the training repeats the position's first words.
    profile.profilActuel = s(u"conseillère en insertion professionnelle, après huit ans d'enseignement");
    profile.formation2 = s(u"j'ai suivi une formation de conseillère en insertion professionnelle");
    profile.precMissions1 = s(u"j'ai été professeure des écoles pendant huit ans");
    // Both second choices are tried after a first entry that shares no words with the position.
    // Each failure is tagged with the index.
    for (const int experience2 : {second(kFormation2), second(kPrecMissions1)}) {
        Candidature c;
        c.remplirExperiences(profile);
        c.experience1 = kPrecMissions2;
        c.experience2 = experience2;
        // With the position given, each repeating second experience must be empty.
        EXPECT_EQ(phrasesExperience(c, profile, true).e2, QString()) << experience2;
        // An opening that did not give the position: the experience is the
        // only place the letter says it.
        EXPECT_FALSE(phrasesExperience(c, profile, false).e2.isEmpty()) << experience2;
    }
}

// The named job boards, sites, a site description and "Internet" take "sur"; newspaper titles take
// "dans".
TEST(prepositionPublication, SurForAWebsiteDansForAPaper)
{
    const struct
    {
        const char16_t *publication;
        const char16_t *preposition;
    } cases[] = {
        {u"Indeed", u"sur"},
        {u"LinkedIn", u"sur"},
        {u"France Travail", u"sur"},
        {u"Pôle emploi", u"sur"},
        {u"l'APEC", u"sur"},
        {u"Welcome to the Jungle", u"sur"},
        {u"L’Étudiant", u"sur"},
        {u"le site de la mairie", u"sur"},
        {u"www.emploi-banque.fr", u"sur"},
        {u"emploi-public.fr", u"sur"},
        {u"Internet", u"sur"},
        {u"Ouest-France", u"dans"},
        {u"Le Monde", u"dans"},
        {u"Les Échos", u"dans"},
        {u"la Voix du Nord", u"dans"},
    };
    // The failure message names the publication.
    for (const auto &k : cases)
        EXPECT_EQ(prepositionPublication(s(k.publication)), s(k.preposition)) << s(k.publication).toStdString();
}

TEST(remplirTemplate, TheReferenceBracketsTakeThePublicationAndGoWithoutAReference)
{
    struct Case
    {
        const char16_t *ref;
        const char16_t *intitule;
        const char16_t *publication;
        const char16_t *modele;
        const char16_t *attendu;
    };
    // The marker in refOffre means no reference was typed. If a title exists, a "(réf. …)" bracket
    // is dropped together with the space before it. If title and reference are both the marker,
    // the bracket stays. A publication goes inside the bracket as ", parue sur|dans …" or, with no
    // reference, replaces the bracket as " parue …". A template that names ___PUBLICATIONOFFRE___
    // gets nothing added, and its own "sur" becomes "dans" for a paper.
    const Case cases[] = {
        // An offer known by its title only: no bracket asking for a reference.
        {u"XXXXXXXX", u"comptable", u"XXXXXXXX", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre me plaît."},
        {u"XXXXXXXX", u"comptable", u"XXXXXXXX", u"Votre offre (Réf. ___REFOFFRE___), parue hier.",
         u"Votre offre, parue hier."},
        // Given, or nothing given at all: the reference or the marker stays.
        {u"R12", u"comptable", u"XXXXXXXX", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre (réf. R12) me plaît."},
        {u"XXXXXXXX", u"XXXXXXXX", u"XXXXXXXX", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre (réf. XXXXXXXX) me plaît."},
        // Another turn cannot do without it.
        {u"XXXXXXXX", u"comptable", u"XXXXXXXX", u"Votre annonce référencée ___REFOFFRE___ me plaît.",
         u"Votre annonce référencée XXXXXXXX me plaît."},
        // The place of publication goes into the brackets...
        {u"R12", u"comptable", u"Indeed", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre (réf. R12, parue sur Indeed) me plaît."},
        {u"XXXXXXXX", u"XXXXXXXX", u"Indeed", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre (réf. XXXXXXXX, parue sur Indeed) me plaît."},
        {u"R12", u"comptable", u"Ouest-France", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre (réf. R12, parue dans Ouest-France) me plaît."},
        // ...and without a reference, into the sentence with no brackets.
        {u"XXXXXXXX", u"comptable", u"le site de l'Apec", u"Votre offre (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre parue sur le site de l'Apec me plaît."},
        {u"XXXXXXXX", u"comptable", u"LinkedIn", u"Votre annonce (réf. ___REFOFFRE___) concernant un stage.",
         u"Votre annonce parue sur LinkedIn concernant un stage."},
        {u"XXXXXXXX", u"comptable", u"Le Monde", u"Votre annonce (réf. ___REFOFFRE___) concernant un stage.",
         u"Votre annonce parue dans Le Monde concernant un stage."},
        // ...unless the template names it, or has no brackets.
        {u"R12", u"comptable", u"Indeed",
         u"Votre offre parue sur ___PUBLICATIONOFFRE___ (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre parue sur Indeed (réf. R12) me plaît."},
        {u"R12", u"comptable", u"Ouest-France",
         u"Votre offre publiée sur ___PUBLICATIONOFFRE___ (réf. ___REFOFFRE___) me plaît.",
         u"Votre offre publiée dans Ouest-France (réf. R12) me plaît."},
        {u"R12", u"comptable", u"Indeed", u"Votre annonce référencée ___REFOFFRE___ me plaît.",
         u"Votre annonce référencée R12 me plaît."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.attendu).toStdString());
        const Profile profile = testsupport::fullProfile();
        Candidature c = requestFor(profile);
        // Each row overrides all three offer fields, so no default value leaks into the bracket
        // rules.
        c.refOffre = s(k.ref);
        c.intituleOffre = s(k.intitule);
        c.offrePublieeSur = s(k.publication);
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.attendu));
    }
}

TEST(PhrasesExperience, ASecondExperienceTellingThePreviousContactAgainIsLeftOut)
{
    struct Case
    {
        int contact;
        const char16_t *entry;
        bool gardee;
    };
    // A stage entry is dropped after an earlier-stage contact and a missions entry after an
    // earlier-mission contact. A telephone contact drops neither, and a mismatched pair keeps the
    // sentence.
    const Case cases[] = {
        {PrecedentContact::Stage, u"j'ai effectué un stage de deux mois dans une mairie", false},
        {PrecedentContact::Stage, u"j'ai animé une équipe", true},
        {PrecedentContact::Mission, u"j'ai enchaîné les missions en entrepôt", false},
        {PrecedentContact::Mission, u"j'ai effectué un stage de deux mois dans une mairie", true},
        {PrecedentContact::Telephone, u"j'ai effectué un stage de deux mois dans une mairie", true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(s(k.entry).toStdString());
        Profile profile = testsupport::fullProfile();
        profile.precMissions1 = s(k.entry);
        Candidature c;
        c.remplirExperiences(profile);
        c.precedentContact = k.contact;
        c.experience1 = kFormation1;
        // The entry under test is the second choice, because only the second sentence is checked
        // against the contact.
        c.experience2 = second(kPrecMissions1);
        // An empty second sentence must mean the entry was dropped, hence the comparison with the
        // negated gardee.
        EXPECT_EQ(phrasesExperience(c, profile).e2.isEmpty(), !k.gardee);
    }
}

TEST(remplirTemplate, ClosesTheInciseOfTheCurrentPosition)
{
    struct Case
    {
        const char16_t *fonction;
        const char16_t *modele;
        const char16_t *attendu;
    };
    // When the typed position contains an incise and the template goes on with " et", a comma is
    // added to close it. A final full stop in the typed value is dropped. When the template itself
    // has a comma or full stop next, nothing is added. A comma inside parentheses opens no incise.
    const Case cases[] = {
        {u"conseillère en insertion professionnelle, après huit ans d'enseignement",
         u"Je suis ___FONCTIONACTUELLE___ et je souhaite vous rejoindre.",
         u"Je suis conseillère en insertion professionnelle, après huit ans d'enseignement, et "
         u"je souhaite vous rejoindre."},
        {u"conseillère, après huit ans d'enseignement.",
         u"Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais vous rejoindre.",
         u"Je suis actuellement conseillère, après huit ans d'enseignement, et souhaiterais "
         u"vous rejoindre."},
        // The template closes it itself, or the sentence ends.
        {u"conseillère, après huit ans d'enseignement",
         u"Actuellement ___FONCTIONACTUELLE___, je vous écris.",
         u"Actuellement conseillère, après huit ans d'enseignement, je vous écris."},
        {u"conseillère, après huit ans d'enseignement", u"Je suis ___FONCTIONACTUELLE___.",
         u"Je suis conseillère, après huit ans d'enseignement."},
        // No incise.
        {u"comptable chez Fiducial à Lyon", u"Je suis ___FONCTIONACTUELLE___ et je souhaite partir.",
         u"Je suis comptable chez Fiducial à Lyon et je souhaite partir."},
        {u"comptable (paie, trésorerie)", u"Je suis ___FONCTIONACTUELLE___ et je souhaite partir.",
         u"Je suis comptable (paie, trésorerie) et je souhaite partir."},
        {u"comptable chez Dupont.", u"Je suis ___FONCTIONACTUELLE___ et je souhaite partir.",
         u"Je suis comptable chez Dupont et je souhaite partir."},
    };
    for (const Case &k : cases) {
        Profile profile = testsupport::fullProfile();
        // Only the current position changes, so each row isolates the incise rule.
        profile.profilActuel = s(k.fonction);
        Candidature c = requestFor(profile);
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.attendu));
    }
}

TEST(remplirTemplate, PutsTheExperienceSentencesInTheirPlaceholders)
{
    for (const ExperienceCase &k : kExperienceCases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        k.before(profile);
        Candidature c = requestFor(profile);
        // The lists come from requestFor, which calls remplirExperiences, so after() still runs
        // after the lists are built, as in the direct test.
        k.after(profile);
        c.experience1 = k.experience1;
        c.experience2 = k.experience2;

        // The angle brackets keep empty expansions visible, so "<><>" shows two empty sentences
        // rather than a missing placeholder.
        EXPECT_EQ(remplirTemplate(s(u"<___EXP1___><___EXP2___><___PRECEXPERIENCES___>"), c,
                                  profile),
                  QStringLiteral("<%1><%2><%3>").arg(s(k.e1), s(k.e2), s(k.p)));
        // The request's preparation drops a second choice that repeats the first.
        EXPECT_EQ(preparerCandidature(c, profile).candidature.experience2, k.experience2After);
    }
}

TEST(remplirTemplate, RepeatedSecondExperienceReadsAsIfDropped)
{
    const Profile profile = testsupport::fullProfile();
    Candidature c = requestFor(profile);
    c.experience1 = kPrecMissions1;
    // Positions 2 and 3 name the same entry, kPrecMissions1 in each list.
    c.experience2 = second(kPrecMissions1);
    const QString modele = s(u"___EXP1___. ___EXP2___Fin (___PRECEXPERIENCES___).");
    const QString expected =
        s(u"Auparavant, j'ai animé une équipe. Fin (mon parcours professionnel).");

    const CandidaturePreparee prepared = preparerCandidature(c, profile);
    // The later checks only make sense if the repeat was flagged, so a failure stops the test
    // here.
    ASSERT_TRUE(prepared.experience2Retiree);
    EXPECT_EQ(prepared.candidature.texteExperience2(), QString());
    // The unprepared request must expand exactly like the prepared one. The repeat disappears from
    // the text even without preparerCandidature.
    EXPECT_EQ(remplirTemplate(modele, c, profile), expected);
    EXPECT_EQ(remplirTemplate(modele, prepared.candidature, profile), expected);
}

// ---------------------------------------------------------------------------
// Gender agreement

TEST(remplirTemplate, AgreesWithTheCandidatesGender)
{
    struct Case
    {
        int titre;
        const char16_t *expected;
    };
    // Title 0 takes the left side of every token and titles 1 and 2 the right side. An empty left
    // side ("[|le]") leaves the bare stem. Each token appears twice, so every occurrence is
    // replaced.
    const Case cases[] = {
        {0, u"opérationnel, heureux, intéressé, conscient; opérationnel heureux intéressé "
            u"conscient"},
        {1, u"opérationnelle, heureuse, intéressée, consciente; opérationnelle heureuse "
            u"intéressée consciente"},
        {2, u"opérationnelle, heureuse, intéressée, consciente; opérationnelle heureuse "
            u"intéressée consciente"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "title " << k.titre);
        Profile profile = testsupport::fullProfile();
        profile.titre = k.titre;
        Candidature c = requestFor(profile);
        EXPECT_EQ(remplirTemplate(s(u"opérationnel[|le], heureu[x|se], intéress[é|ée], "
                                    u"conscient[|e]; opérationnel[|le] heureu[x|se] "
                                    u"intéress[é|ée] conscient[|e]"),
                                  c, profile),
                  s(k.expected));
    }
}

// ---------------------------------------------------------------------------
// Whole templates

TEST(remplirTemplate, ExpandsAnOfferAnswerAfterAForum)
{
    Profile profile = testsupport::fullProfile();
    // Type 2 is the internship kind, so ADV gives "de stage".
    profile.typeMission = 2;
    Candidature c = requestFor(profile);
    c.precedentContact = PrecedentContact::Forum;
    c.nomPrecContact = QStringLiteral("Banque Finance");

    // The forum name, the company, the reference with ", parue sur …" inside its bracket, the
    // current position and the sector all come from this one request, so the placeholders are
    // checked working together.
    EXPECT_EQ(remplirTemplate(s(kTemplate1_46), c, profile),
              s(u"À la suite de notre rencontre au forum Banque Finance, je vous confirme mon intérêt pour "
                u"l'entreprise Banque Tarlo et plus particulièrement pour l'offre de stage (Réf. "
                u"BT-2008-17, parue sur www.emploi-banque.fr) que vous proposez. Je suis actuellement comptable chez Dupont et "
                u"souhaiterais en effet effectuer cette mission pour travailler au sein de votre "
                u"entreprise dans le domaine bancaire. "));
}

TEST(remplirTemplate, ExpandsAnInternshipSearchReferringToTheExperiences)
{
    Profile profile = testsupport::fullProfile();
    // Title 2 turns "opérationnel[|le]" into "opérationnelle".
    profile.titre = 2;
    profile.typeMission = 2;
    Candidature c = requestFor(profile);
    // Sector 52 gives "du marketing" after "dans le domaine".
    c.secteur = 52;
    // The company starts with a vowel, but it follows "optique, " and not "de", so it is not
    // elided.
    c.societe = QStringLiteral("Orange");
    c.experience1 = kActMissions1;
    // Current work first and studies second give the place "mon travail actuel et de mes études".
    c.experience2 = second(kFormation1);

    EXPECT_EQ(remplirTemplate(s(kTemplate4_110), c, profile),
              s(u"Je recherche une société qui me permette de mettre en pratique le savoir que "
                u"j'ai acquis au cours de mon travail actuel et de mes études dans le domaine du "
                u"marketing. Je cherche surtout à accomplir une mission qui s'intègre dans un "
                u"projet de l'entreprise pour avoir de vraies responsabilités et pour que mon "
                u"travail puisse être utilisé dans un cadre professionnel. Dans cette optique, "
                u"Orange correspond tout à fait à mes attentes. Je pourrais ainsi "
                u"m'intégrer avec plaisir à votre équipe et être opérationnelle dès septembre "
                u"2008."));
}

TEST(remplirTemplate, JoinsThePlacesOfTheExperiencesAfterTheirPreposition)
{
    Profile profile = testsupport::fullProfile();
    Candidature c = requestFor(profile);
    c.experience1 = kActMissions1;
    c.experience2 = second(kFormation1);

    // After "de" the join repeats "de" before the second place. After "durant", in either case,
    // the join is only "et".
    const struct
    {
        const char16_t *modele;
        const char16_t *attendu;
    } cases[] = {
        {u"acquis au cours de ___PRECEXPERIENCES___.",
         u"acquis au cours de mon travail actuel et de mes études."},
        {u"acquis durant ___PRECEXPERIENCES___.", u"acquis durant mon travail actuel et mes études."},
        {u"Durant ___PRECEXPERIENCES___, j'ai appris.", u"Durant mon travail actuel et mes études, j'ai appris."},
    };
    for (const auto &cas : cases)
        EXPECT_EQ(remplirTemplate(s(cas.modele), c, profile), s(cas.attendu)) << s(cas.modele).toStdString();
}

TEST(remplirTemplate, ExpandsExperienceParagraphsWhole)
{
    struct Case
    {
        const char *name;
        const char16_t *modele;
        int titre;
        int type;
        int experience1;
        int experience2;
        const char16_t *expected;
    };
    // With the default request type, the NOM2 phrase is dropped for types 0, 4 and 2 alike, which
    // leaves "ces acquis chez vous". In the row using one experience twice, ___EXP2___ is empty
    // and "proposez. " runs straight into "Mais". Titles 1 and 2 give "consciente".
    const Case cases[] = {
        {"offer, experiences of two kinds", kTemplate2_1, 0, 0, kFormation1,
         second(kPrecMissions1),
         u"Durant mes études, j'ai appris la comptabilité analytique, ce qui me rend apte à mener "
         u"à bien la mission d'ingénieur que vous proposez. "
         u"J'ai aussi animé une équipe. Mais, conscient que la réussite d'un projet professionnel "
         u"ne dépend pas seulement de l'expérience et des capacités acquises, j'ai eu à cœur "
         u"de développer des qualités de communication, de dynamisme et d'efficacité dans "
         u"le travail en équipe. Je pourrais donc mettre à profit ces acquis chez vous. "},
        {"offer, the same experience twice", kTemplate2_1, 2, 4, kActMissions2,
         second(kActMissions2),
         u"En ce moment, je forme deux assistants, ce qui me rend apte à mener à bien la mission "
         u"d'ingénieur que vous proposez. Mais, consciente que la réussite d'un projet "
         u"professionnel ne dépend pas seulement de l'expérience et des capacités acquises, j'ai "
         u"eu à cœur de développer des qualités de communication, de dynamisme et "
         u"d'efficacité dans le travail en équipe. Je pourrais donc mettre à profit ces acquis "
         u"chez vous. "},
        {"offer, experiences of one kind", kTemplate2_73, 1, 2, kPrecMissions1,
         second(kPrecMissions3),
         u"Auparavant, j'ai animé une équipe, ce qui me rend apte à "
         u"mener à bien les missions que vous pourriez me proposer. J'ai aussi préparé des "
         u"bilans. Mais, consciente que la réussite d'un projet professionnel ne dépend pas "
         u"seulement de l'expérience et des capacités acquises, j'ai eu à cœur de "
         u"développer des qualités de communication, de dynamisme et d'efficacité dans le "
         u"travail en équipe. Je pourrais donc mettre à profit ces acquis chez vous. "},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile profile = testsupport::fullProfile();
        profile.titre = k.titre;
        profile.typeMission = k.type;
        Candidature c = requestFor(profile);
        c.experience1 = k.experience1;
        c.experience2 = k.experience2;
        // Each row sets gender, kind and both experiences on a fresh request, so the whole
        // paragraph reflects only that row.
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.expected));
    }
}

} // namespace
