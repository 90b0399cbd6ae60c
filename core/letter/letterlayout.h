#pragma once

#include "core/document/lettersurface.h"

#include <QDate>
#include <QString>

class QTextDocument;
struct Candidature;
struct Profile;

// The fixed lines of a letter, as French correspondence writes them.

// The salutation for the recipient's title: "Monsieur,", "Madame,",
// "Mademoiselle,", or "Madame, Monsieur," when the title is "?".
QString salutation(int titreDestinataire);

// The recipient line under the company's name: "À l'attention de Mme Dupont"
// for a named recipient, otherwise the department by the company's size.
QString ligneDestinataire(const Candidature &candidature);

// The word of the subject line that is underlined.
inline const QString kMotObjet = QStringLiteral("Objet");

// "Objet : " with a no-break space before the colon, then the subject.
QString ligneObjet(const QString &objet);

// "Paris, le 1er mars 2027".
QString ligneLieuDate(const Profile &profile, const QDate &date);

// Lays a letter out on its document, part after part: the header of a postal
// letter, the salutation, the body paragraphs, the signature, then the red
// markers and the letter's font over the whole text.
class LetterLayout
{
public:
    explicit LetterLayout(QTextDocument &document);

    // Empties the document and sets the letter's font and first paragraph.
    void begin();

    // Sender, recipient block, place and date, and the underlined subject
    // line; written for postal letters only.
    void writeHeader(const Candidature &candidature, const Profile &profile, const QDate &date,
                     const QString &objet);

    // The salutation and the blank line after it.
    void writeSalutation(const Candidature &candidature);

    // One justified body paragraph and the blank line after it.
    void appendBodyParagraph(const QString &text);

    // The blank line that closes the body.
    void endBody();

    // The sender's name under a postal letter; under an e-mail, a rule and
    // the sender's name, address, telephone and e-mail.
    void writeSignature(const Candidature &candidature, const Profile &profile);

    // Colours every whole-word marker red and sets the letter's font on the
    // whole text.
    void finish();

private:
    LetterSurface m_surface;
    LetterSurface::ParagraphAttributes m_attributes;
};
