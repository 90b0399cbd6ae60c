/*
 * Checks a profile before it is saved and words the message for its first gap. verifierProfil
 * walks the required texts in a fixed order and stops at the first empty one, quoting that field's
 * caption from libelleChampProfil. It then requires at least one non-empty experience text.
 */
#include "core/profiles/profilechecks.h"

#include "core/profiles/profile.h"

#include <utility>

QString libelleChampProfil(ChampProfilManquant champ)
{
    using C = ChampProfilManquant;
    switch (champ) {
    case C::NomProfil: return QStringLiteral("Nom du profil :");
    case C::Prenom: return QStringLiteral("Prénom:");
    case C::Nom: return QStringLiteral("Nom:");
    case C::Adresse: return QStringLiteral("Adresse:");
    case C::CodePostal: return QStringLiteral("Code postal:");
    case C::Ville: return QStringLiteral("Ville:");
    case C::Telephone: return QStringLiteral("Tél:");
    case C::ProfilActuel: return QStringLiteral("Je suis actuellement ...");
    case C::Experience: return QStringLiteral("Durant ma formation ...");
    case C::Aucun: break;
    }
    // Reached for Aucun, which names no field, so its caption is empty.
    return QString();
}

VerificationProfil verifierProfil(const Profile &p)
{
    using C = ChampProfilManquant;
    // The name is trimmed when it is saved: blanks alone leave no name.
    const std::pair<C, QString> champs[] = {
        {C::NomProfil, p.profileName.trimmed()},
        {C::Prenom, p.prenom},
        {C::Nom, p.nom},
        {C::Adresse, p.adresse},
        {C::CodePostal, p.codePostal},
        {C::Ville, p.ville},
        {C::Telephone, p.telephone},
        {C::ProfilActuel, p.profilActuel},
    };
    for (const auto &[champ, texte] : champs) {
        // Only an empty text fails here, so apart from the trimmed profile name, a field of blanks
        // passes. For Ville the message reads: Vous devez remplir le champ "Ville:".
        if (texte.isEmpty()) {
            return {champ, {QStringLiteral("Vous devez remplir le champ \"") + libelleChampProfil(champ)
                            + QStringLiteral("\".")}};
        }
    }
    for (const QString &experience : p.experiences()) {
        if (!experience.isEmpty())
            return {};
    }
    return {C::Experience,
            {QStringLiteral("Vous devez remplir au moins un champ correspondant"),
             QStringLiteral("à votre expérience ou vos connaissances.")}};
}
