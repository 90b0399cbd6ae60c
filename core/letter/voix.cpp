#include "core/letter/voix.h"

#include "core/letter/expansion.h"
#include "core/profiles/profile.h"

#include <algorithm>

namespace {

// Words of a beginner in a working life: a candidate who already works (or
// has worked) and seeks a job does not say them of himself.
constexpr const char16_t *kDebutant[] = {
    u"me former",
    u"faire mes preuves",
    u"mes premiers pas",
    u"mes premières armes",
    u"découvrir le métier",
    u"apprendre le métier",
    u"découvrir de l'intérieur",
    u"nouveaux venus",
    u"approfondir ma connaissance",
    u"mieux connaître le secteur",
    u"mieux connaître le domaine",
    u"la réalité d'une entreprise",
    u"la réalité de l'entreprise",
    u"premier emploi",
    u"première expérience professionnelle",
    u"tâches formatrices",
    u"consolider mes connaissances",
    u"affiner",
};

// Career talk: too much for a summer job or a temporary mission.
constexpr const char16_t *kCarriere[] = {
    u"de vraies responsabilités",
    u"de nouvelles responsabilités",
    u"davantage de responsabilités",
    u"construire mon avenir",
    u"construire mon parcours",
    u"ma carrière",
    u"la suite de mon parcours",
    u"mon avenir professionnel",
    u"mon projet professionnel",
    u"continuer à évoluer",
    u"continuer d'évoluer",
    u"perspectives d'évolution",
    u"de nouvelles perspectives",
};

// A student's words in search of an internship or a work-study place:
// having his work used "dans un cadre professionnel", "de vraies
// responsabilités" at last. Set aside for anyone who seeks something else,
// a salaried accountant or a summer job.
constexpr const char16_t *kApprenti[] = {
    u"un cadre professionnel",
    u"de vraies responsabilités",
    u"panel de missions",
    u"accomplir une mission",
    u"mettre en pratique le savoir",
    u"connaissances théoriques",
    u"le monde du travail",
    u"le monde professionnel",
    u"le monde de l'entreprise",
};

// Lower case, one kind of apostrophe, plain blanks.
QString normaliser(const QString &texte)
{
    QString t = texte.toLower();
    t.replace(u'’', u'\'');
    t.replace(QChar(0x00a0), u' ');
    t.replace(QChar(0x202f), u' ');
    return t;
}

// True when `tournure` stands in `texte` as whole words.
bool contient(const QString &texte, const QString &tournure)
{
    for (qsizetype at = texte.indexOf(tournure); at >= 0; at = texte.indexOf(tournure, at + 1)) {
        const qsizetype fin = at + tournure.size();
        const bool debutLibre = at == 0 || !texte.at(at - 1).isLetter();
        const bool finLibre = fin == texte.size() || !texte.at(fin).isLetter();
        if (debutLibre && finLibre)
            return true;
    }
    return false;
}

template<std::size_t N>
void chercher(const QString &texte, const char16_t *const (&liste)[N], const QString &pourquoi,
              QStringList &trouvees)
{
    for (const char16_t *tournure : liste) {
        const QString t = QString::fromUtf16(tournure);
        // A wording of two lists is told once.
        const QString dite = QStringLiteral("« %1 »").arg(t);
        const bool dejaDite = std::any_of(trouvees.cbegin(), trouvees.cend(),
                                          [&dite](const QString &x) { return x.startsWith(dite); });
        if (!dejaDite && contient(texte, t))
            trouvees << QStringLiteral("« %1 » : %2").arg(t, pourquoi);
    }
}

} // namespace

QStringList Voix::tournuresDeplacees(const QString &texte, const Profile &profile)
{
    QStringList trouvees;
    const QString t = normaliser(texte);
    const int type = profile.typeMission;
    // An internship or a work-study contract is a time of learning, whoever
    // seeks it.
    const bool apprentissage = type == TypeMission::Stage || type == TypeMission::Alternance;
    if (!estEtudiant(profile) && !apprentissage)
        chercher(t, kDebutant, QStringLiteral("voix de débutant, le candidat n'est pas étudiant"), trouvees);
    if (type == TypeMission::TravailEte)
        chercher(t, kCarriere, QStringLiteral("propos de carrière pour un emploi d'été"), trouvees);
    else if (type == TypeMission::MissionInterim)
        chercher(t, kCarriere, QStringLiteral("propos de carrière pour une mission d'intérim"), trouvees);
    if (!apprentissage)
        chercher(t, kApprenti,
                 QStringLiteral("propos de stagiaire, le candidat ne cherche ni stage ni alternance"), trouvees);
    return trouvees;
}
