#include "core/output/rtfwriter.h"

#include "core/document/lettersurface.h"
#include "core/output/letterfiles.h"
#include "core/text/windows1252.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <functional>

namespace {

// A4, and 24 mm margins as on the printed letter, in twips.
constexpr int kLargeurA4 = 11906;
constexpr int kHauteurA4 = 16838;
constexpr int kMarge = 1361;

// Size of a character in half-points, as the file gives it.
using TailleEnDemiPoints = std::function<int(double points)>;

int twips(double pixels)
{
    return int(std::lround(pixels / LetterSurface::kPixelsPerPoint * 20.0));
}

// The font a character is drawn with: its own attributes over the
// document's font.
QFont policeDe(const QTextCharFormat &format, const QFont &parDefaut)
{
    return format.font().resolve(parDefaut);
}

double pointsDe(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    // A font given in pixels, at the editor's 96 pixels per inch.
    return font.pixelSize() > 0 ? font.pixelSize() / LetterSurface::kPixelsPerPoint : 12.0;
}

// Appends text with every character that RTF would read otherwise escaped:
// "\", "{" and "}" by a backslash, a tab and a line break by their control
// words, and every character outside ASCII as its Windows-1252 byte, or as
// a Unicode control word with "?" for readers that know none.
void ajouterTexte(QByteArray &out, const QString &texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == QChar::LineSeparator) {
            out += "\\line ";
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c < 0x20 || c == 0x7F || c == QChar::ObjectReplacementCharacter
                   || c == QChar::ParagraphSeparator) {
            // Control characters and embedded objects carry no text.
        } else if (Windows1252::canEncode(QString(QChar(c)))) {
            out += "\\'";
            out += QByteArray::number(uchar(Windows1252::encode(QString(QChar(c))).at(0)), 16)
                       .rightJustified(2, '0');
        } else {
            out += "\\u";
            out += QByteArray::number(qint16(c));
            out += '?';
        }
    }
}

class RtfWriter
{
public:
    RtfWriter(const QTextDocument &lettre, TailleEnDemiPoints taille)
        : m_lettre(lettre), m_taille(std::move(taille)), m_parDefaut(lettre.defaultFont())
    {
        police(m_parDefaut.family());
    }

