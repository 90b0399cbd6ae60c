/*
 * Tests how candidate templates are chosen for a letter's paragraphs. keepTemplates and
 * excludeTemplates filter a list by a comma-separated field, candidateTemplates reads a
 * paragraph's index file of criterion lists and narrows the templates using the request and the
 * profile, RandomDraw draws positions, and loadTemplate reads a template's first line.
 * SelectionTest extracts the template files into a temporary folder and starts from a full profile
 * and a type 0 request whose other choices are 0. Each test then changes a few fields and calls
 * candidates for one paragraph. Results are compared with exact lists, designed number ranges, or
 * testsupport::expectedCandidates across every combination, and broken index files must raise
 * PlumoError with a set message.
 */
#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/expansion.h"
#include "core/letter/generationprogress.h"
#include "core/letter/randomdraw.h"
#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/profile.h"
#include "core/text/plumoerror.h"
#include "indexdesign.h"
#include "testsupport.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using testsupport::TempFolder;
using testsupport::ranges;

namespace {

// Builds lists in the form candidateTemplates returns, for example {1, 10} gives "1" and "10".
QStringList numbers(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return list;
}

class SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets its own copy of the template files, so tests that rewrite an index leave
        // the others unaffected.
        extractTemplates(folder.path());
        profile = testsupport::fullProfile();
        // remplirExperiences builds the experience lists from the profile, so it must run after
        // profile is set; experience1 and experience2 are positions in those lists.
        candidature.remplirExperiences(profile);
        candidature.typeCandidature = 0;
        candidature.secteur = 0;
        candidature.experience1 = 0;
        candidature.experience2 = 0;
    }

    QStringList candidates(int paragraph)
    {
        return candidateTemplates(paragraph, folder.path(), candidature, profile);
    }

    TempFolder folder;
    Profile profile;
    Candidature candidature;
};

} // namespace

TEST(KeepExcludeTemplates, ActOnExactFieldsOnly)
{
    struct Case
    {
        const char *liste;
        QStringList kept;     // after keepTemplates on 1..10
        QStringList excluded; // after excludeTemplates on 1..10
    };
    const QStringList all = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The rows show the rules. Fields compare as exact strings, so "07" never matches "7".
    // Repeated and empty fields are ignored. The result keeps the input's order, so "10,1" keeps 1
    // then 10. An empty list, or lower-case tous, keeps nothing and excludes nothing.
    const Case cases[] = {
        {"2,5,9", numbers({2, 5, 9}), numbers({1, 3, 4, 6, 7, 8, 10})},
        {"07,7", numbers({7}), numbers({1, 2, 3, 4, 5, 6, 8, 9, 10})},
        {"3,3,3", numbers({3}), numbers({1, 2, 4, 5, 6, 7, 8, 9, 10})},
        {"", {}, all},
        {"tous", {}, all},
        {",,4,,", numbers({4}), numbers({1, 2, 3, 5, 6, 7, 8, 9, 10})},
        {"10,1", numbers({1, 10}), numbers({2, 3, 4, 5, 6, 7, 8, 9})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.liste);
        QStringList kept = all;
        keepTemplates(QString::fromLatin1(c.liste), kept);
        EXPECT_EQ(kept, c.kept);
        QStringList excluded = all;
        excludeTemplates(QString::fromLatin1(c.liste), excluded);
        EXPECT_EQ(excluded, c.excluded);
    }
}

