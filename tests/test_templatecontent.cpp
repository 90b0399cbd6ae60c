// The wording of the template library: format, markup, where each
// placeholder may stand, and whether each template fits the situations the
// index draws it for.

#include "core/text/windows1252.h"
#include "indexdesign.h"
#include "templatecorpus.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using testsupport::LibraryTemplate;
using testsupport::libraryTemplates;
using testsupport::listed;

namespace {

// Every placeholder name a template may contain; any other name found by placeholdersIn fails the
// markup test.
const QStringList kPlaceholders = {
    QStringLiteral("SOCIETE"),          QStringLiteral("SECTEUR"),
    QStringLiteral("SERVICE"),          QStringLiteral("FONCTIONACTUELLE"),
    QStringLiteral("TYPEMISSIONVERB"),  QStringLiteral("TYPEMISSIONNOM"),
    QStringLiteral("TYPEMISSIONADV"),   QStringLiteral("TYPEMISSIONNOM2"),
    QStringLiteral("REFOFFRE"),         QStringLiteral("PUBLICATIONOFFRE"),
    QStringLiteral("INTITULEMISSION"),  QStringLiteral("PRECCONTACT"),
    QStringLiteral("RECOMMANDATIONS"),  QStringLiteral("DATEDISPO"),
    QStringLiteral("EXP1"),             QStringLiteral("EXP2"),
    QStringLiteral("PRECEXPERIENCES"),  QStringLiteral("TITRE_DESTINATAIRE"),
};

// Which placeholders each paragraph's templates may use.
const std::map<int, QSet<QString>> kPlaceholdersOfParagraph = {
    {1, {QStringLiteral("SOCIETE"), QStringLiteral("FONCTIONACTUELLE"), QStringLiteral("SECTEUR"),
         QStringLiteral("SERVICE"), QStringLiteral("TYPEMISSIONVERB"), QStringLiteral("REFOFFRE"),
         QStringLiteral("TYPEMISSIONNOM"), QStringLiteral("TYPEMISSIONADV"),
         QStringLiteral("RECOMMANDATIONS"), QStringLiteral("PRECCONTACT"),
         QStringLiteral("PUBLICATIONOFFRE")}},
    {2, {QStringLiteral("EXP1"), QStringLiteral("EXP2"), QStringLiteral("TYPEMISSIONNOM2"),
         QStringLiteral("INTITULEMISSION"), QStringLiteral("SECTEUR")}},
    {4, {QStringLiteral("SOCIETE"), QStringLiteral("DATEDISPO"), QStringLiteral("SECTEUR"),
         QStringLiteral("SERVICE"), QStringLiteral("PRECEXPERIENCES")}},
    {5, {QStringLiteral("TITRE_DESTINATAIRE")}},
};

// The text that may stand right before a placeholder so that every value it
// can take reads right: "de" is never elided before the company, a sector
// phrase carries its own article ("du Marketing", "bancaire"), the date
// starts with a month that may need "d'", and so on. "^" is the start of the
// template. Apostrophes are compared as "'".
const std::map<QString, QStringList> kAllowedBefore = {
    {QStringLiteral("SOCIETE"),
     {QStringLiteral("chez "), QStringLiteral("pour "), QStringLiteral("rejoindre "),
      QStringLiteral("intégrer "), QStringLiteral("société "), QStringLiteral("entreprise "),
      QStringLiteral("vers "), QStringLiteral("avec "), QStringLiteral("sur "),
      QStringLiteral("comme "), QStringLiteral(", "), QStringLiteral(". "), QStringLiteral("^")}},
    {QStringLiteral("SECTEUR"), {QStringLiteral("domaine "), QStringLiteral("secteur ")}},
    {QStringLiteral("SERVICE"), {QStringLiteral("service ")}},
    {QStringLiteral("FONCTIONACTUELLE"),
     {QStringLiteral("suis "), QStringLiteral("suis actuellement "), QStringLiteral("suis aujourd'hui "),
      QStringLiteral("suis à présent "), QStringLiteral("suis en ce moment "),
      QStringLiteral("^Actuellement "), QStringLiteral(". Actuellement ")}},
    {QStringLiteral("TYPEMISSIONNOM"),
     {QStringLiteral("par "), QStringLiteral("pour "), QStringLiteral("recherche "),
      QStringLiteral("rechercher "), QStringLiteral("cherche "), QStringLiteral("obtenir "),
      QStringLiteral("trouver "), QStringLiteral("solliciter "), QStringLiteral("sollicite "),
      QStringLiteral("d'"), QStringLiteral("concernant ")}},
    {QStringLiteral("TYPEMISSIONADV"), {QStringLiteral("offre ")}},
    {QStringLiteral("TYPEMISSIONVERB"),
     {QStringLiteral("souhaiterais "), QStringLiteral("souhaiterais en effet "),
      QStringLiteral("souhaite "), QStringLiteral("aimerais "),
      QStringLiteral("voudrais "), QStringLiteral("désire "), QStringLiteral("désirerais "),
      QStringLiteral("pour "), QStringLiteral("pouvoir "), QStringLiteral("espère "),
      QStringLiteral("aspire à ")}},
    {QStringLiteral("TYPEMISSIONNOM2"), {QStringLiteral("d'")}},
    {QStringLiteral("REFOFFRE"),
     {QStringLiteral("Ref "), QStringLiteral("Réf. "), QStringLiteral("réf. "),
      QStringLiteral("référence "), QStringLiteral("Référence "), QStringLiteral("référencée ")}},
    {QStringLiteral("PUBLICATIONOFFRE"), {QStringLiteral("sur ")}},
    {QStringLiteral("INTITULEMISSION"), {QStringLiteral("de ")}},
    {QStringLiteral("PRECCONTACT"),
     {QStringLiteral("à "), QStringLiteral("de "), QStringLiteral("après "), QStringLiteral("Après ")}},
    {QStringLiteral("RECOMMANDATIONS"), {QStringLiteral("de ")}},
    {QStringLiteral("DATEDISPO"), {QStringLiteral("dès "), QStringLiteral("Dès ")}},
    {QStringLiteral("EXP1"), {QStringLiteral("^")}},
    {QStringLiteral("EXP2"), {QStringLiteral(". ")}},
    {QStringLiteral("PRECEXPERIENCES"),
     {QStringLiteral("durant "), QStringLiteral("au cours de "), QStringLiteral("lors de "),
      QStringLiteral("pendant ")}},
};

// Fixed wording that puts the company after "au sein de": the expansion
// elides it ("au sein d'Orange"), but a name that carries its own article
// ("Mairie de Tours") reads better after "chez", which new templates use.
bool fixedWordingException(const QString &name, const QString &placeholder)
{
    // Only the SOCIETE placeholder of template 1_1 is exempt from kAllowedBefore. Its other
    // placeholders are still checked.
    return name == QLatin1String("1_1") && placeholder == QLatin1String("SOCIETE");
}

QRegularExpression words(const QString &pattern)
{
    // CaseInsensitiveOption makes a pattern match at sentence start as well.
    // UseUnicodePropertiesOption makes \b and \w treat accented letters such as "é" as word
    // characters, so "\bstages?\b" does not split "études".
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
}

// The prose of a template with its markup taken out, for word checks.
QString prose(const LibraryTemplate &t)
{
    QString text = t.text;
    // The paragraph's gender token is removed, so its letters do not join the word before it and
    // fool the word checks.
    text.replace(testsupport::genderToken(t.paragraphe), QString());
    // Each placeholder becomes a blank rather than nothing, so the words on either side do not
    // merge into one word.
    text.replace(testsupport::placeholderPattern(), QStringLiteral(" "));
    // Curly apostrophes are made straight so that patterns written with "'" also match them.
    text.replace(u'’', u'\'');
    return text;
}

// Templates whose wording is fixed by the product and predates some rules.
bool fixedWording(const LibraryTemplate &t)
{
    const QList<testsupport::QuotedTemplate> &quoted = testsupport::quotedTemplates();
    // Matching is by template name, so a quoted template is recognised whatever its text has
    // become.
    return std::any_of(quoted.cbegin(), quoted.cend(),
                       [&](const testsupport::QuotedTemplate &q) { return t.name() == QLatin1String(q.name); });
}

} // namespace

