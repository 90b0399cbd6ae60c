/*
 * Exports letters held in QTextDocument through exporterPdf and checks the written file with qpdf,
 * pdfinfo, pdfimages and pdftotext. The fixture registers the letter fonts, gives each test a
 * temporary folder, and holds the author and date the metadata must carry. Helpers build letters
 * in chosen colours and read the page picture back, either decoded from its stream by qpdf or
 * extracted by pdfimages, to compare it with imageLettre's drawing. Further tests cover the text
 * layer's words, boxes and lines, the letter left unchanged, the empty and the over-long letter,
 * the Windows-1252 text bytes and the font registration.
 */
#include "core/output/pdfwriter.h"

#include "core/output/letterfonts.h"
#include "core/output/letterpage.h"
#include "core/text/plumoerror.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using outputsupport::lancer;

namespace {

class PdfWriterTest : public ::testing::Test
{
protected:
    // Runs before each test; calling it again is harmless, as the last test checks that a second
    // call adds nothing.
    void SetUp() override { enregistrerPolicesLettre(); }

    // Exports the letter and gives the file's path.
    QString exporter(const QTextDocument &lettre, const QString &nom = QStringLiteral("lettre.pdf"))
    {
        // The name is appended to the folder's path as it stands, with no separator added here.
        const QString chemin = dossier.path() + nom;
        // Whatever exporterPdf returns is ignored: each test judges the file through the tools
        // that read it.
        exporterPdf(lettre, informations, chemin);
        return chemin;
    }

    // Runs the program and returns its standard output decoded as UTF-8. A nonzero exit is
    // recorded as a non-fatal failure with the program's error output, and the output is still
    // returned so the test goes on.
    QString sortieTexte(const QString &programme, const QStringList &arguments)
    {
        const outputsupport::Sortie sortie = lancer(programme, arguments);
        EXPECT_EQ(sortie.code, 0) << programme.toStdString() << ": " << sortie.err.toStdString();
        return QString::fromUtf8(sortie.out);
    }

    testsupport::TempFolder dossier;
    // Names with accents and the Œ ligature, and a date at midnight. The first test expects them
    // in Author and Creator, in Title, Subject and Keywords built as "Lettre de motivation" plus
    // the names, and in both dates as D:20261213000000.
    InformationsPdf informations = informationsPdf(QString::fromUtf8("Zoé"),
                                                   QString::fromUtf8("Lefèvre-Œuvray"),
                                                   QDate(2026, 12, 13));
};

} // namespace

TEST_F(PdfWriterTest, QpdfFindsNoFaultAndPdfinfoShowsTheEntriesAndThePage)
{
    const auto lettre = outputsupport::lettreGeneree();
    const QString chemin = exporter(*lettre);
    EXPECT_EQ(lancer(QStringLiteral("qpdf"), {QStringLiteral("--check"), chemin}).code, 0);

    // -rawdates prints the dates as stored in the file, not converted to local time, so the
    // expected strings can be exact.
    const QString info = sortieTexte(QStringLiteral("pdfinfo"), {QStringLiteral("-rawdates"), chemin});
    const QString titre = QString::fromUtf8("Lettre de motivation Zoé Lefèvre-Œuvray");
    // Each expected line carries pdfinfo's padding and its newline, so a value with extra text
    // after it does not match.
    for (const QString &ligne :
         {QString::fromUtf8("Author:          Zoé Lefèvre-Œuvray"),
          QString::fromUtf8("Creator:         Zoé Lefèvre-Œuvray"),
          QStringLiteral("Title:           ") + titre, QStringLiteral("Subject:         ") + titre,
          QStringLiteral("Keywords:        ") + titre,
          QStringLiteral("CreationDate:    D:20261213000000"),
          QStringLiteral("ModDate:         D:20261213000000"), QStringLiteral("Pages:           1")})
        EXPECT_TRUE(info.contains(ligne + u'\n')) << ligne.toStdString() << "\n" << info.toStdString();

    // The picture is 2072 pixels wide whatever its content, as the empty-letter test also expects.
    const QImage image = imageLettre(*lettre);
    EXPECT_EQ(image.width(), 2072);
    // The page is the picture plus 244 points each way. The picture takes w + 2 units and sits 121
    // units from the edges (see the next test), so 2072 + 2 + 2 × 121 = 2316 points across.
    EXPECT_TRUE(info.contains(QStringLiteral("Page size:       %1 x %2 pts\n")
                                  .arg(image.width() + 244)
                                  .arg(image.height() + 244)))
        << info.toStdString();
}

