#include "core/letter/generationprogress.h"
#include "core/letter/templatelibrary.h"
#include "core/text/plumoerror.h"
#include "core/text/windows1252.h"
#include "templatecorpus.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using testsupport::TempFolder;

TEST(TemplateLibrary, QuotedTemplatesAreEmbeddedWordForWord)
{
    for (const testsupport::QuotedTemplate &q : testsupport::quotedTemplates()) {
        SCOPED_TRACE(q.name);
        const QString name = QString::fromLatin1(q.name);
        const QByteArray expected = Windows1252::encode(QString::fromUtf16(q.text)) + '\n';
        EXPECT_EQ(TemplateLibrary::ressource(name), expected);
        EXPECT_EQ(TemplateLibrary::ressource(name.toUpper()), expected); // names ignore case
    }
    // The typographic apostrophe is stored as the Windows-1252 byte 146.
    EXPECT_TRUE(TemplateLibrary::ressource(QStringLiteral("1_1")).startsWith("L'offre"));
}

TEST(TemplateLibrary, ExtractionWritesTheTreeAndEnters)
{
    TempFolder folder;
    testsupport::ProgressLog counter;
    extraireTemplates(folder.path(), &counter);

    EXPECT_EQ(counter.steps, TemplateLibrary::kEtapesExtraction);
    EXPECT_EQ(QDir::currentPath() + u'/', folder.path());
    for (const auto &p : TemplateLibrary::kParagraphes) {
        SCOPED_TRACE(p.numero);
        EXPECT_EQ(testsupport::readFile(TemplateLibrary::cheminIndex(folder.path(), p.numero)),
                  TemplateLibrary::ressource(QStringLiteral("Paragraphe%1").arg(p.numero)));
        EXPECT_TRUE(QFileInfo(TemplateLibrary::dossierParagraphe(folder.path(), p.numero)).isDir());
    }
    for (const testsupport::QuotedTemplate &q : testsupport::quotedTemplates()) {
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
    extraireTemplates(folder.path());
    EXPECT_EQ(testsupport::readFile(stale), QByteArray("ancien texte\n"));

    testsupport::ProgressLog counter;
    extraireRessource(QStringLiteral("5_1"), stale, &counter);
    EXPECT_EQ(testsupport::readFile(stale), QByteArray("ancien texte\n"));
    EXPECT_EQ(counter.steps, 1);
}

TEST(TemplateLibrary, FolderThatCannotBeCreatedEndsTheExtraction)
{
    TempFolder folder;
    testsupport::writeFile(folder.path() + QStringLiteral("Textes"), "un fichier, pas un dossier");
    EXPECT_THROW(extraireTemplates(folder.path()), PlumoError);
}

TEST(TemplateLibrary, RemovalDeletesTheTreeButNothingOutsideIt)
{
    TempFolder folder;
    TempFolder outside;
    testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
    extraireTemplates(folder.path());
    const QString textes = TemplateLibrary::dossierTextes(folder.path());
    ASSERT_TRUE(QFile::link(outside.path(), textes + QStringLiteral("lien")));

    EXPECT_TRUE(supprimerDossier(textes));
    EXPECT_FALSE(QFileInfo::exists(textes));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("garde.txt")));
    EXPECT_FALSE(supprimerDossier(textes));
}

TEST(TemplateLibrary, LinkedFoldersAreNeitherWrittenThroughNorEmptied)
{
    const char *links[] = {"", "Textes", "Textes/Paragraphe4"};
    for (const char *relative : links) {
        SCOPED_TRACE(relative);
        TempFolder folder;
        TempFolder outside;
        testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
        const QString work = folder.path() + QStringLiteral("PlumoVita/");
        const QString link = QDir::cleanPath(work + QString::fromLatin1(relative));
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(QDir::cleanPath(outside.path()), link));
        const QString refusal =
            QStringLiteral("Le dossier « %1 » est un lien symbolique : PlumoVita ne suit pas les "
                           "liens dans son dossier de travail. Supprimez ce lien, puis "
                           "recommencez.").arg(link);

        testsupport::ProgressLog log;
        for (const auto &operation : std::initializer_list<std::function<void()>>{
                 [&] { extraireTemplates(work, &log); },
                 [&] { supprimerTemplates(work); },
                 [&] { supprimerDossier(link); }}) {
            try {
                operation();
                ADD_FAILURE() << "no error";
            } catch (const PlumoError &error) {
                EXPECT_EQ(error.message(), refusal);
            }
        }
        EXPECT_EQ(log.steps, 0);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("garde.txt")});
    }
}