TEST(TemplateContent, EveryTemplateIsOneLineOfWindows1252Prose)
{
    QHash<QString, QString> seen; // text -> name of the template that has it
    for (const LibraryTemplate &t : libraryTemplates()) {
        // Each failure below is tagged with the template's name.
        SCOPED_TRACE(t.name().toStdString());
        ASSERT_FALSE(t.bytes.isEmpty()) << "missing template";
        // Together with the next check, the raw bytes must hold exactly one newline, and it must
        // be the last byte.
        EXPECT_TRUE(t.bytes.endsWith('\n'));
        EXPECT_EQ(t.bytes.count('\n'), 1) << "a template is a single line";
        EXPECT_FALSE(t.bytes.contains('\r'));
        // Rejects C0 controls (below 0x20, tab included) and DEL with the C1 range (0x7f to 0x9f).
        // Every printable Windows-1252 character decodes above 0x9f or in plain ASCII.
        for (const QChar c : t.text)
            EXPECT_TRUE(c.unicode() >= 0x20 && !(c.unicode() >= 0x7f && c.unicode() < 0xa0))
                << "control character " << int(c.unicode());
        EXPECT_FALSE(t.text.contains(QStringLiteral("  "))) << "double blank";
        // Trimmed because a template may end with a blank after its full stop.
        EXPECT_TRUE(t.text.trimmed().endsWith(u'.')) << "ends with a full stop";
        EXPECT_FALSE(t.text.startsWith(u' '));
        // Duplicates are compared trimmed, so two texts differing only by a trailing blank count
        // as one. The hash keeps the first name seen for the message.
        const QString key = t.text.trimmed();
        EXPECT_FALSE(seen.contains(key)) << "the same text as " << seen.value(key).toStdString();
        seen.insert(key, t.name());
    }
    // The library's size is pinned, so adding or losing a template must update this number.
    EXPECT_EQ(libraryTemplates().size(), 516);
}

