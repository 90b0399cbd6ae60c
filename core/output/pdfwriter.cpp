#include "core/output/pdfwriter.h"

#include "core/output/letterfiles.h"
#include "core/output/letterpage.h"
#include "core/text/plumoerror.h"
#include "core/text/windows1252.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QList>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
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

// Every font of the copy drawn without smoothing, hinted as asked.
void sansLissage(QTextDocument &copie, QFont::HintingPreference hinting)
{
    QTextCharFormat format;
    format.setFontStyleStrategy(QFont::NoAntialias);
    format.setFontHintingPreference(hinting);
    QTextCursor curseur(&copie);
    curseur.select(QTextCursor::Document);
    curseur.mergeCharFormat(format);
    curseur.mergeBlockCharFormat(format);
    QFont parDefaut = copie.defaultFont();
    parDefaut.setStyleStrategy(QFont::NoAntialias);
    parDefaut.setHintingPreference(hinting);
    copie.setDefaultFont(parDefaut);
    copie.documentLayout()->documentSize();
}

// Puts each line of the copy where the model has it, its baseline on the
// model's, when the two break their lines alike and place every character
// of a line at the same distance from its left edge. False otherwise, the
// copy left as it was.
bool placerCommeLeModele(QTextDocument &copie, const QTextDocument &modele)
{
    if (copie.blockCount() != modele.blockCount())
        return false;
    for (QTextBlock bloc = copie.begin(), blocModele = modele.begin(); bloc.isValid();
         bloc = bloc.next(), blocModele = blocModele.next()) {
        const QTextLayout *layout = bloc.layout();
        const QTextLayout *layoutModele = blocModele.layout();
        if (layout->lineCount() != layoutModele->lineCount())
            return false;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine ligne = layout->lineAt(i);
            const QTextLine ligneModele = layoutModele->lineAt(i);
            if (ligne.textStart() != ligneModele.textStart() || ligne.textLength() != ligneModele.textLength()
                || ligne.x() != ligneModele.x())
                return false;
            for (int position = ligne.textStart(); position <= ligne.textStart() + ligne.textLength(); ++position) {
                if (ligne.cursorToX(position) != ligneModele.cursorToX(position))
                    return false;
            }
        }
    }
    for (QTextBlock bloc = copie.begin(), blocModele = modele.begin(); bloc.isValid();
         bloc = bloc.next(), blocModele = blocModele.next()) {
        QTextLayout *layout = bloc.layout();
        const QTextLayout *layoutModele = blocModele.layout();
        layout->setPosition(layoutModele->position());
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine ligne = layout->lineAt(i);
            const QTextLine ligneModele = layoutModele->lineAt(i);
            ligne.setPosition(QPointF(ligneModele.x(), ligneModele.y() + ligneModele.ascent() - ligne.ascent()));
        }
    }
    return true;
}

// The letter laid out, and the copy of it that is drawn into the picture.
struct CopieADessiner
{
    std::unique_ptr<QTextDocument> miseEnPage; // the lines as on screen
    std::unique_ptr<QTextDocument> sansLisser; // its lines where miseEnPage has them
    bool lissee = false;                       // no sansLisser: miseEnPage is drawn smoothed
};

// The letter's text is drawn without smoothing when it can keep its
// layout: the picture then holds only the letter's own colours, each
// exactly, and compresses to a fraction of a smoothed one, whose glyph
// edges take almost all of its bytes. At four times the screen's size the
// edges stay fine: viewers smooth the picture as they fit it to their
// window, printers print it at their own resolution. A font without
// smoothing keeps the advances of its glyphs but may give its lines
// another leading: the lines of the copy are put back where the letter has
// them. Should its glyphs be hinted apart from the smoothed ones, other
// hintings are tried, and when none keeps every character in its place the
// text is drawn smoothed as on screen.
CopieADessiner copieADessiner(const QTextDocument &lettre)
{
    CopieADessiner copie;
    copie.miseEnPage = copieMiseEnPage(lettre);
    for (const QFont::HintingPreference hinting :
         {QFont::PreferDefaultHinting, QFont::PreferVerticalHinting, QFont::PreferNoHinting}) {
        std::unique_ptr<QTextDocument> sansLisser = copieMiseEnPage(lettre);
        sansLissage(*sansLisser, hinting);
        if (placerCommeLeModele(*sansLisser, *copie.miseEnPage)) {
            copie.sansLisser = std::move(sansLisser);
            return copie;
        }
    }
    copie.lissee = true;
    return copie;
}

