// Every request a user can make draws from a non-empty list of templates,
// and every template of that list expands completely.

#include "core/letter/candidature.h"
#include "core/letter/expansion.h"
#include "core/letter/selection.h"
#include "core/letter/templatelibrary.h"
#include "core/profiles/profile.h"
#include "templatecorpus.h"
#include "testsupport.h"

#include <QHash>

#include <gtest/gtest.h>

#include <map>

// Builds 1920 requests (4 types × 2 services × 8 contacts × 2 first experiences × 5 missions × 3
// sizes). For each paragraph of each request, it draws the candidate list and expands every
// candidate for two titles. Markup faults are collected and reported at the end, so one run lists
// every broken template.
TEST(TemplateCombinations, EveryCandidateOfEveryRequestExpandsCompletely)
{
    testsupport::TempFolder folder;
    // The templates are written to the folder before any draw, because candidateTemplates is given
    // this folder's path for every request.
    extractTemplates(folder.path());

    // Keys are the template numbers as strings because candidateTemplates returns them that way.
    // For example, template 17 of paragraph 2 is looked up as texts[2]["17"].
    std::map<int, QHash<QString, QString>> texts; // paragraph -> number -> template
    for (const testsupport::LibraryTemplate &t : testsupport::libraryTemplates())
        texts[t.paragraphe].insert(QString::number(t.numero), t.text);

    Profile profile = testsupport::fullProfile();
    Candidature base;
    base.remplirExperiences(profile);
    base.secteur = 10;
    base.societe = QStringLiteral("Lumivert");
    base.nomPrecContact = QStringLiteral("Claire Martin");
    base.refOffre = QStringLiteral("CM-2041");
    base.intituleOffre = QStringLiteral("comptable");
    base.offrePublieeSur = QStringLiteral("le site de l'entreprise");
    base.titreDestinataire = 2;
    base.nomDestinataire = QStringLiteral("Rudido");

    // The key holds the paragraph and number only. QMap::insert replaces an existing key, so each
    // template appears once in the report however many requests fail it.
    QMap<QString, QString> faults; // "P_n" -> first faulty expansion
    for (int type = 0; type < 4; ++type)
    for (const QString &service : {QString(), QStringLiteral("comptabilité")})
    for (int contact = 0; contact < 8; ++contact)
    for (int experience1 : {0, 2}) // position 2 brings the earlier-missions templates in
    for (int mission = 0; mission < 5; ++mission)
    for (int taille = 0; taille < 3; ++taille) {
        // Each request starts from a fresh copy of base, so a field set for one combination never
        // leaks into the next.
        Candidature request = base;
        request.typeCandidature = type;
        request.service = service;
        request.precedentContact = contact;
        request.experience1 = experience1;
        request.experience2 = 0;
        request.tailleSociete = taille;
        // The profile is shared by every iteration and changed in place, so typeMission and titre
        // must be set again each time.
        profile.typeMission = mission;
        for (const TemplateLibrary::Paragraph &p : TemplateLibrary::kParagraphs) {
            const QStringList candidats =
                candidateTemplates(p.number, folder.path(), request, profile);
            // ASSERT ends the whole test at the first request with no candidate, since later
            // checks would only repeat it.
            ASSERT_FALSE(candidats.isEmpty())
                << "no template for paragraph " << p.number << ", type " << type << ", service "
                << !service.isEmpty() << ", contact " << contact << ", experience " << experience1
                << ", mission " << mission << ", size " << taille;
            for (const QString &numero : candidats) {
                for (int titre : {0, 1}) {
                    profile.titre = titre;
                    // Each expansion gets its own copy, so every template and title is expanded
                    // from the same request.
                    Candidature copy = request;
                    // QHash::value returns an empty string for a number missing from the library.
                    // The trimmed-empty check then records that as a fault.
                    const QString out = remplirTemplate(texts[p.number].value(numero), copy, profile);
                    // Leftover "___" means a placeholder was not replaced. A leftover bracket
                    // means a gender token was not resolved.
                    if (out.trimmed().isEmpty() || out.contains(QStringLiteral("___")) || out.contains(u'[')
                        || out.contains(u']'))
                        faults.insert(QStringLiteral("%1_%2").arg(p.number).arg(numero), out);
                }
            }
        }
    }
    // Failures come out in the map's key order, one per template.
    for (auto it = faults.cbegin(); it != faults.cend(); ++it)
        ADD_FAILURE() << it.key().toStdString() << " leaves markup: " << it.value().toStdString();
}