TEST(TemplateContent, OnlyKnownPlaceholdersAndTheParagraphsGenderToken)
{
    // Matches any bracketed run without a closing bracket inside it. Every such run must be
    // exactly the paragraph's gender token, so a token of another paragraph fails.
    static const QRegularExpression bracket(QStringLiteral("\\[[^\\]]*\\]"));
    for (const LibraryTemplate &t : libraryTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        for (const QString &name : testsupport::placeholdersIn(t.text)) {
            EXPECT_TRUE(kPlaceholders.contains(name)) << "unknown placeholder " << name.toStdString();
            // at() throws for a paragraph missing from kPlaceholdersOfParagraph. A template of an
            // unlisted paragraph aborts the test instead of failing one check.
            EXPECT_TRUE(kPlaceholdersOfParagraph.at(t.paragraphe).contains(name))
                << name.toStdString() << " does not belong to this paragraph";
        }
        for (auto it = bracket.globalMatch(t.text); it.hasNext();)
            EXPECT_EQ(it.next().captured(), testsupport::genderToken(t.paragraphe));
        // Once the placeholders and the token are stripped, any remaining underscores, brackets or
        // bars come from markup that the patterns did not recognise, such as a misspelt
        // placeholder.
        QString rest = t.text;
        rest.replace(testsupport::placeholderPattern(), QString()).replace(testsupport::genderToken(t.paragraphe), QString());
        EXPECT_FALSE(rest.contains(QStringLiteral("__"))) << "stray underscores";
        EXPECT_FALSE(rest.contains(u'[') || rest.contains(u']') || rest.contains(u'|'));
    }
}

