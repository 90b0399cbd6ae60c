/*
 * Checks the two file helpers that the letter output uses. nomFichierLettre turns a surname and an
 * extension into a file name, and ecrireFichierEntier writes a whole file in one go. Each test
 * works inside a temporary folder from testsupport and reads the result back from disk. The write
 * tests check three things: the new content fully replaces the old, each failure throws a
 * PlumoError with a French message, and a symbolic link the user saves over is followed.
 */
#include "core/output/letterfiles.h"

#include "core/text/plumoerror.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(LetterFiles, NamesTheLetterAfterTheSurname)
{
    // One row of the table: the surname as typed, the extension, and the file name expected for
    // them.
    struct Cas
    {
        const char *nom;
        const char *extension;
        const char *attendu;
    };
    // The rows show the rules. A trailing single dot is dropped, but a double one is kept. An
    // ASCII first letter is capitalised, while "é" stays as typed. Each slash, backslash, colon,
    // star, question mark, quote, angle bracket, bar and tab becomes an underscore.
    const Cas cas[] = {
        {"dupont.", "rtf", "Lettre_de_motivation_Dupont.rtf"},
        {"", "pdf", "Lettre_de_motivation_.pdf"},
        {"élodie", "pdf", "Lettre_de_motivation_élodie.pdf"},
        {"Martin..", "rtf", "Lettre_de_motivation_Martin..rtf"},
        {"../../.bashrc", "rtf", "Lettre_de_motivation_.._.._.bashrc.rtf"},
        {"Dupont/Durand", "pdf", "Lettre_de_motivation_Dupont_Durand.pdf"},
        {"a\\b:c*d?e\"f<g>h|i\tj", "rtf", "Lettre_de_motivation_A_b_c_d_e_f_g_h_i_j.rtf"},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(nomFichierLettre(QString::fromUtf8(c.nom), QString::fromLatin1(c.extension)),
                  QString::fromUtf8(c.attendu));
    }
    // A surname too long for a file name is cut, never a character in two.
    const QString longue = nomFichierLettre(QString(200, QChar(u'é')), QStringLiteral("pdf"));
    // "é" takes two bytes in UTF-8, so a cut made on a character boundary can leave the name one
    // byte short of 255. That is why 254 is allowed.
    EXPECT_LE(longue.toUtf8().size(), 255);
    EXPECT_GE(longue.toUtf8().size(), 254);
    EXPECT_TRUE(longue.endsWith(QStringLiteral("éé.pdf")));
}

TEST(LetterFiles, WritesWholeFilesAndReplacesOldOnesWhole)
{
    testsupport::TempFolder dossier;
    const QString chemin = dossier.path() + QStringLiteral("lettre.rtf");
    ecrireFichierEntier(chemin, QByteArray(5000, 'a'));
    EXPECT_EQ(testsupport::readFile(chemin), QByteArray(5000, 'a'));
    // The second write is shorter than the first, so a tail of the old 5000 bytes would show up if
    // the file were overwritten in place.
    ecrireFichierEntier(chemin, "court");
    EXPECT_EQ(testsupport::readFile(chemin), "court");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lettre.rtf")});
}

TEST(LetterFiles, AFailureIsToldInFrenchAndLeavesTheOldFile)
{
    testsupport::TempFolder dossier;
    const QString fichier = dossier.path() + QStringLiteral("fichier.txt");
    testsupport::writeFile(fichier, "ancien");
    struct Cas
    {
        QString chemin;
        const char *cause;
    };
    // Each row is a path that cannot be written: a missing parent folder, a parent that is a file,
    // the temporary folder itself (without its trailing slash), and an empty path. Beside it is
    // the cause the message must name.
    const Cas cas[] = {
        {dossier.path() + QStringLiteral("absent/lettre.pdf"), "n'existe pas"},
        {fichier + QStringLiteral("/lettre.pdf"), "n'est pas un dossier"},
        {dossier.path().chopped(1), "c'est un dossier"},
        {QString(), "aucun nom de fichier"},
    };
    for (const Cas &c : cas) {
        try {
            ecrireFichierEntier(c.chemin, "nouveau");
            ADD_FAILURE() << "no error for " << c.chemin.toStdString();
        } catch (const PlumoError &erreur) {
            EXPECT_TRUE(erreur.message().startsWith(QStringLiteral("Impossible d'enregistrer le fichier « ")))
                << erreur.message().toStdString();
            EXPECT_TRUE(erreur.message().contains(QString::fromLatin1(c.cause)))
                << erreur.message().toStdString();
        }
    }
    // The second row writes beneath this file, and it must still hold its old content.
    EXPECT_EQ(testsupport::readFile(fichier), "ancien");
}

TEST(LetterFiles, FollowsALinkTheUserSavesOver)
{
    testsupport::TempFolder dossier;
    const QString cible = dossier.path() + QStringLiteral("vraie.rtf");
    const QString lien = dossier.path() + QStringLiteral("lien.rtf");
    testsupport::writeFile(cible, "ancien");
    ASSERT_TRUE(QFile::link(cible, lien));
    ecrireFichierEntier(lien, "nouveau");
    EXPECT_EQ(testsupport::readFile(cible), "nouveau");
    // The link itself stays a link: only its target's content changed.
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
}