QImage dessiner(const CopieADessiner &copie, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without smoothing, neither the text nor the lines, underlines and
    // pictures are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, copie.lissee);
    painter.setRenderHint(QPainter::TextAntialiasing, copie.lissee);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, copie.lissee);
    // The layout is the one at 100 %: the lines break where they do on
    // screen, and the painter magnifies them.
    painter.scale(kAgrandissementPdf, kAgrandissementPdf);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.palette.setColor(QPalette::Text, Qt::black);
    const QTextDocument &dessinee = copie.lissee ? *copie.miseEnPage : *copie.sansLisser;
    dessinee.documentLayout()->draw(&painter, contexte);
    return image;
}

int hauteurImage(QTextDocument &copie)
{
    const double hauteur = copie.documentLayout()->documentSize().height();
    return std::max(1, int(std::ceil(hauteur * kAgrandissementPdf)));
}

// How the picture is stored in the PDF, exact in every case and in the
// fewest bits: black and white as grey at one bit a pixel; at most 16
// colours as indices of 1, 2 or 4 bits into a palette; more greys as grey
// at one byte a pixel; at most 256 colours as indices of one byte; else
// RGB at three bytes a pixel. Flate compresses each.
struct FormeImage
{
    enum Espace { Gris, Indexe, Rgb } espace = Rgb;
    int bits = 8;        // per pixel, or per component for RGB
    QList<QRgb> palette; // Indexe: the colours; Gris at 1 bit: black then white
};

FormeImage formeImage(const QImage &image)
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
            couleurs.insert(pixel);
            if (couleurs.size() > 256)
                return {FormeImage::Rgb, 8, {}};
        }
    }
    const QRgb noir = qRgb(0, 0, 0);
    const QRgb blanc = qRgb(255, 255, 255);
    if (couleurs.size() - couleurs.contains(noir) - couleurs.contains(blanc) == 0)
        return {FormeImage::Gris, 1, {noir, blanc}};
    if (gris && couleurs.size() > 16)
        return {FormeImage::Gris, 8, {}};
    FormeImage forme{FormeImage::Indexe, 8, couleurs.values()};
    std::sort(forme.palette.begin(), forme.palette.end());
    for (const int bits : {1, 2, 4}) {
        if (forme.palette.size() <= (1 << bits)) {
            forme.bits = bits;
            break;
        }
    }
    return forme;
}