TEST(TemplateContent, PlaceholdersStandWhereEveryValueReadsRight)
{
    for (const LibraryTemplate &t : libraryTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        QString text = t.text;
        // Normalising apostrophes lets the "d'" entries of kAllowedBefore match both spellings.
        text.replace(u'’', u'\'');
        for (auto it = testsupport::placeholderPattern().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1);
            // before runs from the start of the template, so an empty before means the placeholder
            // opens it.
            const QString before = text.left(m.capturedStart());
            const QString after = text.mid(m.capturedEnd());
            if (name == QLatin1String("TITRE_DESTINATAIRE")) {
                // Its value starts with ", " or is empty: glued to the word before.
                EXPECT_TRUE(!before.isEmpty() && before.back().isLetter() && after.startsWith(u' '))
                    << "TITRE_DESTINATAIRE must follow a word directly";
                continue;
            }
            // The exemption is checked after the TITRE_DESTINATAIRE rule, so that rule still
            // applies to every template.
            if (fixedWordingException(t.name(), name))
                continue;
            bool fits = false;
            // fits is an OR over the list. "^" needs an empty before, and "^X" needs before to be
            // exactly X, so "^Actuellement " only allows the word at the very start. Any other
            // entry is a case-insensitive suffix: "Chez " ends with "chez ", so "Chez
            // ___SOCIETE___" passes.
            for (const QString &allowed : kAllowedBefore.at(name)) {
                if (allowed == QLatin1String("^"))
                    fits = fits || before.isEmpty();
                else if (allowed.startsWith(u'^'))
                    fits = fits || before == allowed.mid(1);
                else // a sentence may start with the word ("Chez ___SOCIETE___")
                    fits = fits || before.endsWith(allowed, Qt::CaseInsensitive);
            }
            // at() throws for a placeholder missing from kAllowedBefore, but the markup test has
            // already limited names to kPlaceholders. Only the last 30 characters are shown,
            // enough to see the preceding words.
            EXPECT_TRUE(fits) << name.toStdString() << " after \"" << before.right(30).toStdString() << '"';
            // This only applies to the mid-sentence and start forms ending in "Actuellement ", not
            // to "suis actuellement ", because endsWith is case-sensitive here.
            if (name == QLatin1String("FONCTIONACTUELLE") && before.endsWith(QLatin1String("Actuellement "))) {
                EXPECT_TRUE(after.startsWith(u',')) << "Actuellement ___FONCTIONACTUELLE___ needs a comma";
            }
            if (name == QLatin1String("EXP1")) {
                // EXP1 may only open a template, so what follows it closes its clause.
                EXPECT_TRUE(after.startsWith(QLatin1String(", ")) || after.startsWith(QLatin1String(". ")))
                    << "the first experience is a clause followed by a comma or a full stop";
            }
            if (name == QLatin1String("EXP2")) {
                // EXP2's value is followed directly by the next sentence, with no punctuation of
                // the template's own, so the next character must be a capital.
                EXPECT_TRUE(!after.isEmpty() && after.front().isUpper())
                    << "the second experience is glued to the next sentence";
            }
        }
    }
}

