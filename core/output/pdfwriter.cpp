#include "core/output/pdfwriter.h"

#include "core/output/letterfiles.h"
#include "core/output/letterpage.h"
#include "core/text/plumoerror.h"
#include "core/text/windows1252.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <QList>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The largest page libharu writes, in units.
constexpr int kPageMaximale = HPDF_MAX_PAGE_SIZE;

// ---- Text of the text layer ------------------------------------------------

// The Windows-1252 byte of a character that Helvetica can show, or -1. The
// five bytes that Windows-1252 leaves undefined have no glyph.
int octetAffichable(char32_t c)
{
    if (c > 0xFFFF || c < 0x20 || c == 0x7F)
        return -1;
    const QString texte{QChar(char16_t(c))};
    if (!Windows1252::canEncode(texte))
        return -1;
    const auto octet = uchar(Windows1252::encode(texte).at(0));
    if (octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D)
        return -1;
    return octet;
}

void ajouterEquivalent(QByteArray &out, char32_t c)
{
    const int octet = octetAffichable(c);
    if (octet >= 0) {
        out += char(octet);
        return;
    }
    switch (c) {
    case 0x2007: case 0x202F: case 0x2060: case 0xFEFF:
        out += '\xA0'; // no-break blanks
        return;
    case 0x2010: case 0x2011: case 0x2012: case 0x2043: case 0x2212:
        out += '-';
        return;
    case 0x2015:
        out += '\x97'; // em dash
        return;
    default:
        break;
    }
    // The compatibility decomposition without its accents: "é" is "e" and
    // an acute accent, "ﬁ" is "fi", a thin blank is a blank.
    const QString decompose = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QByteArray equivalent;
    for (const char32_t d : decompose.toUcs4()) {
        const QChar::Category categorie = QChar::category(d);
        if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining
            || categorie == QChar::Mark_Enclosing)
            continue;
        const int octetBase = octetAffichable(d);
        if (octetBase < 0) {
            equivalent.clear();
            break;
        }
        equivalent += char(octetBase);
    }
    out += equivalent.isEmpty() ? QByteArray("?") : equivalent;
}

// The font of the text layer: Noto Mono of Debian's fonts-noto-mono, small
// and drawn for every Latin, Greek and Cyrillic letter, so that a name such
// as "Łukasz Nguyễn" is carried whole. Its glyphs are never seen (the layer
// is invisible) and each word is stretched to its drawn width, so a
// fixed-width face serves as well as any. Empty when it is not installed.
QString policeCoucheTexte()
{
    const QString relatif = QStringLiteral("fonts/truetype/noto/NotoMono-Regular.ttf");
    const QString trouve = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relatif);
    if (!trouve.isEmpty())
        return trouve;
    const QString systeme = QStringLiteral("/usr/share/") + relatif;
    return QFileInfo::exists(systeme) ? systeme : QString();
}

// Text as the UTF-8 text layer and the information entries carry it: every
// character of the Basic Multilingual Plane as itself, control characters
// dropped, any other character as its nearest equivalent or "?".
QByteArray utf8CoucheTexte(const QString &texte)
{
    QString out;
    out.reserve(texte.size());
    for (const char32_t c : texte.toUcs4()) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            continue;
        if (c <= 0xFFFF && !QChar::isSurrogate(c) && !QChar::isNonCharacter(c)) {
            out += QChar(char16_t(c));
            continue;
        }
        QString equivalent;
        for (const char32_t d : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4()) {
            if (d > 0xFFFF || QChar::isNonCharacter(d)) {
                equivalent.clear();
                break;
            }
            equivalent += QChar(char16_t(d));
        }
        out += equivalent.isEmpty() ? QStringLiteral("?") : equivalent;
    }
    return out.toUtf8();
}

// ---- Drawing ----------------------------------------------------------------

QImage dessiner(QTextDocument &copie, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    // The layout is the one at 100 %: the lines break where they do on
    // screen, and the painter magnifies them.
    painter.scale(kAgrandissementPdf, kAgrandissementPdf);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    copie.documentLayout()->draw(&painter, contexte);
    return image;
}

int hauteurImage(QTextDocument &copie)
{
    const double hauteur = copie.documentLayout()->documentSize().height();
    return std::max(1, int(std::ceil(hauteur * kAgrandissementPdf)));
}

// How the picture is stored in the PDF, exact in every case: 8-bit grey
// when every pixel is grey (black text with its antialiased edges), one
// byte a pixel; indexed when it holds at most 256 colours (a few coloured
// words), one byte a pixel and a palette; else 8-bit RGB, three bytes a
// pixel. Flate compresses each.
enum class StockageImage { Gris, Indexe, Rgb };

