/*
 * Reference data for the template tests. It holds twelve templates whose exact wording is fixed,
 * every template read from the program's embedded library, and helpers for placeholders and each
 * paragraph's gender token. Both lists are built on first call in function-local statics and
 * returned by reference, so all callers share one copy that lasts until the program ends. Library
 * entries are named paragraph_number, kept as raw bytes, decoded from Windows-1252 and cut at the
 * first line end. Placeholders are upper-case names framed by three underscores on each side.
 */
#include "templatecorpus.h"

#include "core/letter/templatelibrary.h"
#include "core/text/windows1252.h"

#include <QRegularExpression>

namespace testsupport {

const QList<QuotedTemplate> &quotedTemplates()
{
    // Comparison is exact, so each text keeps a trailing space wherever its library line has one.
    // The bracketed alternatives are the gender tokens that genderToken returns for the paragraph.
    static const QList<QuotedTemplate> quoted = {
    {"1_1",
     u"L'offre ___TYPEMISSIONADV___ parue sur ___PUBLICATIONOFFRE___ (réf. ___REFOFFRE___) a retenu toute mon attention. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais rejoindre ___SOCIETE___, car le domaine ___SECTEUR___ m'intéresse depuis longtemps. "},
    {"1_37",
     u"En lisant sur votre site Internet les profils que vous recherchez, j'ai eu envie de vous écrire. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais ___TYPEMISSIONVERB___ chez ___SOCIETE___, car le domaine ___SECTEUR___ m'intéresse tout particulièrement. "},
    {"1_46",
     u"À la suite de ___PRECCONTACT___, je vous confirme mon intérêt pour ___SOCIETE___ et plus particulièrement pour l'offre ___TYPEMISSIONADV___ (réf. ___REFOFFRE___) que vous proposez. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais rejoindre vos équipes dans le domaine ___SECTEUR___. "},
    {"1_103",
     u"Les profils décrits dans les offres d'emploi de votre site Internet ont porté mon attention vers ___SOCIETE___. Je suis actuellement ___FONCTIONACTUELLE___ et serais très intéress[é|ée] par ___TYPEMISSIONNOM___ au sein de votre service ___SERVICE___. "},
    {"1_110",
     u"Sur la recommandation de ___RECOMMANDATIONS___, j'ai le plaisir de postuler chez ___SOCIETE___, et plus particulièrement dans le service ___SERVICE___. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais ___TYPEMISSIONVERB___ dans le domaine ___SECTEUR___ à vos côtés. "},
    {"2_1",
     u"___EXP1___, et je me porte aujourd'hui candidat[|e] aux fonctions de ___INTITULEMISSION___ que vous proposez. ___EXP2___Conscient[|e] que la réussite d'un projet professionnel ne dépend pas seulement de l'expérience et des capacités acquises, j'ai eu à cœur de développer mon aisance à communiquer et mon efficacité dans le travail en équipe. Je pourrais mettre ces qualités à profit lors d'___TYPEMISSIONNOM2___ chez vous. "},
    {"2_73",
     u"___EXP1___, et je souhaite aujourd'hui prendre en charge avec soin les tâches que vous voudrez bien me confier. ___EXP2___Conscient[|e] que la réussite d'un projet professionnel ne dépend pas seulement de l'expérience et des capacités acquises, j'ai eu à cœur de développer mon aisance à communiquer et mon efficacité dans le travail en équipe. Je pourrais mettre ces qualités à profit lors d'___TYPEMISSIONNOM2___ chez vous. "},
    {"4_1",
     u"Je cherche à prendre en charge, dans le domaine ___SECTEUR___, des tâches variées qui s'inscrivent dans un projet d'ensemble, pour que mon travail serve vraiment. Travailler chez ___SOCIETE___ correspondrait tout à fait à mes attentes. Je serai disponible dès ___DATEDISPO___ et ferai en sorte d'être vite opérationnel[|le]."},
    {"4_45",
     u"Je cherche à prendre en charge, dans le domaine ___SECTEUR___, des tâches variées qui s'inscrivent dans un projet d'ensemble, pour que mon travail serve vraiment. Travailler chez ___SOCIETE___ correspondrait tout à fait à mes attentes. Je serai disponible dès ___DATEDISPO___ et ferai en sorte d'être vite opérationnel[|le] au sein du service ___SERVICE___."},
    {"4_110",
     u"Je recherche un environnement qui me permette de mettre en pratique le savoir que j'ai acquis durant ___PRECEXPERIENCES___ dans le domaine ___SECTEUR___. Je cherche surtout à prendre en charge des tâches qui s'intègrent dans un projet d'ensemble pour avoir de vraies responsabilités et pour que mon travail puisse être utilisé dans un cadre professionnel. Dans cette optique, une place chez ___SOCIETE___ correspond tout à fait à mes attentes. Je pourrais ainsi m'intégrer avec plaisir à votre équipe et être opérationnel[|le] dès ___DATEDISPO___."},
    {"5_1",
     u"Je serais heureu[x|se] de vous rencontrer pour vous présenter de façon plus approfondie les expériences mentionnées dans mon CV ci-joint. Dans l'attente de votre réponse, je vous prie d'agréer___TITRE_DESTINATAIRE___ mes sincères salutations."},
    {"5_3",
     u"Je serais heureu[x|se] de vous rencontrer pour vous présenter de façon plus approfondie les expériences mentionnées dans mon CV ci-joint. Je vous remercie d'avance pour votre réponse et vous prie d'agréer mes sincères salutations."},
    };
    return quoted;
}

const QList<LibraryTemplate> &libraryTemplates()
{
    // An immediately invoked lambda runs the resource reads once, on the first call. C++
    // guarantees that a function-local static is initialised only once, even with concurrent
    // callers.
    static const QList<LibraryTemplate> all = [] {
        QList<LibraryTemplate> list;
        // Each paragraph of the library table adds templateCount entries, numbered from 1. A count
        // of 3 for paragraph 4 gives 4_1, 4_2 and 4_3.
        for (const TemplateLibrary::Paragraph &p : TemplateLibrary::kParagraphs) {
            for (int n = 1; n <= p.templateCount; ++n) {
                LibraryTemplate t;
                t.paragraphe = p.number;
                t.numero = n;
                // name() formats paragraphe and numero into the resource name, so both must be set
                // before this call.
                t.bytes = TemplateLibrary::resource(t.name());
                const QString decoded = Windows1252::decode(t.bytes);
                // indexOf returns -1 when there is no line end, and left(-1) returns the whole
                // string. A resource without a newline therefore keeps all its text, and an empty
                // one gives an empty text.
                t.text = decoded.left(decoded.indexOf(u'\n'));
                list << t;
            }
        }
        return list;
    }();
    return all;
}

QString genderToken(int paragraphe)
{
    // Paragraphs 1, 2 and 4 have their own token. Any other number, 5 included, falls to the
    // default, so an unknown paragraph gets "[x|se]" instead of an error.
    switch (paragraphe) {
    case 1:
        return QStringLiteral("[é|ée]");
    case 2:
        return QStringLiteral("[|e]");
    case 4:
        return QStringLiteral("[|le]");
    default:
        return QStringLiteral("[x|se]");
    }
}

const QRegularExpression &placeholderPattern()
{
    // The lazy +? stops at the first closing triple underscore, so "___A___B___" captures A. A
    // single underscore inside a name is kept, as in TITRE_DESTINATAIRE.
    static const QRegularExpression placeholder(QStringLiteral("___([A-Z0-9_]+?)___"));
    return placeholder;
}

QStringList placeholdersIn(const QString &text)
{
    QStringList names;
    // globalMatch walks the matches from left to right. The contains check keeps the first-seen
    // order and drops repeats, so SOCIETE, SECTEUR, SOCIETE gives {SOCIETE, SECTEUR}.
    for (auto it = placeholderPattern().globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace testsupport