TEST(TemplateContent, PlaceholderMixFollowsTheDesign)
{
    // The designed number of templates per paragraph using each placeholder. "gender" counts the
    // templates that contain the paragraph's token.
    const std::map<int, std::map<QString, int>> expected = {
        {1, {{QStringLiteral("SOCIETE"), 182}, {QStringLiteral("FONCTIONACTUELLE"), 152},
             {QStringLiteral("SECTEUR"), 111}, {QStringLiteral("SERVICE"), 90},
             {QStringLiteral("TYPEMISSIONVERB"), 75}, {QStringLiteral("REFOFFRE"), 73},
             {QStringLiteral("TYPEMISSIONNOM"), 54}, {QStringLiteral("TYPEMISSIONADV"), 31},
             {QStringLiteral("RECOMMANDATIONS"), 25}, {QStringLiteral("PRECCONTACT"), 25},
             {QStringLiteral("PUBLICATIONOFFRE"), 3}, {QStringLiteral("gender"), 26}}},
        {2, {{QStringLiteral("EXP1"), 144}, {QStringLiteral("EXP2"), 144},
             {QStringLiteral("TYPEMISSIONNOM2"), 144}, {QStringLiteral("INTITULEMISSION"), 72},
             {QStringLiteral("SECTEUR"), 48}, {QStringLiteral("gender"), 144}}},
        {4, {{QStringLiteral("SOCIETE"), 178}, {QStringLiteral("DATEDISPO"), 178},
             {QStringLiteral("SECTEUR"), 162}, {QStringLiteral("SERVICE"), 89},
             {QStringLiteral("PRECEXPERIENCES"), 16}, {QStringLiteral("gender"), 178}}},
        {5, {{QStringLiteral("TITRE_DESTINATAIRE"), 2}, {QStringLiteral("gender"), 8}}},
    };
    std::map<int, std::map<QString, int>> counted;
    for (const LibraryTemplate &t : libraryTemplates()) {
        // Counts follow whatever placeholdersIn returns for each template.
        for (const QString &name : testsupport::placeholdersIn(t.text))
            ++counted[t.paragraphe][name];
        // The gender entry counts templates, not occurrences of the token.
        if (t.text.contains(testsupport::genderToken(t.paragraphe)))
            ++counted[t.paragraphe][QStringLiteral("gender")];
    }
    // Every counted name is checked against the design. A name the design lacks is expected 0
    // times, so any use of it fails.
    for (const auto &[paragraphe, counts] : counted) {
        for (const auto &[name, count] : counts) {
            // at() throws if a paragraph with templates has no design entry.
            const auto &designed = expected.at(paragraphe);
            const auto it = designed.find(name);
            EXPECT_EQ(count, it == designed.end() ? 0 : it->second)
                << "paragraph " << paragraphe << ", " << name.toStdString();
        }
    }
    // The reverse check catches designed names that no template uses. operator[] inserts an empty
    // map for a paragraph with no templates, so its names fail as well.
    for (const auto &[paragraphe, counts] : expected) {
        for (const auto &[name, count] : counts)
            EXPECT_TRUE(counted[paragraphe].count(name)) << "paragraph " << paragraphe << ", " << name.toStdString();
    }
}

