/*
 * Checks that printing a letter gives, as pdftotext reads it back, the same non-blank lines that
 * lignesAffichees reports for the screen, and that a long letter runs onto a second page without
 * dropping or splitting a line. imprimerEtLire builds the printer measures from an A4 PDF writer,
 * prints through imprimerLettre and runs pdftotext on the file. lignesPleines then normalises both
 * sides so that spacing differences do not count.
 */
#include "core/output/letterprint.h"

#include "core/output/letterfonts.h"
#include "core/output/letterpage.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <gtest/gtest.h>

using outputsupport::lancer;

namespace {

// Prints on an A4 PDF at 600 dpi without unprintable strips, with the
// letter's margins, and gives the text pdftotext reads, page by page.
QStringList imprimerEtLire(const QTextDocument &lettre, const QString &chemin, int *pages)
{
    QPdfWriter writer(chemin);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // fullRectPixels at 600 dpi gives the whole sheet in device pixels. The layout has zero
    // margins, so the printable size and the paper size are the same, and each pair of fields
    // takes the same value.
    const QRect papier = writer.pageLayout().fullRectPixels(600);
    MesuresImprimante mesures;
    mesures.dpiX = mesures.dpiY = 600;
    mesures.largeurImprimable = mesures.largeurPapier = papier.width();
    mesures.hauteurImprimable = mesures.hauteurPapier = papier.height();
    *pages = imprimerLettre(lettre, writer, rectanglePage(mesures, kMargesLettre));
    const outputsupport::Sortie sortie = lancer(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    EXPECT_EQ(sortie.code, 0) << sortie.err.toStdString();
    // pdftotext ends each page with a form feed, so element i is page i's text; an empty piece
    // after the last form feed gives no lines once lignesPleines filters it.
    return QString::fromUtf8(sortie.out).split(u'\f');
}

// Drops blank lines, collapses runs of whitespace and applies NFKC, which turns compatibility
// characters such as the ligature ﬁ into fi, so only real text differences fail a comparison.
QStringList lignesPleines(const QStringList &lignes)
{
    QStringList pleines;
    for (const QString &ligne : lignes) {
        if (!ligne.trimmed().isEmpty())
            pleines << ligne.simplified().normalized(QString::NormalizationForm_KC);
    }
    return pleines;
}

} // namespace

TEST(LetterPrint, PrintsTheLinesTheLetterShowsOnScreen)
{
    enregistrerPolicesLettre();
    testsupport::TempFolder dossier;
    const auto lettre = outputsupport::lettreGeneree();
    int pages = 0;
    const QStringList lu = imprimerEtLire(*lettre, dossier.path() + QStringLiteral("lettre.pdf"), &pages);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(lignesPleines(lu.value(0).split(u'\n')), lignesPleines(lignesAffichees(*lettre)));
}

TEST(LetterPrint, ALongLetterGoesOnOverFurtherPagesWithoutLosingOrCuttingALine)
{
    enregistrerPolicesLettre();
    testsupport::TempFolder dossier;
    QTextDocument lettre;
    lettre.setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    QStringList paragraphes;
    // 150 short lines at 8 points overflow one A4 page inside the margins but fit on two, which
    // the page count checks.
    for (int i = 1; i <= 150; ++i)
        paragraphes << QStringLiteral("Ligne numéro %1 de la lettre").arg(i);
    lettre.setPlainText(paragraphes.join(u'\n'));
    int pages = 0;
    const QStringList lu = imprimerEtLire(lettre, dossier.path() + QStringLiteral("longue.pdf"), &pages);
    EXPECT_EQ(pages, 2);
    QStringList toutes;
    for (const QString &page : lu)
        toutes << lignesPleines(page.split(u'\n'));
    // Joining every page's lines must give the paragraphs back in order: a line lost, repeated or
    // cut across the page break makes the strings differ.
    EXPECT_EQ(toutes.join(u'\n').toStdString(), paragraphes.join(u'\n').toStdString());
    EXPECT_FALSE(lignesPleines(lu.value(1).split(u'\n')).isEmpty()) << "the second page holds the rest";
}
