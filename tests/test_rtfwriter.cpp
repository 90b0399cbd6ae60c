/*
 * Tests rtfDeLettre and rtfPourTraitementDeTexte, which write a letter document as RTF, by
 * inspecting the bytes and by giving the files to the external unrtf and AbiWord programs and
 * comparing what they read back. lignesUnrtf turns unrtf's text output into one string per
 * paragraph. paragraphesAbiWord converts a file to AbiWord's XML format and rebuilds paragraphs
 * and runs, each run carrying its paragraph's properties merged with those of the c elements
 * around it. ecrire writes each byte array into one shared temporary folder. The tests cover
 * escaping, the font and colour tables, indents, size scaling for word processors, an empty
 * document and the private output folder.
 */
#include "core/output/rtfwriter.h"

#include "core/output/letterfiles.h"
#include "core/text/plumoerror.h"
#include "core/text/windows1252.h"
#include "outputsupport.h"
#include "testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

using outputsupport::lancer;
using outputsupport::lettreEssai;

namespace {

// The text of an RTF file as unrtf reads it: one line per paragraph.
QStringList lignesUnrtf(const QString &fichier)
{
    // The file path is the last argument. A non-zero exit code is recorded as a failure, but the
    // output is still parsed.
    const outputsupport::Sortie sortie = lancer(QStringLiteral("unrtf"),
                                                {QStringLiteral("--text"), fichier});
    EXPECT_EQ(sortie.code, 0) << sortie.err.toStdString();
    // unrtf writes the Windows-1252 bytes of the file; its header ends with
    // a line of dashes.
    const QString texte = Windows1252::decode(sortie.out);
    // 18 is the length of the 17-dash line plus its newline, so mid starts just after the header.
    // If the line is absent, indexOf gives -1 and mid starts at 17, keeping almost the whole
    // output.
    QStringList lignes = texte.mid(texte.indexOf(QStringLiteral("-----------------\n")) + 18)
                             .split(u'\n');
    // Only trailing blank lines are dropped, so the count matches the letter's paragraphs; blank
    // lines inside stay, since an empty paragraph is a real paragraph.
    while (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}

// A run of text and its attributes, as AbiWord reads the file.
struct Passage
{
    QString texte;
    QMap<QString, QString> proprietes; // the paragraph's, then the run's own
};

// One AbiWord p element: its own properties and its runs in document order.
struct Paragraphe
{
    QMap<QString, QString> proprietes;
    QList<Passage> passages;

    // Concatenates the runs, giving text to compare with QTextBlock::text().
    QString texte() const
    {
        QString t;
        for (const Passage &p : passages)
            t += p.texte;
        return t;
    }
};

// Parses AbiWord's props attribute, name:value pairs separated by semicolons, trimming both sides.
// A pair with no colon, or with the colon first, is skipped, and a repeated name keeps its last
// value because QMap::insert replaces.
QMap<QString, QString> lireProprietes(const QString &props)
{
    QMap<QString, QString> resultat;
    for (const QString &paire : props.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype deuxPoints = paire.indexOf(u':');
        if (deuxPoints > 0)
            resultat.insert(paire.left(deuxPoints).trimmed(), paire.mid(deuxPoints + 1).trimmed());
    }
    return resultat;
}

// The paragraphs of an RTF file as AbiWord reads it, through its own format.
QList<Paragraphe> paragraphesAbiWord(const QString &fichier)
{
    // The converted file sits next to the RTF, with .abw appended to its name.
    const QString abw = fichier + QStringLiteral(".abw");
    const outputsupport::Sortie sortie = lancer(
        QStringLiteral("abiword"), {QStringLiteral("--to=abw"), QStringLiteral("-o"), abw, fichier});
    EXPECT_EQ(sortie.code, 0) << sortie.err.toStdString();
    QFile file(abw);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << abw.toStdString();
    QXmlStreamReader xml(&file);
    QList<Paragraphe> paragraphes;
    // pile is a stack of property maps. Its base is the current paragraph's properties, and each
    // open c element pushes a copy merged with its own props, so a nested run inherits the outer
    // values and may override them.
    QList<QMap<QString, QString>> pile;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"p") {
            Paragraphe paragraphe;
            paragraphe.proprietes = lireProprietes(xml.attributes().value(QStringLiteral("props")).toString());
            paragraphes.append(paragraphe);
            // Starting a paragraph resets the stack to that paragraph's properties alone,
            // discarding anything left from an earlier element.
            pile = {paragraphes.last().proprietes};
        } else if (xml.isStartElement() && xml.name() == u"c" && !pile.isEmpty()) {
            QMap<QString, QString> props = pile.last();
            // QMap::insert of a map overwrites equal keys, so the run's own value wins over the
            // paragraph's.
            props.insert(lireProprietes(xml.attributes().value(QStringLiteral("props")).toString()));
            pile.append(props);
        } else if (xml.isEndElement() && xml.name() == u"c" && pile.size() > 1) {
            pile.removeLast();
        } else if (xml.isCharacters() && !pile.isEmpty() && !paragraphes.isEmpty()) {
            paragraphes.last().passages.append(Passage{xml.text().toString(), pile.last()});
        } else if (xml.isEndElement() && xml.name() == u"p") {
            // Clearing at the paragraph's end keeps whitespace between elements from being added
            // as runs of the previous paragraph.
            pile.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return paragraphes;
}

// The attributes of the run that holds a word.
QMap<QString, QString> proprietesDe(const QList<Paragraphe> &paragraphes, const QString &mot)
{
    // Returns the first run, in reading order, whose text contains the word, so a word that
    // appears in several runs is judged by its first. With no match it records a failure and
    // returns an empty map, so later value() lookups give empty strings.
    for (const Paragraphe &p : paragraphes) {
        for (const Passage &passage : p.passages) {
            if (passage.texte.contains(mot))
                return passage.proprietes;
        }
    }
    ADD_FAILURE() << "no run holds " << mot.toStdString();
    return {};
}

// AbiWord gives lengths in inches: back to twips.
int twips(const QString &longueur)
{
    EXPECT_TRUE(longueur.endsWith(QStringLiteral("in"))) << longueur.toStdString();
    // A twip is 1/1440 inch. Example: "0.152778in" times 1440 is 220.0, which rounds to 220, so
    // rounding absorbs the decimals AbiWord writes.
    return int(std::lround(longueur.chopped(2).toDouble() * 1440));
}

QString ecrire(const QByteArray &rtf, const QString &nom)
{
    // The static folder is created at first use and shared by every test, so returned paths stay
    // valid after ecrire returns.
    static testsupport::TempFolder dossier;
    const QString chemin = dossier.path() + nom;
    testsupport::writeFile(chemin, rtf);
    return chemin;
}

} // namespace

TEST(RtfWriter, EscapesEveryCharacterAndBuildsItsTablesFromTheLetter)
{
    const QByteArray rtf = rtfDeLettre(*lettreEssai());
    // Every byte must be below 0x80, so each non-ASCII character has to reach the file as an RTF
    // escape.
    for (const char octet : rtf)
        ASSERT_LT(uchar(octet), 0x80) << "the file is plain ASCII";
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    // The font table must list exactly the two families the sample letter uses, as f0 and f1.
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}{\\f1\\fnil\\fcharset0 Courier New;}}"));
    // The automatic colour is the empty first entry; only red is added.
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;}"));
    // Exactly one \cf1 switches to red, and the writer never emits \cf0 to go back to the
    // automatic colour.
    EXPECT_EQ(rtf.count("\\cf1"), 1);
    EXPECT_FALSE(rtf.contains("\\cf0"));
    for (const char *escape : {"\\{A&B\\}", " \\\\ ", "\\'e0 12 \\'80 \\'96 \\'ab\\'a0\\'9cuvre\\'a0\\'bb",
                               "\\u321?\\'f3d\\u378?", "\\u-1279?n"})
        EXPECT_TRUE(rtf.contains(escape)) << escape;
}