TEST_F(SelectionTest, IndexFilesHoldTheDesignedLists)
{
    // indexDesign gives, for each paragraph, the template count and the criterion lists its index
    // file must hold; a criterion absent from the design must read TOUS.
    for (const auto &[paragraphe, index] : testsupport::indexDesign()) {
        SCOPED_TRACE(paragraphe);
        const QByteArray bytes = TemplateLibrary::resource(QStringLiteral("Paragraphe%1").arg(paragraphe));
        const QList<QByteArray> lines = bytes.split('\n');
        // Splitting on LF leaves an empty last piece after the final CRLF, so 15 pieces mean 14
        // lines: three header lines, then the criterion lines.
        ASSERT_EQ(lines.size(), 15); // 14 lines, each ended by CRLF
        for (int i = 0; i < 14; ++i)
            EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
        EXPECT_EQ(lines.at(0), QByteArray("[GENERAL]\r"));
        EXPECT_EQ(lines.at(1), "NombreDeTemplates=" + QByteArray::number(index.count) + '\r');
        EXPECT_EQ(lines.at(2), QByteArray("[TEXTES]\r"));
        for (int i = 0; i < criterionKeys().size(); ++i) {
            const QString line = QString::fromLatin1(lines.at(3 + i).chopped(1));
            const QString key = criterionKeys().at(i);
            ASSERT_TRUE(line.startsWith(key + u'=')) << line.toStdString();
            const QString value = line.mid(key.size() + 1);
            const auto list = index.lists.find(key);
            if (list == index.lists.end()) {
                EXPECT_EQ(value, QStringLiteral("TOUS"));
                continue;
            }
            // Lists are compared as sets because the stored order is not the designed one; the
            // insert check still fails on a number listed twice.
            std::set<int> stored;
            for (const QString &n : value.split(u','))
                EXPECT_TRUE(stored.insert(n.toInt()).second) << "twice: " << n.toStdString();
            EXPECT_EQ(stored, list->second) << key.toStdString();
        }
    }
    // One list is stored in its own odd order.
    const QByteArray p4 = TemplateLibrary::resource(QStringLiteral("Paragraphe4"));
    EXPECT_TRUE(p4.contains("RechercheStage=1,10,11,12,13,14,15,16,17,18,19,2,20,21,22,23,24,25,26,27,28,3,4,5,6,7,8,9,45,46,"));
}

TEST_F(SelectionTest, AnswerToAnOfferWithoutServiceOrContact)
{
    candidature.typeCandidature = 1;
    EXPECT_EQ(candidates(1), numbers({1, 4, 42, 61, 67, 85, 86, 95, 96}));
}

TEST_F(SelectionTest, SpontaneousOnRecommendationNamingTheService)
{
    candidature.service = QStringLiteral("comptabilité");
    candidature.precedentContact = 7;
    // The company size does not change this list: sizes 0 and 2 give the same five templates.
    for (int taille : {0, 2}) {
        candidature.tailleSociete = taille;
        EXPECT_EQ(candidates(1), numbers({110, 111, 120, 121, 122})) << taille;
    }
}

TEST_F(SelectionTest, ExperiencesParagraphDependsOnTheTypeOnly)
{
    QStringList offer, spontaneous;
    // Templates 1 to 72 answer an offer and 73 to 144 are spontaneous. Types 0 and 2 take the
    // spontaneous half and types 1 and 3 the other.
    for (int n = 1; n <= 72; ++n)
        offer << QString::number(n);
    for (int n = 73; n <= 144; ++n)
        spontaneous << QString::number(n);
    for (int type : {0, 1, 2, 3}) {
        candidature.typeCandidature = type;
        EXPECT_EQ(candidates(2), type == 0 || type == 2 ? spontaneous : offer) << type;
    }
}

TEST_F(SelectionTest, InternshipTemplatesForEveryoneButOnlyThemForInterns)
{
    // The designed internship templates of paragraph 4. With mission type 0 the list mixes them
    // with others, while types 2 and 4 leave only them.
    const std::set<int> stage = ranges("1-28,45-72,89-116,133-160");
    const auto isStage = [&](const QString &n) { return stage.count(n.toInt()) > 0; };

    profile.typeMission = 0;
    const QStringList job = candidates(4);
    EXPECT_TRUE(std::any_of(job.cbegin(), job.cend(), isStage));
    EXPECT_FALSE(std::all_of(job.cbegin(), job.cend(), isStage));

    for (int type : {2, 4}) {
        profile.typeMission = type;
        const QStringList intern = candidates(4);
        EXPECT_FALSE(intern.isEmpty());
        EXPECT_TRUE(std::all_of(intern.cbegin(), intern.cend(), isStage)) << type;
    }
}