    QByteArray ecrire()
    {
        // The body first, which fills the tables, then the header.
        QByteArray corps;
        bool premier = true;
        for (QTextBlock block = m_lettre.begin(); block.isValid(); block = block.next()) {
            if (!premier)
                corps += "\\par\n";
            premier = false;
            paragraphe(corps, block);
        }
        // A file without a single paragraph mark is refused by some readers:
        // an empty letter still ends its one paragraph.
        if (m_lettre.isEmpty())
            corps += "\\par\n";

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036\n{\\fonttbl";
        for (int i = 0; i < m_polices.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            QString nom = m_polices.at(i);
            nom.replace(u';', u',');
            ajouterTexte(out, nom);
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb couleur : std::as_const(m_couleurs)) {
            out += "\\red" + QByteArray::number(qRed(couleur)) + "\\green"
                + QByteArray::number(qGreen(couleur)) + "\\blue" + QByteArray::number(qBlue(couleur))
                + ';';
        }
        out += "}\n\\paperw" + QByteArray::number(kLargeurA4) + "\\paperh"
            + QByteArray::number(kHauteurA4) + "\\margl" + QByteArray::number(kMarge) + "\\margr"
            + QByteArray::number(kMarge) + "\\margt" + QByteArray::number(kMarge) + "\\margb"
            + QByteArray::number(kMarge) + "\\viewkind4\\uc1\n";
        out += corps;
        out += "}\n";
        return out;
    }

private:
    int police(const QString &famille)
    {
        qsizetype index = m_polices.indexOf(famille);
        if (index < 0) {
            index = m_polices.size();
            m_polices << famille;
        }
        return int(index);
    }

    // 0, the automatic colour, when the text has no colour of its own.
    int couleur(const QTextCharFormat &format)
    {
        if (format.foreground().style() == Qt::NoBrush)
            return 0;
        const QRgb rgb = format.foreground().color().rgb() | 0xFF000000u;
        qsizetype index = m_couleurs.indexOf(rgb);
        if (index < 0) {
            index = m_couleurs.size();
            m_couleurs << rgb;
        }
        return int(index) + 1;
    }

    // The character attributes, from the defaults ("\plain") up.
    QByteArray caracteres(const QTextCharFormat &format)
    {
        const QFont font = policeDe(format, m_parDefaut);
        QByteArray out = "\\plain\\f" + QByteArray::number(police(font.family())) + "\\fs"
            + QByteArray::number(m_taille(pointsDe(font)));
        if (font.bold())
            out += "\\b";
        if (font.italic())
            out += "\\i";
        if (format.fontUnderline() || font.underline())
            out += "\\ul";
        if (font.strikeOut())
            out += "\\strike";
        const int indexCouleur = couleur(format);
        if (indexCouleur > 0)
            out += "\\cf" + QByteArray::number(indexCouleur);
        return out + ' ';
    }

    void paragraphe(QByteArray &out, const QTextBlock &block)
    {
        const QTextBlockFormat format = block.blockFormat();
        const double gauche = format.leftMargin() + format.indent() * m_lettre.indentWidth();
        out += "\\pard";
        const Qt::Alignment alignement = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignement & Qt::AlignJustify)
            out += "\\qj";
        else if (alignement & Qt::AlignHCenter)
            out += "\\qc";
        else if (alignement & (Qt::AlignRight | Qt::AlignTrailing))
            out += "\\qr";
        else
            out += "\\ql";
        out += "\\fi" + QByteArray::number(twips(format.textIndent())) + "\\li"
            + QByteArray::number(twips(gauche)) + "\\ri" + QByteArray::number(twips(format.rightMargin()));
        if (format.topMargin() > 0)
            out += "\\sb" + QByteArray::number(twips(format.topMargin()));
        if (format.bottomMargin() > 0)
            out += "\\sa" + QByteArray::number(twips(format.bottomMargin()));

        // The paragraph mark takes the attributes of the last run (those of
        // the block for an empty paragraph): they size the paragraph's last
        // line. Each run is a group of its own, which every reader closes
        // with its attributes.
        QTextCharFormat marque = block.charFormat();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid() && it.fragment().length() > 0)
                marque = it.fragment().charFormat();
        }
        out += caracteres(marque);
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.length() == 0)
                continue;
            out += '{' + caracteres(fragment.charFormat());
            ajouterTexte(out, fragment.text());
            out += '}';
        }
    }

    const QTextDocument &m_lettre;
    TailleEnDemiPoints m_taille;
    QFont m_parDefaut;
    QStringList m_polices;
    QList<QRgb> m_couleurs;
};

} // namespace

int tailleTraitementDeTexte(double points)
{
    return int(points) * 11 / 8;
}

QByteArray rtfDeLettre(const QTextDocument &lettre)
{
    return RtfWriter(lettre, [](double points) { return int(std::lround(points * 2)); }).ecrire();
}

QByteArray rtfPourTraitementDeTexte(const QTextDocument &lettre)
{
    return RtfWriter(lettre, [](double points) { return tailleTraitementDeTexte(points) * 2; })
        .ecrire();
}

void enregistrerRtf(const QTextDocument &lettre, const QString &chemin)
{
    ecrireFichierEntier(chemin, rtfDeLettre(lettre));
}

QString ecrireFichierTraitementDeTexte(const QTextDocument &lettre, const QString &nom)
{
    const QString chemin = cheminFichierTraitementDeTexte(nom);
    ecrireFichierPrive(chemin, rtfPourTraitementDeTexte(lettre));
    return chemin;
}
