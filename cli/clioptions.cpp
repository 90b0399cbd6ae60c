/*
 * Turns the plumovita-cli arguments into a CliOptions and writes the --aide text, both from the
 * one kOptions table. parseCliOptions reads the arguments left to right. It splits each "--name"
 * or "--name=value" and looks the name up in the table to learn whether it takes a value. The
 * value then goes to a field of its own or, for any other listed option, into the candidature map
 * under its name. cliHelp prints the same rows in the same order, so a new row is accepted and
 * documented at once; a row that needs its own field also needs a branch in the parser.
 */
#include "cli/clioptions.h"

#include "core/text/plumoerror.h"

namespace {

struct OptionHelp
{
    const char16_t *name;
    // Null for a flag that takes no value; otherwise the placeholder shown in the help and in the
    // missing-value error.
    const char16_t *value;
    const char16_t *help;
};

// Every option, as --aide lists it.
constexpr OptionHelp kOptions[] = {
    {u"parametres", u"FICHIER", u"fichier de paramètres où lire le profil "
                                u"(par défaut celui du programme)"},
    {u"profil", u"NOM", u"profil du candidat (par défaut le dernier profil utilisé)"},
    {u"type", u"TYPE", u"type de candidature (position ou texte de la liste)"},
    {u"secteur", u"SECTEUR", u"secteur visé (position ou texte de la liste)"},
    {u"experience1", u"EXP", u"première expérience (position ou texte de la liste)"},
    {u"experience2", u"EXP", u"seconde expérience (position dans la liste qui commence "
                             u"par l'élément vide, ou texte)"},
    {u"societe", u"NOM", u"nom de la société"},
    {u"taille", u"TAILLE", u"taille de la société (position ou texte de la liste)"},
    {u"titre", u"TITRE", u"titre du destinataire : ?, M., Mme. ou Mlle. (position ou texte)"},
    {u"destinataire", u"NOM", u"nom du destinataire"},
    {u"contact", u"CONTACT", u"précédent contact (position ou texte de la liste)"},
    {u"nom-contact", u"NOM", u"nom de la personne qui vous recommande, ou du forum ou du salon de la rencontre"},
    {u"service", u"SERVICE", u"service visé"},
    {u"ref", u"REF", u"référence de l'offre"},
    {u"intitule", u"INTITULE", u"intitulé de l'offre"},
    {u"publication", u"SUPPORT", u"où l'offre a été publiée"},
    {u"disponible", u"MOIS/ANNEE", u"date de disponibilité du candidat, par exemple 9/2027 "
                                   u"ou septembre/2027 (remplace celle du profil)"},
    {u"exemple", nullptr, u"lettre de démonstration du profil « Profil Exemple », "
                          u"sans fichier de paramètres ; les autres options la modifient"},
    {u"graine", u"N", u"graine du tirage des modèles (lettre reproductible)"},
    {u"expliquer", nullptr, u"écrit sur la sortie d'erreur, pour chaque paragraphe, "
                            u"les modèles candidats et celui qui est tiré, et chaque modèle "
                            u"tiré de nouveau parce que la lettre se répétait ou que le ton ne "
                            u"convenait pas au candidat (avec la raison)"},
    {u"extraire", u"DOSSIER", u"écrit la bibliothèque de modèles (« Textes ») dans ce "
                              u"dossier et l'y laisse"},
    {u"modeles", u"DOSSIER", u"prend les modèles dans ce dossier, qui contient une bibliothèque "
                             u"« Textes » écrite par --extraire puis modifiée (par défaut ceux du "
                             u"programme)"},
    {u"format", u"FORMAT", u"texte (par défaut), rtf, traitement (le RTF pour le traitement "
                           u"de texte, tailles × 11/8) ou pdf"},
    {u"sortie", u"FICHIER", u"fichier où écrire la lettre (par défaut la sortie standard ; "
                            u"obligatoire pour pdf)"},
    {u"aide", nullptr, u"affiche cette aide"},
};

// Linear search by exact, case-sensitive match, so "--Aide" is unknown. The pointer returned
// points into the static table and stays valid for the whole run; null means the name is not an
// option.
const OptionHelp *findOption(const QString &name)
{
    for (const OptionHelp &option : kOptions) {
        if (name == QString::fromUtf16(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

const QStringList &outputFormats()
{
    // Built once, on the first call, and shared by every later caller.
    static const QStringList formats = {QStringLiteral("texte"), QStringLiteral("rtf"),
                                        QStringLiteral("traitement"), QStringLiteral("pdf")};
    return formats;
}

CliOptions parseCliOptions(const QStringList &arguments)
{
    CliOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Any argument not starting with "--" is refused, a single-dash "-x" included. A bare "--"
        // gives an empty name, which findOption rejects as unknown.
        if (!argument.startsWith(QStringLiteral("--"))) {
            throw PlumoError(QStringLiteral("Argument inattendu « %1 » (voir --aide).").arg(argument));
        }
        QString name = argument.mid(2);
        std::optional<QString> value;
        // The split is at the first '=', so "--societe=A=B" gives "A=B". "--societe=" gives an
        // empty value, which still counts as given.
        const qsizetype equals = name.indexOf(u'=');
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const OptionHelp *option = findOption(name);
        if (!option)
            throw PlumoError(QStringLiteral("Option inconnue « --%1 » (voir --aide).").arg(name));

        // A flag refuses "=value". An option that needs a value and has no "=" takes the next
        // argument, whatever it is: "--societe --ref" sets the company to "--ref".
        if (option->value == nullptr) {
            if (value)
                throw PlumoError(QStringLiteral("L'option --%1 ne prend pas de valeur.").arg(name));
        } else if (!value) {
            if (i + 1 >= arguments.size())
                throw PlumoError(QStringLiteral("L'option --%1 attend une valeur %2.")
                                     .arg(name, QString::fromUtf16(option->value)));
            value = arguments.at(++i);
        }

        // Only aide, exemple and expliquer have a null value in the table, so every later branch
        // can dereference value. A repeated option keeps its last value.
        if (name == u"aide") {
            options.aide = true;
        } else if (name == u"exemple") {
            options.exemple = true;
        } else if (name == u"expliquer") {
            options.expliquer = true;
        } else if (name == u"parametres") {
            options.parametres = *value;
        } else if (name == u"profil") {
            options.profil = *value;
        } else if (name == u"disponible") {
            options.disponible = *value;
        } else if (name == u"extraire") {
            options.extraire = *value;
        } else if (name == u"modeles") {
            options.modeles = *value;
        } else if (name == u"format") {
            // The match is exact: "PDF" is refused.
            if (!outputFormats().contains(*value))
                throw PlumoError(QStringLiteral("Format « %1 » inconnu : choisissez texte, rtf, "
                                                "traitement ou pdf.").arg(*value));
            options.format = *value;
        } else if (name == u"sortie") {
            options.sortie = *value;
        } else if (name == u"graine") {
            bool ok = false;
            // Read in base 10 into 64 bits. Text or a number too large for them sets ok to false.
            const unsigned long long seed = value->toULongLong(&ok);
            if (!ok)
                throw PlumoError(QStringLiteral("La graine « %1 » n'est pas un nombre entier positif.")
                                     .arg(*value));
            options.graine = seed;
        } else {
            // Everything else, such as secteur or societe, is stored unchecked as text. Positions
            // and list texts are resolved later, not here.
            options.candidature.insert(name, *value);
        }
    }
    // Checked after the loop, so --sortie may come before or after --format pdf.
    if (options.format == u"pdf" && !options.sortie)
        throw PlumoError(QStringLiteral("Le format pdf demande un fichier : ajoutez --sortie FICHIER."));
    return options;
}

QString cliHelp()
{
    QString text = QStringLiteral(
        "Usage : plumovita-cli [OPTIONS]\n"
        "Écrit une lettre de motivation à partir d'un profil du fichier de paramètres\n"
        "et des détails de la candidature, puis l'affiche en texte, un paragraphe par ligne.\n"
        "Une option de liste prend une position (à partir de 0) ou le texte d'un élément.\n\n"
        "Options :\n");
    for (const OptionHelp &option : kOptions) {
        QString left = QStringLiteral("  --") + QString::fromUtf16(option.name);
        if (option.value)
            left += u' ' + QString::fromUtf16(option.value);
        // The left column is padded to 26 characters and never cut. "  --parametres FICHIER" is 22
        // long, so with the padding and the space its help starts at column 27.
        text += left.leftJustified(26) + u' ' + QString::fromUtf16(option.help) + u'\n';
    }
    return text;
}