TEST(RtfWriter, UnrtfReadsBackTheLetterText)
{
    // The hand-made sample and a generated letter are both checked.
    const auto lettres = {lettreEssai(), outputsupport::lettreGeneree()};
    for (const auto &lettre : lettres) {
        // The paragraphs as they are (toPlainText turns no-break blanks into blanks).
        QStringList attendu;
        for (QTextBlock block = lettre->begin(); block.isValid(); block = block.next())
            attendu << block.text();
        // Each letter overwrites the same unrtf.rtf in the shared folder.
        const QStringList lu = lignesUnrtf(ecrire(rtfDeLettre(*lettre), QStringLiteral("unrtf.rtf")));
        ASSERT_EQ(lu.size(), attendu.size());
        for (qsizetype i = 0; i < lu.size(); ++i) {
            // unrtf's text output knows Latin-1 only; AbiWord reads the
            // other characters back below.
            const bool latin1 = std::all_of(attendu.at(i).cbegin(), attendu.at(i).cend(),
                                            [](QChar c) { return c.unicode() <= 0xFF; });
            // Paragraphs with any character above U+00FF are not compared here; only the count
            // check above covers them.
            if (latin1) {
                EXPECT_EQ(lu.at(i), attendu.at(i)) << lu.at(i).toStdString() << "\n" << attendu.at(i).toStdString();
            }
        }
    }
}