TEST(TemplateContent, OpeningsFollowTheirRoleInTheIndex)
{
    // The word boundaries keep "offre" from matching inside longer words while allowing the
    // plural.
    const QRegularExpression offer = words(QStringLiteral("\\b(offres?|annonces?)\\b"));
    const QRegularExpression internship = words(QStringLiteral("\\bstages?\\b"));
    const QRegularExpression earlierWork = words(QStringLiteral("mission|travaillé|collaboration|collaboré"));
    // Unanchored stems, so "recommand" covers "recommandé" and "recommandation".
    const QRegularExpression impliedContact = words(
        QStringLiteral("déjà|précédent|recommand|conversation|rencontr|échange|entretien|convenu"));
    const QRegularExpression companySize = words(
        QStringLiteral("international|mondial|multinational|grand groupe|\\bPME\\b|petite entreprise|leader"));
    const QRegularExpression internationalSize = words(QStringLiteral("international|monde|pays|frontières|étranger"));
    const QRegularExpression kindOfPosition = words(
        QStringLiteral("\\bemplois?\\b|\\bpostes?\\b|alternance|stagiaire|interim|intérim|\\bCDI\\b|\\bCDD\\b"));

    for (const LibraryTemplate &t : libraryTemplates()) {
        if (t.paragraphe != 1)
            continue;
        SCOPED_TRACE(t.name().toStdString());
        // Only paragraph 1 reaches here, so the "in" lambda asks listed about this template number
        // within paragraph 1's lists.
        const int n = t.numero;
        const QStringList used = testsupport::placeholdersIn(t.text);
        const QString text = prose(t);
        const auto uses = [&](const char *name) { return used.contains(QLatin1String(name)); };
        const auto in = [&](const char *key) { return listed(1, QLatin1String(key), n); };

        if (in("CandidatureSpontanee")) {
            // A spontaneous application has no offer to quote, so none of the three offer
            // placeholders may appear.
            EXPECT_FALSE(uses("REFOFFRE") || uses("TYPEMISSIONADV") || uses("PUBLICATIONOFFRE"));
            if (!fixedWording(t)) {
                // Fixed wording is excused from the word check only, not from the placeholder
                // check above.
                EXPECT_FALSE(text.contains(offer)) << "a spontaneous application mentions an offer";
            }
        } else {
            // Every template outside the spontaneous list must carry REFOFFRE.
            EXPECT_TRUE(uses("REFOFFRE")) << "an answer names the offer's reference";
        }
        // EXPECT_EQ on two booleans checks both directions. A template in ServiceConnu must use
        // SERVICE, and one that uses SERVICE must be listed there.
        EXPECT_EQ(uses("SERVICE"), in("ServiceConnu"));
        EXPECT_EQ(uses("PRECCONTACT"), in("PrecedentContact"));
        EXPECT_EQ(uses("RECOMMANDATIONS"), in("Recommandations"));
        // The internship word must appear exactly when the template is drawn for an earlier
        // internship.
        EXPECT_EQ(text.contains(internship), in("PrecedentStage")) << "the earlier internship";
        if (in("PrecedentTravail")) {
            EXPECT_TRUE(text.contains(earlierWork)) << "refers to the earlier mission";
        }
        // Any of these four lists counts as a real contact. Only templates in none of them are
        // barred from implying one.
        const bool contact = in("PrecedentContact") || in("PrecedentStage") || in("PrecedentTravail")
                             || in("Recommandations");
        if (!contact) {
            EXPECT_FALSE(text.contains(impliedContact)) << "implies a contact there was none";
        }
        // Templates outside SocieteNationale are drawn only for international companies, so their
        // prose must say so.
        if (in("SocieteNationale")) {
            EXPECT_FALSE(text.contains(companySize)) << "assumes the size of the company";
        } else {
            EXPECT_TRUE(text.contains(internationalSize)) << "an opening only for international companies";
        }
        // The kind of position comes from placeholders, so plain words for it would contradict
        // some draws.
        if (!fixedWording(t)) {
            EXPECT_FALSE(text.contains(kindOfPosition)) << "names a kind of position in plain words";
        }
    }
}

TEST(TemplateContent, ExperiencesAndAvailabilityFollowTheirRoleInTheIndex)
{
    const QRegularExpression offer = words(QStringLiteral("\\b(offres?|annonces?)\\b"));
    const QRegularExpression anyKind = words(QStringLiteral(
        "\\bemplois?\\b|\\bpostes?\\b|\\bstages?\\b|alternance|stagiaire|interim|intérim|\\bCDI\\b|\\bCDD\\b|embauche|carrière"));
    const QRegularExpression studies = words(QStringLiteral("\\bstages?\\b|alternance|stagiaire|études|étudiant"));
    const QRegularExpression earlierMissions = words(
        QStringLiteral("précédent|expérience professionnelle|missions passées|ancien employeur"));

    for (const LibraryTemplate &t : libraryTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        const QStringList used = testsupport::placeholdersIn(t.text);
        const QString text = prose(t);
        if (t.paragraphe == 2) {
            // A paragraph-2 template outside the spontaneous list answers an offer. It must use
            // INTITULEMISSION then, and only then.
            const bool answer = !listed(2, QStringLiteral("CandidatureSpontanee"), t.numero);
            // Every paragraph-2 template carries both experiences and the mission noun.
            for (const char *name : {"EXP1", "EXP2", "TYPEMISSIONNOM2"})
                EXPECT_TRUE(used.contains(QLatin1String(name))) << name;
            EXPECT_EQ(used.contains(QLatin1String("INTITULEMISSION")), answer);
            if (!answer) {
                EXPECT_FALSE(text.contains(offer));
            }
            EXPECT_FALSE(text.contains(anyKind)) << "names a kind of position in plain words";
        } else if (t.paragraphe == 4) {
            // As in the openings, SERVICE is used exactly when the template is listed under
            // ServiceConnu.
            EXPECT_EQ(used.contains(QLatin1String("SERVICE")), listed(4, QStringLiteral("ServiceConnu"), t.numero));
            // RechercheStage templates are drawn for internships and jobs alike, so they may name
            // no kind of position. Other templates may name a job but not studies.
            if (listed(4, QStringLiteral("RechercheStage"), t.numero)) {
                EXPECT_FALSE(text.contains(anyKind)) << "drawn for interns and job seekers alike";
            } else {
                EXPECT_FALSE(text.contains(studies)) << "drawn only for a job, interim or summer work";
            }
            // Only templates listed under PrecedentesMissions, or with fixed wording, may mention
            // earlier missions.
            if (!listed(4, QStringLiteral("PrecedentesMissions"), t.numero) && !fixedWording(t)) {
                EXPECT_FALSE(text.contains(earlierMissions)) << "assumes earlier missions";
            }
        }
    }
}

