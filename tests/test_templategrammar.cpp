// Every template, expanded for a man and a woman and for every kind of
// position it can be drawn for, with realistic values, passes the French
// grammar checker grammalecte-cli.

#include "core/letter/expansion.h"
#include "indexdesign.h"
#include "core/letter/candidature.h"
#include "core/profiles/profile.h"
#include "templatecorpus.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

struct Expansion
{
    QString label; // "4_12 F un stage"
    QString text;
};

Profile sampleProfile(bool feminine, int mission, int variant)
{
    Profile p;
    p.prenom = feminine ? QStringLiteral("Claire") : QStringLiteral("Paul");
    p.nom = QStringLiteral("Durand");
    p.titre = feminine ? 1 : 0;
    p.typeMission = mission;
    p.moisDispo = variant % 12;
    p.anneeDispo = ProfileLists::anneesDispo().size() - 1;
    p.profilActuel = variant % 2
        ? (feminine ? QStringLiteral("étudiante en master de gestion") : QStringLiteral("étudiant en master de gestion"))
        : (feminine ? QStringLiteral("assistante marketing chez Peugeot") : QStringLiteral("assistant marketing chez Peugeot"));
    p.formation1 = QStringLiteral("J'ai appris à mener des études de marché et à en tirer un plan d'action.");
    p.formation2 = QStringLiteral("j'ai conduit un projet de création d'entreprise en équipe");
    p.precMissions1 = QStringLiteral("j'ai organisé des campagnes publicitaires et analysé leurs retombées");
    p.precMissions2 = QStringLiteral("j'ai animé une équipe de cinq commerciaux");
    p.precMissions3 = QStringLiteral("j'ai préparé les bilans mensuels d'une agence");
    p.actMissions1 = QStringLiteral("j'assure le suivi commercial et administratif des dossiers clients");
    p.actMissions2 = QStringLiteral("je prépare les réunions de la direction");
    return p;
}

Candidature sampleRequest(const Profile &profile, const testsupport::LibraryTemplate &t, int variant)
{
    static const QStringList companies = {QStringLiteral("Lumivert"), QStringLiteral("Batiplus"),
                                          QStringLiteral("Norvalis")};
    static const QStringList services = {QStringLiteral("comptabilité"), QStringLiteral("logistique"),
                                         QStringLiteral("ressources humaines")};
    static const QStringList titles = {QStringLiteral("comptable"), QStringLiteral("ingénieur"),
                                       QStringLiteral("assistant commercial"), QStringLiteral("hôtelier")};
    // Experience pairs (positions in the two lists): studies alone, missions
    // then studies, current work then missions, two studies, two current tasks.
    static const int experiences[][2] = {{0, 0}, {2, 1}, {5, 3}, {0, 2}, {5, 7}};

    Candidature c;
    c.remplirExperiences(profile);
    c.typeCandidature = testsupport::listed(t.paragraphe, QStringLiteral("CandidatureSpontanee"), t.numero) ? 0 : 1;
    c.secteur = (t.numero * 7 + variant) % CandidatureLists::secteurs().size();
    c.societe = companies.at(variant % companies.size());
    c.service = services.at(variant % services.size());
    c.precedentContact = 1 + variant % 4;
    c.nomPrecContact = variant % 2 ? QStringLiteral("Olivier Dumas") : QStringLiteral("Claire Martin");
    c.refOffre = QStringLiteral("CM-2041");
    c.intituleOffre = titles.at(variant % titles.size());
    c.offrePublieeSur = QStringLiteral("le site de l'Apec");
    c.titreDestinataire = variant % 2 ? 2 : 0;
    c.nomDestinataire = QStringLiteral("Rudido");
    c.experience1 = experiences[variant % 5][0];
    c.experience2 = experiences[variant % 5][1];
    return c;
}

QList<Expansion> expansions(int paragraphe)
{
    QList<Expansion> list;
    for (const testsupport::LibraryTemplate &t : testsupport::libraryTemplates()) {
        if (t.paragraphe != paragraphe)
            continue;
        // Paragraph-4 templates outside the internship list are never drawn
        // for an internship or a work-study place.
        QList<int> missions = {0, 1, 2, 3, 4};
        if (paragraphe == 4 && !testsupport::listed(4, QStringLiteral("RechercheStage"), t.numero))
            missions = {0, 1, 3};
        for (bool feminine : {false, true}) {
            for (int mission : missions) {
                const int variant = t.numero + mission + (feminine ? 5 : 0);
                const Profile profile = sampleProfile(feminine, mission, variant);
                Candidature request = sampleRequest(profile, t, variant);
                // The trailing blank of a template is not part of the prose.
                const QString text = remplirTemplate(t.text, request, profile).trimmed();
                list << Expansion{QStringLiteral("%1 %2 %3").arg(t.name(), feminine ? QStringLiteral("F") : QStringLiteral("M"),
                                                                   ProfileLists::typesMission().at(mission)),
                                  text};
            }
        }
    }
    return list;
}

