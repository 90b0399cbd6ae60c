#include "generation/generationprogress.h"
#include "generation/plumoerror.h"
#include "generation/templatelibrary.h"
#include "generation/windows1252.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using testsupport::TempFolder;

namespace {

struct Quoted
{
    const char *name;
    const char16_t *text;
};

// Templates whose wording is fixed, each exactly as the line it is.
const Quoted kQuoted[] = {
    {"1_1",
     u"L’offre ___TYPEMISSIONADV___ disponible sur ___PUBLICATIONOFFRE___ (Ref ___REFOFFRE___) dans le domaine ___SECTEUR___ a retenu toute mon attention. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais en effet effectuer cette mission au sein de ___SOCIETE___. "},
    {"1_37",
     u"Les profils décrits dans les offres d’emploi de votre site Internet ont porté mon attention vers ___SOCIETE___. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais en effet ___TYPEMISSIONVERB___ dans le domaine ___SECTEUR___ pour votre entreprise. "},
    {"1_46",
     u"Suite à ___PRECCONTACT___, je vous confirme mon intérêt pour l’entreprise ___SOCIETE___ et plus particulièrement pour l'offre ___TYPEMISSIONADV___ (Réf. ___REFOFFRE___) que vous proposez. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais en effet effectuer cette mission pour travailler au sein de votre entreprise dans le domaine ___SECTEUR___. "},
    {"1_103",
     u"Les profils décrits dans les offres d’emploi de votre site Internet ont porté mon attention vers ___SOCIETE___. Je suis actuellement ___FONCTIONACTUELLE___ et serais en effet très intéress[é|ée] par ___TYPEMISSIONNOM___ au sein du service ___SERVICE___ de votre entreprise. "},
    {"1_110",
     u"Sur les recommandations de ___RECOMMANDATIONS___, j'ai le plaisir de postuler chez ___SOCIETE___ et plus particulièrement dans le service ___SERVICE___. Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais en effet ___TYPEMISSIONVERB___ dans le domaine ___SECTEUR___ pour votre entreprise. "},
    {"2_1",
     u"___EXP1___, ce qui me rend apte à mener à bien la mission de ___INTITULEMISSION___ que vous proposez. ___EXP2___Mais, conscient[|e] que la réussite d'un projet professionnel ne dépend pas seulement de l'expérience et des capacités acquises, j'ai aussi eu à coeur de développer des qualités de communication, de dynamisme et d'efficacité dans le travail en équipe. Je pourrais donc mettre à profit ces acquis lors d'___TYPEMISSIONNOM2___ chez vous. "},
    {"2_73",
     u"___EXP1___, ce qui me rend apte à mener à bien les missions que vous pourriez me proposer. ___EXP2___Mais, conscient[|e] que la réussite d'un projet professionnel ne dépend pas seulement de l'expérience et des capacités acquises, j'ai aussi eu à coeur de développer des qualités de communication, de dynamisme et d'efficacité dans le travail en équipe. Je pourrais donc mettre à profit ces acquis lors d'___TYPEMISSIONNOM2___ chez vous. "},
    {"4_1",
     u"Je recherche une société qui propose un panel de missions enrichissant dans le domaine ___SECTEUR___. Je recherche surtout à accomplir une mission qui s'intègre dans un projet de l'entreprise pour avoir de vraies responsabilités et pour que mon travail puisse être utilisé dans un cadre professionnel. Dans cette optique, ___SOCIETE___ correspond tout à fait à mes attentes. Je m'intégrerais ainsi avec plaisir à votre équipe et pourrai être immédiatement opérationnel[|le] dès ___DATEDISPO___."},
    {"4_45",
     u"Je recherche une société qui propose un panel de missions enrichissant dans le domaine ___SECTEUR___. Je recherche surtout à accomplir une mission qui s'intègre dans un projet de l'entreprise pour avoir de vraies responsabilités et pour que mon travail puisse être utilisé dans un cadre professionnel. Dans cette optique, ___SOCIETE___ correspond tout à fait à mes attentes. Je m'intégrerais ainsi avec plaisir à votre équipe et pourrai être immédiatement opérationnel[|le] au sein du service ___SERVICE___ dès ___DATEDISPO___."},
    {"4_110",
     u"Je recherche une société qui me permette de mettre en pratique le savoir que j'ai acquis durant ___PRECEXPERIENCES___ dans le domaine ___SECTEUR___. Je recherche surtout à accomplir une mission qui s'intègre dans un projet de l'entreprise pour avoir de vraies responsabilités et pour que mon travail puisse être utilisé dans un cadre professionnel. Dans cette optique, ___SOCIETE___ correspond tout à fait à mes attentes. Je pourrais ainsi m'intégrer avec plaisir à votre équipe et être opérationnel[|le] dès ___DATEDISPO___."},
    {"5_1",
     u"Je serais heureu[x|se] de vous rencontrer pour présenter de façon plus approfondie les expériences mentionnées dans mon CV ci-joint. Dans l'attente de votre réponse, je vous prie d'agréer___TITRE_DESTINATAIRE___ mes sincères salutations."},
    {"5_3",
     u"Je serais heureu[x|se] de vous rencontrer pour présenter de façon plus approfondie les expériences mentionnées dans mon CV ci-joint. Je vous remercie d'avance pour votre réponse et vous prie d'agréer mes sincères salutations."},
};

struct StepCounter : GenerationProgress
{
    int steps = 0;
    void progression() override { ++steps; }
};

} // namespace