TEST(TemplateContent, WordsThatAgreeWithTheCandidateCarryTheGenderToken)
{
    // Adjectives a candidate says of themselves; each must be written with
    // its paragraph's token so that it agrees with a man and a woman.
    const QRegularExpression agreeing = words(QStringLiteral(
        "\\b(ravie?|heureu(x|se)|prête?|convaincue?|persuadée?|sûre?|motivée?|intéressée?|passionnée?|"
        "désireu(x|se)|curieu(x|se)|rigoureu(x|se)|sérieu(x|se)|attenti(f|ve)|déterminée?|diplômée?|"
        "impatiente?|honorée?|attirée?|spécialisée?|habituée?|attachée?|organisée?|impliquée?|"
        "opérationnelle?|consciente?|polyvalente?|investie?|qualifiée?|séduite?|soucieu(x|se)|fière?|"
        "sensibilisée?|tentée?|décidée?)\\b(?!#)"));
    const QRegularExpression englishWords = words(
        QStringLiteral("\\b(job|challenge|feedback|business|manager|team|skills|process|booster)\\b"));
    for (const LibraryTemplate &t : libraryTemplates()) {
        SCOPED_TRACE(t.name().toStdString());
        QString text = t.text;
        // The token is collapsed to "#" so that the lookahead (?!#) can see it. "motivé" followed
        // by a token becomes "motivé#" and passes, while a bare "motivé" matches and fails.
        text.replace(testsupport::genderToken(t.paragraphe), QStringLiteral("#"));
        // The message shows the first offending word found.
        EXPECT_FALSE(text.contains(agreeing)) << agreeing.match(text).captured().toStdString();
        // English words are checked in the prose, so placeholder names such as TYPEMISSIONNOM
        // cannot match.
        EXPECT_FALSE(prose(t).contains(englishWords)) << englishWords.match(prose(t)).captured().toStdString();
    }
}

TEST(TemplateContent, EachParagraphOpensInManyWays)
{
    // Two letters for the same request should read differently: most
    // templates of a paragraph start with their own words.
    std::map<int, QSet<QString>> openings;
    std::map<int, int> counts;
    for (const LibraryTemplate &t : libraryTemplates()) {
        QString text = t.text;
        if (t.paragraphe == 2)
            text = text.mid(text.indexOf(u' ') + 1); // after the first experience
        // An opening is the first three blank-separated words. section() returns fewer words if
        // the text is shorter.
        openings[t.paragraphe].insert(text.section(u' ', 0, 2));
        ++counts[t.paragraphe];
    }
    for (const auto &[paragraphe, set] : openings) {
        SCOPED_TRACE(paragraphe);
        // Doubling avoids integer division: 40 templates need at least 20 distinct openings, and
        // 41 need 21.
        EXPECT_GE(set.size() * 2, counts[paragraphe]) << "fewer than half the openings differ";
    }
}