TEST_F(PdfWriterTest, ALetterInBlackOrInColourStaysUnder200Kilobytes)
{
    // The pairs are const, so the loop binds them by reference and each document is only read.
    const std::pair<const char *, std::unique_ptr<QTextDocument>> lettres[] = {
        {"black", outputsupport::lettreGeneree()},
        {"coloured", outputsupport::lettreGenereeEnCouleurs()},
    };
    for (const auto &[nom, lettre] : lettres) {
        const QString chemin = exporter(*lettre, QStringLiteral("%1.pdf").arg(QString::fromLatin1(nom)));
        // 200 × 1024 = 204800 bytes.
        EXPECT_LT(QFileInfo(chemin).size(), 200 * 1024) << nom;
    }
}

namespace {

// Words, each on a ground of its own colour and written in that colour, so
// that the picture holds those colours exactly inside the grounds.
std::unique_ptr<QTextDocument> lettreEnCouleurs(const QList<QColor> &couleurs)
{
    auto lettre = std::make_unique<QTextDocument>();
    lettre->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    QTextCursor curseur(lettre.get());
    for (const QColor &couleur : couleurs) {
        QTextCharFormat format;
        format.setForeground(couleur);
        format.setBackground(couleur);
        curseur.insertText(QStringLiteral("mmm"), format);
        // The space gets an empty format and so has no ground: white separates every coloured
        // block from the next.
        curseur.insertText(QStringLiteral(" "), QTextCharFormat());
    }
    return lettre;
}

QList<QColor> rampeDeGris()
{
    QList<QColor> gris;
    // All 256 levels, each with equal red, green and blue, which is enough to require eight bits
    // of grey.
    for (int v = 0; v < 256; ++v)
        gris.append(QColor(v, v, v));
    return gris;
}

// So many colours, none of them grey.
QList<QColor> teintes(int nombre)
{
    QList<QColor> couleurs;
    for (int i = 0; i < nombre; ++i)
        couleurs.append(QColor::fromHsv(i * 359 / nombre, 255, 100 + i % 100));
    return couleurs;
}

// Words written in the given colours, on white.
std::unique_ptr<QTextDocument> motsEnCouleurs(const QList<QColor> &couleurs)
{
    auto lettre = std::make_unique<QTextDocument>();
    lettre->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    QTextCursor curseur(lettre.get());
    for (const QColor &couleur : couleurs) {
        QTextCharFormat format;
        format.setForeground(couleur);
        // Each colour writes the same phrase, with accented letters and Œ, on the document's white
        // ground.
        curseur.insertText(QString::fromUtf8("Œuvre gravée, wagons "), format);
    }
    return lettre;
}

// The picture of the PDF as the file holds it: its dictionary and its
// decoded samples, read by qpdf, turned back into pixels. (pdfimages gives
// a picture of one bit a pixel as black and white, whatever its palette.)
QImage imageDecodee(const QString &chemin, const QString &objet)
{
    // With --json-key=qpdf and --json-object, only that object is printed. Its entry sits in
    // element 1 of the qpdf array under the key "obj:N 0 R", and a stream's dictionary sits under
    // stream, then dict.
    const QByteArray json = lancer(QStringLiteral("qpdf"), {QStringLiteral("--json"), QStringLiteral("--json-key=qpdf"),
                                                           QStringLiteral("--json-object=") + objet, chemin})
                                .out;
    const QJsonObject dictionnaire = QJsonDocument::fromJson(json)
                                         .object()[QStringLiteral("qpdf")]
                                         .toArray()[1]
                                         .toObject()[QStringLiteral("obj:%1 0 R").arg(objet)]
                                         .toObject()[QStringLiteral("stream")]
                                         .toObject()[QStringLiteral("dict")]
                                         .toObject();
    // --filtered-stream-data with --show-object prints the stream with its filters undone, so
    // these are the raw samples, row after row.
    const QByteArray echantillons =
        lancer(QStringLiteral("qpdf"), {QStringLiteral("--show-object=") + objet, QStringLiteral("--filtered-stream-data"), chemin})
            .out;
    const int largeur = dictionnaire[QStringLiteral("/Width")].toInt();
    const int hauteur = dictionnaire[QStringLiteral("/Height")].toInt();
    const int bits = dictionnaire[QStringLiteral("/BitsPerComponent")].toInt();
    const QJsonValue espace = dictionnaire[QStringLiteral("/ColorSpace")];
    QList<QRgb> palette;
    if (espace.isArray()) {
        // [/Indexed /DeviceRGB highest-index table], the table as "b:" and hexadecimal digits.
        const QString table = espace.toArray()[3].toString();
        // A table not marked "b:" is taken as the text after its two-character prefix, in Latin-1.
        const QByteArray octets = table.startsWith(QStringLiteral("b:")) ? QByteArray::fromHex(table.mid(2).toLatin1())
                                                                         : table.mid(2).toLatin1();
        // Three bytes make one RGB entry; bytes left over at the end are dropped.
        for (qsizetype i = 0; i + 2 < octets.size(); i += 3)
            palette << qRgb(uchar(octets[i]), uchar(octets[i + 1]), uchar(octets[i + 2]));
    }
    // Only a colour space named /DeviceRGB gives three samples a pixel. Grey and an indexed array
    // both give one, since toString of an array is empty.
    const int composantes = espace.toString() == QStringLiteral("/DeviceRGB") ? 3 : 1;
    // Rows end on a whole byte: 2072 pixels of 1 bit take (2072 + 7) / 8 = 259 bytes, and 2073
    // would take 260.
    const qsizetype parLigne = (qsizetype(largeur) * bits * composantes + 7) / 8;
    // A missing size or data of the wrong length fails the test without stopping it, and the null
    // picture returned then fails the caller's size check.
    if (largeur <= 0 || hauteur <= 0 || bits <= 0 || echantillons.size() != parLigne * hauteur) {
        ADD_FAILURE() << "unreadable picture " << QString::fromUtf8(json).toStdString();
        return {};
    }
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        const auto *ligne = reinterpret_cast<const uchar *>(echantillons.constData()) + y * parLigne;
        // The sample at a position of the row, the first in the high bits.
        const auto echantillon = [&](qsizetype rang) {
            const qsizetype bit = rang * bits;
            // At depths of 1, 2, 4 or 8 a sample never crosses a byte. With 2 bits, the sample at
            // 5 starts at bit 10, so it is byte 1 shifted right by 8 - 2 - 2 = 4 and masked with
            // 3.
            return (ligne[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
        };
        for (int x = 0; x < largeur; ++x) {
            QRgb pixel = 0;
            if (composantes == 3)
                pixel = qRgb(echantillon(3 * x), echantillon(3 * x + 1), echantillon(3 * x + 2));
            else if (!palette.isEmpty())
                pixel = palette.value(echantillon(x));
            else {
                // Grey samples are stretched to 0–255: at 1 bit, 1 becomes 255; at 2 bits, 2
                // becomes 170.
                const int gris = echantillon(x) * 255 / ((1 << bits) - 1);
                pixel = qRgb(gris, gris, gris);
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

// The picture of the PDF, as pdfimages extracts it.
QImage imageDuPdf(const QString &chemin, const QString &racine)
{
    // pdfimages names the first picture it writes root-000.png. The result is made RGB32 so that
    // every pixel reads as a QRgb.
    EXPECT_EQ(lancer(QStringLiteral("pdfimages"), {QStringLiteral("-png"), chemin, racine}).code, 0);
    return QImage(racine + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(PdfWriterTest, HoldsOneFlatePictureAtItsPlaceAndTheViewerSettings)
{
    const auto lettre = outputsupport::lettreEssai();
    const QString chemin = exporter(*lettre);
    const QImage image = imageLettre(*lettre);
    const int w = image.width();
    const int h = image.height();

    // pdfimages -list prints two header lines, then one line per picture, so three lines mean
    // exactly one picture.
    const QStringList liste = sortieTexte(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin})
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(liste.size(), 3) << "a header of two lines and one picture";
    const QStringList colonnes = liste.at(2).split(u' ', Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID ...
    ASSERT_GE(colonnes.size(), 12);
    // Columns 2 to 4 are type, width and height, so the picture must be stored at the size it was
    // drawn.
    EXPECT_EQ(colonnes.mid(2, 3), (QStringList{QStringLiteral("image"), QString::number(w), QString::number(h)}));
    // Column 10 is the picture's object number, which qpdf shows so its filter can be read.
    const QString objet = sortieTexte(QStringLiteral("qpdf"),
                                      {QStringLiteral("--show-object=") + colonnes.at(10), chemin});
    // The filter may be written as a name or as a one-element array.
    EXPECT_TRUE(objet.contains(QRegularExpression(QStringLiteral("/Filter \\[? ?/FlateDecode \\]?"))))
        << objet.toStdString();

    // The page, the picture's place and the catalogue, from the file opened out.
    const QString ouvert = dossier.path() + QStringLiteral("ouvert.pdf");
    // --qdf with object streams disabled writes every object and content stream uncompressed, so
    // the page's entries and drawing operators can be searched as text.
    EXPECT_EQ(lancer(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                                              chemin, ouvert}).code, 0);
    const QString contenu = QString::fromLatin1(testsupport::readFile(ouvert));
    // The \s+ allow any spacing between the four numbers of the box.
    EXPECT_TRUE(contenu.contains(QRegularExpression(
        QStringLiteral("/MediaBox \\[\\s+0\\s+0\\s+%1\\s+%2\\s+\\]").arg(w + 244).arg(h + 244))));
    // The matrix scales the picture to w + 2 by h + 2 units, placed 121 units from the bottom-left
    // corner. On a page h + 244 high, that also leaves (h + 244) - 121 - (h + 2) = 121 units above
    // it.
    EXPECT_TRUE(contenu.contains(QStringLiteral("%1 0 0 %2 121 121 cm\n/X1 Do").arg(w + 2).arg(h + 2)))
        << "the picture 121 units from the left and top edges";
    // The catalogue's viewer settings, each looked up as literal text.
    for (const char *entree : {"/PageLayout /SinglePage", "/PageMode /UseNone", "/CenterWindow true",
                               "/FitWindow true"})
        EXPECT_TRUE(contenu.contains(QString::fromLatin1(entree))) << entree;
}

TEST_F(PdfWriterTest, ThePictureIsStoredExactlyInItsSmallestForm)
{
    struct Cas
    {
        const char *nom;
        std::unique_ptr<QTextDocument> lettre;
        QStringList colonnes; // color comp bpc of pdfimages -list
    };
    // Builds the three expected columns: colour space, components and bits per component.
    const auto colonnes = [](const char *espace, const char *composantes, const char *bits) {
        return QStringList{QString::fromLatin1(espace), QString::fromLatin1(composantes), QString::fromLatin1(bits)};
    };
    // Each case expects the fewest bits that hold its colours exactly: two colours fit a 1-bit
    // palette, up to four need 2 bits, thirteen need 4 and 101 need 8. Grey is used only where its
    // levels at that depth are the picture's colours (black and white, or all 256 greys); 0x7F
    // with white needs a palette; 300 colours exceed 256 entries and fall back to RGB.
    Cas cas[] = {
        {"generated letter, black on white", outputsupport::lettreGeneree(), colonnes("gray", "1", "1")},
        {"grey text on white", motsEnCouleurs({QColor(0x7F, 0x7F, 0x7F)}), colonnes("index", "1", "1")},
        {"sample letter with a red word", outputsupport::lettreEssai(), colonnes("index", "1", "2")},
        {"blue and red letter", outputsupport::lettreGenereeEnCouleurs(), colonnes("index", "1", "2")},
        {"twelve colours and white", motsEnCouleurs(teintes(12)), colonnes("index", "1", "4")},
        {"grey ramp", lettreEnCouleurs(rampeDeGris()), colonnes("gray", "1", "8")},
        {"a hundred colours and white", lettreEnCouleurs(teintes(100)), colonnes("index", "1", "8")},
        {"three hundred colours", lettreEnCouleurs(teintes(300)), colonnes("rgb", "3", "8")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = exporter(*c.lettre);
        const QStringList liste = sortieTexte(QStringLiteral("pdfimages"), {QStringLiteral("-list"), chemin})
                                      .split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(liste.size(), 3);
        const QStringList image = liste.at(2).split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(image.size(), 12);
        // Columns 5 to 7 are colour space, components and bits per component.
        EXPECT_EQ(image.mid(5, 3), c.colonnes);

        // The picture read back from the file is the drawn one, pixel for pixel.
        const QImage relue = imageDecodee(chemin, image.at(10));
        // Converted to RGB32, the format imageDecodee builds, before the comparison.
        const QImage dessinee = imageLettre(*c.lettre).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(relue.size(), dessinee.size());
        EXPECT_TRUE(relue == dessinee);
    }
}

TEST_F(PdfWriterTest, ThePictureHoldsTheLettersOwnColoursOnly)
{
    // The text is drawn without smoothing: no shade between a colour and
    // the white around it, every colour exact.
    const QList<QColor> choisies{QColor(0x7F, 0x7F, 0x7F), QColor(12, 150, 201), Qt::black};
    const auto lettre = motsEnCouleurs(choisies);
    const QImage relue = imageDuPdf(exporter(*lettre), dossier.path() + QStringLiteral("couleurs"));
    ASSERT_FALSE(relue.isNull());
    QSet<QRgb> trouvees;
    for (int y = 0; y < relue.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(relue.constScanLine(y));
        for (int x = 0; x < relue.width(); ++x)
            trouvees.insert(ligne[x] | 0xFF000000u);
    }
    QSet<QRgb> attendues{qRgb(255, 255, 255)};
    for (const QColor &couleur : choisies)
        attendues.insert(couleur.rgb());
    // Equal sets mean no blended shade appeared where a letter meets white.
    EXPECT_EQ(trouvees, attendues) << trouvees.size() << " colours";
}

TEST_F(PdfWriterTest, EveryShadeOfGreyIsKept)
{
    // 256 grey blocks: getting 256 distinct levels back from pdfimages shows that no grey was
    // merged.
    const auto lettre = lettreEnCouleurs(rampeDeGris());
    const QImage relue = imageDuPdf(exporter(*lettre), dossier.path() + QStringLiteral("rampe"));
    ASSERT_FALSE(relue.isNull());
    QSet<int> gris;
    for (int y = 0; y < relue.height(); ++y) {
        for (int x = 0; x < relue.width(); ++x)
            gris.insert(qGray(relue.pixel(x, y)));
    }
    EXPECT_EQ(gris.size(), 256);
}

TEST_F(PdfWriterTest, ANameInAnyLatinScriptComesBackWhole)
{
    // A Polish first name and a Vietnamese surname, with letters outside Windows-1252, go into
    // both the metadata and the text.
    const QString prenom = QString::fromUtf8("Łukasz");
    const QString nom = QString::fromUtf8("Nguyễn");
    informations = informationsPdf(prenom, nom, QDate(2026, 12, 13));
    const auto lettre = outputsupport::lettreGeneree();
    QTextCursor curseur(lettre.get());
    curseur.movePosition(QTextCursor::End);
    // The appended line repeats the names and adds words from other Latin alphabets.
    curseur.insertText(QStringLiteral("\n") + prenom + u' ' + nom + QString::fromUtf8(" Ørsted Ğüneş Şahin Čapek Ærø Œuvre Łódź"));
    const QString chemin = exporter(*lettre);
    EXPECT_EQ(lancer(QStringLiteral("qpdf"), {QStringLiteral("--check"), chemin}).code, 0);

    const QString info = sortieTexte(QStringLiteral("pdfinfo"), {chemin});
    EXPECT_TRUE(info.contains(QString::fromUtf8("Author:          Łukasz Nguyễn\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QString::fromUtf8("Title:           Lettre de motivation Łukasz Nguyễn\n")))
        << info.toStdString();
    // The whole text as UTF-8, written to standard output ("-").
    const outputsupport::Sortie extraction = lancer(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    EXPECT_EQ(extraction.code, 0);
    // The font's character map is read without complaint.
    EXPECT_EQ(extraction.err.toStdString(), "");
    const QString texte = QString::fromUtf8(extraction.out);
    // Both sides are NFKC-normalised, so a ligature, or a letter written as base plus combining
    // mark, compares equal to its plain form.
    EXPECT_EQ(outputsupport::mots(texte.normalized(QString::NormalizationForm_KC)),
              outputsupport::mots(lettre->toPlainText().normalized(QString::NormalizationForm_KC)))
        << texte.toStdString();
    // The embedded glyphs and the picture keep a page small.
    EXPECT_LT(QFileInfo(chemin).size(), 400 * 1024);
}

TEST_F(PdfWriterTest, PdftotextGivesBackTheWordsInOrder)
{
    // An initializer_list of unique_ptr: its elements are const, so the loop can only take them by
    // reference.
    const auto lettres = {outputsupport::lettreEssai(), outputsupport::lettreGeneree()};
    for (const auto &lettre : lettres) {
        const QString chemin = exporter(*lettre);
        // In the order of the text layer, the letter's own order (pdftotext's
        // guess of columns puts the right-aligned line of the sample letter
        // before the centred one).
        QString texte = sortieTexte(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                     chemin, QStringLiteral("-")});
        // pdftotext may give a ligature as its letters.
        const QString attendu = lettre->toPlainText().normalized(QString::NormalizationForm_KC);
        texte = texte.normalized(QString::NormalizationForm_KC);
        // Compared as joined std::string, so a failure prints both texts in full.
        EXPECT_EQ(outputsupport::mots(texte).join(u' ').toStdString(), outputsupport::mots(attendu).join(u' ').toStdString());
    }
}

TEST_F(PdfWriterTest, EachWordOfTheTextLayerLiesOverItsPicture)
{
    const auto lettre = outputsupport::lettreGeneree();
    const QString chemin = exporter(*lettre);
    const QImage image = imageLettre(*lettre);
    // The picture's w pixels span w + 2 units, so one unit is w / (w + 2) pixels: 2072 / 2074 ≈
    // 0.999 for this letter.
    const double parUnite = double(image.width()) / (image.width() + 2);
    const QString boites = sortieTexte(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), chemin, QStringLiteral("-")});
    // pdftotext -bbox writes each word as an element with its box in units from the page's
    // top-left corner; the expression captures the four bounds and the word.
    static const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int nombre = 0;
    for (auto it = mot.globalMatch(boites); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Each word found is counted, to compare with the letter's words at the end.
        ++nombre;
        // The box in the picture's pixels.
        const QRect dansLaPage(QPoint(int((m.captured(1).toDouble() - 121) * parUnite),
                                 int((m.captured(2).toDouble() - 121) * parUnite)),
                          QPoint(int((m.captured(3).toDouble() - 121) * parUnite),
                                 int((m.captured(4).toDouble() - 121) * parUnite)));
        // Helvetica's box may rise a little above the first line's.
        const QRect boite = dansLaPage.intersected(image.rect());
        // A box wholly outside the picture stops the test.
        ASSERT_FALSE(boite.isEmpty()) << m.captured(5).toStdString();
        // Dark pixels (grey below 128) under the box must outnumber the box's width in pixels.
        int encre = 0;
        for (int y = boite.top(); y <= boite.bottom(); ++y) {
            for (int x = boite.left(); x <= boite.right(); ++x)
                encre += qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_GT(encre, boite.width()) << "no ink under " << m.captured(5).toStdString();
        // The blanks on either side of the word are white: the box starts
        // and ends where the word is drawn. (The middle rows only: the
        // boxes of two lines overlap a little.)
        int bords = 0;
        // Only the middle third of the rows is checked, at columns 5 and 9 pixels outside each
        // side; points off the picture are skipped.
        for (int y = boite.top() + boite.height() / 3; y <= boite.bottom() - boite.height() / 3; ++y) {
            for (const int x : {boite.left() - 9, boite.left() - 5, boite.right() + 5, boite.right() + 9}) {
                if (image.rect().contains(x, y))
                    bords += qGray(image.pixel(x, y)) < 128;
            }
        }
        EXPECT_EQ(bords, 0) << "ink beside " << m.captured(5).toStdString();
    }
    // One box per word of the letter, so no word is lost or split in the text layer.
    EXPECT_EQ(nombre, outputsupport::mots(lettre->toPlainText()).size());
}

TEST_F(PdfWriterTest, ThePictureBreaksItsLinesAsTheLetterAtOneHundredPercent)
{
    QTextDocument lettre;
    // Tahoma at 8 points. Thirty repeats wrap over several lines, and "\n\nnon" adds an empty line
    // and a last one.
    lettre.setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    // Letters without ascenders or descenders, so that a blank row lies
    // between two lines of text.
    lettre.setPlainText(QStringLiteral("nous revenons avec une amoureuse ").repeated(30)
                        + QStringLiteral("\n\nnon"));
    const QImage image = imageLettre(lettre);
    const std::unique_ptr<QTextDocument> copie = copieMiseEnPage(lettre);
    // Four pixels per unit of the laid-out copy's height, rounded up: a height of 100.2 gives 401
    // rows.
    EXPECT_EQ(image.height(), int(std::ceil(copie->documentLayout()->documentSize().height() * 4)));

    // Bands of rows with ink, one per line of text.
    int bandes = 0;
    bool dansBande = false;
    for (int y = 0; y < image.height(); ++y) {
        bool encre = false;
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && !encre; ++x)
            encre = qGray(ligne[x]) < 128;
        // A band starts where an inked row follows a blank one or the top.
        if (encre && !dansBande)
            ++bandes;
        dansBande = encre;
    }
    const QStringList lignes = lignesAffichees(lettre);
    EXPECT_GT(lignes.size(), 5);
    // Empty displayed lines draw no ink, so the bands must equal the non-empty lines; the picture
    // wraps where the screen does.
    EXPECT_EQ(bandes, lignes.size() - lignes.count(QString()));
}

TEST_F(PdfWriterTest, PdftotextGivesTheLinesOfTheScreen)
{
    const std::pair<const char *, std::unique_ptr<QTextDocument>> lettres[] = {
        {"black", outputsupport::lettreGeneree()},
        {"coloured", outputsupport::lettreGenereeEnCouleurs()},
    };
    for (const auto &[nom, lettre] : lettres) {
        SCOPED_TRACE(nom);
        const QString texte = sortieTexte(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           exporter(*lettre), QStringLiteral("-")});
        // Reduces each line to its words joined by spaces and drops lines without words, so blank
        // lines and the spacing from -layout do not count.
        const auto lignes = [](const QStringList &source) {
            QStringList mots;
            for (const QString &ligne : source) {
                const QStringList motsDeLaLigne = outputsupport::mots(ligne.normalized(QString::NormalizationForm_KC));
                if (!motsDeLaLigne.isEmpty())
                    mots << motsDeLaLigne.join(u' ');
            }
            return mots;
        };
        const QStringList attendues = lignes(lignesAffichees(*lettre));
        // More than 20 lines, so the comparison covers real wrapping.
        EXPECT_GT(attendues.size(), 20);
        // pdftotext -layout keeps the page's lines, which must be those lignesAffichees gives for
        // the screen.
        EXPECT_EQ(lignes(texte.split(u'\n')), attendues);
    }
}

TEST_F(PdfWriterTest, LeavesTheLetterAsItWas)
{
    const auto lettre = outputsupport::lettreEssai();
    // A size between two whole points stays as it is.
    QTextCursor curseur(lettre.get());
    curseur.movePosition(QTextCursor::End);
    QTextCharFormat demiPoint;
    demiPoint.setFontPointSize(10.5);
    curseur.insertText(QStringLiteral(" demi"), demiPoint);
    // The letter's HTML before export, to show that nothing in it changed, such as that size being
    // rounded.
    const QString avant = lettre->toHtml();
    exporter(*lettre);
    EXPECT_EQ(lettre->toHtml(), avant);
    // Proves the half-point size really was in the letter, so the comparison above would have seen
    // it rounded.
    EXPECT_TRUE(avant.contains(QStringLiteral("font-size:10.5pt")));
}

TEST_F(PdfWriterTest, AnEmptyLetterGivesAnEmptyPicture)
{
    QTextDocument vide;
    const QString chemin = exporter(vide);
    // Even an empty letter must give a file qpdf accepts.
    EXPECT_EQ(lancer(QStringLiteral("qpdf"), {QStringLiteral("--check"), chemin}).code, 0);
    const QImage image = imageLettre(vide);
    // The width stays 2072, the height is at least one row, and the middle is white.
    EXPECT_EQ(image.width(), 2072);
    EXPECT_GE(image.height(), 1);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixel(1000, image.height() / 2),
              qRgb(255, 255, 255));
    // The text layer holds no text at all.
    EXPECT_TRUE(sortieTexte(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")}).trimmed().isEmpty());
}

TEST_F(PdfWriterTest, ALetterTooLongForOnePageIsRefusedInWords)
{
    QTextDocument longue;
    // 1500 lines cannot fit on one page.
    longue.setPlainText(QStringLiteral("ligne\n").repeated(1500));
    try {
        // pdfDeLettre must throw a PlumoError; FAIL marks the case where it returns instead.
        pdfDeLettre(longue, informations);
        FAIL() << "no error";
    } catch (const PlumoError &erreur) {
        // The message must say in French that the letter is too long.
        EXPECT_TRUE(erreur.message().contains(QStringLiteral("trop longue"))) << erreur.message().toStdString();
    }
}

TEST(TextLayer, CarriesWindows1252OrTheNearestEquivalent)
{
    struct Cas
    {
        const char *texte;
        // Literals such as "?\xF3" "dz" are split so the hex escape does not swallow the next
        // letter; "\xF3dz" would read as one escape.
        QByteArray attendu;
    };
    // Characters in Windows-1252 keep their byte: é as 0xE9, and œ € « » ’ … as their bytes in
    // 0x80–0x9F. Others take the nearest form: ź and ā lose their accent, the ﬁ ligature becomes
    // fi, the narrow no-break space becomes 0xA0, both dashes become -, and the bold mathematical
    // A becomes A. Ł and 中 become ?.
    const Cas cas[] = {
        {"été", "\xE9t\xE9"},           {"œ€«»’…", "\x9C\x80\xAB\xBB\x92\x85"},
        {"Łódź", "?\xF3" "dz"},         {"ﬁn", "fin"},
        {"a\u202Fb", "a\xA0" "b"},      {"‑−", "--"},
        {"ā", "a"},                     {"中", "?"},
        {"\U0001D400", "A"},            {"A&B #1 %?", "A&B #1 %?"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(octetsCoucheTexte(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(LetterFonts, TheLetterIsDrawnInTahomaWhenFontsWineIsInstalled)
{
    // Skipped where the Tahoma file of fonts-wine is absent.
    if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    // The registration is expected to report 2, and Qt then resolves the Tahoma family to Tahoma
    // itself rather than a substitute.
    EXPECT_EQ(enregistrerPolicesLettre(), 2);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Tahoma"), 8)).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(enregistrerPolicesLettre(), 2) << "a second call adds nothing";
}
