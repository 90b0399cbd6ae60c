/*
 * Runs the command-line tool as a child process and checks its exit code, standard output and
 * standard error. CliTest gives each run private runtime and config folders through XDG variables,
 * and can point the tool at a test template library through --modeles. start launches a process,
 * finish waits for it and collects a CliRun, and run chains the two. explained parses the
 * --expliquer lines of standard error so that tests can compare them with
 * testsupport::expectedCandidates. The tests cover help, error messages, library extraction,
 * failed writes, concurrent runs, symbolic links and the availability date.
 */
#include "core/letter/candidature.h"
#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"
#include "indexdesign.h"
#include "testsupport.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <vector>

using testsupport::TempFolder;

namespace {

// Outcome of one run. finish overwrites every field, so the defaults only describe a run that was
// never finished.
struct CliRun
{
    int exitCode = -1;
    bool crashed = true;
    QString out;
    QString err;

    // Empty lines are dropped, so the final line end does not add an empty element. Tests can
    // therefore compare a one-message error output with a one-element list.
    QStringList errLines() const { return err.split(u'\n', Qt::SkipEmptyParts); }
};

// Runs the tool with its own private folders: nothing of the user's is read.
class CliTest : public ::testing::Test
{
protected:
    // Starts the tool; workingDirectory: the current one when empty.
    // prepare: what else to set on the process before it starts.
    std::unique_ptr<QProcess> start(const QStringList &arguments,
                                    const QString &workingDirectory = QString(),
                                    const std::function<void(QProcess &)> &prepare = {})
    {
        auto process = std::make_unique<QProcess>();
        // prepare is called before start, so settings it makes, such as a child process modifier,
        // apply to the child. The returned process is still running and must be passed to finish.
        if (prepare)
            prepare(*process);
        // Starts from the real environment and overrides only three variables. The runtime and
        // config folders point at this fixture's temporary folders, and the offscreen platform
        // lets Qt start without a display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        if (!workingDirectory.isEmpty())
            process->setWorkingDirectory(workingDirectory);
        process->start(QStringLiteral(PLUMOVITA_CLI), arguments);
        return process;
    }

    static CliRun finish(QProcess &process)
    {
        // Waits up to 120000 ms. If that times out, the expectation fails but the output produced
        // so far is still read and returned.
        EXPECT_TRUE(process.waitForFinished(120000));
        CliRun r;
        r.exitCode = process.exitCode();
        // Any abnormal end, such as a signal, counts as a crash. In that case exitCode is not
        // meaningful.
        r.crashed = process.exitStatus() != QProcess::NormalExit;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // Runs the tool, with --modeles when a stand-in library was provided.
    CliRun run(QStringList arguments, const QString &workingDirectory = QString(),
               const std::function<void(QProcess &)> &prepare = {})
    {
        // Extraction runs never get --modeles, so they use the embedded library. arguments is
        // taken by value, so this append leaves the caller's list unchanged.
        if (!libraryFolder.isEmpty() && !arguments.contains(QStringLiteral("--extraire")))
            arguments << QStringLiteral("--modeles") << libraryFolder;
        return finish(*start(arguments, workingDirectory, prepare));
    }

    // A whole stand-in library that the tool takes its templates from
    // (--modeles), so that any draw can be read.
    void provideLibrary(const QString &body = QStringLiteral("___SOCIETE___ ___SECTEUR___."))
    {
        // Every template of the written library has body as its text. The current folder is saved
        // before extractTemplates and set back after it, so the test process's current folder
        // stays as it was.
        libraryFolder = library.path();
        const QString current = QDir::currentPath();
        extractTemplates(libraryFolder, nullptr, testsupport::StandInLibrary(body));
        QDir::setCurrent(current);
    }

    QString settingsWith(const Profile &profile)
    {
        // Joined to path() with no separator, like every path built in this file.
        const QString path = config.path() + QStringLiteral("essai.ini");
        ProfileStore(path).saveProfile(profile);
        return path;
    }

    // Used as XDG_RUNTIME_DIR, where the tool keeps its working folder.
    TempFolder runtime;
    // Used as XDG_CONFIG_HOME, where the tool looks for its settings and last profile.
    TempFolder config;
    TempFolder library;
    // Empty until provideLibrary is called. After that, run adds --modeles with this folder.
    QString libraryFolder;
};

// "paragraphe N : c1 c2 -> t" -> (N, candidates, t)
struct Explained
{
    int paragraphe = 0;
    QStringList candidats;
    QString choisi;
};

QList<Explained> explained(const CliRun &r)
{
    // The whole line must match, and other lines are ignored. The paragraph number is a single
    // digit. For example, "paragraphe 4 : 12 178 -> 178" gives (4, {"12", "178"}, "178").
    static const QRegularExpression line(QStringLiteral("^paragraphe (\\d) : ([\\d ]+) -> (\\d+)$"));
    QList<Explained> result;
    for (const QString &text : r.errLines()) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            result.append({m.captured(1).toInt(), m.captured(2).split(u' '), m.captured(3)});
    }
    return result;
}

} // namespace

