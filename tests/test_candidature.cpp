/*
 * Tests of the request model behind a letter. They cover the closed lists and their parallel
 * phrase lists, the experience lists built from a profile, the sample profile and request, and
 * preparerCandidature. preparerCandidature fills markers, checks required fields in a fixed order
 * and capitalises names. Parallel lists share indices, so an item and its phrase sit at the same
 * position. Experience entries come from seven profile fields in a fixed order, turned into
 * clauses with a lowered first letter and no final stop. The second list starts with an empty
 * item, so its indices run one ahead of the first list's.
 */
#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QSet>

#include <array>

#include <gtest/gtest.h>

namespace {

using namespace CandidatureLists;
using testsupport::s;

// ---------------------------------------------------------------------------
// Closed lists and their phrase lists

TEST(CandidatureLists, HaveTheirSizesAndParallelListsMatch)
{
    // Each case binds a list by reference with the size it must have. Sectors and sector phrases
    // share 91, and contacts and contact phrases share 8. The set built after the loop has fewer
    // elements than the list whenever two sectors share a name.
    const struct
    {
        const char *name;
        const QStringList &list;
        qsizetype size;
    } cases[] = {
        {"types", typesCandidature(), 4},
        {"sectors", secteurs(), 91},
        {"sector phrases", phrasesSecteur(), 91},
        {"sizes", taillesSociete(), 3},
        {"titles", titresDestinataire(), 4},
        {"contacts", precedentsContacts(), 8},
        {"contact phrases", phrasesContact(), 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.list.size(), c.size);
        EXPECT_FALSE(c.list.contains(QString())) << "no empty item";
    }
    // The sectors are told apart by their names.
    EXPECT_EQ(QSet<QString>(secteurs().cbegin(), secteurs().cend()).size(), secteurs().size());
}

TEST(CandidatureLists, SectorPhrasesSitAtTheirSectorPosition)
{
    // The cases are not in index order. Each pairs a sector with the phrase at the same index,
    // covering articles, elisions, plurals and adjectives.
    const struct
    {
        int index;
        const char16_t *sector;
        const char16_t *phrase;
    } cases[] = {
        {0, u"Achats", u"des achats"},
        {9, u"Banque", u"bancaire"},
        {11, u"BTP", u"du BTP"},
        {48, u"Juridique", u"juridique"},
        {1, u"Aéronautique", u"de l'aéronautique"},
        {22, u"E-Business", u"de l'e-business"},
        {46, u"Intérim", u"de l'intérim"},
        {52, u"Marketing", u"du marketing"},
        {53, u"Marketing et Communication", u"du marketing et de la communication"},
        {55, u"Media", u"des médias"},
        {56, u"Multimedia", u"du multimédia"},
        {59, u"PAO/CAO", u"de la PAO/CAO"},
        {71, u"Ressources Humaines", u"des ressources humaines"},
        {61, u"Pharmacie", u"pharmaceutique"},
        // As French says it after "le domaine" and "le secteur".
        {76, u"Service public", u"du service public"},
        {83, u"Sports", u"du sport"},
        {90, u"Vente à domicile", u"de la vente à domicile"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        // value() returns an empty string past the end, so a list that is too short fails the
        // comparison instead of crashing.
        EXPECT_EQ(secteurs().value(c.index), s(c.sector));
        EXPECT_EQ(phrasesSecteur().value(c.index), s(c.phrase));
    }
}

TEST(CandidatureLists, FixedItemsOfTheSmallLists)
{
    EXPECT_EQ(typesCandidature().value(0), s(u"Candidature spontanée par courrier"));
    EXPECT_EQ(typesCandidature().value(3), s(u"Réponse à l'offre XXXXXXXX par E-Mail"));
    EXPECT_EQ(taillesSociete(),
              (QStringList{s(u"Petite entreprise"), s(u"Société nationale"),
                           s(u"Société internationale")}));
    EXPECT_EQ(titresDestinataire(),
              (QStringList{s(u"?"), s(u"M."), s(u"Mme."), s(u"Mlle.")}));
    EXPECT_EQ(precedentsContacts().value(0), s(u"Aucun"));
    EXPECT_EQ(phrasesContact().value(0), s(u"Aucun"));
    EXPECT_EQ(phrasesContact().value(1), s(u"notre conversation téléphonique"));
    EXPECT_EQ(precedentsContacts().value(7), s(u"Recommandation de M./Mme XXXXXX"));
}

TEST(CandidatureLists, ContactItemsAndPhrasesAsFrenchWritesThem)
{
    const std::pair<const char16_t *, const char16_t *> expected[] = {
        {u"Aucun", u"Aucun"},
        {u"Conversation téléphonique", u"notre conversation téléphonique"},
        {u"Échange de mails", u"notre échange de courriels"},
        {u"Rencontre au forum XXXXXX", u"notre rencontre au forum XXXXXXXX"},
        {u"Rencontre au salon XXXXXX", u"notre rencontre au salon XXXXXXXX"},
        {u"Stage dans son service/entreprise", u"mon précédent stage chez vous"},
        {u"Mission dans son service/entreprise", u"la mission que j'ai déjà effectuée chez vous"},
        {u"Recommandation de M./Mme XXXXXX", u"recommandations de XXXXXX"},
    };
    ASSERT_EQ(precedentsContacts().size(), 8);
    ASSERT_EQ(phrasesContact().size(), 8);
    // Items are compared index by index, so a misplaced phrase shows which item it belongs to.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(precedentsContacts().value(i), s(expected[i].first));
        EXPECT_EQ(phrasesContact().value(i), s(expected[i].second));
    }
    // The named constants Forum and Salon must point at the forum and salon items.
    EXPECT_TRUE(precedentsContacts().value(PrecedentContact::Forum).contains(u"forum"));
    EXPECT_TRUE(precedentsContacts().value(PrecedentContact::Salon).contains(u"salon"));
}

TEST(CandidatureLists, SectorPhrasesReadAsFrenchInsideASentence)
{
    // Each phrase completes "dans le domaine": an article that agrees and is
    // elided before a vowel, or an adjective; common nouns in lower case.
    const QRegularExpression shape(QStringLiteral(
        "^(du [^aeiouéèêh]|de la [^aeiouéèêh]|des |de l'[aeiouéèêhI]|bancaire$|juridique$|pharmaceutique$)"));
    const QSet<QString> keepCapitals = {QStringLiteral("BTP"), QStringLiteral("PAO/CAO"),
                                        QStringLiteral("Internet")};
    // A phrase must start with "du" or "de la" before a consonant, "des", or "de l'" before a
    // vowel, h or capital I, or be one of three adjectives alone. "du BTP" takes the first branch
    // and "de l'aéronautique" the fourth.
    for (const ChoixAvecPhrase &secteur : secteursAvecPhrases()) {
        const QString phrase = QString::fromUtf16(secteur.phrase);
        SCOPED_TRACE(phrase.toStdString());
        EXPECT_TRUE(shape.match(phrase).hasMatch());
        // Words are split on spaces and apostrophes. A word with a capital must be one of the kept
        // names, so "du Marketing" would fail.
        for (const QString &word : phrase.split(QRegularExpression(QStringLiteral("[ ']")))) {
            if (!word.isEmpty() && word.front().isUpper()) {
                EXPECT_TRUE(keepCapitals.contains(word)) << word.toStdString();
            }
        }
    }
}

// The number of letters X that end a text.
int trailingX(const QString &text)
{
    int count = 0;
    // The loop counts back from the end while the characters are X. "salon XXXXXX" gives 6; a text
    // without a trailing X, or an empty text, gives 0.
    for (qsizetype i = text.size() - 1; i >= 0 && text.at(i) == u'X'; --i)
        ++count;
    return count;
}

TEST(CandidatureLists, ContactMarkersHaveTheirLength)
{
    // Contacts 3 and 4 show six X but their phrases carry eight; contact 7 shows six and writes
    // six; every other item has none.
    const struct
    {
        int index;
        int shownX;
        int phraseX;
    } cases[] = {
        {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 6, 8},
        {4, 6, 8}, {5, 0, 0}, {6, 0, 0}, {7, 6, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(trailingX(precedentsContacts().value(c.index)), c.shownX);
        EXPECT_EQ(trailingX(phrasesContact().value(c.index)), c.phraseX);
    }
}

TEST(CandidatureLists, OfferTypesCarryTheReferenceMarker)
{
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        const QString item = typesCandidature().value(type);
        // Types 1 and 3 answer an offer. Types 0 and 1 go by post and types 2 and 3 by e-mail, and
        // parCourrier, which depends on the type alone, must agree with the item's wording.
        const bool answersOffer = type == 1 || type == 3;
        EXPECT_EQ(item.contains(QStringLiteral("XXXXXXXX")), answersOffer);
        EXPECT_EQ(item.endsWith(QStringLiteral(" par courrier")), type < 2);
        EXPECT_EQ(item.endsWith(QStringLiteral(" par E-Mail")), type >= 2);

        Candidature c;
        c.typeCandidature = type;
        EXPECT_EQ(c.parCourrier(), type < 2);
    }
}

// ---------------------------------------------------------------------------
// Experience lists

using ProfileText = QString Profile::*;

// The experience fields in the order the lists use them.
const ProfileText kExperienceFields[] = {
    &Profile::formation1,    &Profile::formation2,   &Profile::precMissions1,
    &Profile::precMissions2, &Profile::precMissions3, &Profile::actMissions1,
    &Profile::actMissions2,
};

TEST(ListeExperiences, FollowsTheFieldOrder)
{
    Profile p;
    int n = 0;
    // Each field gets a distinct text, so the expected order proves which field fed each entry.
    // "Experience 3." becomes "experience 3": the first letter is lowered and the stop dropped.
    for (ProfileText field : kExperienceFields)
        p.*field = QStringLiteral("Experience %1.").arg(++n);
    // profilActuel is filled to show that it never enters the list.
    p.profilActuel = QStringLiteral("Not an experience");

    QStringList expected;
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("experience %1").arg(i);
    EXPECT_EQ(listeExperiences(p), expected);
    EXPECT_EQ(p.experiences().size(), 7);
}

TEST(ListeExperiences, OnlyCurrentMissionFilled)
{
    Profile p;
    // With one field filled, the first list holds one entry. The second list holds the same entry
    // behind its leading empty item.
    p.actMissions1 = QStringLiteral("Je gère la trésorerie.");

    Candidature c;
    c.remplirExperiences(p);
    EXPECT_EQ(c.listeExperience1, QStringList{s(u"je gère la trésorerie")});
    EXPECT_EQ(c.listeExperience2, (QStringList{QString(), s(u"je gère la trésorerie")}));
}

TEST(ListeExperiences, AllFieldsFilledPutPreviousMissionsAtTwoToFour)
{
    const Profile p = testsupport::fullProfile();

    Candidature c;
    c.remplirExperiences(p);
    ASSERT_EQ(c.listeExperience1.size(), 7);
    // The second list is the first shifted by one behind an empty item. Previous mission i
    // therefore sits at index 2+i in the first list and 3+i in the second.
    ASSERT_EQ(c.listeExperience2.size(), 8);
    EXPECT_EQ(c.listeExperience1.value(0), s(u"j'ai appris la comptabilité analytique"));

    const ProfileText previous[] = {&Profile::precMissions1, &Profile::precMissions2,
                                    &Profile::precMissions3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString expected = changerCasse(p.*previous[i], CaseMode::LowerFirst, FinalStop::Drop);
        EXPECT_EQ(c.listeExperience1.value(2 + i), expected);
        EXPECT_EQ(c.listeExperience2.value(3 + i), expected);
    }
    EXPECT_EQ(c.listeExperience2.mid(1), c.listeExperience1);
    EXPECT_TRUE(c.listeExperience2.value(0).isEmpty());
}

TEST(ListeExperiences, TurnsEachTextIntoAClause)
{
    // Each row is tried in each of the seven fields alone. An empty text or an empty first line
    // offers nothing. Only one final stop is dropped, only an ASCII first letter is lowered, and
    // later lines stay as written.
    const struct
    {
        const char16_t *text;
        const char16_t *entry; // nullptr: the field is not offered
    } cases[] = {
        {u"", nullptr},
        {u"\nJ'ai fait un stage.", nullptr},   // first line empty
        {u"\r\nJ'ai fait un stage.", nullptr},
        {u"Capital text..", u"capital text."}, // one stop only
        {u"École...", u"École.."},             // É is not an ASCII letter
        {u"J'ai géré.\nEt formé.", u"j'ai géré.\nEt formé"},
        {u" Espace", u" Espace"},
        {u"déjà en minuscules", u"déjà en minuscules"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        for (ProfileText field : kExperienceFields) {
            Profile p;
            p.*field = text;
            const QStringList expected =
                c.entry ? QStringList{QString::fromUtf16(c.entry)} : QStringList{};
            EXPECT_EQ(listeExperiences(p), expected);
        }
    }
}

TEST(ListeExperiences, RebuildingClearsTheChoices)
{
    // The sample request starts with both experiences chosen, as the asserts require, so the reset
    // below can be seen.
    Candidature c = candidatureExemple(profilExemple());
    ASSERT_NE(c.experience1, -1);
    ASSERT_NE(c.experience2, -1);

    // Rebuilding the lists from another profile resets both choices to -1. The texts then read
    // empty while the new first list has seven entries.
    c.remplirExperiences(testsupport::fullProfile());
    EXPECT_EQ(c.experience1, -1);
    EXPECT_EQ(c.experience2, -1);
    EXPECT_TRUE(c.texteExperience1().isEmpty());
    EXPECT_TRUE(c.texteExperience2().isEmpty());
    EXPECT_EQ(c.listeExperience1.size(), 7);
}

// ---------------------------------------------------------------------------
// The demonstration request

TEST(CandidatureExemple, MatchesTheSampleProfile)
{
    const Profile p = profilExemple();
    const Candidature c = candidatureExemple(p);

    EXPECT_EQ(c.typeCandidature, 0);
    EXPECT_TRUE(c.parCourrier());
    EXPECT_EQ(c.secteur, 52);
    EXPECT_EQ(secteurs().value(c.secteur), s(u"Marketing"));
    // The sample's two choices read as the first previous mission and the first current mission,
    // each through the same lower-first, stop-dropping conversion the lists use.
    EXPECT_EQ(c.texteExperience1(), changerCasse(p.precMissions1, CaseMode::LowerFirst, FinalStop::Drop));
    EXPECT_EQ(c.texteExperience2(), changerCasse(p.actMissions1, CaseMode::LowerFirst, FinalStop::Drop));
    EXPECT_FALSE(c.texteExperience1().isEmpty());
    EXPECT_FALSE(c.texteExperience2().isEmpty());
    // Written as a user types it: a current company, not in capitals.
    EXPECT_EQ(c.societe, s(u"Orange"));
    EXPECT_EQ(c.tailleSociete, 2);

    // Everything else keeps its initial value.
    EXPECT_EQ(c.titreDestinataire, 0);
    EXPECT_FALSE(c.nomDestinataireActif());
    EXPECT_EQ(c.precedentContact, 0);
    EXPECT_TRUE(c.nomDestinataire.isEmpty());
    EXPECT_TRUE(c.service.isEmpty());
    EXPECT_TRUE(c.refOffre.isEmpty());
    EXPECT_TRUE(c.intituleOffre.isEmpty());
    EXPECT_TRUE(c.offrePublieeSur.isEmpty());
    EXPECT_TRUE(c.nomPrecContact.isEmpty());
}

TEST(CandidatureExemple, IndexBeyondAShortListLeavesNoChoice)
{
    // Number of experience fields filled, and the resulting choices.
    const struct
    {
        int filled;
        int experience1;
        int experience2;
    } cases[] = {
        {0, -1, -1},
        {1, -1, -1},
        {2, 1, -1},
        {3, 1, 3},
        {7, 1, 3},
    };
    // The sample chooses index 1 of the first list and index 3 of the second. With fields filled
    // in order, those are "experience 2" and, after the empty item, "experience 3". With two
    // fields the second list has three items, so index 3 is missing and the choice stays -1. With
    // one field, index 1 is missing too.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filled);
        Profile p;
        for (int i = 0; i < c.filled; ++i)
            p.*kExperienceFields[i] = QStringLiteral("experience %1").arg(i + 1);

        const Candidature ex = candidatureExemple(p);
        EXPECT_EQ(ex.experience1, c.experience1);
        EXPECT_EQ(ex.experience2, c.experience2);
        EXPECT_EQ(ex.texteExperience1(),
                  c.experience1 < 0 ? QString() : QStringLiteral("experience 2"));
        EXPECT_EQ(ex.texteExperience2(),
                  c.experience2 < 0 ? QString() : QStringLiteral("experience 3"));
    }
}

TEST(Candidature, RecipientNameCountsOnlyWithATitle)
{
    for (int title = 0; title < titresDestinataire().size(); ++title) {
        SCOPED_TRACE(title);
        Candidature c;
        c.titreDestinataire = title;
        // Title 0 is the "?" item, so only a real title makes the recipient's name count.
        EXPECT_EQ(c.nomDestinataireActif(), title != 0);
    }
}

// ---------------------------------------------------------------------------
// Availability of the profile

TEST(Profile, NewAndSampleProfilesStartAtTheMonthAfterToday)
{
    // Availability starts the month after today. Month indices start at 0 for January, so a day in
    // December wraps to index 0 of the next year, while the last day of January gives 1 in the
    // same year.
    const struct
    {
        QDate today;
        int mois;
        const char *annee;
    } cases[] = {
        {QDate(2026, 12, 13), 0, "2027"},
        {QDate(2026, 1, 31), 1, "2026"},
        {QDate(2027, 3, 1), 3, "2027"},
        {QDate(2028, 11, 30), 11, "2028"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The new profile and the sample profile must agree on these values, and both default to
        // Monsieur and Emploi.
        for (const Profile &p : {nouveauProfile(c.today), profilExemple(c.today)}) {
            EXPECT_EQ(p.moisDispo, c.mois);
            EXPECT_EQ(ProfileLists::anneesDispo().value(p.anneeDispo), QString::fromLatin1(c.annee));
            EXPECT_EQ(p.titre, TitreCandidat::Monsieur);
            EXPECT_EQ(p.typeMission, TypeMission::Emploi);
        }
    }
    // Today's own new profile is available in the future.
    const Profile p = nouveauProfile();
    // moisDispo counts from 0, hence the +1 to build the first day of the month the profile is
    // available. That day must come after today.
    const QDate start(ProfileLists::anneesDispo().value(p.anneeDispo).toInt(), p.moisDispo + 1, 1);
    EXPECT_GT(start, QDate::currentDate());
}

TEST(ProfileLists, TypeFormsReadAsFrenchAndStayBesideTheirItem)
{
    // The item shown keeps its text; the letter writes the accent.
    EXPECT_EQ(ProfileLists::typesMission().value(TypeMission::MissionInterim),
              s(u"une mission d'interim"));
    EXPECT_EQ(QString::fromUtf16(typesMissionForms()[TypeMission::MissionInterim].nom),
              s(u"une mission d'intérim"));
    EXPECT_EQ(ProfileLists::typesMissionApresOffre().value(TypeMission::MissionInterim),
              s(u"de mission d'intérim"));
    EXPECT_EQ(ProfileLists::typesMissionVerbe().value(TypeMission::Stage), s(u"effectuer un stage"));
    // Every kind's letter forms: noun, after "offre ", infinitive.
    const std::array<std::array<const char16_t *, 3>, 5> forms = {{
        {u"un emploi", u"d'emploi", u"travailler"},
        {u"une mission d'intérim", u"de mission d'intérim", u"effectuer une mission d'intérim"},
        {u"un stage", u"de stage", u"effectuer un stage"},
        {u"un emploi d'été", u"d'emploi d'été", u"travailler"},
        {u"un contrat en alternance", u"d'alternance", u"travailler en alternance"},
    }};
    // Each row is indexed by TypeMission value and gives the noun, the form after "offre " and the
    // infinitive.
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(QString::fromUtf16(typesMissionForms()[size_t(type)].nom), s(forms[size_t(type)][0]));
        EXPECT_EQ(ProfileLists::typesMissionApresOffre().value(type), s(forms[size_t(type)][1]));
        EXPECT_EQ(ProfileLists::typesMissionVerbe().value(type), s(forms[size_t(type)][2]));
    }
    // Equal sizes keep the three parallel lists aligned by type index.
    EXPECT_EQ(ProfileLists::typesMission().size(), ProfileLists::typesMissionVerbe().size());
    EXPECT_EQ(ProfileLists::typesMission().size(), ProfileLists::typesMissionApresOffre().size());
}

} // namespace