StockageImage stockageImage(const QImage &image, QList<QRgb> *palette)
{
    bool gris = true;
    QSet<QRgb> couleurs;
    QRgb precedente = 0;
    bool premiere = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = ligne[x] | 0xFF000000u;
            // Text leaves long runs of one colour: most pixels are the previous one.
            if (!premiere && pixel == precedente)
                continue;
            premiere = false;
            precedente = pixel;
            gris = gris && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
            if (couleurs.size() <= 256)
                couleurs.insert(pixel);
            if (!gris && couleurs.size() > 256)
                return StockageImage::Rgb;
        }
    }
    if (gris)
        return StockageImage::Gris;
    *palette = couleurs.values();
    std::sort(palette->begin(), palette->end());
    return StockageImage::Indexe;
}

// Grey pixels as libharu takes them: one byte a pixel, rows packed.
QByteArray pixelsGris(const QImage &image)
{
    QByteArray gris;
    gris.resize(qsizetype(image.width()) * image.height());
    auto *out = reinterpret_cast<uchar *>(gris.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            *out++ = uchar(qRed(ligne[x]));
    }
    return gris;
}

// RGB pixels as libharu takes them: three bytes a pixel, rows packed.
QByteArray pixelsRgb(const QImage &image)
{
    QByteArray rgb;
    rgb.resize(qsizetype(image.width()) * image.height() * 3);
    auto *out = reinterpret_cast<uchar *>(rgb.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uchar(qRed(ligne[x]));
            *out++ = uchar(qGreen(ligne[x]));
            *out++ = uchar(qBlue(ligne[x]));
        }
    }
    return rgb;
}

// The picture as a palette PNG, the one form in which libharu takes an
// indexed picture. Stored without compression: libharu reads the rows back
// at once and compresses them itself.
QByteArray pngIndexe(const QImage &image, const QList<QRgb> &palette)
{
    QHash<QRgb, uchar> indices;
    for (qsizetype i = 0; i < palette.size(); ++i)
        indices.insert(palette.at(i), uchar(i));
    QImage indexee(image.size(), QImage::Format_Indexed8);
    indexee.setColorTable(palette); // opaque colours: no transparency in the PNG
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexee.scanLine(y);
        QRgb precedente = 0;
        uchar indice = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = ligne[x] | 0xFF000000u;
            if (x == 0 || pixel != precedente) {
                precedente = pixel;
                indice = indices.value(pixel);
            }
            out[x] = indice;
        }
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter writer(&tampon, "png");
    writer.setQuality(100); // no zlib compression
    if (!writer.write(indexee)) {
        throw PlumoError(QStringLiteral("Le PDF ne peut pas être créé : l'image de la lettre "
                                        "n'a pas pu être préparée (%1).")
                             .arg(writer.errorString()));
    }
    return png;
}

// ---- Words of the text layer -------------------------------------------------

// A word as the letter draws it at 100 %, in pixels from the top left of
// the text.
struct MotDessine
{
    QString texte;
    double gauche = 0;
    double droite = 0;
    double ligneDeBase = 0;
    double taillePixels = 0;
};

bool separeLesMots(QChar c)
{
    // No-break blanks too: readers take them for blanks, so each side is
    // a word of its own, placed where it is drawn.
    return c == u' ' || c == u'\t' || c == QChar::LineSeparator || c == QChar::Nbsp
        || c == u'\u202F' || c == u'\u2007';
}

double pixelsParPoint()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    return (ecran ? ecran->logicalDotsPerInchY() : 96.0) / 72.0;
}

std::vector<MotDessine> motsDessines(const QTextDocument &copie)
{
    std::vector<MotDessine> mots;
    const double echelle = pixelsParPoint();
    for (QTextBlock block = copie.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QString texte = block.text();
        const QPointF origine = layout->position();
        // The size of the character at a position of the block.
        const auto taille = [&](int position) {
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int debut = fragment.position() - block.position();
                if (position >= debut && position < debut + fragment.length()) {
                    const QFont font = fragment.charFormat().font().resolve(copie.defaultFont());
                    if (font.pointSizeF() > 0)
                        return font.pointSizeF() * echelle;
                    return double(std::max(font.pixelSize(), 1));
                }
            }
            return copie.defaultFont().pointSizeF() * echelle;
        };
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int fin = line.textStart() + line.textLength();
            int position = line.textStart();
            while (position < fin) {
                while (position < fin && separeLesMots(texte.at(position)))
                    ++position;
                const int debut = position;
                while (position < fin && !separeLesMots(texte.at(position)))
                    ++position;
                if (debut == position)
                    continue;
                MotDessine mot;
                mot.texte = texte.mid(debut, position - debut);
                mot.gauche = origine.x() + line.cursorToX(debut);
                mot.droite = origine.x() + line.cursorToX(position);
                mot.ligneDeBase = origine.y() + line.y() + line.ascent();
                mot.taillePixels = taille(debut);
                if (!mot.texte.isEmpty() && mot.droite > mot.gauche)
                    mots.push_back(mot);
            }
        }
    }
    return mots;
}