TEST_F(CliTest, HelpListsEveryOption)
{
    const CliRun r = run({QStringLiteral("--aide")});
    EXPECT_EQ(r.exitCode, 0);
    // Each option must be followed by a space, so a longer option that merely starts with the same
    // text does not count.
    for (const char *option : {"--parametres", "--profil", "--type", "--secteur", "--experience1",
                               "--experience2", "--societe", "--taille", "--titre", "--destinataire",
                               "--contact", "--nom-contact", "--service", "--ref", "--intitule",
                               "--publication", "--exemple", "--graine", "--expliquer",
                               "--extraire", "--modeles", "--aide"})
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(option) + u' ')) << option;
}

TEST_F(CliTest, BadInputGetsOneFrenchLineAndAFailure)
{
    // This is a folder whose name looks like a settings file. Passing it gives the read error
    // rather than the not-found error.
    const QString folderAsFile = config.path() + QStringLiteral("dossier.ini");
    QDir().mkpath(folderAsFile);
    const QString settings = settingsWith(testsupport::fullProfile());
    struct Case
    {
        QStringList arguments;
        const char16_t *message;
    };
    // %1 to %4 stand for fixture paths that change with each run and are filled in by the loop
    // below. The empty argument list makes the tool look for a last profile in the fresh config
    // folder, which has none.
    const Case cases[] = {
        {{QStringLiteral("--inconnue")}, u"Option inconnue « --inconnue » (voir --aide)."},
        {{QStringLiteral("--exemple"), QStringLiteral("--secteur"), QStringLiteral("91")},
         u"La position 91 n'existe pas dans la liste de --secteur (de 0 à 90)."},
        {{QStringLiteral("--exemple"), QStringLiteral("--experience2"), QStringLiteral("4")},
         u"La position 4 n'existe pas dans la liste de --experience2 (de 0 à 3)."},
        {{QStringLiteral("--exemple"), QStringLiteral("--type"), QStringLiteral("Stage")},
         u"« Stage » ne figure pas dans la liste de --type."},
        {{QStringLiteral("--exemple"), QStringLiteral("--graine")},
         u"L'option --graine attend une valeur N."},
        {{QStringLiteral("--graine"), QStringLiteral("douze")},
         u"La graine « douze » n'est pas un nombre entier positif."},
        {{QStringLiteral("--parametres"), config.path() + QStringLiteral("absent.ini")},
         u"Le fichier de paramètres « %1absent.ini » est introuvable."},
        {{QStringLiteral("--parametres"), settings, QStringLiteral("--profil"), QStringLiteral("Personne")},
         u"Le profil « Personne » est introuvable dans « %2 »."},
        {{QStringLiteral("--parametres"), folderAsFile},
         u"Impossible de lire le fichier de paramètres « %3 »."},
        {{QStringLiteral("--exemple"), QStringLiteral("--modeles"), config.path()},
         u"Le dossier « %1 » ne contient pas de bibliothèque « Textes »."},
        {{}, u"Aucun dernier profil utilisé dans « %4PlumoVita/PlumoVita.ini » : indiquez le profil "
             u"avec --profil NOM."},
    };
    for (const Case &c : cases) {
        // QString::replace changes the temporary string in place and returns it, so the calls
        // chain. %1 and %4 both become the config folder.
        const QString message = QString::fromUtf16(c.message)
                                    .replace(QStringLiteral("%1"), config.path())
                                    .replace(QStringLiteral("%2"), settings)
                                    .replace(QStringLiteral("%3"), folderAsFile)
                                    .replace(QStringLiteral("%4"), config.path());
        SCOPED_TRACE(message.toStdString());
        const CliRun r = run(c.arguments);
        EXPECT_FALSE(r.crashed);
        EXPECT_NE(r.exitCode, 0);
        // Requires exactly one non-empty line on standard error and nothing on standard output.
        EXPECT_EQ(r.errLines(), QStringList{message});
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(CliTest, SameChecksAsTheGenerateButton)
{
    // "--societe=" gives an empty company through the equals form. The sector is named by its text
    // rather than its position.
    const CliRun noCompany = run({QStringLiteral("--exemple"), QStringLiteral("--societe="),
                               QStringLiteral("--secteur"), QStringLiteral("Banque")});
    // These checks must end with exactly 1, whereas the option errors above only need a nonzero
    // code.
    EXPECT_EQ(noCompany.exitCode, 1);
    EXPECT_EQ(noCompany.errLines(),
              QStringList{QStringLiteral("Vous devez tout d'abord saisir le nom de la société ciblée.")});

    Profile profile = testsupport::fullProfile();
    const QString settings = settingsWith(profile);
    // No --experience1 is given, so no experience is selected even though the profile is full.
    const CliRun noExperience = run({QStringLiteral("--parametres"), settings, QStringLiteral("--type"),
                                  QStringLiteral("0"), QStringLiteral("--secteur"),
                                  QStringLiteral("marketing"), QStringLiteral("--societe"),
                                  QStringLiteral("Orange")});
    EXPECT_EQ(noExperience.exitCode, 1);
    EXPECT_EQ(noExperience.errLines(),
              QStringList{QStringLiteral("Vous devez tout d'abord sélectionner une expérience en "
                                         "adéquation avec le poste.")});
}

TEST_F(CliTest, ExtractWritesTheLibraryTreeAndKeepsIt)
{
    const QString target = config.path() + QStringLiteral("bibliotheque");
    const CliRun r = run({QStringLiteral("--extraire"), target});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // target has no trailing separator, so one is added before indexPath. Each index must equal
    // its embedded resource byte for byte.
    for (const auto &p : TemplateLibrary::kParagraphs) {
        EXPECT_EQ(testsupport::readFile(TemplateLibrary::indexPath(target + u'/', p.number)),
                  TemplateLibrary::resource(QStringLiteral("Paragraphe%1").arg(p.number)));
    }
    // Spells out one template path in full, which pins the on-disk layout
    // Textes/ParagrapheN/ID.txt independently of templatePath.
    EXPECT_EQ(testsupport::readFile(target + QStringLiteral("/Textes/Paragraphe1/37.txt")),
              TemplateLibrary::resource(QStringLiteral("1_37")));
}

// A file-size limit in the tool's process stands for a full disk or a quota:
// a file of the library cut short is an error, never a smaller library.
TEST_F(CliTest, AWriteCutShortEndsWithAMessageAndAFailure)
{
    // Passed to run as prepare. The modifier runs in the child before the tool starts, so the
    // limits apply to the tool only.
    const auto limited = [](QProcess &process) {
        process.setChildProcessModifier([] {
            // Without this, the system ends the process at the limit instead
            // of failing the write.
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limit of 2048 bytes. The assertion below requires Paragraphe1.ini to
            // be the first file that stops at it.
            const rlimit limit{2048, 2048};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    };
    const QString target = config.path() + QStringLiteral("bibliotheque");
    const CliRun extracted = run({QStringLiteral("--extraire"), target}, QString(), limited);
    EXPECT_EQ(extracted.exitCode, 1);
    ASSERT_EQ(extracted.errLines().size(), 1) << extracted.err.toStdString();
    EXPECT_TRUE(extracted.errLines().first().startsWith(
        QStringLiteral("Impossible d'enregistrer le fichier « %1/Textes/Paragraphe1.ini » : "
                       "l'écriture a échoué, le disque est peut-être plein").arg(target)))
        << extracted.err.toStdString();

    // A normal generation also writes the library into the runtime folder, so it hits the same
    // limit. It must fail without printing any part of a letter.
    const CliRun letter = run({QStringLiteral("--exemple")}, QString(), limited);
    EXPECT_EQ(letter.exitCode, 1);
    EXPECT_TRUE(letter.out.isEmpty());
    EXPECT_TRUE(letter.err.contains(QStringLiteral("Paragraphe1.ini"))) << letter.err.toStdString();
    // Nothing of the failed generation is left to be read by the next one.
    EXPECT_FALSE(QFileInfo::exists(runtime.path() + QStringLiteral("PlumoVita/Textes")));
}

// Each case pairs command-line options with the same change applied to a Candidature, so the
// expected candidates can be computed in the test.
TEST_F(CliTest, ExplainsTheCandidatesOfTheRealIndex)
{
    provideLibrary();
    const Profile profile = testsupport::fullProfile();
    const QString settings = settingsWith(profile);
    struct Case
    {
        QStringList options;
        void (*apply)(Candidature &, Profile &);
    };
    const Case cases[] = {
        {{QStringLiteral("--type"), QStringLiteral("1"), QStringLiteral("--experience2"), QStringLiteral("0")},
         [](Candidature &c, Profile &) { c.typeCandidature = 1; c.experience2 = 0; }},
        {{QStringLiteral("--service"), QStringLiteral("achats"), QStringLiteral("--contact"), QStringLiteral("7"),
          QStringLiteral("--titre"), QStringLiteral("M."), QStringLiteral("--taille"), QStringLiteral("2")},
         [](Candidature &c, Profile &) { c.service = QStringLiteral("achats"); c.precedentContact = 7;
                                          // "--titre M." becomes position 1 of its list, which
                                          // shows that a value given as text is turned into its
                                          // list position.
                                          c.titreDestinataire = 1; c.tailleSociete = 2; }},
        {{QStringLiteral("--type"), QStringLiteral("Réponse à l'offre XXXXXXXX par E-Mail"),
          QStringLiteral("--experience1"), QStringLiteral("3"), QStringLiteral("--contact"),
          QStringLiteral("Conversation téléphonique"), QStringLiteral("--taille"), QStringLiteral("1")},
         [](Candidature &c, Profile &) { c.typeCandidature = 3; c.experience1 = 3; c.precedentContact = 1;
                                          c.tailleSociete = 1; }},
        {{QStringLiteral("--experience1"), QStringLiteral("1"), QStringLiteral("--experience2"),
          QStringLiteral("2"), QStringLiteral("--contact"), QStringLiteral("5")},
         [](Candidature &c, Profile &) { c.experience1 = 1; c.experience2 = 2; c.precedentContact = 5; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        // Rewrites the library before every run, so each case starts from the same files.
        provideLibrary();
        // Base request: seed 1, type 0, sector 52, first experience 0 and company "orange". The
        // case options come after it, so a repeated --type or --experience1 must take the later
        // value for the expected request to match.
        QStringList arguments = {QStringLiteral("--parametres"), settings, QStringLiteral("--expliquer"),
                                 QStringLiteral("--graine"), QStringLiteral("1"),
                                 QStringLiteral("--type"), QStringLiteral("0"), QStringLiteral("--secteur"),
                                 QStringLiteral("52"), QStringLiteral("--experience1"), QStringLiteral("0"),
                                 QStringLiteral("--societe"), QStringLiteral("orange")};
        arguments += c.options;
        const CliRun r = run(arguments);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

        // The same request's candidates, built from the index's design by set
        // operations rather than by the program's selection.
        Profile p = profile;
        Candidature request;
        // The experiences are filled before apply, so a case can override them. p is a copy
        // because apply takes a mutable Profile.
        request.remplirExperiences(p);
        request.typeCandidature = 0;
        request.secteur = 52;
        request.experience1 = 0;
        c.apply(request, p);
        const QList<Explained> lines = explained(r);
        // Only paragraphs 1, 2, 4 and 5 are explained, in that order.
        ASSERT_EQ(lines.size(), 4) << r.err.toStdString();
        const int paragraphs[] = {1, 2, 4, 5};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lines.at(i).paragraphe, paragraphs[i]);
            EXPECT_EQ(lines.at(i).candidats,
                      testsupport::expectedCandidates(paragraphs[i], request, p));
            // The chosen template must be one of the listed candidates.
            EXPECT_TRUE(lines.at(i).candidats.contains(lines.at(i).choisi));
            // Checked only after paragraph 1. It changes what the later paragraphs are expected to
            // offer.
            if (paragraphs[i] == 1 && request.experience2 >= 0
                && request.texteExperience1() == request.texteExperience2())
                request.experience2 = -1; // the expansion of paragraph 1 drops a repeated entry
        }
    }
}

TEST_F(CliTest, PrintsTheLetterOneLinePerParagraph)
{
    provideLibrary();
    Profile profile = testsupport::fullProfile();
    // The first experience is passed as its text, and the sector by name.
    const QString settings = settingsWith(profile); // also the last profile used
    const QStringList arguments = {QStringLiteral("--parametres"), settings, QStringLiteral("--type"),
                                   QStringLiteral("0"), QStringLiteral("--secteur"), QStringLiteral("Banque"),
                                   QStringLiteral("--experience1"), profile.precMissions1,
                                   QStringLiteral("--societe"), QStringLiteral("orange"),
                                   QStringLiteral("--graine"), QStringLiteral("4")};
    const CliRun first = run(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QStringList lines = first.out.split(u'\n');
    ASSERT_EQ(lines.size(), 27); // 26 lines, then the final line end
    EXPECT_EQ(lines.at(0), QStringLiteral("Jean Martin"));
    EXPECT_EQ(lines.at(6), QStringLiteral("ORANGE"));
    // The subject uses a non-breaking space before the colon.
    EXPECT_EQ(lines.at(12), QStringLiteral("Objet\u00a0: Candidature spontanée"));
    // The library body "___SOCIETE___ ___SECTEUR___." renders as "Orange bancaire." for company
    // "orange" and sector Banque.
    EXPECT_TRUE(lines.at(16).endsWith(QStringLiteral(" Orange bancaire."))) << lines.at(16).toStdString();

    // The library is rewritten before the second run, and the same seed must give byte-identical
    // output.
    provideLibrary();
    EXPECT_EQ(run(arguments).out, first.out); // a fixed seed repeats the letter
}

TEST_F(CliTest, DemonstrationLetterNeedsNoSettingsFile)
{
    // --exemple brings its own demonstration profile, so the config folder stays empty.
    provideLibrary();
    const CliRun r = run({QStringLiteral("--exemple"), QStringLiteral("--expliquer"),
                          QStringLiteral("--graine"), QStringLiteral("2")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Paul Durand\n15 rue de la République, 13000 Marseille\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nORANGE\nDirection des ressources humaines\n")));
    const QList<Explained> lines = explained(r);
    ASSERT_EQ(lines.size(), 4);
    // Spontaneous, no service, no contact, international: paragraph 1 keeps
    // the spontaneous templates that name no service and no earlier contact.
    EXPECT_EQ(lines.at(0).candidats.join(u' '),
              QStringLiteral("37 40 41 56 59 60 63 65 66 69 70 73 76 135 136 137 138 145 146 147 148 "
                             "155 156 157 158 165 166 167 168 175 176 177 178"));
}

TEST_F(CliTest, ExtractWithARelativePathWritesUnderTheCurrentFolder)
{
    // The relative target is resolved against the working directory, which is the config folder
    // here.
    const CliRun r = run({QStringLiteral("--extraire"), QStringLiteral("ici/bibliotheque")},
                         config.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Ends with a separator because indexPath and templatePath join names directly onto it.
    const QString target = config.path() + QStringLiteral("ici/bibliotheque/");
    EXPECT_EQ(r.errLines(), QStringList{QStringLiteral("Bibliothèque de modèles écrite dans « %1Textes ».")
                                            .arg(target)});
    for (const auto &p : TemplateLibrary::kParagraphs) {
        EXPECT_EQ(testsupport::readFile(TemplateLibrary::indexPath(target, p.number)),
                  TemplateLibrary::resource(QStringLiteral("Paragraphe%1").arg(p.number)));
    }
    EXPECT_EQ(testsupport::readFile(TemplateLibrary::templatePath(target, 4, QStringLiteral("178"))),
              TemplateLibrary::resource(QStringLiteral("4_178")));
}

TEST_F(CliTest, EightConcurrentRunsAllSucceed)
{
    // Eight runs share one private folder and the embedded library.
    constexpr int kRuns = 8;
    // Builds the arguments of an example letter with the given seed.
    const auto arguments = [](int seed) {
        return QStringList{QStringLiteral("--exemple"), QStringLiteral("--graine"),
                           QString::number(seed)};
    };
    std::vector<std::unique_ptr<QProcess>> processes;
    // All eight processes start before any is waited on, so they run at the same time. No
    // --modeles is added, so they share the embedded library.
    for (int seed = 0; seed < kRuns; ++seed)
        processes.push_back(start(arguments(seed)));
    std::vector<CliRun> runs;
    for (const auto &process : processes)
        runs.push_back(finish(*process));

    for (int seed = 0; seed < kRuns; ++seed) {
        SCOPED_TRACE(seed);
        const CliRun &r = runs.at(std::size_t(seed));
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Paul Durand\n"))) << r.out.toStdString();
        // Each letter has 26 line ends, the same count as in PrintsTheLetterOneLinePerParagraph.
        EXPECT_EQ(r.out.count(u'\n'), 26);
    }
    // Each letter is the one its seed gives when the tool runs alone.
    for (const int seed : {0, kRuns - 1})
        EXPECT_EQ(run(arguments(seed)).out, runs.at(std::size_t(seed)).out) << seed;

    // After all runs, the working folder remains, but its Textes folder and the PlumoVita.lock
    // file beside it are gone.
    const QString work = runtime.path() + QStringLiteral("PlumoVita");
    EXPECT_TRUE(QFileInfo(work).isDir());
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/Textes")));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral(".lock")));
}

TEST_F(CliTest, LinkedLibraryFolderIsRefusedAndItsTargetKept)
{
    // A folder outside the runtime folder whose single file must survive the run.
    TempFolder outside;
    testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
    const QString link = runtime.path() + QStringLiteral("PlumoVita/Textes");
    ASSERT_TRUE(QDir().mkpath(runtime.path() + QStringLiteral("PlumoVita")));
    // cleanPath drops the trailing separator, so the link points at the folder itself. Textes
    // inside the working folder becomes this link.
    ASSERT_TRUE(QFile::link(QDir::cleanPath(outside.path()), link));

    const CliRun r = run({QStringLiteral("--exemple")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(),
              QStringList{QStringLiteral("Le dossier « %1 » est un lien symbolique : PlumoVita ne suit "
                                         "pas les liens dans son dossier de travail. Supprimez ce "
                                         "lien, puis recommencez.").arg(link)});
    EXPECT_TRUE(r.out.isEmpty());
    // The link is left in place, and nothing is read from or deleted in its target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("garde.txt")});
}

TEST_F(CliTest, AvailabilityFromTheOptionOrTheMonthAfterToday)
{
    // Every paragraph of the stand-in library is the availability date.
    const auto provideDates = [&] { provideLibrary(QStringLiteral("dès ___DATEDISPO___.")); };
    // The default is the month after today, written with the lowercased month name from
    // ProfileLists::moisDispo and the year. A run late in the year therefore rolls into the next
    // year.
    const QDate next = QDate::currentDate().addMonths(1);
    const QString nextMonth = QStringLiteral("dès %1 %2.")
                                  .arg(ProfileLists::moisDispo().at(next.month() - 1).toLower())
                                  .arg(next.year());
    const int nextYear = QDate::currentDate().year() + 1;
    const struct
    {
        QStringList options;
        QString expected;
    } cases[] = {
        {{}, nextMonth},
        {{QStringLiteral("--disponible"), QStringLiteral("9/%1").arg(nextYear)},
         QStringLiteral("dès septembre %1.").arg(nextYear)},
        {{QStringLiteral("--disponible"), QStringLiteral("Février/%1").arg(nextYear)},
         QStringLiteral("dès février %1.").arg(nextYear)},
        {{QStringLiteral("--disponible=1/2007")}, QStringLiteral("dès janvier 2007.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        provideDates();
        const CliRun r = run(QStringList{QStringLiteral("--exemple")} + c.options);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.count(c.expected), 4) << r.out.toStdString();
    }
    // These values must be rejected: a month past 12, a missing year, a year the tool refuses, and
    // a month name not in the list.
    for (const QString &bad : {QStringLiteral("13/2027"), QStringLiteral("septembre"),
                               QStringLiteral("9/2006"), QStringLiteral("brumaire/2027")}) {
        SCOPED_TRACE(bad.toStdString());
        const CliRun r = run({QStringLiteral("--exemple"), QStringLiteral("--disponible"), bad});
        EXPECT_EQ(r.exitCode, 1);
        // Each refusal gives a single error line and no letter.
        EXPECT_EQ(r.errLines().size(), 1);
        EXPECT_TRUE(r.out.isEmpty());
    }
}