TEST(Candidature, OfferAndNamedContactChoices)
{
    // Only types 1 and 3 answer an offer; -1 is out of range and answers false.
    const bool offre[] = {false, true, false, true};
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(reponseAOffre(type), offre[type]) << type;
    EXPECT_FALSE(reponseAOffre(-1));
    // Only contacts 3, 4 and 7 carry a name; -1 answers false here too.
    const bool nomme[] = {false, false, false, true, true, false, false, true};
    for (int contact = 0; contact < 8; ++contact)
        EXPECT_EQ(contactAvecNom(contact), nomme[contact]) << contact;
    EXPECT_FALSE(contactAvecNom(-1));
}

// What a press of the generate button does to the request before any letter
// is written: markers always, then the checks in order; names and the second
// experience only when nothing is missing.
TEST(PreparerCandidature, FillsChecksAndCapitalises)
{
    // Lower-case names make the capitalisation of a complete request visible.
    const Profile sender = [] {
        Profile p = testsupport::fullProfile();
        p.prenom = QStringLiteral("jean");
        p.nom = QStringLiteral("martin");
        p.ville = QStringLiteral("lyon");
        return p;
    }();
    const Candidature complete = [&] {
        Candidature c;
        c.remplirExperiences(sender);
        c.typeCandidature = TypeCandidature::OffreMail;
        c.secteur = 9;
        // Index 0 of both lists. In the second list it is the empty item, so no second experience
        // is chosen and none can be dropped as a repeat.
        c.experience1 = 0;
        c.experience2 = 0; // the empty item
        c.societe = QStringLiteral("dupont sa");
        c.titreDestinataire = TitreDestinataire::Madame;
        c.nomDestinataire = QStringLiteral("rudido");
        c.refOffre = QStringLiteral("AB12");
        return c;
    }();
    struct Case
    {
        const char *name;
        void (*spoil)(Candidature &);
        ChampManquant champ;
    };
    // Each case spoils a copy of the complete request. When two fields are missing, the one
    // checked first is reported: company before sector, then sector before type. Type 7 lies
    // outside the four types.
    const Case cases[] = {
        {"complete", [](Candidature &) {}, ChampManquant::Aucun},
        {"no company, no sector", [](Candidature &c) { c.societe.clear(); c.secteur = -1; },
         ChampManquant::Societe},
        {"no sector, no type", [](Candidature &c) { c.secteur = -1; c.typeCandidature = -1; },
         ChampManquant::Secteur},
        {"no type", [](Candidature &c) { c.typeCandidature = 7; }, ChampManquant::TypeCandidature},
        {"no first experience", [](Candidature &c) { c.experience1 = -1; },
         ChampManquant::Experience1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Candidature request = complete;
        k.spoil(request);
        const CandidaturePreparee prepared = preparerCandidature(request, sender);
        EXPECT_EQ(prepared.champManquant, k.champ);
        EXPECT_EQ(prepared.estComplete(), k.champ == ChampManquant::Aucun);
        // The message must be whatever messageChampManquant gives for the reported field, Aucun
        // included.
        EXPECT_EQ(prepared.message, messageChampManquant(k.champ));
        // Markers in the empty offer and contact fields, whatever the checks.
        const Candidature &c = prepared.candidature;
        EXPECT_EQ(c.refOffre, QStringLiteral("AB12"));
        // Whatever the outcome, the empty offer-title, publication and contact-name fields receive
        // kMarqueur, while the filled reference keeps its value.
        for (const QString *field : {&c.intituleOffre, &c.offrePublieeSur, &c.nomPrecContact})
            EXPECT_EQ(*field, kMarqueur);
        EXPECT_FALSE(prepared.experience2Retiree);
        EXPECT_EQ(c.experience2, 0);
        // Capitalisation changes only the first letter, so "dupont sa" becomes "Dupont sa", and
        // only for a complete request. Otherwise the request's names and the profile come back
        // unchanged.
        if (prepared.estComplete()) {
            EXPECT_EQ(c.societe, QStringLiteral("Dupont sa"));
            EXPECT_EQ(c.nomDestinataire, QStringLiteral("Rudido"));
            EXPECT_EQ(prepared.profile.prenom, QStringLiteral("Jean"));
            EXPECT_EQ(prepared.profile.nom, QStringLiteral("Martin"));
            EXPECT_EQ(prepared.profile.ville, QStringLiteral("Lyon"));
        } else {
            EXPECT_EQ(c.societe, request.societe);
            EXPECT_EQ(c.nomDestinataire, request.nomDestinataire);
            EXPECT_EQ(prepared.profile, sender);
        }
    }
}

TEST(PreparerCandidature, DropsARepeatedSecondExperienceAndIsStable)
{
    const Profile sender = testsupport::fullProfile();
    Candidature request;
    request.remplirExperiences(sender);
    request.typeCandidature = TypeCandidature::SpontaneeCourrier;
    request.secteur = 0;
    request.societe = QStringLiteral("Dupont");
    // First-list index 2 and second-list index 3 name the same entry, because the second list has
    // a leading empty item.
    request.experience1 = 2;
    request.experience2 = 3; // the same entry: the second list starts with an empty item
    ASSERT_EQ(request.texteExperience1(), request.texteExperience2());

    const CandidaturePreparee prepared = preparerCandidature(request, sender);
    ASSERT_TRUE(prepared.estComplete());
    // A second experience equal to the first is dropped: set to -1 and flagged.
    EXPECT_TRUE(prepared.experience2Retiree);
    EXPECT_EQ(prepared.candidature.experience2, -1);
    EXPECT_EQ(prepared.candidature.experience1, 2);

    // A prepared request comes back as it is.
    const CandidaturePreparee again = preparerCandidature(prepared.candidature, prepared.profile);
    // Preparing the result again changes nothing further: nothing more is dropped, the marker now
    // in the reference stays, and the company and profile keep their capitalised form.
    EXPECT_FALSE(again.experience2Retiree);
    EXPECT_EQ(again.candidature.experience2, -1);
    EXPECT_EQ(again.candidature.societe, prepared.candidature.societe);
    EXPECT_EQ(again.candidature.refOffre, kMarqueur);
    EXPECT_EQ(again.profile, prepared.profile);
}
