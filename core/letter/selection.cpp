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

const QChar kSeparator = u',';
const QString kAll = QStringLiteral("TOUS");

// The fields of a list, as extraireChamp numbers them from 1 to
// compterChamps: the non-empty fields (an empty list has none). Splitting
// once keeps a selection linear in the size of the list.
QSet<QString> fieldSet(const QString &list)
{
    const QStringList fields = list.split(kSeparator, Qt::SkipEmptyParts);
    return QSet<QString>(fields.cbegin(), fields.cend());
}

template<typename Condition>
void removeIf(QStringList &candidates, GenerationProgress *progress, Condition remove)
{
    for (qsizetype i = 0; i < candidates.size();) {
        if (progress)
            progress->traiterMessages();
        if (remove(candidates.at(i)))
            candidates.removeAt(i);
        else
            ++i;
    }
}

// True when one of the chosen experiences comes from the previous
// missions, recognised as the experience sentences recognise it.
bool previousMissionChosen(const Candidature &c, const Profile &profile)
{
    for (const QString &entry : {c.texteExperience1(), c.texteExperience2()}) {
        if (!entry.isEmpty()
            && genreExperience(entry, profile) == GenreExperience::PrecedentesMissions)
            return true;
    }
    return false;
}

void step(GenerationProgress *progress)
{
    if (progress)
        progress->progression();
}

// The index of paragraph N, whole: it names a number of templates and a list
// for each criterion. A missing, unreadable or cut index would quietly offer
// fewer templates, or none: it is an error.
IniFile readIndex(const QString &folder, int paragraph)
{
    const QString path = TemplateLibrary::indexPath(folder, paragraph);
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError) {
        throw PlumoError(QStringLiteral("Impossible de lire l'index du paragraphe %1 (« %2 »).")
                             .arg(paragraph).arg(path));
    }
    const IniFile index = IniFile::fromBytes(bytes);
    bool whole =
        index.readInteger(QStringLiteral("GENERAL"), QStringLiteral("NombreDeTemplates"), 0) > 0;
    // A key that is not there at all reads as this value, which no list holds.
    const QString missing = QStringLiteral("\u0001");
    for (const QString &key : criterionKeys())
        whole = whole && index.readString(QStringLiteral("TEXTES"), key, missing) != missing;
    if (!whole) {
        throw PlumoError(QStringLiteral("L'index du paragraphe %1 (« %2 ») est incomplet : la "
                                        "bibliothèque de modèles est abîmée.")
                             .arg(paragraph).arg(path));
    }
    return index;
}

} // namespace

const QStringList &criterionKeys()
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

CriterionRule criterionRule(int criterion, const Candidature &c, const Profile &profile)
{
    const auto keepOrExclude = [](bool keep) {
        return keep ? CriterionRule::Keep : CriterionRule::Exclude;
    };
    const auto keepOnly = [](bool keep) { return keep ? CriterionRule::Keep : CriterionRule::Ignore; };
    const int contact = c.precedentContact;
    switch (criterion) {
    case 0: return keepOrExclude(c.spontanee());
    case 1: return keepOrExclude(!c.service.isEmpty());
    case 2:
        return keepOrExclude(contact >= PrecedentContact::Telephone && contact <= PrecedentContact::Salon);
    case 3: return keepOrExclude(contact == PrecedentContact::Stage);
    case 4: return keepOrExclude(contact == PrecedentContact::Mission);
    case 5: return keepOrExclude(contact == PrecedentContact::Recommandation);
    case 6:
        // Only ever removes: the templates that refer to previous missions
        // stay when one of the chosen experiences is a previous mission.
        // Its kind decides, not its position, which depends on how many
        // study entries the profile has.
        return previousMissionChosen(c, profile) ? CriterionRule::Ignore : CriterionRule::Exclude;
    case 7:
        return keepOnly(profile.typeMission == TypeMission::Stage
                        || profile.typeMission == TypeMission::Alternance);
    case 8: return keepOnly(c.tailleSociete == TailleSociete::Internationale);
    case 9: return keepOnly(c.tailleSociete == TailleSociete::Nationale);
    case 10: return keepOnly(c.tailleSociete == TailleSociete::Petite);
    default: return CriterionRule::Ignore;
    }
}

void keepTemplates(const QString &list, QStringList &candidates, GenerationProgress *progress)
{
    const QSet<QString> fields = fieldSet(list);
    removeIf(candidates, progress, [&](const QString &c) { return !fields.contains(c); });
}

void excludeTemplates(const QString &list, QStringList &candidates, GenerationProgress *progress)
{
    const QSet<QString> fields = fieldSet(list);
    removeIf(candidates, progress, [&](const QString &c) { return fields.contains(c); });
}

QStringList candidateTemplates(int paragraph, const QString &folder,
                               const Candidature &candidature, const Profile &profile,
                               GenerationProgress *progress)
{
    step(progress);
    const IniFile index = readIndex(folder, paragraph);

    QStringList candidates;
    const int count = index.readInteger(QStringLiteral("GENERAL"),
                                        QStringLiteral("NombreDeTemplates"), 0);
    for (int n = 1; n <= count; ++n)
        candidates << QString::number(n);
    step(progress);

    const QStringList &keys = criterionKeys();
    for (int criterion = 0; criterion < keys.size(); ++criterion) {
        const QString value = index.readString(QStringLiteral("TEXTES"), keys.at(criterion), QString());
        if (value != kAll) {
            switch (criterionRule(criterion, candidature, profile)) {
            case CriterionRule::Keep: keepTemplates(value, candidates, progress); break;
            case CriterionRule::Exclude: excludeTemplates(value, candidates, progress); break;
            case CriterionRule::Ignore: break;
            }
        }
        step(progress);
    }
    return candidates;
}

QString loadTemplate(const QString &folder, int paragraph, const QString &number)
{
    const QString path = TemplateLibrary::templatePath(folder, paragraph, number);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PlumoError(QStringLiteral("Impossible de lire le modèle %1 du paragraphe %2 (« %3 »).")
                             .arg(number).arg(paragraph).arg(path));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) {
        throw PlumoError(QStringLiteral("Impossible de lire le modèle %1 du paragraphe %2 (« %3 »).")
                             .arg(number).arg(paragraph).arg(path));
    }
    qsizetype end = 0;
    while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
        ++end;
    return Windows1252::decode(bytes.left(end));
}
