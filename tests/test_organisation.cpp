/*
 * Tests how an organisation name typed by the user is fitted into letter text. remplirTemplate
 * replaces the ___SOCIETE___ marker and rewrites the preposition before it to agree with the
 * name's article, elision and head noun. enTeteOrganisation gives the upper-case header form, and
 * normaliserNomOrganisation gives the form shown in the window.
 */
#include "core/letter/organisation.h"

#include "core/letter/candidature.h"
#include "core/letter/expansion.h"
#include "core/profiles/profile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using testsupport::s;

// The organisation's name in the sentences templates write, for names typed
// with and without their article.
TEST(Organisation, NameTakesTheWordsBeforeItAsFrenchDoes)
{
    // Expected text for four templates, one for each way a sentence can introduce the name.
    struct Case
    {
        const char16_t *typed;
        const char16_t *de;    // "au sein de ___SOCIETE___"
        const char16_t *a;     // "travailler à ___SOCIETE___"
        const char16_t *chez;  // "travailler chez ___SOCIETE___"
        const char16_t *verbe; // "rejoindre ___SOCIETE___"
    };
    // The cases show de + le giving du, à + le giving au, à + les giving aux, and de becoming d'
    // before a plain name that starts with a vowel. chez turns into à, au or aux once the name
    // starts with a lower-case article, while a plain name keeps chez. A capital L' or La, as in
    // L'Oréal and La Poste, counts as part of the name, and a typographic apostrophe comes out
    // straight.
    const Case cases[] = {
        {u"Orange", u"au sein d'Orange", u"travailler à Orange", u"travailler chez Orange",
         u"rejoindre Orange"},
        {u"Peugeot", u"au sein de Peugeot", u"travailler à Peugeot", u"travailler chez Peugeot",
         u"rejoindre Peugeot"},
        {u"L'Oréal", u"au sein de L'Oréal", u"travailler à L'Oréal", u"travailler chez L'Oréal",
         u"rejoindre L'Oréal"},
        {u"La Poste", u"au sein de La Poste", u"travailler à La Poste", u"travailler chez La Poste",
         u"rejoindre La Poste"},
        {u"Hermès", u"au sein d'Hermès", u"travailler à Hermès", u"travailler chez Hermès",
         u"rejoindre Hermès"},
        {u"la mairie de Tours", u"au sein de la mairie de Tours", u"travailler à la mairie de Tours",
         u"travailler à la mairie de Tours", u"rejoindre la mairie de Tours"},
        {u"l'Insee", u"au sein de l'Insee", u"travailler à l'Insee", u"travailler à l'Insee",
         u"rejoindre l'Insee"},
        {u"l’Insee", u"au sein de l'Insee", u"travailler à l'Insee", u"travailler à l'Insee",
         u"rejoindre l'Insee"},
        {u"le Crédit agricole", u"au sein du Crédit agricole", u"travailler au Crédit agricole",
         u"travailler au Crédit agricole", u"rejoindre le Crédit agricole"},
        {u"les Éditions Gallimard", u"au sein des Éditions Gallimard",
         u"travailler aux Éditions Gallimard", u"travailler aux Éditions Gallimard",
         u"rejoindre les Éditions Gallimard"},
        {u"la Mairie de Tours", u"au sein de la Mairie de Tours", u"travailler à la Mairie de Tours",
         u"travailler à la Mairie de Tours", u"rejoindre la Mairie de Tours"},
        // A usual head without its article takes it; before a complement
        // the head is a common noun.
        {u"Mairie de Tours", u"au sein de la mairie de Tours", u"travailler à la mairie de Tours",
         u"travailler à la mairie de Tours", u"rejoindre la mairie de Tours"},
        {u"Université de Lille", u"au sein de l'université de Lille",
         u"travailler à l'université de Lille", u"travailler à l'université de Lille",
         u"rejoindre l'université de Lille"},
        {u"Hôpital Européen", u"au sein de l'Hôpital Européen", u"travailler à l'Hôpital Européen",
         u"travailler à l'Hôpital Européen", u"rejoindre l'Hôpital Européen"},
        {u"Centre hospitalier de Tours", u"au sein du centre hospitalier de Tours",
         u"travailler au centre hospitalier de Tours", u"travailler au centre hospitalier de Tours",
         u"rejoindre le centre hospitalier de Tours"},
        {u"Conseil régional d'Occitanie", u"au sein du conseil régional d'Occitanie",
         u"travailler au conseil régional d'Occitanie", u"travailler au conseil régional d'Occitanie",
         u"rejoindre le conseil régional d'Occitanie"},
        {u"Association Les Restos du cœur", u"au sein de l'Association Les Restos du cœur",
         u"travailler à l'Association Les Restos du cœur",
         u"travailler à l'Association Les Restos du cœur",
         u"rejoindre l'Association Les Restos du cœur"},
        {u"Office de tourisme de Nice", u"au sein de l'office de tourisme de Nice",
         u"travailler à l'office de tourisme de Nice", u"travailler à l'office de tourisme de Nice",
         u"rejoindre l'office de tourisme de Nice"},
        // Names that only start like a head are plain names.
        {u"Office Depot", u"au sein d'Office Depot", u"travailler à Office Depot",
         u"travailler chez Office Depot", u"rejoindre Office Depot"},
        {u"Mairies Services", u"au sein de Mairies Services", u"travailler à Mairies Services",
         u"travailler chez Mairies Services", u"rejoindre Mairies Services"},
    };
    const Profile profile = testsupport::fullProfile();
    for (const Case &k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.typed).toStdString());
        Candidature c;
        c.remplirExperiences(profile);
        // The typed name goes into the candidature's societe field; a fresh candidature filled
        // from the same profile each time means only the name differs between cases.
        c.societe = s(k.typed);
        EXPECT_EQ(remplirTemplate(s(u"au sein de ___SOCIETE___"), c, profile), s(k.de));
        EXPECT_EQ(remplirTemplate(s(u"travailler à ___SOCIETE___"), c, profile), s(k.a));
        EXPECT_EQ(remplirTemplate(s(u"travailler chez ___SOCIETE___"), c, profile), s(k.chez));
        EXPECT_EQ(remplirTemplate(s(u"rejoindre ___SOCIETE___"), c, profile), s(k.verbe));
    }
}

