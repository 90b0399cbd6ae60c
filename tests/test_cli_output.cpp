/*
 * Runs the command-line tool as a separate process on its sample letter with a fixed seed, and
 * checks what it writes. Each output format must go to the file named with --sortie, and text and
 * RTF must go to standard output when no file is given. A bad format or path must give exit code 1
 * and exactly one French line on standard error. Each test gets fresh temporary runtime,
 * configuration and working folders, so runs share no files. The PDF is further checked with qpdf
 * and pdftotext, so those tools must be installed.
 */
#include "core/text/windows1252.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

// What one run left behind: the raw bytes of standard output, and standard error decoded as UTF-8.
struct Resultat
{
    // Stays -1 when the process did not exit normally, so a crash never passes as success or as
    // the expected failure code 1.
    int code = -1;
    QByteArray out;
    QString err;
};

// Runs the tool on the sample letter, from the folder "ici", with its own
// private folders: nothing of the user's is read.
class CliOutputTest : public ::testing::Test
{
protected:
    // Every run gets "--exemple --graine 5" before the given options, and the same seed is what
    // lets two runs be compared byte for byte. The XDG folders point at this test's temporary
    // folders, and the offscreen platform lets Qt run without a display.
    Resultat lancer(const QStringList &options)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(ici.path());
        process.start(QStringLiteral(PLUMOVITA_CLI),
                      QStringList{QStringLiteral("--exemple"), QStringLiteral("--graine"),
                                  QStringLiteral("5")} + options);
        // A timeout is recorded as a failure, but whatever output was produced is still collected
        // and returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        Resultat r;
        // exitCode only means something after a normal exit; a crash or kill is mapped to -1.
        r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = process.readAllStandardOutput();
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    TempFolder runtime;
    TempFolder config;
    // The working directory of every run, so relative output names are written here.
    TempFolder ici;
};

} // namespace

TEST_F(CliOutputTest, WritesEachFormatToTheFileGiven)
{
    // The default run is the reference: it must succeed and print the letter. Its bytes are later
    // compared with lettre.txt, and its words with those pulled out of the PDF.
    const Resultat texte = lancer({});
    ASSERT_EQ(texte.code, 0) << texte.err.toStdString();
    ASSERT_TRUE(texte.out.contains("Madame"));

    struct Cas
    {
        const char *format;
        const char *fichier;
    };
    // For each format, success means exit 0, nothing on standard output, and the named file
    // present in the working folder.
    for (const Cas c : {Cas{"texte", "lettre.txt"}, Cas{"rtf", "lettre.rtf"},
                        Cas{"traitement", "traitement.rtf"}, Cas{"pdf", "lettre.pdf"}}) {
        // A relative name is taken from where the tool is started.
        const Resultat r = lancer({QStringLiteral("--format"), QString::fromLatin1(c.format),
                                   QStringLiteral("--sortie"), QString::fromLatin1(c.fichier)});
        EXPECT_EQ(r.code, 0) << c.format << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.format;
        EXPECT_TRUE(QFileInfo::exists(ici.path() + QString::fromLatin1(c.fichier))) << c.format;
    }
    const auto lire = [&](const char *fichier) {
        return testsupport::readFile(ici.path() + QString::fromLatin1(fichier));
    };
    EXPECT_EQ(lire("lettre.txt"), texte.out);
    // RTF font sizes are in half-points, so \fs16 is 8 pt and \fs22 is 11 pt. "rtf" must use only
    // the first size and "traitement" only the second.
    EXPECT_TRUE(lire("lettre.rtf").startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(lire("lettre.rtf").contains("\\fs16"));
    EXPECT_FALSE(lire("lettre.rtf").contains("\\fs22"));
    EXPECT_TRUE(lire("traitement.rtf").contains("\\fs22"));
    EXPECT_FALSE(lire("traitement.rtf").contains("\\fs16"));
    EXPECT_TRUE(lire("lettre.pdf").startsWith("%PDF-"));

    const QString pdf = ici.path() + QStringLiteral("lettre.pdf");
    // qpdf --check must accept the file's structure. pdftotext then writes its text as UTF-8 to
    // standard output ("-"), and both texts are passed through outputsupport::mots before being
    // compared.
    EXPECT_EQ(outputsupport::lancer(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).code, 0);
    const outputsupport::Sortie mots = outputsupport::lancer(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_EQ(outputsupport::mots(QString::fromUtf8(mots.out)),
              outputsupport::mots(QString::fromUtf8(texte.out)));
}

TEST_F(CliOutputTest, WithoutAFileTextAndRtfGoToTheStandardOutput)
{
    // Asking explicitly for "texte" must give the very bytes of a run with no options, so text is
    // the default format.
    const Resultat texte = lancer({QStringLiteral("--format"), QStringLiteral("texte")});
    EXPECT_EQ(texte.code, 0);
    EXPECT_EQ(texte.out, lancer({}).out);
    const Resultat rtf = lancer({QStringLiteral("--format"), QStringLiteral("rtf")});
    EXPECT_EQ(rtf.code, 0);
    // Only the first 100 bytes are printed if the check fails.
    EXPECT_TRUE(rtf.out.startsWith("{\\rtf1")) << rtf.out.left(100).toStdString();
}

TEST_F(CliOutputTest, ABadFormatOrPathGetsOneFrenchLine)
{
    // A regular file named "fichier" means "fichier/lettre.pdf" cannot be created, because the
    // path would need a folder where a file already stands.
    testsupport::writeFile(ici.path() + QStringLiteral("fichier"), "x");
    struct Cas
    {
        QStringList options;
        const char *debut;
    };
    // Each case pairs its options with the expected start of the message. For the path cases, only
    // the part up to the opening quote is fixed.
    const Cas cas[] = {
        {{QStringLiteral("--format"), QStringLiteral("docx")},
         "Format « docx » inconnu : choisissez texte, rtf, traitement ou pdf."},
        {{QStringLiteral("--format"), QStringLiteral("pdf")},
         "Le format pdf demande un fichier : ajoutez --sortie FICHIER."},
        {{QStringLiteral("--format"), QStringLiteral("pdf"), QStringLiteral("--sortie"),
          QStringLiteral("fichier/lettre.pdf")},
         "Impossible d'enregistrer le fichier « "},
        {{QStringLiteral("--sortie"), QStringLiteral("absent/lettre.txt")},
         "Impossible d'enregistrer le fichier « "},
    };
    for (const Cas &c : cas) {
        const Resultat r = lancer(c.options);
        EXPECT_EQ(r.code, 1) << c.options.join(u' ').toStdString();
        // Empty lines are dropped before counting, so a trailing newline still counts as one line.
        const QStringList lignes = r.err.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lignes.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(lignes.first().startsWith(QString::fromUtf8(c.debut))) << r.err.toStdString();
        // A failed run must not print any part of the letter.
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The tool must not create the missing folder in order to save into it.
    EXPECT_FALSE(QFileInfo::exists(ici.path() + QStringLiteral("absent")));
}