// ---- libharu -------------------------------------------------------------------

struct ErreurHaru
{
    HPDF_STATUS code = HPDF_OK;
    HPDF_STATUS detail = HPDF_OK;
};

void surErreurHaru(HPDF_STATUS code, HPDF_STATUS detail, void *donnees)
{
    auto *erreur = static_cast<ErreurHaru *>(donnees);
    if (erreur->code == HPDF_OK) {
        erreur->code = code;
        erreur->detail = detail;
    }
}

struct LibererDocument
{
    void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};

class DocumentHaru
{
public:
    DocumentHaru() : m_pdf(HPDF_New(surErreurHaru, &m_erreur))
    {
        if (!m_pdf)
            throw PlumoError(QStringLiteral("Le PDF ne peut pas être créé : mémoire insuffisante."));
    }

    HPDF_Doc get() const { return m_pdf.get(); }

    // Stops at the first error libharu reported.
    void verifier(const char *etape) const
    {
        if (m_erreur.code != HPDF_OK) {
            throw PlumoError(QStringLiteral("Le PDF ne peut pas être créé (%1 : erreur 0x%2, %3).")
                                 .arg(QString::fromLatin1(etape))
                                 .arg(m_erreur.code, 4, 16, QLatin1Char('0'))
                                 .arg(m_erreur.detail));
        }
    }

    QByteArray contenu()
    {
        HPDF_SaveToStream(get());
        verifier("enregistrement");
        QByteArray out;
        out.resize(HPDF_GetStreamSize(get()));
        HPDF_UINT32 lus = HPDF_UINT32(out.size());
        HPDF_ReadFromStream(get(), reinterpret_cast<HPDF_BYTE *>(out.data()), &lus);
        // The end of the stream is reported as an error once everything is read.
        if (m_erreur.code == HPDF_STREAM_EOF)
            m_erreur = {};
        verifier("lecture");
        out.resize(lus);
        return out;
    }

private:
    ErreurHaru m_erreur;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, LibererDocument> m_pdf;
};

// The picture in the document, in the smallest of its exact forms.
HPDF_Image chargerImage(DocumentHaru &pdf, const QImage &dessin)
{
    const QImage image = dessin.convertToFormat(QImage::Format_RGB32);
    const auto largeur = HPDF_UINT(image.width());
    const auto hauteur = HPDF_UINT(image.height());
    QList<QRgb> palette;
    HPDF_Image chargee = nullptr;
    switch (stockageImage(image, &palette)) {
    case StockageImage::Gris: {
        const QByteArray gris = pixelsGris(image);
        chargee = HPDF_LoadRawImageFromMem(pdf.get(), reinterpret_cast<const HPDF_BYTE *>(gris.constData()),
                                           largeur, hauteur, HPDF_CS_DEVICE_GRAY, 8);
        break;
    }
    case StockageImage::Indexe: {
        const QByteArray png = pngIndexe(image, palette);
        chargee = HPDF_LoadPngImageFromMem(pdf.get(), reinterpret_cast<const HPDF_BYTE *>(png.constData()),
                                           HPDF_UINT(png.size()));
        break;
    }
    case StockageImage::Rgb: {
        const QByteArray rgb = pixelsRgb(image);
        chargee = HPDF_LoadRawImageFromMem(pdf.get(), reinterpret_cast<const HPDF_BYTE *>(rgb.constData()),
                                           largeur, hauteur, HPDF_CS_DEVICE_RGB, 8);
        break;
    }
    }
    pdf.verifier("image");
    return chargee;
}

HPDF_Date minuit(const QDate &date)
{
    HPDF_Date d{};
    d.year = date.year();
    d.month = date.month();
    d.day = date.day();
    d.ind = ' ';
    return d;
}