TEST_F(SelectionTest, PreviousMissionsTemplatesNeedAChosenPreviousMission)
{
    const std::set<int> missions = ranges("29-44,73-88,117-132,161-176");
    const auto count = [&](const QStringList &list) {
        return std::count_if(list.cbegin(), list.cend(),
                             [&](const QString &n) { return missions.count(n.toInt()) > 0; });
    };
    struct Case
    {
        const char *profil; // which experience fields are filled
        int experience1;
        int experience2;
        // Whether paragraph 4 still offers at least one previous-mission template.
        bool kept;
    };
    // With every field filled, the first list holds the previous missions at
    // 2 to 4 and the second list (after its empty item) at 3 to 5.
    const Case cases[] = {
        {"all", 2, -1, true},  {"all", 4, 0, true},  {"all", 0, 0, false}, {"all", 5, 0, false},
        {"all", 0, 3, true},   {"all", 0, 4, true},  {"all", 1, 5, true},
        // The second study entry at position 2 of the second list is no mission.
        {"all", 0, 2, false},  {"all", 5, 6, false}, {"all", 6, 7, false},
        // Fewer study entries move the missions up the lists.
        {"one study, one mission", 1, 0, true}, {"one study, one mission", 0, 1, false},
        {"one study, one mission", 0, 2, true}, {"missions only", 0, 0, true},
        {"studies and work", 1, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.profil << ": " << c.experience1 << " " << c.experience2);
        Profile p = testsupport::fullProfile();
        const QString profil = QString::fromLatin1(c.profil);
        // Each named profile clears some fields of a full profile, which shortens the experience
        // lists and moves the missions to other positions.
        if (profil == u"one study, one mission") {
            p.formation2.clear();
            p.precMissions2.clear();
            p.precMissions3.clear();
            p.actMissions1.clear();
            p.actMissions2.clear();
        } else if (profil == u"missions only") {
            p.formation1.clear();
            p.formation2.clear();
            p.actMissions1.clear();
            p.actMissions2.clear();
        } else if (profil == u"studies and work") {
            p.precMissions1.clear();
            p.precMissions2.clear();
            p.precMissions3.clear();
        }
        profile = p;
        candidature.remplirExperiences(profile);
        candidature.experience1 = c.experience1;
        candidature.experience2 = c.experience2;
        // The first choice must name a real entry; otherwise the case would test an empty
        // experience instead.
        ASSERT_FALSE(candidature.texteExperience1().isEmpty());
        EXPECT_EQ(count(candidates(4)) > 0, c.kept);
    }
}

TEST_F(SelectionTest, RepeatedExperienceIsDroppedBeforeParagraphFour)
{
    // Positions 1 and 2 name the same entry (the second study text): the
    // request's preparation clears the second choice, and neither names a
    // previous mission.
    candidature.societe = QStringLiteral("Dupont");
    candidature.experience1 = 1;
    candidature.experience2 = 2;
    ASSERT_EQ(candidature.texteExperience1(), candidature.texteExperience2());
    // preparerCandidature drops a second experience equal to the first, reports it through
    // experience2Retiree and sets experience2 to -1. The prepared request, not the original, then
    // drives the selection.
    const CandidaturePreparee prepared = preparerCandidature(candidature, profile);
    ASSERT_TRUE(prepared.estComplete());
    EXPECT_TRUE(prepared.experience2Retiree);
    EXPECT_EQ(prepared.candidature.experience2, -1);
    candidature = prepared.candidature;
    const std::set<int> missions = ranges("29-44,73-88,117-132,161-176");
    for (const QString &n : candidates(4))
        EXPECT_EQ(missions.count(n.toInt()), 0u) << n.toStdString();
}