// Words the checker does not know that come from outside the templates:
// the sample names, and words of the program's own lists.
const QSet<QString> kAllowedUnknownWords = {
    QStringLiteral("Lumivert"), QStringLiteral("Batiplus"), QStringLiteral("Norvalis"),
    QStringLiteral("Rudido"),   QStringLiteral("Apec"),     QStringLiteral("CM-2041"),
    QStringLiteral("Ref"),      QStringLiteral("interim"),  QStringLiteral("coeur"),
    QStringLiteral("XXXXXXXX"), QStringLiteral("mails"),    QStringLiteral("E-Business"),
    QStringLiteral("Consulting"), QStringLiteral("multimedia"), QStringLiteral("medias"),
    QStringLiteral("PAO"),      QStringLiteral("CAO"),      QStringLiteral("BTP"),
};

// Runs the checker over the texts and returns one line per complaint that is
// not about a word the templates do not write.
QStringList grammarComplaints(const QList<Expansion> &list, QString *failure)
{
    const QString checker = QStandardPaths::findExecutable(QStringLiteral("grammalecte-cli"));
    if (checker.isEmpty()) {
        *failure = QStringLiteral("grammalecte-cli is not installed (scripts/setup.sh installs it)");
        return {};
    }
    testsupport::TempFolder folder;
    const QString input = folder.path() + QStringLiteral("lettres.txt");
    QStringList paragraphs;
    for (const Expansion &e : list)
        paragraphs << e.text;
    // Paragraphs are separated by an empty line; the checker numbers lines.
    testsupport::writeFile(input, paragraphs.join(QStringLiteral("\n\n")).toUtf8() + '\n');

    QProcess process;
    process.start(checker, {QStringLiteral("-f"), input, QStringLiteral("-j"), QStringLiteral("-off"),
                            QStringLiteral("apos"), QStringLiteral("nbsp")});
    if (!process.waitForFinished(20 * 60 * 1000) || process.exitCode() != 0) {
        *failure = QStringLiteral("grammalecte-cli failed: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(process.readAllStandardOutput(), &parseError);
    if (doc.isNull()) {
        *failure = QStringLiteral("unreadable checker output: ") + parseError.errorString();
        return {};
    }

    QSet<QString> months;
    for (const QString &month : ProfileLists::moisDispo())
        months << month;
    QStringList complaints;
    for (const QJsonValue &value : doc.object().value(QStringLiteral("data")).toArray()) {
        const QJsonObject para = value.toObject();
        const int line = para.value(QStringLiteral("iParagraph")).toInt();
        if (para.value(QStringLiteral("lGrammarErrors")).toArray().isEmpty()
            && para.value(QStringLiteral("lSpellingErrors")).toArray().isEmpty())
            continue;
        if (line < 1 || (line - 1) % 2 != 0 || (line - 1) / 2 >= list.size()) {
            complaints << QStringLiteral("complaint on unexpected line %1").arg(line);
            continue;
        }
        const Expansion &e = list.at((line - 1) / 2);
        const auto context = [&](int start, int end) {
            return e.text.mid(qMax(0, start - 50), end - start + 90);
        };
        for (const QJsonValue &error : para.value(QStringLiteral("lGrammarErrors")).toArray()) {
            const QJsonObject o = error.toObject();
            const int start = o.value(QStringLiteral("nStart")).toInt();
            const int end = o.value(QStringLiteral("nEnd")).toInt();
            const QString fragment = e.text.mid(start, end - start);
            // Months are written with a capital in the profile's list.
            if (o.value(QStringLiteral("sType")).toString() == QLatin1String("maj") && months.contains(fragment))
                continue;
            complaints << QStringLiteral("%1: %2 «%3» in …%4…")
                              .arg(e.label, o.value(QStringLiteral("sMessage")).toString(), fragment,
                                   context(start, end));
        }
        for (const QJsonValue &error : para.value(QStringLiteral("lSpellingErrors")).toArray()) {
            const QJsonObject o = error.toObject();
            const QString word = o.value(QStringLiteral("sValue")).toString();
            if (kAllowedUnknownWords.contains(word))
                continue;
            complaints << QStringLiteral("%1: unknown word «%2» in …%3…")
                              .arg(e.label, word,
                                   context(o.value(QStringLiteral("nStart")).toInt(), o.value(QStringLiteral("nEnd")).toInt()));
        }
    }
    return complaints;
}

void expectNoComplaint(int paragraphe)
{
    const QList<Expansion> list = expansions(paragraphe);
    ASSERT_FALSE(list.isEmpty());
    QString failure;
    const QStringList complaints = grammarComplaints(list, &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (const QString &complaint : complaints)
        ADD_FAILURE() << complaint.toStdString();
}

} // namespace

TEST(TemplateGrammar, OpeningParagraphs) { expectNoComplaint(1); }
TEST(TemplateGrammar, ExperienceParagraphs) { expectNoComplaint(2); }
TEST(TemplateGrammar, AvailabilityParagraphs) { expectNoComplaint(4); }
TEST(TemplateGrammar, ClosingParagraphs) { expectNoComplaint(5); }

TEST(TemplateGrammar, CheckerCatchesAWrongAgreement)
{
    // The checker is only worth running if it sees faults of the kind the
    // templates could make.
    QString failure;
    const QStringList complaints = grammarComplaints(
        {{QStringLiteral("fault"), QStringLiteral("Je serai disponible à partir de Avril 2027 et les missions que vous m'avez proposé me plaisent.")}},
        &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_GE(complaints.size(), 1);
}
