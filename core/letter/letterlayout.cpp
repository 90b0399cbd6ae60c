/*
 * Lays a letter out through a LetterSurface whose paragraph attributes live in one shared member:
 * each step changes the fields it needs and applies them before appending, so the format carries
 * into every later paragraph until changed. The steps must run in the order begin, writeHeader for
 * postal letters, writeSalutation, appendBodyParagraph per paragraph, endBody, writeSignature,
 * finish, since each relies on the indents the previous one left. The free functions build the
 * fixed lines: salutation, recipient, subject, place and date, address and name.
 */
#include "core/letter/letterlayout.h"

#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/organisation.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <QTextDocument>

namespace {

const QString kPolice = QStringLiteral("Tahoma");
constexpr int kTaille = 8;
constexpr int kRetraitDroit = 11;
constexpr int kRetraitDestinataire = 240;
constexpr int kRetraitParagraphe = 28;

// "Mme" and "Mlle" take no full stop in French; "M." does.
QString abreviationTitre(int titre)
{
    switch (titre) {
    case TitreDestinataire::Monsieur: return QStringLiteral("M.");
    case TitreDestinataire::Madame: return QStringLiteral("Mme");
    case TitreDestinataire::Mademoiselle: return QStringLiteral("Mlle");
    default: return QString();
    }
}

} // namespace

QString salutation(int titre)
{
    switch (titre) {
    case TitreDestinataire::Monsieur: return QStringLiteral("Monsieur,");
    case TitreDestinataire::Madame: return QStringLiteral("Madame,");
    case TitreDestinataire::Mademoiselle: return QStringLiteral("Mademoiselle,");
    // Any other title value gives the combined form.
    default: return QStringLiteral("Madame, Monsieur,");
    }
}

QString ligneDestinataire(const Candidature &c)
{
    // A recipient is named only when the name is filled in and the field is active; otherwise the
    // department depends on size, "Service du personnel" for Petite and the HR direction for every
    // other size.
    if (!c.nomDestinataire.isEmpty() && c.nomDestinataireActif()) {
        return QStringLiteral("À l'attention de ") + abreviationTitre(c.titreDestinataire) + u' '
            + c.nomDestinataire;
    }
    return c.tailleSociete == TailleSociete::Petite ? QStringLiteral("Service du personnel")
                                                   : QStringLiteral("Direction des ressources humaines");
}

QString ligneObjet(const QString &objet)
{
    return kMotObjet + QStringLiteral("\u00a0: ") + objet;
}

// dateEnFrancais gives the date part, so a profile in Paris reads "Paris, le …".
QString ligneLieuDate(const Profile &p, const QDate &date)
{
    return p.ville + QStringLiteral(", le ") + dateEnFrancais(date);
}

namespace {

QString ligneAdresse(const Profile &p)
{
    return p.adresse + QStringLiteral(", ") + p.codePostal + u' ' + p.ville;
}

QString ligneNom(const Profile &p)
{
    return p.prenom + u' ' + p.nom;
}

} // namespace

using Align = LetterSurface::Alignment;

LetterLayout::LetterLayout(QTextDocument &document)
    : m_surface(&document)
{
}

void LetterLayout::begin()
{
    // Clearing first lets the same document be laid out again from nothing.
    m_surface.clear();
    m_surface.setDefaultFont(kPolice, kTaille);
    m_surface.setFont(m_surface.whole(), kPolice, kTaille);
    // The shared attributes are reset too, so nothing from an earlier layout leaks into this one.
    m_attributes = {0, 0, kRetraitDroit, Align::Justify};
    m_surface.setParagraphAttributes(m_attributes);
}

void LetterLayout::writeHeader(const Candidature &c, const Profile &p, const QDate &date,
                               const QString &objet)
{
    m_surface.appendParagraph(ligneNom(p));
    m_surface.appendParagraph(ligneAdresse(p));
    m_surface.appendParagraph(p.telephone);
    m_surface.appendParagraph(p.mail);
    m_surface.appendParagraph(QString());
    m_surface.appendParagraph(QString());
    // The company, recipient, place and date lines stand at indent 240; the reset to 0 below
    // brings the subject back to the margin.
    m_attributes.firstIndent = kRetraitDestinataire;
    m_surface.setParagraphAttributes(m_attributes);
    m_surface.appendParagraph(enTeteOrganisation(c.societe));
    m_surface.appendParagraph(ligneDestinataire(c));
    m_surface.appendParagraph(QString());
    m_surface.appendParagraph(ligneLieuDate(p, date));
    m_surface.appendParagraph(QString());
    m_surface.appendParagraph(QString());
    m_attributes.firstIndent = 0;
    m_surface.setParagraphAttributes(m_attributes);
    // Only the word "Objet" that starts the line just appended is underlined.
    const int at = m_surface.appendParagraph(ligneObjet(objet));
    // The range runs from the returned position over the length of "Objet", five characters.
    m_surface.setStyle({at, at + int(kMotObjet.size())}, {.underline = true});
    m_surface.appendParagraph(QString());
}

void LetterLayout::writeSalutation(const Candidature &c)
{
    // Each paragraph's first line is indented, its other lines are not.
    m_attributes.firstIndent = kRetraitParagraphe;
    // These settings stay in force through the body and into a postal signature.
    m_attributes.leftOffset = -kRetraitParagraphe;
    m_surface.setParagraphAttributes(m_attributes);
    m_surface.appendParagraph(salutation(c.titreDestinataire));
    m_surface.appendParagraph(QString());
}

void LetterLayout::appendBodyParagraph(const QString &text)
{
    m_attributes.alignment = Align::Justify;
    m_surface.setParagraphAttributes(m_attributes);
    m_surface.appendParagraph(text);
    m_surface.appendParagraph(QString());
}

void LetterLayout::endBody()
{
    m_surface.appendParagraph(QString());
}

void LetterLayout::writeSignature(const Candidature &c, const Profile &p)
{
    if (c.parCourrier()) {
        // Only the first indent matters for the single name line, so the leftOffset of -28 left by
        // the salutation is kept.
        m_attributes.firstIndent = kRetraitDestinataire;
        m_surface.setParagraphAttributes(m_attributes);
        m_surface.appendParagraph(ligneNom(p));
        return;
    }
    // An e-mail signature clears both indents so the rule and contact lines sit at the margin.
    m_attributes.firstIndent = 0;
    m_attributes.leftOffset = 0;
    m_surface.setParagraphAttributes(m_attributes);
    for (const QString &line : {QStringLiteral("--------"), ligneNom(p), ligneAdresse(p),
                                p.telephone, p.mail})
        m_surface.appendParagraph(line);
}

void LetterLayout::finish()
{
    // Every whole-word marker is red, for the user to replace.
    const int end = int(m_surface.text().size());
    // The end is taken once; colouring changes no length. Each search restarts just past the last
    // marker found, and a marker inside a longer word is skipped by the whole-word flag.
    for (int at = m_surface.find(kMarqueur, 0, end, QTextDocument::FindWholeWords); at >= 0;
         at = m_surface.find(kMarqueur, at + int(kMarqueur.size()), end,
                             QTextDocument::FindWholeWords)) {
        m_surface.setColor({at, at + int(kMarqueur.size())}, QColor(255, 0, 0));
    }

    // Reapplying the font over all the text and as default leaves every run, including styled
    // ones, in Tahoma at size 8.
    m_surface.setFont(m_surface.whole(), kPolice, kTaille);
    m_surface.setDefaultFont(kPolice, kTaille);
}