// The rewritten preposition keeps the capital of the template's word (De to Du, Chez to À, À to
// Aux), and only whole words count: monde and voilà end like de and à but are left alone. An
// already elided près d' still becomes près du before le, and pour, which has no contraction, is
// untouched.
TEST(Organisation, WordsBeforeTheNameKeepTheirCapitalAndTheirBoundaries)
{
    struct Case
    {
        const char16_t *modele;
        const char16_t *typed;
        const char16_t *expected;
    };
    const Case cases[] = {
        {u"De ___SOCIETE___, je retiens", u"le Crédit agricole", u"Du Crédit agricole, je retiens"},
        {u"Chez ___SOCIETE___, on", u"la mairie de Tours", u"À la mairie de Tours, on"},
        {u"Chez ___SOCIETE___, on", u"Orange", u"Chez Orange, on"},
        {u"À ___SOCIETE___, on", u"les Éditions Gallimard", u"Aux Éditions Gallimard, on"},
        {u"auprès de ___SOCIETE___.", u"les Éditions Gallimard", u"auprès des Éditions Gallimard."},
        {u"près d'___SOCIETE___.", u"le Crédit agricole", u"près du Crédit agricole."},
        {u"pour ___SOCIETE___.", u"l'Insee", u"pour l'Insee."},
        {u"le monde ___SOCIETE___", u"la mairie", u"le monde la mairie"},
        {u"voilà ___SOCIETE___", u"le Crédit agricole", u"voilà le Crédit agricole"},
    };
    const Profile profile = testsupport::fullProfile();
    for (const Case &k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.modele).toStdString());
        Candidature c;
        c.remplirExperiences(profile);
        c.societe = s(k.typed);
        EXPECT_EQ(remplirTemplate(s(k.modele), c, profile), s(k.expected));
    }
}

// The header drops a leading lower-case article or elision and upper-cases the rest, while a
// capital L' as in L'Oréal stays and a name that is only an article is kept whole. The window form
// leaves a lower-case article followed by a name as typed, and otherwise capitalises only the
// first letter, so dupont sa becomes Dupont sa and la becomes La.
TEST(Organisation, HeaderAndWindowShowTheName)
{
    struct Case
    {
        const char16_t *typed;
        const char16_t *header;
        const char16_t *window;
    };
    const Case cases[] = {
        {u"la mairie de Tours", u"MAIRIE DE TOURS", u"la mairie de Tours"},
        {u"l'Insee", u"INSEE", u"l'Insee"},
        {u"les Éditions Gallimard", u"ÉDITIONS GALLIMARD", u"les Éditions Gallimard"},
        {u"le Crédit agricole", u"CRÉDIT AGRICOLE", u"le Crédit agricole"},
        {u"Mairie de Tours", u"MAIRIE DE TOURS", u"Mairie de Tours"},
        {u"Hermès", u"HERMÈS", u"Hermès"},
        {u"dupont sa", u"DUPONT SA", u"Dupont sa"},
        {u"L'Oréal", u"L'ORÉAL", u"L'Oréal"},
        {u"la", u"LA", u"La"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.typed).toStdString());
        EXPECT_EQ(enTeteOrganisation(s(k.typed)), s(k.header));
        EXPECT_EQ(normaliserNomOrganisation(s(k.typed)), s(k.window));
    }
}

} // namespace
