#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>

class QTextDocument;

// The information entries of the letter's PDF.
struct InformationsPdf
{
    QString auteur; // Author and Creator
    QString titre;  // Title, Subject and Keywords
    QDate date;     // CreationDate and ModDate, at 00:00:00
};

// "Prénom Nom" as author, "Lettre de motivation Prénom Nom" as title, today.
InformationsPdf informationsPdf(const QString &prenom, const QString &nom,
                                const QDate &date = QDate::currentDate());

// How many times larger than on screen at 100 % the letter is drawn.
inline constexpr int kAgrandissementPdf = 4;
// White around the picture, in PDF units (1/72 inch).
inline constexpr int kMargePdf = 121;

// The letter drawn at kAgrandissementPdf times its size, from a copy laid
// out at the letter's fixed width: its lines break exactly where they break
// at 100 %. Its text is drawn without smoothing, so the picture holds the
// letter's own colours only, each exactly (smoothed as on screen in the rare
// case where a font without smoothing would move a character). The picture
// is as wide as the lines and as tall as the letter, white where there is
// no text.
QImage imageLettre(const QTextDocument &lettre);

// A one-page PDF of the letter. The page measures (W + 244) × (H + 244)
// units for a W × H picture, which is drawn 121 units from the left and top
// edges over (W + 2) × (H + 2) units as a Flate-compressed image with every
// colour exact, in its fewest bits: black and white at one bit a pixel, up
// to 16 colours indexed at 1, 2 or 4 bits, more greys at 8 bits, up to 256
// colours indexed at 8 bits, else 8-bit RGB. Over the picture lies the
// letter's text, invisible, each word where it is drawn and stretched to
// its drawn width, so that the letter can be searched, selected and read by
// programs. The text and the information entries keep every character of
// the letter and of the candidate's name: the layer is set in Noto Mono
// (fonts-noto-mono) through UTF-8, only the glyphs used embedded; without
// that font, in Helvetica, whose WinAnsiEncoding holds every Windows-1252
// character, any other character as its nearest equivalent or "?". The
// viewer fits and centres its window on the page, single-page layout, no
// panel. Throws PlumoError when the letter is too long for one PDF page or
// the PDF cannot be made.
QByteArray pdfDeLettre(const QTextDocument &lettre, const InformationsPdf &informations);

// Writes that PDF whole (see ecrireFichierEntier); PlumoError on failure.
void exporterPdf(const QTextDocument &lettre, const InformationsPdf &informations,
                 const QString &chemin);

// Text as the Helvetica text layer carries it, in Windows-1252: each character as itself when it has a byte there, else as
// its nearest equivalent (the letter without its accent, "fi" for the
// ligature, a plain hyphen, a no-break blank), else "?".
QByteArray octetsCoucheTexte(const QString &texte);