TEST_F(SelectionTest, EveryCombinationGivesTheDesignedCandidates)
{
    struct Bounds
    {
        qsizetype low = 1000;
        qsizetype high = 0;
    };
    std::map<int, Bounds> bounds;
    // The default pair, a mission in the first list, a mission in the second, and a single choice
    // with no second (-1).
    const std::pair<int, int> experiences[] = {{0, 0}, {2, 0}, {0, 3}, {1, -1}};
    // 4 types × 2 service states × 8 contacts × 4 experience pairs × 5 mission types × 3 sizes =
    // 3840 requests, each checked for paragraphs 1, 2, 4 and 5.
    for (int type = 0; type < 4; ++type)
        for (bool service : {false, true})
            for (int contact = 0; contact < 8; ++contact)
                for (const auto &[e1, e2] : experiences)
                    for (int mission = 0; mission < 5; ++mission)
                        for (int taille = 0; taille < 3; ++taille) {
                            candidature.typeCandidature = type;
                            candidature.service = service ? QStringLiteral("achats") : QString();
                            candidature.precedentContact = contact;
                            candidature.experience1 = e1;
                            candidature.experience2 = e2;
                            profile.typeMission = mission;
                            candidature.tailleSociete = taille;
                            for (int paragraphe : {1, 2, 4, 5}) {
                                const QStringList got = candidates(paragraphe);
                                // ASSERT stops at the first mismatch, and the streamed fields name
                                // the exact combination.
                                ASSERT_EQ(got, testsupport::expectedCandidates(paragraphe, candidature, profile))
                                    << "paragraphe " << paragraphe << " type " << type
                                    << " service " << service << " contact " << contact
                                    << " experiences " << e1 << "/" << e2 << " mission " << mission
                                    << " taille " << taille;
                                // Tracks the smallest and largest list for each paragraph. Bounds
                                // starts with low above high, so the first result sets both.
                                Bounds &b = bounds[paragraphe];
                                b.low = std::min(b.low, got.size());
                                b.high = std::max(b.high, got.size());
                            }
                        }
    // Paragraphs 2 and 5 always offer the same number of templates, while 1 and 4 vary with the
    // request.
    EXPECT_EQ(bounds[1].low, 3);
    EXPECT_EQ(bounds[1].high, 43);
    EXPECT_EQ(bounds[2].low, 72);
    EXPECT_EQ(bounds[2].high, 72);
    EXPECT_EQ(bounds[4].low, 56);
    EXPECT_EQ(bounds[4].high, 89);
    EXPECT_EQ(bounds[5].low, 10);
    EXPECT_EQ(bounds[5].high, 10);
}

TEST_F(SelectionTest, KeywordIsCaseSensitive)
{
    const QString index = TemplateLibrary::indexPath(folder.path(), 5);
    // "tous" in lower case is a list of one unknown field: Keep empties.
    QByteArray bytes = "[GENERAL]\r\nNombreDeTemplates=3\r\n[TEXTES]\r\n"
                       "CandidatureSpontanee=tous\r\nServiceConnu=tous\r\n";
    // Criteria after the first two get TOUS, which leaves the list alone, so only the two
    // lower-case tous lines can filter.
    for (const QString &key : criterionKeys().mid(2))
        bytes += key.toLatin1() + "=TOUS\r\n";
    testsupport::writeFile(index, bytes);
    candidature.typeCandidature = 0; // Keep for CandidatureSpontanee
    EXPECT_TRUE(candidates(5).isEmpty());
    candidature.typeCandidature = 1; // Exclude, then ServiceConnu: Exclude too
    // Nothing is removed, so the full range 1 to 3 given by NombreDeTemplates comes back.
    EXPECT_EQ(candidates(5), numbers({1, 2, 3}));
}