void ecrireInformations(DocumentHaru &pdf, const InformationsPdf &informations)
{
    // Strings are written as UTF-16 from the current encoder's bytes: with
    // the UTF-8 encoder, every character of the name is kept.
    HPDF_UseUTFEncodings(pdf.get());
    HPDF_SetCurrentEncoder(pdf.get(), "UTF-8");
    const QByteArray auteur = utf8CoucheTexte(informations.auteur);
    const QByteArray titre = utf8CoucheTexte(informations.titre);
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_AUTHOR, auteur.constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, auteur.constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_TITLE, titre.constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_SUBJECT, titre.constData());
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_KEYWORDS, titre.constData());
    const QDate date = informations.date.isValid() ? informations.date : QDate::currentDate();
    HPDF_SetInfoDateAttr(pdf.get(), HPDF_INFO_CREATION_DATE, minuit(date));
    HPDF_SetInfoDateAttr(pdf.get(), HPDF_INFO_MOD_DATE, minuit(date));
    pdf.verifier("informations");
}

// The text-extraction map of the UTF-8 font. libharu points the font's
// ToUnicode entry at its code-to-glyph map (a "begincidrange" CMap), which
// readers reject as a ToUnicode map: pdftotext warns and falls back on the
// embedded font's own tables, other readers may give nothing. The codes
// libharu writes for that font are the characters' UTF-16 values, so the
// map readers expect is the identity over the Basic Multilingual Plane less
// the surrogates; it is put in the entry's place. libharu has no public
// call for a font's entries: its document and dictionary records, from its
// installed headers, give the objects.
void ecrireCarteUnicode(DocumentHaru &pdf, HPDF_Font police)
{
    QByteArray plages;
    int nombre = 0;
    QByteArray section;
    const auto fermer = [&] {
        if (nombre == 0)
            return;
        plages += QByteArray::number(nombre) + " beginbfrange\n" + section + "endbfrange\n";
        section.clear();
        nombre = 0;
    };
    for (int haut = 0; haut < 256; ++haut) {
        if (haut >= 0xD8 && haut <= 0xDF)
            continue; // surrogates: no character of their own
        const QByteArray h = QByteArray::number(haut, 16).toUpper().rightJustified(2, '0');
        section += "<" + h + "00> <" + h + "FF> <" + h + "00>\n";
        // At most 100 entries a section.
        if (++nombre == 100)
            fermer();
    }
    fermer();
    const QByteArray carte = "/CIDInit /ProcSet findresource begin\n"
                             "12 dict begin\n"
                             "begincmap\n"
                             "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                             "/CMapName /Adobe-Identity-UCS def\n"
                             "/CMapType 2 def\n"
                             "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                             + plages
                             + "endcmap\n"
                               "CMapName currentdict /CMap defineresource pop\n"
                               "end\n"
                               "end\n";
    HPDF_Dict flux = HPDF_DictStream_New(pdf.get()->mmgr, pdf.get()->xref);
    pdf.verifier("carte des caractères");
    flux->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    HPDF_Stream_Write(flux->stream, reinterpret_cast<const HPDF_BYTE *>(carte.constData()),
                      HPDF_UINT(carte.size()));
    HPDF_Dict_Add(police, "ToUnicode", flux);
    pdf.verifier("carte des caractères");
}

// Each word, invisible, over the place it is drawn at, stretched to its
// drawn width. echelleX and echelleY turn pixels at 100 % into units.
void ecrireCoucheTexte(DocumentHaru &pdf, HPDF_Page page, const std::vector<MotDessine> &mots,
                       double hautImage, double echelleX, double echelleY)
{
    if (mots.empty())
        return;
    // Noto Mono through the UTF-8 encoder when it is installed (only the
    // glyphs used are embedded); otherwise Helvetica, whose Windows-1252
    // holds every character of a French letter.
    const QString chemin = policeCoucheTexte();
    HPDF_Font police = nullptr;
    bool utf8 = false;
    if (!chemin.isEmpty()) {
        const char *nom = HPDF_LoadTTFontFromFile(pdf.get(), QFile::encodeName(chemin).constData(), HPDF_TRUE);
        pdf.verifier("police");
        police = HPDF_GetFont(pdf.get(), nom, "UTF-8");
        pdf.verifier("police");
        ecrireCarteUnicode(pdf, police);
        utf8 = true;
    } else {
        police = HPDF_GetFont(pdf.get(), "Helvetica", "WinAnsiEncoding");
    }
    pdf.verifier("police");
    HPDF_Page_BeginText(page);
    HPDF_Page_SetTextRenderingMode(page, HPDF_INVISIBLE);
    double tailleEnCours = -1;
    for (const MotDessine &mot : mots) {
        const QByteArray octets = utf8 ? utf8CoucheTexte(mot.texte) : octetsCoucheTexte(mot.texte);
        if (octets.isEmpty())
            continue;
        const double taille = mot.taillePixels * echelleY;
        if (taille != tailleEnCours) {
            HPDF_Page_SetFontAndSize(page, police, HPDF_REAL(taille));
            tailleEnCours = taille;
        }
        const HPDF_TextWidth mesure = HPDF_Font_TextWidth(
            police, reinterpret_cast<const HPDF_BYTE *>(octets.constData()), HPDF_UINT(octets.size()));
        const double largeurPolice = mesure.width * taille / 1000.0;
        const double largeurDessinee = (mot.droite - mot.gauche) * echelleX;
        if (largeurPolice <= 0)
            continue;
        HPDF_Page_SetTextMatrix(page, HPDF_REAL(largeurDessinee / largeurPolice), 0, 0, 1,
                                HPDF_REAL(kMargePdf + mot.gauche * echelleX),
                                HPDF_REAL(hautImage - mot.ligneDeBase * echelleY));
        HPDF_Page_ShowText(page, octets.constData());
    }
    HPDF_Page_EndText(page);
    pdf.verifier("texte");
}

} // namespace