TEST(RtfWriter, AbiWordReadsBackTextAttributesAndIndents)
{
    const auto lettre = lettreEssai();
    const QList<Paragraphe> lu = paragraphesAbiWord(ecrire(rtfDeLettre(*lettre),
                                                           QStringLiteral("abiword.rtf")));
    // The sample letter has six paragraphs, and each must come back with the same text, including
    // the characters unrtf cannot show.
    ASSERT_EQ(lu.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lu.at(i).texte(), lettre->findBlockByNumber(i).text()) << i;

    struct Attendu
    {
        const char16_t *mot;
        const char *propriete;
        const char *valeur;
    };
    // Each row names a word and one property AbiWord must report for the run holding it. The rows
    // with none, normal or Tahoma check that an attribute from nearby text does not carry over
    // into a plain run.
    const Attendu attributs[] = {
        {u"Objet", "text-decoration", "underline"},  {u"Objet", "font-size", "8pt"},
        {u"Réponse", "text-decoration", "none"},      {u"Gras", "font-weight", "bold"},
        {u"italique", "font-style", "italic"},        {u"italique", "font-weight", "normal"},
        {u"souligné", "text-decoration", "underline"}, {u"rouge", "color", "ff0000"},
        {u"grand", "font-size", "12pt"},              {u"barré", "text-decoration", "line-through"},
        {u"courrier", "font-family", "Courier New"},  {u"ordinaire", "font-family", "Tahoma"},
        {u"ordinaire", "font-weight", "normal"},      {u"ordinaire", "font-style", "normal"},
        {u"Retrait", "font-size", "8pt"},
    };
    for (const Attendu &a : attributs) {
        const QString mot = QString::fromUtf16(a.mot);
        EXPECT_EQ(proprietesDe(lu, mot).value(QString::fromLatin1(a.propriete)),
                  QString::fromLatin1(a.valeur))
            << mot.toStdString() << " " << a.propriete;
    }
    // The plain run must have no colour property at all.
    EXPECT_FALSE(proprietesDe(lu, QStringLiteral("ordinaire")).contains(QStringLiteral("color")));

    struct Retraits
    {
        int gauche, premiereLigne, droite; // twips
        const char *alignement;
    };
    // One row per paragraph, in order: left margin, first-line indent and right margin in twips,
    // then the alignment. The fifth paragraph's negative first-line indent is a hanging indent.
    const Retraits retraits[] = {
        {0, 0, 220, "justify"},    {0, 560, 220, "justify"},   {0, 560, 220, "justify"},
        {4800, 0, 0, "right"},     {600, -400, 600, "center"}, {0, 0, 220, "left"},
    };
    for (int i = 0; i < 6; ++i) {
        const QMap<QString, QString> &p = lu.at(i).proprietes;
        EXPECT_EQ(twips(p.value(QStringLiteral("margin-left"))), retraits[i].gauche) << i;
        EXPECT_EQ(twips(p.value(QStringLiteral("text-indent"))), retraits[i].premiereLigne) << i;
        EXPECT_EQ(twips(p.value(QStringLiteral("margin-right"))), retraits[i].droite) << i;
        EXPECT_EQ(p.value(QStringLiteral("text-align")), QString::fromLatin1(retraits[i].alignement)) << i;
    }
}

