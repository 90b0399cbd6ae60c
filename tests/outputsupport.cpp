/*
 * Helpers shared by the output tests: running an external program in isolation, and building the
 * documents that the writers are checked against. lancer finds the program on the search path and
 * runs it with a temporary home and config folder and no display variables. It returns the exit
 * code and both output streams. lettreEssai appends six paragraphs, each after its attributes are
 * set, and only then styles words found by their first occurrence in the plain text. lettreGeneree
 * and lettreGenereeEnCouleurs give a real generated letter, the second recoloured in two halves.
 * mots splits a text into words.
 */
#include "outputsupport.h"

#include "core/document/lettersurface.h"
#include "core/letter/candidature.h"
#include "core/letter/lettergenerator.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace outputsupport {

Sortie lancer(const QString &programme, const QStringList &arguments, const QString &dossier)
{
    Sortie sortie;
    // An empty path means the program is not on the search path. The test is marked failed but
    // goes on, and gets a Sortie whose code stays -1 and whose streams are empty.
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
        ADD_FAILURE() << programme.toStdString() << " is missing: run scripts/setup.sh";
        return sortie;
    }
    QTemporaryDir maison;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_CONFIG_HOME both point at the temporary folder, so the program finds and writes
    // no settings in the real home. The folder is removed when maison goes out of scope, after the
    // process has ended.
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.path());
    // With both display variables removed, the program has no display session to open windows on.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    if (!dossier.isEmpty())
        process.setWorkingDirectory(dossier);
    process.start(chemin, arguments);
    // The wait is capped at 120000 ms. On timeout the process is killed and then waited for, so
    // the reads below see a finished process.
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << programme.toStdString() << " did not finish";
        process.kill();
        process.waitForFinished();
    }
    // A crash or a kill gives -1 instead of an exit code, so callers can tell an abnormal end from
    // a real 0.
    sortie.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    sortie.out = process.readAllStandardOutput();
    sortie.err = process.readAllStandardError();
    return sortie;
}

namespace {

// Returns the half-open range of the first occurrence of mot in the plain text; a word found at
// offset 10, such as "Gras", gives {10, 14}. If the word is absent the expectation fails and the
// range starts at -1.
LetterSurface::Range etendue(const QTextDocument &document, const QString &mot)
{
    const int debut = int(document.toPlainText().indexOf(mot));
    EXPECT_GE(debut, 0) << mot.toStdString();
    return {debut, debut + int(mot.size())};
}

} // namespace

std::unique_ptr<QTextDocument> lettreEssai()
{
    using Alignment = LetterSurface::Alignment;
    auto document = std::make_unique<QTextDocument>();
    LetterSurface surface(document.get());
    surface.setDefaultFont(QStringLiteral("Tahoma"), 8);
    // Attributes are set before the paragraph they describe is appended. The values follow the
    // order the header gives for each paragraph: first line, other lines, right indent, then
    // alignment.
    surface.setParagraphAttributes({0, 0, 11, Alignment::Justify});
    surface.appendParagraph(QString::fromUtf8(
        "Objet\u00A0: Réponse à l'offre {A&B} n° 5 \\ 100 % à 12 € – «\u00A0œuvre\u00A0» Où ça ?"));
    surface.setParagraphAttributes({28, -28, 11, Alignment::Justify});
    surface.appendParagraph(QString::fromUtf8(
        "Gras italique souligné rouge grand barré courrier ordinaire"));
    surface.appendParagraph(QString());
    surface.setParagraphAttributes({240, 0, 0, Alignment::Right});
    surface.appendParagraph(QString::fromUtf8("À droite, à 240 points."));
    surface.setParagraphAttributes({10, 20, 30, Alignment::Center});
    surface.appendParagraph(QString::fromUtf8("Retrait négatif de la première ligne."));
    surface.setParagraphAttributes({0, 0, 11, Alignment::Left});
    surface.appendParagraph(QString::fromUtf8("Łódź ﬁn"));

    // Styling waits until all the text is in place, because etendue searches the whole plain text.
    // Since indexOf returns the first occurrence, each styled word must not appear earlier in the
    // text.
    surface.setStyle(etendue(*document, QStringLiteral("Objet")), {.underline = true});
    surface.setStyle(etendue(*document, QStringLiteral("Gras")), {.bold = true});
    surface.setStyle(etendue(*document, QStringLiteral("italique")), {.italic = true});
    surface.setStyle(etendue(*document, QString::fromUtf8("souligné")), {.underline = true});
    surface.setColor(etendue(*document, QStringLiteral("rouge")), QColor(255, 0, 0));
    // Only the size changes from the default here. For "courrier" below, the family changes and
    // the default size stays.
    surface.setFont(etendue(*document, QStringLiteral("grand")), QStringLiteral("Tahoma"), 12);
    surface.setStyle(etendue(*document, QString::fromUtf8("barré")), {.strikeOut = true});
    surface.setFont(etendue(*document, QStringLiteral("courrier")), QStringLiteral("Courier New"), 8);
    return document;
}

std::unique_ptr<QTextDocument> lettreGeneree()
{
    QTemporaryDir travail;
    // The generator works inside a throw-away folder. A fixed seed and date make the letter the
    // same on every run.
    LetterGenerator generator(travail.path() + QStringLiteral("/PlumoVita/"));
    generator.setSeed(3);
    generator.setDate(QDate(2026, 12, 13));
    const Profile profile = profilExemple();
    GenerationResult resultat = generator.generate(candidatureExemple(profile), profile);
    EXPECT_TRUE(resultat.succeeded()) << resultat.message.join(u' ').toStdString();
    // When generation fails, the test is marked failed but still returns an empty document, so
    // callers never get a null pointer.
    return resultat.letter ? std::move(resultat.letter) : std::make_unique<QTextDocument>();
}

std::unique_ptr<QTextDocument> lettreGenereeEnCouleurs()
{
    auto lettre = lettreGeneree();
    LetterSurface surface(lettre.get());
    const LetterSurface::Range tout = surface.whole();
    // This is the integer midpoint of the whole range, and ranges are half-open. For {0, 101} it
    // is 50: the blue half covers 0 to 49 and the red half covers 50 to 100.
    const int milieu = (tout.start + tout.end) / 2;
    surface.setColor({tout.start, milieu}, QColor(0, 0, 200));
    surface.setColor({milieu, tout.end}, QColor(220, 0, 0));
    return lettre;
}

QStringList mots(const QString &texte)
{
    // No-break blanks ("Objet : ") separate words too.
    static const QRegularExpression blancs(QStringLiteral("[\\s\\x{00a0}]+"));
    // SkipEmptyParts drops the empty pieces left by leading, trailing or repeated blanks, so " a
    // b " gives {a, b}.
    return texte.split(blancs, Qt::SkipEmptyParts);
}

} // namespace outputsupport
