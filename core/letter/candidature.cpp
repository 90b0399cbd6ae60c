#include "core/letter/candidature.h"

#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <QRegularExpression>

QString Candidature::texteExperience1() const
{
    return listeExperience1.value(experience1);
}

QString Candidature::texteExperience2() const
{
    return listeExperience2.value(experience2);
}

void Candidature::remplirExperiences(const Profile &profile)
{
    listeExperience1 = listeExperiences(profile);
    listeExperience2 = QStringList{QString()} + listeExperience1;
    experience1 = -1;
    experience2 = -1;
}

QStringList listeExperiences(const Profile &profile)
{
    QStringList entries;
    for (const QString &text : profile.experiences()) {
        // A field counts only when its first line holds something.
        const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (!text.left(lineEnd < 0 ? text.size() : lineEnd).isEmpty())
            entries << changerCasse(text, CaseMode::LowerFirst, FinalStop::Drop);
    }
    return entries;
}

namespace CandidatureLists {

const QStringList &typesCandidature()
{
    static const QStringList items = {
        QStringLiteral("Candidature spontanée par courrier"),
        QStringLiteral("Réponse à l'offre XXXXXXXX par courrier"),
        QStringLiteral("Candidature spontanée par E-Mail"),
        QStringLiteral("Réponse à l'offre XXXXXXXX par E-Mail"),
    };
    return items;
}

const QStringList &secteurs()
{
    static const QStringList items = {
        QStringLiteral("Achats"),
        QStringLiteral("Aéronautique"),
        QStringLiteral("Agriculture"),
        QStringLiteral("Analyses médicales"),
        QStringLiteral("Approvisionnement et transport"),
        QStringLiteral("Architecture"),
        QStringLiteral("Armée"),
        QStringLiteral("Assistance aux soins"),
        QStringLiteral("Assurances"),
        QStringLiteral("Banque"),
        QStringLiteral("Biotechnologies"),
        QStringLiteral("BTP"),
        QStringLiteral("Chirurgie"),
        QStringLiteral("Commerce"),
        QStringLiteral("Commerce électronique"),
        QStringLiteral("Communication"),
        QStringLiteral("Comptabilité"),
        QStringLiteral("Conseil"),
        QStringLiteral("Consulting"),
        QStringLiteral("Culture et Arts"),
        QStringLiteral("Développement logiciel"),
        QStringLiteral("Divertissement"),
        QStringLiteral("E-Business"),
        QStringLiteral("Economie"),
        QStringLiteral("Edition"),
        QStringLiteral("Education"),
        QStringLiteral("Electronique"),
        QStringLiteral("Encadrement"),
        QStringLiteral("Entretien des bâtiments"),
        QStringLiteral("Entretien des espaces verts"),
        QStringLiteral("Environnement"),
        QStringLiteral("Finance"),
        QStringLiteral("Génie logiciel"),
        QStringLiteral("Gestion de projet"),
        QStringLiteral("Gestion d'équipe"),
        QStringLiteral("Gestion des données médicales"),
        QStringLiteral("Grande distribution"),
        QStringLiteral("Hôtellerie"),
        QStringLiteral("Imagerie médicale"),
        QStringLiteral("Immobilier"),
        QStringLiteral("Industrie Automobile"),
        QStringLiteral("Industrie pétrolière"),
        QStringLiteral("Industrie pharmaceutique"),
        QStringLiteral("Industrie textile"),
        QStringLiteral("Informatique"),
        QStringLiteral("Ingénierie"),
        QStringLiteral("Intérim"),
        QStringLiteral("Internet"),
        QStringLiteral("Juridique"),
        QStringLiteral("Logistique"),
        QStringLiteral("Maintenance informatique"),
        QStringLiteral("Management"),
        QStringLiteral("Marketing"),
        QStringLiteral("Marketing et Communication"),
        QStringLiteral("Médecine"),
        QStringLiteral("Media"),
        QStringLiteral("Multimedia"),
        QStringLiteral("Nouvelles technologies"),
        QStringLiteral("Ophtalmologie"),
        QStringLiteral("PAO/CAO"),
        QStringLiteral("Pétrochimie"),
        QStringLiteral("Pharmacie"),
        QStringLiteral("Programmation"),
        QStringLiteral("Publicité"),
        QStringLiteral("Qualité"),
        QStringLiteral("Recherche et Analyses"),
        QStringLiteral("Recherche et Développement"),
        QStringLiteral("Recrutement"),
        QStringLiteral("Rééducation"),
        QStringLiteral("Réseaux de télécommunications"),
        QStringLiteral("Réseaux informatiques"),
        QStringLiteral("Ressources Humaines"),
        QStringLiteral("Restauration"),
        QStringLiteral("Santé"),
        QStringLiteral("Sécurité"),
        QStringLiteral("Service clientèle"),
        QStringLiteral("Service public"),
        QStringLiteral("Services administratifs"),
        QStringLiteral("Services en informatique"),
        QStringLiteral("Services financiers"),
        QStringLiteral("Services généraux"),
        QStringLiteral("Services vétérinaires"),
        QStringLiteral("Spectacle"),
        QStringLiteral("Sports"),
        QStringLiteral("Stratégie et Management"),
        QStringLiteral("Télécommunications"),
        QStringLiteral("Télémarketing"),
        QStringLiteral("Tourisme"),
        QStringLiteral("Transport"),
        QStringLiteral("Vente"),
        QStringLiteral("Vente à domicile"),
    };
    return items;
}

const QStringList &secteursHidden()
{
    static const QStringList items = {
        QStringLiteral("des achats"),
        QStringLiteral("de l'Aéronautique"),
        QStringLiteral("de l'agriculture"),
        QStringLiteral("des analyses médicales"),
        QStringLiteral("de l'approvisionnement et du transport"),
        QStringLiteral("de l'Architecture"),
        QStringLiteral("de l'Armée"),
        QStringLiteral("de l'assistance aux soins"),
        QStringLiteral("des assurances"),
        QStringLiteral("bancaire"),
        QStringLiteral("des biotechnologies"),
        QStringLiteral("du BTP"),
        QStringLiteral("de la chirurgie"),
        QStringLiteral("du commerce"),
        QStringLiteral("du commerce électronique"),
        QStringLiteral("de la Communication"),
        QStringLiteral("de la comptabilité"),
        QStringLiteral("du Conseil"),
        QStringLiteral("du Consulting"),
        QStringLiteral("de la Culture et des Arts"),
        QStringLiteral("du développement logiciel"),
        QStringLiteral("du divertissement"),
        QStringLiteral("du E-Business"),
        QStringLiteral("de l'économie"),
        QStringLiteral("de l'édition"),
        QStringLiteral("de l'éducation"),
        QStringLiteral("de l'électronique"),
        QStringLiteral("de l'encadrement"),
        QStringLiteral("de l'entretien des bâtiments"),
        QStringLiteral("de l'entretien des espaces verts"),
        QStringLiteral("de l'Environnement"),
        QStringLiteral("de la finance"),
        QStringLiteral("du génie logiciel"),
        QStringLiteral("de la gestion de projet"),
        QStringLiteral("de la gestion d'équipe"),
        QStringLiteral("de la gestion des données médicales"),
        QStringLiteral("de la grande distribution"),
        QStringLiteral("de l'hôtellerie"),
        QStringLiteral("de l'imagerie médicale"),
        QStringLiteral("de l'immobilier"),
        QStringLiteral("de l'industrie Automobile"),
        QStringLiteral("de l'industrie pétrolière"),
        QStringLiteral("de l'industrie pharmaceutique"),
        QStringLiteral("de l'industrie textile"),
        QStringLiteral("de l'Informatique"),
        QStringLiteral("de l'ingénierie"),
        QStringLiteral("de l'intérim"),
        QStringLiteral("de l'Internet"),
        QStringLiteral("juridique"),
        QStringLiteral("de la logistique"),
        QStringLiteral("de la maintenance informatique"),
        QStringLiteral("du Management"),
        QStringLiteral("du Marketing"),
        QStringLiteral("du Marketing et Communication"),
        QStringLiteral("de la médecine"),
        QStringLiteral("des medias"),
        QStringLiteral("du multimedia"),
        QStringLiteral("des nouvelles technologies"),
        QStringLiteral("de l'ophtalmologie"),
        QStringLiteral("de la PAO/CAO"),
        QStringLiteral("de la pétrochimie"),
        QStringLiteral("pharmaceutique"),
        QStringLiteral("de la programmation"),
        QStringLiteral("de la Publicité"),
        QStringLiteral("de la Qualité"),
        QStringLiteral("de la Recherche et des Analyses"),
        QStringLiteral("de la Recherche et du Développement"),
        QStringLiteral("du recrutement"),
        QStringLiteral("de la rééducation"),
        QStringLiteral("des réseaux de télécommunications"),
        QStringLiteral("des réseaux informatiques"),
        QStringLiteral("des ressources Humaines"),
        QStringLiteral("de la restauration"),
        QStringLiteral("de la santé"),
        QStringLiteral("de la sécurité"),
        QStringLiteral("du service clientèle"),
        QStringLiteral("des services publics"),
        QStringLiteral("des services administratifs"),
        QStringLiteral("des services en informatique"),
        QStringLiteral("des services financiers"),
        QStringLiteral("des services généraux"),
        QStringLiteral("des services vétérinaires"),
        QStringLiteral("du Spectacle"),
        QStringLiteral("des Sports"),
        QStringLiteral("de la stratégie et du management"),
        QStringLiteral("des télécommunications"),
        QStringLiteral("du télémarketing"),
        QStringLiteral("du tourisme"),
        QStringLiteral("du transport"),
        QStringLiteral("de la vente"),
        QStringLiteral("de la vente à domicile"),
    };
    return items;
}

const QStringList &taillesSociete()
{
    static const QStringList items = {
        QStringLiteral("Petite entreprise"),
        QStringLiteral("Société nationale"),
        QStringLiteral("Société internationale"),
    };
    return items;
}

const QStringList &titresDestinataire()
{
    static const QStringList items = {
        QStringLiteral("?"), QStringLiteral("M."), QStringLiteral("Mme."), QStringLiteral("Mlle."),
    };
    return items;
}

const QStringList &precedentsContacts()
{
    static const QStringList items = {
        QStringLiteral("Aucun"),
        QStringLiteral("Conversation téléphonique"),
        QStringLiteral("Echange de mails"),
        QStringLiteral("Rencontre au forum XXXXXX"),
        QStringLiteral("Rencontre au meeting XXXXXX"),
        QStringLiteral("Stage dans son service/entreprise"),
        QStringLiteral("Mission dans son service/entreprise"),
        QStringLiteral("Recommendation de Mr/Mme XXXXXX"),
    };
    return items;
}

const QStringList &precedentsContactsHidden()
{
    static const QStringList items = {
        QStringLiteral("Aucun"),
        QStringLiteral("notre conversation téléphonique"),
        QStringLiteral("notre échange de mails"),
        QStringLiteral("notre rencontre au forum XXXXXXXX"),
        QStringLiteral("notre rencontre au meeting XXXXXXXX"),
        QStringLiteral("mon précédent stage dans votre entreprise"),
        QStringLiteral("la précédente mission que j'ai réalisée dans votre entreprise"),
        QStringLiteral("recommendations de XXXXXX"),
    };
    return items;
}

} // namespace CandidatureLists

Candidature candidatureExemple(const Profile &profile)
{
    Candidature c;
    c.remplirExperiences(profile);
    c.typeCandidature = 0;
    c.secteur = 52;
    // An index beyond a list leaves that list without a choice.
    c.experience1 = 1 < c.listeExperience1.size() ? 1 : -1;
    c.experience2 = 3 < c.listeExperience2.size() ? 3 : -1;
    c.societe = QStringLiteral("FRANCE TELECOM");
    c.tailleSociete = 2;
    return c;
}
