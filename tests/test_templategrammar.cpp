// Every template, expanded for a man and a woman and for every kind of
// position it can be drawn for, with realistic values, passes the French
// grammar checker grammalecte-cli.

#include "core/letter/expansion.h"
#include "core/letter/generationprogress.h"
#include "core/letter/idees.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/repetition.h"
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
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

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
    QStringLiteral("XXXXXXXX"), QStringLiteral("mails"),    QStringLiteral("e-business"),
    QStringLiteral("consulting"), QStringLiteral("PAO"),    QStringLiteral("CAO"),
    QStringLiteral("BTP"),      QStringLiteral("Vovud"),    QStringLiteral("Ezured"),
};

// The sample candidate's postcode.
const QString kCodePostal = QStringLiteral("69003");

bool allowedUnknownWord(const QString &word)
{
    // The letter's header writes the company in capitals.
    for (const QString &allowed : kAllowedUnknownWords) {
        if (word.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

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
            // "1er" is how a date's first day is typed; the superscript the
            // checker asks for has no place in the letter's character set.
            if (fragment == QLatin1String("1er") && o.value(QStringLiteral("sType")).toString() == QLatin1String("typo"))
                continue;
            // A postcode is written in one block, unlike a large number.
            if (fragment == kCodePostal)
                continue;
            complaints << QStringLiteral("%1: %2 «%3» in …%4…")
                              .arg(e.label, o.value(QStringLiteral("sMessage")).toString(), fragment,
                                   context(start, end));
        }
        for (const QJsonValue &error : para.value(QStringLiteral("lSpellingErrors")).toArray()) {
            const QJsonObject o = error.toObject();
            const QString word = o.value(QStringLiteral("sValue")).toString();
            if (allowedUnknownWord(word))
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

// ---------------------------------------------------------------------------
// Whole letters, as the generator writes them

namespace {

// Records which template each paragraph of a letter was drawn from.
class DrawRecorder : public GenerationProgress
{
public:
    void tirage(int paragraphe, const QStringList &, const QString &choisi) override
    {
        drawn[paragraphe] = choisi.toInt();
    }
    void reprise(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        reprises << QStringLiteral("%1_%2: %3").arg(paragraphe).arg(modele, raisons.join(QStringLiteral("; ")));
    }
    void gardeMalgre(int paragraphe, const QString &, const QStringList &) override
    {
        unavoidable.insert(paragraphe);
    }
    std::map<int, int> drawn;
    QStringList reprises;
    // The paragraphs no draw could keep clean.
    std::set<int> unavoidable;
};

struct Letter
{
    QString label;       // "letter 12"
    QStringList lines;   // the whole letter, one line per paragraph
    QStringList body;    // the four generated paragraphs
    std::map<int, int> drawn;
    QString sectorPhrase;
    int mission = 0;     // the kind of position sought
    int contact = 0;     // the previous contact
    QStringList typed;   // what the user typed, as the letter may show it
    QStringList positionForms; // the letter forms of the kind of position sought
    QStringList reprises; // the draws set aside because the letter repeated itself
    std::set<int> unavoidable; // the paragraphs kept with a repeat, no draw being clean
    QString dateText;          // the availability date as the letter writes it
};

// The texts a letter's reader sees as typed by the user: the organisation,
// the experiences, the offer, the names, the current position.
QStringList typedValues(const Candidature &c, const Profile &p)
{
    QStringList values = {c.societe, c.service, c.refOffre, c.intituleOffre, c.offrePublieeSur,
                          c.nomPrecContact, c.nomDestinataire, p.profilActuel};
    values += listeExperiences(p);
    values.removeAll(QString());
    // The longest first, so that a name inside another is not cut out first.
    std::sort(values.begin(), values.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return values;
}

// The text the repetition rule reads: every typed value a break, the sector
// phrase one sector word, the closing address left out.
QString comparisonText(const Letter &letter, const QString &paragraph)
{
    QString text = paragraph;
    for (const QString &value : letter.typed)
        text.replace(value, QString(Repetition::kCoupure), Qt::CaseInsensitive);
    text.replace(letter.sectorPhrase, QString(Repetition::kSecteur));
    for (const QString &form : letter.positionForms)
        text.replace(form, QString(Repetition::kPoste));
    for (const char *title : {", Madame,", ", Monsieur,", ", Mademoiselle,"})
        text.replace(QString::fromLatin1(title), QString(Repetition::kCoupure));
    return text;
}

// A few hundred requests that together cover every type of application,
// contact, recipient title, company size and kind of position, both genders,
// and experiences of every kind; each letter has its own seed.
QList<Letter> seededLetters()
{
    static const QList<Letter> letters = [] {
        QList<Letter> list;
        const QStringList companies = {QStringLiteral("Lumivert"), QStringLiteral("Orange"),
                                       QStringLiteral("Air France"), QStringLiteral("Batiplus"),
                                       QStringLiteral("Norvalis"), QStringLiteral("Hermès")};
        const QStringList services = {QString(), QStringLiteral("comptabilité"), QString(),
                                      QStringLiteral("ressources humaines")};
        const QStringList titles = {QString(), QStringLiteral("comptable"), QString(),
                                    QStringLiteral("ingénieur"), QStringLiteral("assistant commercial")};
        // Experience pairs (positions in the two lists of the sample profile).
        const int experiences[][2] = {{0, 0}, {2, 1}, {5, 3}, {0, 2}, {5, 7}, {3, 0}, {1, 6}};
        testsupport::TempFolder work;
        for (int i = 0; i < 320; ++i) {
            const bool feminine = i % 2 == 1;
            const int mission = (i / 2) % 5;
            Profile profile = sampleProfile(feminine, mission, i);
            fixerDisponibiliteMoisSuivant(profile, QDate(2026, 1 + i % 12, 13));
            profile.adresse = QStringLiteral("12 rue des Lilas");
            profile.codePostal = kCodePostal;
            profile.ville = i % 2 ? QStringLiteral("Lyon") : QStringLiteral("Angers");
            profile.telephone = QStringLiteral("06 12 34 56 78");
            profile.mail = QStringLiteral("c.durand@exemple.fr");
            Candidature c;
            c.remplirExperiences(profile);
            c.typeCandidature = i % 4;
            c.titreDestinataire = (i / 4) % 4;
            c.nomDestinataire = c.titreDestinataire != 0 && i % 3 ? QStringLiteral("Rudido") : QString();
            c.precedentContact = (i / 16) % 8;
            c.nomPrecContact = i % 5 ? QStringLiteral("Vovud Ezured") : QStringLiteral("Emma Durand");
            // The name of a forum or a fair, typed in the contact panel.
            if (c.precedentContact == PrecedentContact::Forum || c.precedentContact == PrecedentContact::Salon)
                c.nomPrecContact = i % 3 ? QStringLiteral("Banque Finance") : QString();
            c.tailleSociete = (i / 3) % 3;
            c.secteur = (i * 37) % 91;
            c.societe = companies.at(i % companies.size());
            c.service = services.at((i / 5) % services.size());
            c.refOffre = i % 3 == 0 ? QStringLiteral("CM-2041") : QString();
            c.intituleOffre = titles.at(i % titles.size());
            c.offrePublieeSur = i % 2 ? QStringLiteral("le site de l'Apec") : QString();
            c.experience1 = experiences[i % 7][0];
            c.experience2 = experiences[i % 7][1];

            LetterGenerator generator(work.path());
            generator.setSeed(1000 + i);
            generator.setDate(QDate(2026, 1 + i % 12, 1 + i % 28));
            DrawRecorder recorder;
            generator.setProgress(&recorder);
            const GenerationResult result = generator.generate(c, profile);
            if (!result.succeeded()) {
                ADD_FAILURE() << "letter " << i << ": " << result.message.join(u' ').toStdString();
                continue;
            }
            Letter letter;
            letter.label = QStringLiteral("letter %1 (%2)").arg(QString::number(i), feminine ? QStringLiteral("F") : QStringLiteral("M"));
            letter.lines = result.letter->toPlainText().split(u'\n');
            letter.drawn = recorder.drawn;
            letter.sectorPhrase = CandidatureLists::phrasesSecteur().value(c.secteur);
            letter.mission = mission;
            letter.contact = c.precedentContact;
            letter.typed = typedValues(c, profile);
            letter.reprises = recorder.reprises;
            letter.unavoidable = recorder.unavoidable;
            letter.dateText = dateDisponibilite(profile);
            const TypeMissionForms &forms = typesMissionForms()[size_t(mission)];
            for (const char16_t *form : {forms.formeDe, forms.nom})
                letter.positionForms << QString::fromUtf16(form);
            // The body: the four paragraphs after the salutation, each
            // followed by an empty line.
            const qsizetype salutation = c.parCourrier() ? 14 : 0;
            for (int k = 0; k < 4; ++k)
                letter.body << letter.lines.value(salutation + 2 + 2 * k);
            list << letter;
        }
        return list;
    }();
    return letters;
}

// The words of a text outside its placeholders, gender tokens resolved,
// apostrophes compared as "'": one list per stretch between placeholders.
QList<QStringList> wordRuns(const QString &modele)
{
    QString text = modele;
    text.replace(u'’', u'\'');
    for (const auto &[token, form] : {std::pair{u"[é|ée]", u"é"}, std::pair{u"[|e]", u""},
                                      std::pair{u"[|le]", u""}, std::pair{u"[x|se]", u"x"}})
        text.replace(QString::fromUtf16(token), QString::fromUtf16(form));
    static const QRegularExpression word(QStringLiteral("[\\w'-]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QList<QStringList> runs;
    for (const QString &stretch : text.split(testsupport::placeholderPattern())) {
        QStringList words;
        for (auto it = word.globalMatch(stretch.toLower()); it.hasNext();)
            words << it.next().captured();
        runs << words;
    }
    return runs;
}

std::set<QString> fiveWordSequences(const QString &modele)
{
    std::set<QString> sequences;
    for (const QStringList &run : wordRuns(modele)) {
        for (qsizetype i = 0; i + 5 <= run.size(); ++i)
            sequences.insert(run.mid(i, 5).join(u' '));
    }
    return sequences;
}

QString libraryText(int paragraphe, int numero)
{
    for (const testsupport::LibraryTemplate &t : testsupport::libraryTemplates()) {
        if (t.paragraphe == paragraphe && t.numero == numero)
            return t.text;
    }
    return QString();
}

} // namespace

TEST(LetterGrammar, WholeLettersPassTheChecker)
{
    const QList<Letter> &letters = seededLetters();
    ASSERT_GE(letters.size(), 300);
    // Every line of every letter, header and closing included; the checker
    // reads the empty lines as paragraph breaks, so they are left out, and
    // a paragraph's trailing blank (the templates end with one) is layout,
    // not prose.
    QList<Expansion> lines;
    for (const Letter &letter : letters) {
        for (qsizetype n = 0; n < letter.lines.size(); ++n) {
            QString line = letter.lines.at(n);
            while (line.endsWith(u' '))
                line.chop(1);
            if (!line.trimmed().isEmpty())
                lines << Expansion{QStringLiteral("%1, line %2").arg(letter.label).arg(n + 1), line};
        }
    }
    QString failure;
    const QStringList complaints = grammarComplaints(lines, &failure);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    for (const QString &complaint : complaints)
        ADD_FAILURE() << complaint.toStdString();
}

TEST(LetterGrammar, NoFiveWordsComeBackInAnotherParagraph)
{
    for (const Letter &letter : seededLetters()) {
        ASSERT_EQ(letter.drawn.size(), 4u) << letter.label.toStdString();
        std::map<QString, int> seenIn;
        for (const auto &[paragraphe, numero] : letter.drawn) {
            for (const QString &sequence : fiveWordSequences(libraryText(paragraphe, numero))) {
                const auto [it, added] = seenIn.emplace(sequence, paragraphe);
                EXPECT_TRUE(added) << letter.label.toStdString() << ": « " << sequence.toStdString()
                                   << " » in paragraphs " << it->second << " and " << paragraphe;
            }
        }
    }
}

TEST(LetterGrammar, SectorPhraseInOneParagraphAtMost)
{
    for (const Letter &letter : seededLetters()) {
        int paragraphs = 0;
        for (const QString &paragraph : letter.body)
            paragraphs += paragraph.contains(letter.sectorPhrase) ? 1 : 0;
        EXPECT_LE(paragraphs, 1) << letter.label.toStdString() << ": "
                                 << letter.sectorPhrase.toStdString() << "\n"
                                 << letter.reprises.join(u'\n').toStdString() << "\n"
                                 << letter.body.join(u'\n').toStdString();
        // No "ce domaine" stands in for the sector: a template that says it
        // names the sector in the sentence before.
    }
}

TEST(LetterGrammar, NoContentPhraseComesBackInAnotherParagraph)
{
    int clean = 0;
    for (const Letter &letter : seededLetters()) {
        bool repeats = false;
        for (qsizetype later = 1; later < letter.body.size(); ++later) {
            for (qsizetype earlier = 0; earlier < later; ++earlier) {
                const QStringList shared = Repetition::phrasesPartagees(
                    comparisonText(letter, letter.body.at(earlier)), comparisonText(letter, letter.body.at(later)));
                for (const QString &phrase : shared) {
                    repeats = true;
                    ADD_FAILURE() << letter.label.toStdString() << ": « " << phrase.toStdString()
                                  << " » in paragraphs " << earlier + 1 << " and " << later + 1
                                  << "\n" << letter.reprises.join(u'\n').toStdString();
                }
            }
        }
        clean += repeats ? 0 : 1;
    }
    EXPECT_EQ(clean, seededLetters().size());
}

TEST(LetterGrammar, AJobIsNeverAMission)
{
    static const QRegularExpression mission(QStringLiteral("\\bune mission\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    const int paragraphs[] = {1, 2, 4, 5};
    for (const Letter &letter : seededLetters()) {
        if (letter.mission != TypeMission::Emploi)
            continue;
        for (int k = 0; k < letter.body.size(); ++k) {
            // A previous mission with the organisation is the contact the
            // opening refers to, not the kind of position sought.
            if (paragraphs[k] == 1 && letter.contact == PrecedentContact::Mission)
                continue;
            const int numero = letter.drawn.at(paragraphs[k]);
            EXPECT_FALSE(mission.match(letter.body.at(k)).hasMatch())
                << letter.label.toStdString() << ", template " << paragraphs[k] << "_" << numero
                << ": " << letter.body.at(k).toStdString();
        }
    }
}

TEST(LetterGrammar, TheForumOrFairTypedIsInTheLetter)
{
    int named = 0;
    for (const Letter &letter : seededLetters()) {
        if (letter.contact != PrecedentContact::Forum && letter.contact != PrecedentContact::Salon)
            continue;
        const QString kind = letter.contact == PrecedentContact::Forum ? QStringLiteral("forum") : QStringLiteral("salon");
        const QString body = letter.body.join(u'\n');
        EXPECT_FALSE(body.contains(QStringLiteral("meeting"))) << letter.label.toStdString();
        if (!body.contains(QStringLiteral("rencontre au ") + kind))
            continue;
        const bool typed = letter.typed.contains(QStringLiteral("Banque Finance"));
        EXPECT_EQ(body.contains(QStringLiteral("rencontre au %1 Banque Finance").arg(kind)), typed)
            << letter.label.toStdString() << ": " << body.toStdString();
        EXPECT_EQ(body.contains(QStringLiteral("rencontre au %1 XXXXXXXX").arg(kind)), !typed)
            << letter.label.toStdString() << ": " << body.toStdString();
        named += typed ? 1 : 0;
    }
    EXPECT_GT(named, 0) << "no letter names a forum or a fair";
}

TEST(LetterGrammar, ACertificateIsNotIntroducedAsStudies)
{
    testsupport::TempFolder work;
    int told = 0;
    for (int i = 0; i < 40; ++i) {
        Profile profile = sampleProfile(i % 2 == 1, i % 5, i);
        profile.formation1 = QStringLiteral("j'ai obtenu le CACES 3 et l'habilitation électrique");
        profile.formation2 = QStringLiteral("j'ai étudié le droit du travail");
        fixerDisponibiliteMoisSuivant(profile, QDate(2026, 6, 1));
        Candidature c;
        c.remplirExperiences(profile);
        c.typeCandidature = i % 4;
        c.secteur = (i * 11) % 91;
        c.societe = QStringLiteral("Batiplus");
        c.experience1 = i % 2;             // the certificate or the studies of law
        c.experience2 = i % 3 ? 3 : 0;     // a previous mission, or nothing
        LetterGenerator generator(work.path());
        generator.setSeed(500 + i);
        const GenerationResult result = generator.generate(c, profile);
        ASSERT_TRUE(result.succeeded());
        const QString text = result.letter->toPlainText();
        EXPECT_FALSE(text.contains(QStringLiteral("Durant mes études"))) << text.toStdString();
        told += text.contains(QStringLiteral("J'ai obtenu le CACES 3")) || text.contains(QStringLiteral("J'ai étudié le droit")) ? 1 : 0;
    }
    EXPECT_GT(told, 20);
}

TEST(LetterGrammar, FiveWordCheckSeesARepetition)
{
    const std::set<QString> first = fiveWordSequences(
        QStringLiteral("C'est pourquoi je vous adresse ma candidature pour ___TYPEMISSIONNOM___."));
    const std::set<QString> second = fiveWordSequences(
        QStringLiteral("Je suis ___FONCTIONACTUELLE___ : c’est pourquoi je vous adresse ma candidature."));
    EXPECT_TRUE(second.count(QStringLiteral("c'est pourquoi je vous adresse")) == 1);
    EXPECT_TRUE(first.count(QStringLiteral("pourquoi je vous adresse ma")) == 1);
    EXPECT_EQ(first.count(QStringLiteral("ma candidature pour")), 0u) << "placeholders cut the runs";
}

TEST(LetterGrammar, TheKindOfPositionInTwoParagraphsAtMost)
{
    for (const Letter &letter : seededLetters()) {
        // An earlier internship or mission with the organisation is the
        // contact the opening tells, not the kind of position sought.
        if (letter.contact == PrecedentContact::Stage || letter.contact == PrecedentContact::Mission)
            continue;
        int paragraphs = 0;
        for (const QString &paragraph : letter.body) {
            bool named = false;
            for (const QString &form : letter.positionForms)
                named = named || paragraph.contains(form);
            paragraphs += named ? 1 : 0;
        }
        EXPECT_LE(paragraphs, 2) << letter.label.toStdString() << "\n"
                                 << letter.body.join(u'\n').toStdString();
    }
}

TEST(LetterGrammar, FewLettersSayTheSameIdeaTwice)
{
    // Two content words together in two paragraphs, or two distinctive
    // words of feeling or quality: drawn again when another draw is clean,
    // so they stay rare.
    int repeating = 0;
    QStringList found;
    for (const Letter &letter : seededLetters()) {
        bool repeats = false;
        for (qsizetype later = 1; later < letter.body.size(); ++later) {
            for (qsizetype earlier = 0; earlier < later; ++earlier) {
                const QString a = comparisonText(letter, letter.body.at(earlier));
                const QString b = comparisonText(letter, letter.body.at(later));
                const QStringList pairs = Repetition::pairesPartagees(a, b);
                const QStringList ideas = Repetition::ideesPartagees(a, b);
                if (!pairs.isEmpty() || ideas.size() >= 2) {
                    repeats = true;
                    found << QStringLiteral("%1: %2 %3 (paragraphs %4 and %5)")
                                 .arg(letter.label, pairs.join(u','), ideas.join(u','))
                                 .arg(earlier + 1)
                                 .arg(later + 1);
                }
            }
        }
        repeating += repeats ? 1 : 0;
    }
    EXPECT_LE(repeating * 10, seededLetters().size()) << found.join(u'\n').toStdString();
}

TEST(LetterGrammar, NoWordOrIdeaOfAParagraphComesBackInAnother)
{
    // The paragraphs' own words (typed values, the sector phrase, the kind
    // of position and the date left out) share no content word and no
    // family of ideas, unless the draw said that none of the candidates it
    // tried was clean: then the paragraph is counted, and such letters stay
    // a minority.
    const int numbers[] = {1, 2, 4, 5};
    int unavoidable = 0;
    for (const Letter &letter : seededLetters()) {
        const auto own = [&letter](const QString &paragraph) {
            QString text = comparisonText(letter, paragraph);
            text.replace(letter.dateText, QString(Repetition::kCoupure));
            const TypeMissionForms &forms = typesMissionForms()[size_t(letter.mission)];
            text.replace(QString::fromUtf16(forms.verbe), QString(Repetition::kCoupure));
            text.replace(QStringLiteral("XXXXXXXX"), QString(Repetition::kCoupure));
            // A typed value the letter joins to its sentence ("J'ai aussi
            // organisé …") is no longer found whole: its words go one by one.
            for (const QString &value : letter.typed) {
                static const QRegularExpression between(QStringLiteral("[^\\w-]+"),
                                                        QRegularExpression::UseUnicodePropertiesOption);
                for (const QString &word : value.split(between))
                    if (word.size() >= 5)
                        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                                        QRegularExpression::CaseInsensitiveOption |
                                                            QRegularExpression::UseUnicodePropertiesOption),
                                     QString(Repetition::kCoupure));
            }
            return text;
        };
        for (qsizetype later = 1; later < letter.body.size(); ++later) {
            if (letter.unavoidable.count(numbers[later]))
                continue;
            for (qsizetype earlier = 0; earlier < later; ++earlier) {
                const QString a = own(letter.body.at(earlier));
                const QString b = own(letter.body.at(later));
                EXPECT_EQ(Idees::famillesPartagees(a, b), QStringList())
                    << letter.label.toStdString() << ", paragraphs " << numbers[earlier] << " and "
                    << numbers[later] << "\n" << letter.body.join(u'\n').toStdString();
                EXPECT_EQ(Repetition::motsPartages(a, b), QStringList())
                    << letter.label.toStdString() << ", paragraphs " << numbers[earlier] << " and "
                    << numbers[later] << "\n" << letter.body.join(u'\n').toStdString();
            }
        }
        unavoidable += letter.unavoidable.empty() ? 0 : 1;
    }
    EXPECT_LE(unavoidable * 2, seededLetters().size());
}

TEST(LetterGrammar, PastWorkIsCalledMissionsOnlyForATemporaryWorker)
{
    testsupport::TempFolder work;
    int missions = 0;
    for (int i = 0; i < 36; ++i) {
        Profile profile = sampleProfile(i % 2 == 1, i % 5, i);
        profile.statutActuel = i % 6;
        fixerDisponibiliteMoisSuivant(profile, QDate(2026, 6, 1));
        Candidature c;
        c.remplirExperiences(profile);
        c.typeCandidature = i % 4;
        c.secteur = (i * 13) % 91;
        c.societe = QStringLiteral("Norvalis");
        c.experience1 = 2 + i % 3;         // past work
        c.experience2 = i % 2 ? 1 : 0;     // studies, or nothing
        LetterGenerator generator(work.path());
        generator.setSeed(700 + i);
        const GenerationResult result = generator.generate(c, profile);
        ASSERT_TRUE(result.succeeded());
        const QString text = result.letter->toPlainText();
        const bool interim = profile.statutActuel == StatutActuel::Interim;
        if (!interim) {
            EXPECT_FALSE(text.contains(QStringLiteral("précédentes missions"))) << text.toStdString();
        }
        missions += interim && text.contains(QStringLiteral("Au cours de mes précédentes missions")) ? 1 : 0;
    }
    EXPECT_GT(missions, 0);
}
