#include "core/letter/selection.h"

#include "core/letter/candidature.h"
#include "core/letter/expansion.h"
#include "core/letter/generationprogress.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/inifile.h"
#include "core/profiles/profile.h"
#include "core/text/plumoerror.h"
#include "core/text/texthelpers.h"
#include "core/text/windows1252.h"

#include <QFile>
#include <QSet>

namespace {

const QChar kSeparateur = u',';
const QString kTous = QStringLiteral("TOUS");

// The fields of a list, as extraireChamp numbers them from 1 to
// compterChamps: the non-empty fields (an empty list has none). Splitting
// once keeps a selection linear in the size of the list.
QSet<QString> champs(const QString &liste)
{
    const QStringList fields = liste.split(kSeparateur, Qt::SkipEmptyParts);
    return QSet<QString>(fields.cbegin(), fields.cend());
}

template<typename Condition>
void supprimerSi(QStringList &candidats, GenerationProgress *progress, Condition supprimer)
{
    for (qsizetype i = 0; i < candidats.size();) {
        if (progress)
            progress->traiterMessages();
        if (supprimer(candidats.at(i)))
            candidats.removeAt(i);
        else
            ++i;
    }
}

// True when one of the chosen experiences comes from the previous
// missions, recognised as the experience sentences recognise it.
bool precedentesMissionsChoisies(const Candidature &c, const Profile &profile)
{
    for (const QString &entry : {c.texteExperience1(), c.texteExperience2()}) {
        if (!entry.isEmpty()
            && genreExperience(entry, profile) == GenreExperience::PrecedentesMissions)
            return true;
    }
    return false;
}

void etape(GenerationProgress *progress)
{
    if (progress)
        progress->progression();
}

// The index of paragraph N, whole: it names a number of templates and a list
// for each criterion. A missing, unreadable or cut index would quietly offer
// fewer templates, or none: it is an error.
IniFile lireIndex(const QString &folder, int paragraphe)
{
    const QString path = TemplateLibrary::indexPath(folder, paragraphe);
    QFile file(path);
    const bool ouvert = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = ouvert ? file.readAll() : QByteArray();
    if (!ouvert || file.error() != QFileDevice::NoError) {
        throw PlumoError(QStringLiteral("Impossible de lire l'index du paragraphe %1 (« %2 »).")
                             .arg(paragraphe).arg(path));
    }
    const IniFile index = IniFile::fromBytes(bytes);
    bool entier =
        index.readInteger(QStringLiteral("GENERAL"), QStringLiteral("NombreDeTemplates"), 0) > 0;
    // A key that is not there at all reads as this value, which no list holds.
    const QString absente = QStringLiteral("\u0001");
    for (const QString &key : clesCriteres())
        entier = entier && index.readString(QStringLiteral("TEXTES"), key, absente) != absente;
    if (!entier) {
        throw PlumoError(QStringLiteral("L'index du paragraphe %1 (« %2 ») est incomplet : la "
                                        "bibliothèque de modèles est abîmée.")
                             .arg(paragraphe).arg(path));
    }
    return index;
}

} // namespace

const QStringList &clesCriteres()
{
    static const QStringList keys = {
        QStringLiteral("CandidatureSpontanee"), QStringLiteral("ServiceConnu"),
        QStringLiteral("PrecedentContact"),     QStringLiteral("PrecedentStage"),
        QStringLiteral("PrecedentTravail"),     QStringLiteral("Recommandations"),
        QStringLiteral("PrecedentesMissions"),  QStringLiteral("RechercheStage"),
        QStringLiteral("SocieteInternationale"), QStringLiteral("SocieteNationale"),
        QStringLiteral("PetiteEntreprise"),
    };
    return keys;
}

Regle regleCritere(int ordre, const Candidature &c, const Profile &profile)
{
    const auto deuxCotes = [](bool garder) { return garder ? Regle::Garder : Regle::Exclure; };
    const auto unCote = [](bool garder) { return garder ? Regle::Garder : Regle::Aucune; };
    const int contact = c.precedentContact;
    switch (ordre) {
    case 0: return deuxCotes(c.spontanee());
    case 1: return deuxCotes(!c.service.isEmpty());
    case 2:
        return deuxCotes(contact >= PrecedentContact::Telephone && contact <= PrecedentContact::Salon);
    case 3: return deuxCotes(contact == PrecedentContact::Stage);
    case 4: return deuxCotes(contact == PrecedentContact::Mission);
    case 5: return deuxCotes(contact == PrecedentContact::Recommandation);
    case 6:
        // Only ever removes: the templates that refer to previous missions
        // stay when one of the chosen experiences is a previous mission.
        // Its kind decides, not its position, which depends on how many
        // study entries the profile has.
        return precedentesMissionsChoisies(c, profile) ? Regle::Aucune : Regle::Exclure;
    case 7:
        return unCote(profile.typeMission == TypeMission::Stage
                      || profile.typeMission == TypeMission::Alternance);
    case 8: return unCote(c.tailleSociete == TailleSociete::Internationale);
    case 9: return unCote(c.tailleSociete == TailleSociete::Nationale);
    case 10: return unCote(c.tailleSociete == TailleSociete::Petite);
    default: return Regle::Aucune;
    }
}

void garderTemplates(const QString &liste, QStringList &candidats, GenerationProgress *progress)
{
    const QSet<QString> fields = champs(liste);
    supprimerSi(candidats, progress, [&](const QString &c) { return !fields.contains(c); });
}

void exclureTemplates(const QString &liste, QStringList &candidats, GenerationProgress *progress)
{
    const QSet<QString> fields = champs(liste);
    supprimerSi(candidats, progress, [&](const QString &c) { return fields.contains(c); });
}

QStringList construireListeTemplatesPotentiels(int paragraphe, const QString &folder,
                                               const Candidature &candidature,
                                               const Profile &profile,
                                               GenerationProgress *progress)
{
    etape(progress);
    const IniFile index = lireIndex(folder, paragraphe);

    QStringList candidats;
    const int nombre = index.readInteger(QStringLiteral("GENERAL"),
                                         QStringLiteral("NombreDeTemplates"), 0);
    for (int n = 1; n <= nombre; ++n)
        candidats << QString::number(n);
    etape(progress);

    const QStringList &keys = clesCriteres();
    for (int ordre = 0; ordre < keys.size(); ++ordre) {
        const QString valeur = index.readString(QStringLiteral("TEXTES"), keys.at(ordre), QString());
        if (valeur != kTous) {
            switch (regleCritere(ordre, candidature, profile)) {
            case Regle::Garder: garderTemplates(valeur, candidats, progress); break;
            case Regle::Exclure: exclureTemplates(valeur, candidats, progress); break;
            case Regle::Aucune: break;
            }
        }
        etape(progress);
    }
    return candidats;
}

QString chargerTemplate(const QString &folder, int paragraphe, const QString &numero)
{
    const QString path = TemplateLibrary::templatePath(folder, paragraphe, numero);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PlumoError(QStringLiteral("Impossible de lire le modèle %1 du paragraphe %2 (« %3 »).")
                             .arg(numero).arg(paragraphe).arg(path));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) {
        throw PlumoError(QStringLiteral("Impossible de lire le modèle %1 du paragraphe %2 (« %3 »).")
                             .arg(numero).arg(paragraphe).arg(path));
    }
    qsizetype end = 0;
    while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
        ++end;
    return Windows1252::decode(bytes.left(end));
}