TEST(RtfWriter, WordProcessorFileHasSizesTimesElevenEighthsAndLeavesTheLetterAlone)
{
    const auto lettre = lettreEssai();
    // Saved first, to check at the end that building the word-processor file changes nothing in
    // the letter itself.
    const QString avant = lettre->toHtml();
    const QList<Paragraphe> lu = paragraphesAbiWord(
        ecrire(rtfPourTraitementDeTexte(*lettre), QStringLiteral("traitement.rtf")));
    ASSERT_EQ(lu.size(), 6);
    // Sizes in the word-processor file are scaled by eleven eighths: 8pt becomes 11pt.
    EXPECT_EQ(proprietesDe(lu, QStringLiteral("Objet")).value(QStringLiteral("font-size")), u"11pt");
    EXPECT_EQ(proprietesDe(lu, QStringLiteral("grand")).value(QStringLiteral("font-size")), u"16pt");
    // The empty paragraph's mark is enlarged too.
    EXPECT_EQ(lu.at(2).proprietes.value(QStringLiteral("font-size")), u"11pt");
    EXPECT_EQ(lettre->toHtml(), avant);

    struct Cas
    {
        double points;
        int attendu;
    };
    // The cases show the result is never rounded up: 10 gives 13 (13.75), 12 gives 16 (16.5), 10.5
    // gives 13 like 10, and 1 stays 1.
    for (const Cas c : {Cas{8, 11}, Cas{12, 16}, Cas{10, 13}, Cas{16, 22}, Cas{10.5, 13}, Cas{1, 1}})
        EXPECT_EQ(tailleTraitementDeTexte(c.points), c.attendu) << c.points;
}

TEST(RtfWriter, AnEmptyLetterGivesAFileWithNoText)
{
    // A default QTextDocument holds one empty block, so AbiWord may report one paragraph or none;
    // either is accepted as long as no text comes back.
    QTextDocument vide;
    const QString chemin = ecrire(rtfDeLettre(vide), QStringLiteral("vide.rtf"));
    EXPECT_TRUE(lignesUnrtf(chemin).join(QString()).trimmed().isEmpty());
    const QList<Paragraphe> lu = paragraphesAbiWord(chemin);
    ASSERT_LE(lu.size(), 1);
    for (const Paragraphe &p : lu)
        EXPECT_TRUE(p.texte().isEmpty());
}

TEST(RtfWriter, WordProcessorFileGoesToThePrivateFolder)
{
    testsupport::TempFolder prive;
    // XDG_RUNTIME_DIR is pointed at a temporary folder, without the trailing slash that path()
    // ends with, so the file is written there. The old value is put back at the end.
    const QByteArray ancien = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", prive.path().chopped(1).toLocal8Bit());
    const auto lettre = lettreEssai();
    const QString chemin = ecrireFichierTraitementDeTexte(*lettre, QStringLiteral("dupont."));
    // The second argument, lower case with a trailing dot, comes out capitalised and without the
    // dot, after the fixed prefix.
    EXPECT_EQ(chemin, prive.path() + QStringLiteral("Lettre_de_motivation_Dupont.rtf"));
    // The file holds exactly the bytes that rtfPourTraitementDeTexte gives.
    EXPECT_EQ(testsupport::readFile(chemin), rtfPourTraitementDeTexte(*lettre));

    // A link put in its place is refused, and what it points to is untouched.
    const QString cible = prive.path() + QStringLiteral("cible.txt");
    testsupport::writeFile(cible, "intact");
    // The first file is removed so the symbolic link can take its name.
    QFile::remove(chemin);
    ASSERT_TRUE(QFile::link(cible, chemin));
    EXPECT_THROW(ecrireFichierTraitementDeTexte(*lettre, QStringLiteral("dupont.")), PlumoError);
    EXPECT_EQ(testsupport::readFile(cible), "intact");
    qputenv("XDG_RUNTIME_DIR", ancien);
}
