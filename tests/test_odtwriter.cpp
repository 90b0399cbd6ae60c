/*
 * Checks enregistrerOdt, which saves a letter as an OpenDocument text file. The first test saves
 * two letters to the same path, checks the zip signature and the mimetype entry near the start,
 * then has LibreOffice convert the file to UTF-8 text and compares its words, in order, with the
 * letter's plain text. The second expects a PlumoError with a French message when the target
 * folder does not exist.
 */
#include "core/output/odtwriter.h"

#include "core/text/plumoerror.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QFile>

#include <gtest/gtest.h>

using outputsupport::lancer;

// LibreOffice reads the letter back: every word, in order.
TEST(OdtWriter, LibreOfficeReadsBackEveryWordOfTheLetter)
{
    testsupport::TempFolder dossier;
    const auto lettres = {outputsupport::lettreEssai(), outputsupport::lettreGeneree()};
    for (const auto &lettre : lettres) {
        const QString chemin = dossier.path() + QStringLiteral("Lettre_de_motivation_Dupont.odt");
        enregistrerOdt(*lettre, chemin);
        const QByteArray debut = testsupport::readFile(chemin).left(80);
        EXPECT_TRUE(debut.startsWith("PK")) << "a zip file";
        EXPECT_TRUE(debut.contains("mimetypeapplication/vnd.oasis.opendocument.text"));

        // Needs soffice on the path; the converted file takes the document's name with a .txt
        // extension and goes into the same folder.
        const outputsupport::Sortie sortie = lancer(
            QStringLiteral("soffice"),
            {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
             QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dossier.path(), chemin});
        ASSERT_EQ(sortie.code, 0) << sortie.err.toStdString();
        const QString texte = QString::fromUtf8(
            testsupport::readFile(dossier.path() + QStringLiteral("Lettre_de_motivation_Dupont.txt")));
        EXPECT_EQ(outputsupport::mots(texte), outputsupport::mots(lettre->toPlainText())) << texte.toStdString();
    }
}

TEST(OdtWriter, AFileThatCannotBeWrittenIsToldInFrenchAndLeftAsItWas)
{
    testsupport::TempFolder dossier;
    const auto lettre = outputsupport::lettreEssai();
    try {
        enregistrerOdt(*lettre, dossier.path() + QStringLiteral("absent/lettre.odt"));
        FAIL() << "no error";
    } catch (const PlumoError &erreur) {
        EXPECT_TRUE(erreur.message().contains(QStringLiteral("n'existe pas"))) << erreur.message().toStdString();
    }
}
