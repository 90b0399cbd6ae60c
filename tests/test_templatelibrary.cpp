/*
 * Tests the template library: its embedded texts, their extraction into a Textes folder tree,
 * reading that tree back as a library, and removing it. Each test works in a fresh TempFolder and
 * compares files on disk with TemplateLibrary::resource or with a StandInLibrary's items.
 * ProgressLog counts the progress steps an operation reports. The last tests place symbolic links
 * in the working folder and expect each operation to refuse with one fixed message.
 */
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
        // Each embedded text is the Windows-1252 encoding of the quoted text followed by exactly
        // one trailing newline.
        const QByteArray expected = Windows1252::encode(QString::fromUtf16(q.text)) + '\n';
        EXPECT_EQ(TemplateLibrary::resource(name), expected);
        EXPECT_EQ(TemplateLibrary::resource(name.toUpper()), expected); // names ignore case
    }
    // The typographic apostrophe is stored as the Windows-1252 byte 146.
    EXPECT_TRUE(TemplateLibrary::resource(QStringLiteral("1_1")).startsWith("L'offre"));
}

TEST(TemplateLibrary, ExtractionWritesTheTreeAndEnters)
{
    TempFolder folder;
    testsupport::ProgressLog counter;
    // Extraction also makes the target the current directory; the check below adds a slash because
    // folder.path() ends with one.
    extractTemplates(folder.path(), &counter);

    // The reported steps must match kExtractionSteps exactly, so adding or removing a written file
    // means updating that constant.
    EXPECT_EQ(counter.steps, TemplateLibrary::kExtractionSteps);
    EXPECT_EQ(QDir::currentPath() + u'/', folder.path());
    for (const auto &p : TemplateLibrary::kParagraphs) {
        SCOPED_TRACE(p.number);
        EXPECT_EQ(testsupport::readFile(TemplateLibrary::indexPath(folder.path(), p.number)),
                  TemplateLibrary::resource(QStringLiteral("Paragraphe%1").arg(p.number)));
        EXPECT_TRUE(QFileInfo(TemplateLibrary::paragraphFolder(folder.path(), p.number)).isDir());
    }
    for (const testsupport::QuotedTemplate &q : testsupport::quotedTemplates()) {
        // A name such as "4_178" splits into paragraph 4 and item "178"; the paragraph is an int,
        // while the item stays a string.
        const QStringList parts = QString::fromLatin1(q.name).split(u'_');
        const QString file = TemplateLibrary::templatePath(folder.path(), parts.at(0).toInt(), parts.at(1));
        EXPECT_EQ(testsupport::readFile(file), TemplateLibrary::resource(QString::fromLatin1(q.name)))
            << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("Textes/Paragraphe4/110.txt")));
    // The test expects no Paragraphe3 folder; the tree only holds the paragraphs it writes.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("Textes/Paragraphe3")));
}

TEST(TemplateLibrary, AStaleTreeIsReplacedWhole)
{
    // What a run killed during a generation, or an older version, left behind.
    TempFolder folder;
    // Three leftovers: a wrong item text, an index cut to 2048 bytes, and an item the library does
    // not have. After extraction the first two are rewritten and the third is gone, so the old
    // tree is replaced rather than merged.
    const QString stale = TemplateLibrary::templatePath(folder.path(), 1, QStringLiteral("37"));
    testsupport::writeFile(stale, "ancien texte\n");
    const QString index = TemplateLibrary::indexPath(folder.path(), 1);
    testsupport::writeFile(index, TemplateLibrary::resource(QStringLiteral("Paragraphe1")).left(2048));
    const QString extra = TemplateLibrary::templatePath(folder.path(), 1, QStringLiteral("999"));
    testsupport::writeFile(extra, "de trop\n");

    extractTemplates(folder.path());
    EXPECT_EQ(testsupport::readFile(stale), TemplateLibrary::resource(QStringLiteral("1_37")));
    EXPECT_EQ(testsupport::readFile(index), TemplateLibrary::resource(QStringLiteral("Paragraphe1")));
    EXPECT_FALSE(QFileInfo::exists(extra));
}

TEST(TemplateLibrary, AnItemIsNeverWrittenOverAFile)
{
    TempFolder folder;
    const QString file = folder.path() + QStringLiteral("1.txt");
    testsupport::writeFile(file, "à garder\n");
    testsupport::ProgressLog counter;
    // An existing file at the target makes extractItem throw, leaving the file's bytes as they
    // were and reporting no step.
    EXPECT_THROW(extractItem(QStringLiteral("5_1"), file, &counter), PlumoError);
    EXPECT_EQ(testsupport::readFile(file), QByteArray("à garder\n"));
    EXPECT_EQ(counter.steps, 0);
}

