/*
 * Checks lienMailto, which builds a mailto link from a recipient, a subject and either a letter or
 * a list of lines, and destinataireEmail, which reads the recipient from the settings. lire takes
 * a link apart the way a mail program would: it percent-decodes the recipient, subject and body
 * and splits the body on CRLF. The tests then compare those pieces with the inputs and with
 * lignesAffichees, the lines the letter shows.
 */
#include "core/output/mailtolink.h"

#include "core/output/letterpage.h"
#include "core/profiles/inifile.h"

#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct LienLu
{
    QString destinataire;
    QString objet;
    QStringList lignes;
};

// Takes a link apart as a mail program does.
LienLu lire(const QString &lien)
{
    LienLu lu;
    EXPECT_TRUE(lien.startsWith(QStringLiteral("mailto:")));
    // The first '?' must open "?subject=", so a raw '?' in the recipient would misplace every
    // later piece.
    const qsizetype question = lien.indexOf(u'?');
    const qsizetype corps = lien.indexOf(QStringLiteral("&body="));
    EXPECT_EQ(lien.mid(question, 9), QStringLiteral("?subject="));
    EXPECT_GT(corps, question);
    lu.destinataire = QUrl::fromPercentEncoding(lien.mid(7, question - 7).toLatin1());
    lu.objet = QUrl::fromPercentEncoding(lien.mid(question + 9, corps - question - 9).toLatin1());
    const QString texte = QUrl::fromPercentEncoding(lien.mid(corps + 6).toLatin1());
    // Every line, the last included, ends in CRLF, so the split leaves an empty last piece that
    // removeLast drops; an empty body splits into one empty piece and leaves no lines.
    EXPECT_TRUE(texte.isEmpty() || texte.endsWith(QStringLiteral("\r\n")));
    lu.lignes = texte.split(QStringLiteral("\r\n"));
    lu.lignes.removeLast();
    for (const QChar c : lien)
        EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F) << "the link is plain ASCII";
    return lu;
}

} // namespace

TEST(MailtoLink, DecodesBackToTheExactSubjectAndLines)
{
    // Each of &, #, ?, %, =, +, ; and / would end or corrupt a piece if left raw, and € and œ are
    // outside Latin-1; the empty subject must give an empty subject field.
    const QStringList objets = {
        QStringLiteral("Candidature spontanée"),
        QString::fromUtf8("Réponse à l'offre \"R&D #12 à 100 % ?\" + = ; / € œ"),
        QString(),
    };
    QTextDocument lettre;
    lettre.setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    // The literal "%0D%0A" in the text must itself be encoded, or decoding would turn it into a
    // line break that splits the line.
    lettre.setPlainText(QString::fromUtf8(
        "Madame, Monsieur,\n\nR&D, C# et 100 % ? Où ça ? a=b&c=d #ancre %0D%0A\n\n")
        + QString::fromUtf8("Une longue phrase accentuée qui passe à la ligne. ").repeated(6)
        + u'\n' + QStringLiteral("Paul Durand"));
    const QStringList lignes = lignesAffichees(lettre);
    ASSERT_GT(lignes.size(), 6) << "the long paragraph wraps";
    for (const QString &objet : objets) {
        const LienLu lu = lire(lienMailto(QStringLiteral("moi@exemple.fr"), objet, lettre));
        EXPECT_EQ(lu.destinataire, QStringLiteral("moi@exemple.fr"));
        EXPECT_EQ(lu.objet, objet);
        EXPECT_EQ(lu.lignes, lignes);
    }
    // The wrapped lines put end to end give the paragraph back.
    EXPECT_EQ(lignes.mid(4, lignes.size() - 5).join(QString()),
              QString::fromUtf8("Une longue phrase accentuée qui passe à la ligne. ").repeated(6));
}

TEST(MailtoLink, FollowsTheLinesTheLetterShows)
{
    struct Cas
    {
        QString texte;
        QStringList lignes;
    };
    const Cas cas[] = {
        {QString(), {}},
        {QStringLiteral("Un\n\nDeux\n\nTrois"),
         {QStringLiteral("Un"), QString(), QStringLiteral("Deux"), QString(), QStringLiteral("Trois")}},
        {QStringLiteral("Fin\n"), {QStringLiteral("Fin")}}, // a final empty line is not counted
        {QStringLiteral("Fin\n\n"), {QStringLiteral("Fin"), QString()}},
        {QStringLiteral("a") + QChar(QChar::LineSeparator) + u'b', {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const Cas &c : cas) {
        QTextDocument lettre;
        lettre.setPlainText(c.texte);
        // The expected lines show that a final newline adds no line, while a second newline adds
        // one empty line.
        EXPECT_EQ(lignesAffichees(lettre), c.lignes) << c.texte.toStdString();
        QString corps;
        for (const QString &ligne : c.lignes)
            corps += ligne + QStringLiteral("%0D%0A");
        // An empty subject gives "subject=" with nothing after it, and each line is followed by an
        // encoded CRLF.
        EXPECT_EQ(lienMailto(QStringLiteral("x@y.fr"), QString(), lettre),
                  QStringLiteral("mailto:x@y.fr?subject=&body=") + corps);
    }
}

TEST(MailtoLink, ThePlaceholderRecipientIsASetting)
{
    EXPECT_EQ(destinataireEmail(IniFile()), kDestinataireParDefaut);
    const IniFile parametres = IniFile::fromBytes(
        "[General]\r\nDernierProfile=Paul\r\nDestinataireEmail= recrutement@societe.fr \r\n");
    EXPECT_EQ(destinataireEmail(parametres), QStringLiteral("recrutement@societe.fr"));
    // The overload taking a list of lines builds the same link prefix, with the recipient read
    // from the settings.
    EXPECT_TRUE(lienMailto(destinataireEmail(parametres), QStringLiteral("Objet"), QStringList())
                    .startsWith(QStringLiteral("mailto:recrutement@societe.fr?subject=Objet&body=")));
}