QByteArray octetsCoucheTexte(const QString &texte)
{
    QByteArray out;
    out.reserve(texte.size());
    for (const char32_t c : texte.toUcs4())
        ajouterEquivalent(out, c);
    return out;
}

InformationsPdf informationsPdf(const QString &prenom, const QString &nom, const QDate &date)
{
    const QString candidat = prenom + u' ' + nom;
    return {candidat, QStringLiteral("Lettre de motivation ") + candidat, date};
}

QImage imageLettre(const QTextDocument &lettre)
{
    const std::unique_ptr<QTextDocument> copie = copieMiseEnPage(lettre);
    return dessiner(*copie, kLargeurTexteLettre * kAgrandissementPdf, hauteurImage(*copie));
}

QByteArray pdfDeLettre(const QTextDocument &lettre, const InformationsPdf &informations)
{
    const std::unique_ptr<QTextDocument> copie = copieMiseEnPage(lettre);
    const int largeur = kLargeurTexteLettre * kAgrandissementPdf;
    const int hauteur = hauteurImage(*copie);
    const int largeurPage = largeur + 2 * kMargePdf + 2;
    const int hauteurPage = hauteur + 2 * kMargePdf + 2;
    if (hauteurPage > kPageMaximale) {
        throw PlumoError(QStringLiteral("La lettre est trop longue pour tenir sur une seule page PDF : "
                                        "raccourcissez-la."));
    }

    DocumentHaru pdf;
    // Set before the picture is loaded, so that it is compressed too.
    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    ecrireInformations(pdf, informations);
    HPDF_SetViewerPreference(pdf.get(), HPDF_FIT_WINDOW | HPDF_CENTER_WINDOW);
    HPDF_SetPageLayout(pdf.get(), HPDF_PAGE_LAYOUT_SINGLE);
    HPDF_SetPageMode(pdf.get(), HPDF_PAGE_MODE_USE_NONE);
    pdf.verifier("préférences");

    HPDF_Page page = HPDF_AddPage(pdf.get());
    HPDF_Page_SetWidth(page, HPDF_REAL(largeurPage));
    HPDF_Page_SetHeight(page, HPDF_REAL(hauteurPage));
    pdf.verifier("page");

    {
        HPDF_Image image = chargerImage(pdf, dessiner(*copie, largeur, hauteur));
        // PDF counts from the bottom of the page.
        HPDF_Page_DrawImage(page, image, kMargePdf, HPDF_REAL(hauteurPage - kMargePdf - (hauteur + 2)),
                            HPDF_REAL(largeur + 2), HPDF_REAL(hauteur + 2));
        pdf.verifier("dessin");
    }

    const double echelleX = double(kAgrandissementPdf) * (largeur + 2) / largeur;
    const double echelleY = double(kAgrandissementPdf) * (hauteur + 2) / hauteur;
    ecrireCoucheTexte(pdf, page, motsDessines(*copie), hauteurPage - kMargePdf, echelleX, echelleY);
    return pdf.contenu();
}

void exporterPdf(const QTextDocument &lettre, const InformationsPdf &informations,
                 const QString &chemin)
{
    ecrireFichierEntier(chemin, pdfDeLettre(lettre, informations));
}