// The picture's samples, each pixel in the form's bits: its index in the
// palette, or its grey, or its red, green and blue; each row starts on a
// byte of its own.
QByteArray pixelsImage(const QImage &image, const FormeImage &forme)
{
    const qsizetype largeur = image.width();
    if (forme.espace == FormeImage::Rgb) {
        QByteArray rgb(largeur * image.height() * 3, Qt::Uninitialized);
        auto *out = reinterpret_cast<uchar *>(rgb.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (qsizetype x = 0; x < largeur; ++x) {
                *out++ = uchar(qRed(ligne[x]));
                *out++ = uchar(qGreen(ligne[x]));
                *out++ = uchar(qBlue(ligne[x]));
            }
        }
        return rgb;
    }
    QHash<QRgb, uchar> indices;
    for (qsizetype i = 0; i < forme.palette.size(); ++i)
        indices.insert(forme.palette.at(i), uchar(i));
    const qsizetype octetsParLigne = (largeur * forme.bits + 7) / 8;
    QByteArray pixels(octetsParLigne * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *out = reinterpret_cast<uchar *>(pixels.data()) + y * octetsParLigne;
        QRgb precedente = 0;
        uchar valeur = 0;
        for (qsizetype x = 0; x < largeur; ++x) {
            const QRgb pixel = ligne[x] | 0xFF000000u;
            if (x == 0 || pixel != precedente) {
                precedente = pixel;
                valeur = indices.isEmpty() ? uchar(qRed(pixel)) : indices.value(pixel);
            }
            // The first pixel in the high bits of its byte.
            const qsizetype bit = x * forme.bits;
            out[bit / 8] |= uchar(valeur << (8 - forme.bits - bit % 8));
        }
    }
    return pixels;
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

    // Stops when a call of libharu's own objects failed: those calls
    // report to no handler.
    void exiger(bool reussi, const char *etape) const
    {
        verifier(etape);
        if (!reussi)
            throw PlumoError(QStringLiteral("Le PDF ne peut pas être créé (%1).").arg(QString::fromLatin1(etape)));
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

// The picture in the document, in the smallest of its exact forms,
// Flate-compressed. libharu loads raw pixels only as grey, RGB or CMYK, and
// turns a one-bit grey picture into a fax (CCITT) one: the picture's
// dictionary and stream are built here with libharu's own objects, from
// its installed headers, as its loader builds them.
HPDF_Image chargerImage(DocumentHaru &pdf, const QImage &dessin)
{
    const QImage image = dessin.convertToFormat(QImage::Format_RGB32);
    const FormeImage forme = formeImage(image);
    const QByteArray pixels = pixelsImage(image, forme);
    HPDF_Doc document = pdf.get();

    HPDF_Dict chargee = HPDF_DictStream_New(document->mmgr, document->xref);
    pdf.exiger(chargee != nullptr, "image");
    chargee->header.obj_class |= HPDF_OSUBCLASS_XOBJECT;
    chargee->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    bool reussi = HPDF_Dict_AddName(chargee, "Type", "XObject") == HPDF_OK
        && HPDF_Dict_AddName(chargee, "Subtype", "Image") == HPDF_OK
        && HPDF_Dict_AddNumber(chargee, "Width", HPDF_INT32(image.width())) == HPDF_OK
        && HPDF_Dict_AddNumber(chargee, "Height", HPDF_INT32(image.height())) == HPDF_OK
        && HPDF_Dict_AddNumber(chargee, "BitsPerComponent", HPDF_INT32(forme.bits)) == HPDF_OK;
    switch (forme.espace) {
    case FormeImage::Gris:
        reussi = reussi && HPDF_Dict_AddName(chargee, "ColorSpace", "DeviceGray") == HPDF_OK;
        break;
    case FormeImage::Rgb:
        reussi = reussi && HPDF_Dict_AddName(chargee, "ColorSpace", "DeviceRGB") == HPDF_OK;
        break;
    case FormeImage::Indexe: {
        // [/Indexed /DeviceRGB highest-index <red green blue ...>]
        QByteArray couleurs;
        for (const QRgb couleur : forme.palette)
            couleurs.append(char(qRed(couleur))).append(char(qGreen(couleur))).append(char(qBlue(couleur)));
        HPDF_Array espace = HPDF_Array_New(document->mmgr);
        pdf.exiger(espace != nullptr, "palette");
        reussi = reussi && HPDF_Dict_Add(chargee, "ColorSpace", espace) == HPDF_OK;
        HPDF_Binary table = HPDF_Binary_New(document->mmgr, reinterpret_cast<HPDF_BYTE *>(couleurs.data()),
                                            HPDF_UINT(couleurs.size()));
        pdf.exiger(table != nullptr, "palette");
        reussi = reussi && HPDF_Array_AddName(espace, "Indexed") == HPDF_OK
            && HPDF_Array_AddName(espace, "DeviceRGB") == HPDF_OK
            && HPDF_Array_AddNumber(espace, HPDF_INT32(forme.palette.size() - 1)) == HPDF_OK
            && HPDF_Array_Add(espace, table) == HPDF_OK;
        break;
    }
    }
    reussi = reussi
        && HPDF_Stream_Write(chargee->stream, reinterpret_cast<const HPDF_BYTE *>(pixels.constData()),
                             HPDF_UINT(pixels.size())) == HPDF_OK;
    pdf.exiger(reussi, "image");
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
    const CopieADessiner copie = copieADessiner(lettre);
    return dessiner(copie, kLargeurTexteLettre * kAgrandissementPdf, hauteurImage(*copie.miseEnPage));
}

QByteArray pdfDeLettre(const QTextDocument &lettre, const InformationsPdf &informations)
{
    const CopieADessiner copie = copieADessiner(lettre);
    const int largeur = kLargeurTexteLettre * kAgrandissementPdf;
    const int hauteur = hauteurImage(*copie.miseEnPage);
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
        HPDF_Image image = chargerImage(pdf, dessiner(copie, largeur, hauteur));
        // PDF counts from the bottom of the page.
        HPDF_Page_DrawImage(page, image, kMargePdf, HPDF_REAL(hauteurPage - kMargePdf - (hauteur + 2)),
                            HPDF_REAL(largeur + 2), HPDF_REAL(hauteur + 2));
        pdf.verifier("dessin");
    }

    const double echelleX = double(kAgrandissementPdf) * (largeur + 2) / largeur;
    const double echelleY = double(kAgrandissementPdf) * (hauteur + 2) / hauteur;
    ecrireCoucheTexte(pdf, page, motsDessines(*copie.miseEnPage), hauteurPage - kMargePdf, echelleX, echelleY);
    return pdf.contenu();
}

void exporterPdf(const QTextDocument &lettre, const InformationsPdf &informations,
                 const QString &chemin)
{
    ecrireFichierEntier(chemin, pdfDeLettre(lettre, informations));
}