TEST_F(SelectionTest, AnIndexMissingOrCutShortIsAnError)
{
    const QString index = TemplateLibrary::indexPath(folder.path(), 4);
    const QByteArray whole = TemplateLibrary::resource(QStringLiteral("Paragraphe4"));
    const QString incomplete =
        QStringLiteral("L'index du paragraphe 4 (« %1 ») est incomplet : la bibliothèque de "
                       "modèles est abîmée.").arg(index);
    const struct
    {
        std::optional<QByteArray> bytes; // none: no file
        QString message;
    } cases[] = {
        {std::nullopt,
         QStringLiteral("Impossible de lire l'index du paragraphe 4 (« %1 »).").arg(index)},
        {QByteArray(), incomplete},
        {whole.left(whole.indexOf("[TEXTES]")), incomplete},
        // The last criterion cut off, as a write stopped short leaves it.
        {whole.left(whole.lastIndexOf('\n', whole.size() - 2) + 1), incomplete},
        {QByteArray(whole).replace("NombreDeTemplates=178", "NombreDeTemplates=0"), incomplete},
    };
    // Each case starts with no file, then writes its bytes if it has any. The error text must
    // match exactly, path included. Cutting from the LF before the final one drops the last
    // criterion line, and a count of zero also counts as incomplete.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes ? c.bytes->size() : -1);
        QFile::remove(index);
        if (c.bytes)
            testsupport::writeFile(index, *c.bytes);
        try {
            candidates(4);
            // Reached only if candidateTemplates returned normally.
            ADD_FAILURE() << "no error";
        } catch (const PlumoError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    // Restoring the original index shows that the errors came from the file contents alone.
    testsupport::writeFile(index, whole);
    EXPECT_FALSE(candidates(4).isEmpty());
}

TEST_F(SelectionTest, OneSelectionIsThirteenSteps)
{
    testsupport::ProgressLog counter;
    // ProgressLog counts the steps reported through the optional progress argument; one selection
    // for paragraph 1 must report 13.
    candidateTemplates(1, folder.path(), candidature, profile, &counter);
    EXPECT_EQ(counter.steps, 13);
}

TEST(TemplateDraw, UniformPositionsReseededOrFixed)
{
    RandomDraw clock;
    QSet<int> seen;
    // Every reseed is followed by one draw. Positions stay in [0, 10), a range of one always gives
    // 0, and over 300 reseeds more than five of the ten positions must appear.
    for (int i = 0; i < 300; ++i) {
        clock.reseed();
        const int p = clock.position(10);
        ASSERT_GE(p, 0);
        ASSERT_LT(p, 10);
        seen.insert(p);
        clock.reseed();
        EXPECT_EQ(clock.position(1), 0);
    }
    EXPECT_GT(seen.size(), 5);

    // Two draws built with the same seed, reseeded in step, must give the same positions, so a
    // fixed seed makes the sequence repeatable.
    RandomDraw a(42), b(42);
    for (int i = 0; i < 20; ++i) {
        a.reseed();
        b.reseed();
        EXPECT_EQ(a.position(1000), b.position(1000));
    }
}

TEST(TemplateLoad, FirstLineOnlyInWindows1252)
{
    TempFolder folder;
    const struct
    {
        const char *bytes;
        const char16_t *text;
    } cases[] = {
        {"Premi\xe8re ligne \x92 fin \nseconde", u"Première ligne ’ fin "},
        {"ligne\r\nsuite", u"ligne"},
        {"ligne\rsuite", u"ligne"},
        {"sans fin de ligne", u"sans fin de ligne"},
        {"\nrien avant", u""},
    };
    int n = 0;
    for (const auto &c : cases) {
        const QString numero = QString::number(++n);
        // Each case goes in its own numbered template file under paragraph 2.
        testsupport::writeFile(TemplateLibrary::templatePath(folder.path(), 2, numero), c.bytes);
        EXPECT_EQ(loadTemplate(folder.path(), 2, numero), QString::fromUtf16(c.text));
    }
    // A template number with no file throws PlumoError rather than giving empty text.
    EXPECT_THROW(loadTemplate(folder.path(), 2, QStringLiteral("99")), PlumoError);
}
