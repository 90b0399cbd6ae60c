#pragma once

#include "core/letter/paragraphtable.h"

#include <QByteArray>
#include <QString>

class GenerationProgress;

// The paragraph templates and their index files, compiled into the program
// and written out as a folder tree for each generation:
//   <folder>Textes/ParagrapheN.ini          index of paragraph N
//   <folder>Textes/ParagrapheN/n.txt        template n of paragraph N
namespace TemplateLibrary {

// Paths inside the tree; folder ends with "/".
QString textesFolder(const QString &folder);
QString indexPath(const QString &folder, int paragraph);
QString paragraphFolder(const QString &folder, int paragraph);
QString templatePath(const QString &folder, int paragraph, const QString &number);

// The bytes of an embedded item ("Paragraphe1", "1_37"; names match without
// regard to case). Empty when the program does not carry that item.
QByteArray resource(const QString &name);

} // namespace TemplateLibrary

// Where the items of the library come from. The program uses its embedded
// resources; a benchmark or a test can hand in a library of its own.
class TemplateSource
{
public:
    virtual ~TemplateSource() = default;
    // The bytes of an item, or an empty array when there is none.
    virtual QByteArray item(const QString &name) const = 0;
};

// The library compiled into the program.
class EmbeddedTemplates : public TemplateSource
{
public:
    QByteArray item(const QString &name) const override;
    static const EmbeddedTemplates &instance();
};

// A library read from a tree as extractTemplates writes it, under folder
// (which holds "Textes/"): a template writer can try a changed template with
// the command-line tool without building the program again. An item whose
// file is missing or unreadable is empty.
class FolderTemplates : public TemplateSource
{
public:
    explicit FolderTemplates(QString folder);
    QByteArray item(const QString &name) const override;

private:
    QString m_folder;
};

// Throws PlumoError, with a message for the user, when folder (the work
// folder), its Textes tree or one of the paragraph folders is a symbolic
// link: the library is never written through a link nor removed through one,
// which would empty the folder it points to.
void refuseLinks(const QString &folder);

// Writes the whole tree under folder (ending with "/") and makes folder the
// current directory. A Textes tree already there is removed first, so nothing
// stale is ever read. Throws PlumoError when a folder of the tree is a
// symbolic link or cannot be created or emptied, when the source lacks an
// item, or when a file cannot be written whole.
void extractTemplates(const QString &folder, GenerationProgress *progress = nullptr,
                      const TemplateSource &source = EmbeddedTemplates::instance());

// Writes one item of the source to a new file, checking that every byte
// reached the disk; one progress step. Throws PlumoError, with a message for
// the user, when the item is missing, the file already exists, or the write,
// flush or close fails or leaves the file short.
void extractItem(const QString &name, const QString &fileName,
                 GenerationProgress *progress = nullptr,
                 const TemplateSource &source = EmbeddedTemplates::instance());

// Deletes a folder and everything in it. A symbolic link inside is removed,
// never followed. True on success; false when there is no such folder or
// something in it could not be removed. Throws PlumoError, touching nothing,
// when the path itself is a symbolic link.
bool removeFolder(const QString &path);

// Deletes the Textes tree under folder (ending with "/") after refuseLinks:
// nothing is touched when a folder of the tree is a link. True on success.
bool removeTemplates(const QString &folder);
