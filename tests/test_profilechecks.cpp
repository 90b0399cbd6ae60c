/*
 * Checks verifierProfil, which names the first missing required field of a profile and the message
 * lines to show. Each case spoils a complete test profile and compares the field reported,
 * estComplet and the message.
 */
#include "core/profiles/profile.h"
#include "core/profiles/profilechecks.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using C = ChampProfilManquant;

// The first empty required field, in the order the editor shows them, with
// the message quoting its caption.
TEST(VerifierProfil, PointsOutTheFirstEmptyRequiredField)
{
    // Each case starts from testsupport::fullProfile, applies spoil, and gives the field
    // verifierProfil should report first.
    struct Case
    {
        const char *name;
        // A lambda without captures, so it converts to this function pointer.
        void (*spoil)(Profile &);
        C champ;
        QStringList message;
    };
    // Where two fields are emptied, the earlier one in editor order is expected. A profile name of
    // blanks counts as empty, while a single blank in profilActuel counts as text, and an empty
    // mail is accepted.
    const Case cases[] = {
        {"complete", [](Profile &) {}, C::Aucun, {}},
        {"name of blanks, no first name",
         [](Profile &p) { p.profileName = QStringLiteral("   "); p.prenom.clear(); }, C::NomProfil,
         {QStringLiteral("Vous devez remplir le champ \"Nom du profil :\".")}},
        {"no first name, no town", [](Profile &p) { p.prenom.clear(); p.ville.clear(); }, C::Prenom,
         {QStringLiteral("Vous devez remplir le champ \"Prénom:\".")}},
        {"no surname", [](Profile &p) { p.nom.clear(); }, C::Nom,
         {QStringLiteral("Vous devez remplir le champ \"Nom:\".")}},
        {"no address", [](Profile &p) { p.adresse.clear(); }, C::Adresse,
         {QStringLiteral("Vous devez remplir le champ \"Adresse:\".")}},
        {"no postal code", [](Profile &p) { p.codePostal.clear(); }, C::CodePostal,
         {QStringLiteral("Vous devez remplir le champ \"Code postal:\".")}},
        {"no town", [](Profile &p) { p.ville.clear(); }, C::Ville,
         {QStringLiteral("Vous devez remplir le champ \"Ville:\".")}},
        {"no telephone", [](Profile &p) { p.telephone.clear(); }, C::Telephone,
         {QStringLiteral("Vous devez remplir le champ \"Tél:\".")}},
        {"no e-mail: not required", [](Profile &p) { p.mail.clear(); }, C::Aucun, {}},
        {"no current position", [](Profile &p) { p.profilActuel.clear(); }, C::ProfilActuel,
         {QStringLiteral("Vous devez remplir le champ \"Je suis actuellement ...\".")}},
        {"blanks count as text", [](Profile &p) { p.profilActuel = QStringLiteral(" "); }, C::Aucun,
         {}},
        {"no experience at all",
         [](Profile &p) {
             // All seven experience fields cleared gives Experience, with a message of two lines.
             for (QString *f : {&p.formation1, &p.formation2, &p.precMissions1, &p.precMissions2,
                                &p.precMissions3, &p.actMissions1, &p.actMissions2})
                 f->clear();
         },
         C::Experience,
         {QStringLiteral("Vous devez remplir au moins un champ correspondant"),
          QStringLiteral("à votre expérience ou vos connaissances.")}},
        {"one experience is enough",
         [](Profile &p) {
             // Only actMissions2 is left filled; one non-empty experience field is enough.
             for (QString *f : {&p.formation1, &p.formation2, &p.precMissions1, &p.precMissions2,
                                &p.precMissions3, &p.actMissions1})
                 f->clear();
         },
         C::Aucun, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Profile p = testsupport::fullProfile();
        k.spoil(p);
        const VerificationProfil v = verifierProfil(p);
        EXPECT_EQ(v.champ, k.champ);
        // estComplet must be true exactly when no field is reported.
        EXPECT_EQ(v.estComplet(), k.champ == C::Aucun);
        EXPECT_EQ(v.message, k.message);
    }
}

TEST(VerifierProfil, TheSampleProfileIsComplete)
{
    // The sample profile passes, and a new profile is first stopped at its name.
    EXPECT_TRUE(verifierProfil(profilExemple()).estComplet());
    EXPECT_EQ(verifierProfil(nouveauProfile()).champ, C::NomProfil);
}