TEST(TemplateLibrary, AMissingItemEndsTheExtraction)
{
    TempFolder folder;
    testsupport::StandInLibrary library;
    // An empty QByteArray marks the item as missing; extraction stops and the message names that
    // item.
    library.set(QStringLiteral("4_12"), QByteArray());
    try {
        extractTemplates(folder.path(), nullptr, library);
        ADD_FAILURE() << "no error";
    } catch (const PlumoError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("La bibliothèque de modèles est incomplète : « 4_12 » y manque."));
    }
}

TEST(TemplateLibrary, AFolderTreeIsALibrary)
{
    // The tree --extraire writes, read back as the library of a generation.
    TempFolder folder;
    testsupport::StandInLibrary library(QStringLiteral("modifié"));
    // Comparing with library.item rather than resource ties each expected value to what this
    // library wrote.
    extractTemplates(folder.path(), nullptr, library);
    const FolderTemplates tree(folder.path());
    // "paragraphe5" checks that lookup ignores case, as embedded names do.
    for (const char *name : {"Paragraphe1", "paragraphe5", "1_1", "4_178", "5_10"})
        EXPECT_EQ(tree.item(QString::fromLatin1(name)), library.item(QString::fromLatin1(name))) << name;
    // An absent paragraph, an unknown item, a non-numeric item, a path with "..", and the empty
    // name all read as empty.
    for (const char *name : {"Paragraphe3", "5_11", "1_x", "../1_1", ""})
        EXPECT_TRUE(tree.item(QString::fromLatin1(name)).isEmpty()) << name;
}

TEST(TemplateLibrary, FolderThatCannotBeCreatedEndsTheExtraction)
{
    TempFolder folder;
    // A plain file named Textes blocks creating the folder, so extraction throws instead of
    // writing elsewhere.
    testsupport::writeFile(folder.path() + QStringLiteral("Textes"), "un fichier, pas un dossier");
    EXPECT_THROW(extractTemplates(folder.path()), PlumoError);
}

TEST(TemplateLibrary, RemovalDeletesTheTreeButNothingOutsideIt)
{
    TempFolder folder;
    TempFolder outside;
    testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
    extractTemplates(folder.path());
    const QString textes = TemplateLibrary::textesFolder(folder.path());
    // This link inside the tree points at a folder outside it; removal must delete the link
    // without emptying its target.
    ASSERT_TRUE(QFile::link(outside.path(), textes + QStringLiteral("lien")));

    EXPECT_TRUE(removeFolder(textes));
    EXPECT_FALSE(QFileInfo::exists(textes));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_TRUE(QFileInfo::exists(outside.path() + QStringLiteral("garde.txt")));
    // Once the tree is gone, a second removal returns false.
    EXPECT_FALSE(removeFolder(textes));
}

TEST(TemplateLibrary, LinkedFoldersAreNeitherWrittenThroughNorEmptied)
{
    // The link stands in turn for the working folder itself, for Textes, and for one paragraph
    // folder.
    const char *links[] = {"", "Textes", "Textes/Paragraphe4"};
    for (const char *relative : links) {
        SCOPED_TRACE(relative);
        TempFolder folder;
        TempFolder outside;
        testsupport::writeFile(outside.path() + QStringLiteral("garde.txt"), "à garder");
        const QString work = folder.path() + QStringLiteral("PlumoVita/");
        // cleanPath drops the trailing slash, so for "" the link is the PlumoVita folder itself.
        const QString link = QDir::cleanPath(work + QString::fromLatin1(relative));
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_TRUE(QFile::link(QDir::cleanPath(outside.path()), link));
        const QString refusal =
            QStringLiteral("Le dossier « %1 » est un lien symbolique : PlumoVita ne suit pas les "
                           "liens dans son dossier de travail. Supprimez ce lien, puis "
                           "recommencez.").arg(link);

        testsupport::ProgressLog log;
        // All three operations must throw the same refusal, which names the link.
        for (const auto &operation : std::initializer_list<std::function<void()>>{
                 [&] { extractTemplates(work, &log); },
                 [&] { removeTemplates(work); },
                 [&] { removeFolder(link); }}) {
            try {
                operation();
                ADD_FAILURE() << "no error";
            } catch (const PlumoError &error) {
                EXPECT_EQ(error.message(), refusal);
            }
        }
        // The refusal comes before any step is reported, the link is left in place, and the
        // outside folder still holds only its one file.
        EXPECT_EQ(log.steps, 0);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("garde.txt")});
    }
}