TEST(TemplateLibrary, QuotedTemplatesAreEmbeddedWordForWord)
{
    for (const Quoted &q : kQuoted) {
        SCOPED_TRACE(q.name);
        const QString name = QString::fromLatin1(q.name);
        const QByteArray expected = Windows1252::encode(QString::fromUtf16(q.text)) + '\n';
        EXPECT_EQ(TemplateLibrary::ressource(name), expected);
        EXPECT_EQ(TemplateLibrary::ressource(name.toUpper()), expected); // names ignore case
    }
    // The typographic apostrophe is stored as the Windows-1252 byte 146.
    EXPECT_TRUE(TemplateLibrary::ressource(QStringLiteral("1_1")).startsWith("L\x92offre"));
}

TEST(TemplateLibrary, ExtractionWritesTheTreeAndEnters)
{
    TempFolder folder;
    StepCounter counter;
    ExtraireTemplates(folder.path(), &counter);

    EXPECT_EQ(counter.steps, TemplateLibrary::kEtapesExtraction);
    EXPECT_EQ(QDir::currentPath() + u'/', folder.path());
    for (const auto &p : TemplateLibrary::kParagraphes) {
        SCOPED_TRACE(p.numero);
        EXPECT_EQ(testsupport::readFile(TemplateLibrary::cheminIndex(folder.path(), p.numero)),
                  TemplateLibrary::ressource(QStringLiteral("Paragraphe%1").arg(p.numero)));
        EXPECT_TRUE(QFileInfo(TemplateLibrary::dossierParagraphe(folder.path(), p.numero)).isDir());
    }
    for (const Quoted &q : kQuoted) {
        const QStringList parts = QString::fromLatin1(q.name).split(u'_');
        const QString file = TemplateLibrary::cheminTemplate(folder.path(), parts.at(0).toInt(), parts.at(1));
        EXPECT_EQ(testsupport::readFile(file), TemplateLibrary::ressource(QString::fromLatin1(q.name)))
            << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("Textes/Paragraphe4/110.txt")));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("Textes/Paragraphe3")));
}

TEST(TemplateLibrary, ExistingFilesAreNeverOverwritten)
{
    TempFolder folder;
    const QString stale = TemplateLibrary::cheminTemplate(folder.path(), 1, QStringLiteral("37"));
    testsupport::writeFile(stale, "ancien texte\n");
    ExtraireTemplates(folder.path());
    EXPECT_EQ(testsupport::readFile(stale), QByteArray("ancien texte\n"));

    StepCounter counter;
    ExtraireRessource(QStringLiteral("5_1"), stale, &counter);
    EXPECT_EQ(testsupport::readFile(stale), QByteArray("ancien texte\n"));
    EXPECT_EQ(counter.steps, 1);
}

TEST(TemplateLibrary, FolderThatCannotBeCreatedEndsTheExtraction)
{
    TempFolder folder;
    testsupport::writeFile(folder.path() + QStringLiteral("Textes"), "un fichier, pas un dossier");
    EXPECT_THROW(ExtraireTemplates(folder.path()), PlumoError);
}

TEST(TemplateLibrary, RemovalDeletesTheTreeButNothingOutsideIt)
{
    TempFolder folder;
    TempFolder outside;
    testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
    ExtraireTemplates(folder.path());
    const QString textes = TemplateLibrary::dossierTextes(folder.path());
    ASSERT_TRUE(QFile::link(outside.path(), textes + QStringLiteral("lien")));

    EXPECT_TRUE(SupprimerDossier(textes));
    EXPECT_FALSE(QFileInfo::exists(textes));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("garde.txt")));
    EXPECT_FALSE(SupprimerDossier(textes));
}
