#include "core/letter/templatelibrary.h"

#include "core/letter/generationprogress.h"
#include "core/text/plumoerror.h"
#include "core/text/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QResource>

#include <sys/stat.h>

static void initResources()
{
    // The resources live in a static library: register them explicitly.
    static const bool done = [] {
        Q_INIT_RESOURCE(templates);
        return true;
    }();
    Q_UNUSED(done);
}

namespace TemplateLibrary {

QString textesFolder(const QString &folder)
{
    return folder + QStringLiteral("Textes/");
}

QString indexPath(const QString &folder, int paragraph)
{
    return textesFolder(folder) + QStringLiteral("Paragraphe%1.ini").arg(paragraph);
}

QString paragraphFolder(const QString &folder, int paragraph)
{
    return textesFolder(folder) + QStringLiteral("Paragraphe%1/").arg(paragraph);
}

QString templatePath(const QString &folder, int paragraph, const QString &number)
{
    return paragraphFolder(folder, paragraph) + number + QStringLiteral(".txt");
}

static QResource resourceFor(const QString &name)
{
    initResources();
    return QResource(QStringLiteral(":/templates/") + name.toLower());
}

QByteArray resource(const QString &name)
{
    const QResource res = resourceFor(name);
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

} // namespace TemplateLibrary

QByteArray EmbeddedTemplates::item(const QString &name) const
{
    return TemplateLibrary::resource(name);
}

const EmbeddedTemplates &EmbeddedTemplates::instance()
{
    static const EmbeddedTemplates embedded;
    return embedded;
}

FolderTemplates::FolderTemplates(QString folder)
    : m_folder(std::move(folder))
{
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
}

QByteArray FolderTemplates::item(const QString &name) const
{
    using namespace TemplateLibrary;
    static const QRegularExpression index(QStringLiteral("^paragraphe(\\d)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression templateName(QStringLiteral("^(\\d)_(\\d+)$"));
    QString path;
    if (const auto m = index.match(name); m.hasMatch())
        path = indexPath(m_folder, m.captured(1).toInt());
    else if (const auto t = templateName.match(name); t.hasMatch())
        path = templatePath(m_folder, t.captured(1).toInt(), t.captured(2));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

namespace {

// The path without its final "/": lstat() of "lien/" would follow the link.
QByteArray nativeWithoutSlash(const QString &path)
{
    return QFile::encodeName(QDir::cleanPath(path));
}

bool isSymbolicLink(const QString &path)
{
    struct stat info {};
    return ::lstat(nativeWithoutSlash(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

void refuseLink(const QString &path)
{
    if (isSymbolicLink(path)) {
        throw PlumoError(QStringLiteral(
            "Le dossier « %1 » est un lien symbolique : PlumoVita ne suit pas les liens dans son "
            "dossier de travail. Supprimez ce lien, puis recommencez.")
                             .arg(QDir::cleanPath(path)));
    }
}

void createFolder(const QString &path)
{
    refuseLink(path);
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkdir(path))
        throw PlumoError(QStringLiteral("Impossible de créer le dossier « %1 ».").arg(path));
}

} // namespace

void refuseLinks(const QString &folder)
{
    using namespace TemplateLibrary;
    refuseLink(folder);
    refuseLink(textesFolder(folder));
    for (const Paragraph &p : kParagraphs)
        refuseLink(paragraphFolder(folder, p.number));
}

void extractItem(const QString &name, const QString &fileName, GenerationProgress *progress,
                 const TemplateSource &source)
{
    const QByteArray bytes = source.item(name);
    if (bytes.isEmpty()) {
        throw PlumoError(QStringLiteral("La bibliothèque de modèles est incomplète : « %1 » y manque.")
                             .arg(name));
    }
    // NewOnly: the tree was emptied first, so a file found here now was put
    // there by someone else; it is never replaced, nor is a link followed.
    if (QFileInfo(fileName).exists() || QFileInfo(fileName).isSymLink()) {
        throw PlumoError(QStringLiteral("Impossible d'écrire la bibliothèque de modèles : le fichier "
                                        "« %1 » existe déjà.").arg(QDir::toNativeSeparators(fileName)));
    }
    // Every step is checked: a file cut short (a full disk, a quota, a size
    // limit) would silently offer fewer templates.
    QFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    written = written && file.error() == QFileDevice::NoError && QFileInfo(fileName).size() == bytes.size();
    if (!written) {
        throw PlumoError(messageEcritureImpossible(QStringLiteral("le fichier"), fileName, file));
    }
    if (progress)
        progress->progression();
}

void extractTemplates(const QString &folder, GenerationProgress *progress,
                      const TemplateSource &source)
{
    using namespace TemplateLibrary;
    refuseLinks(folder);
    // A tree left behind (a run killed during a generation, an older
    // version) is never read again: it goes before the new one is written.
    const QString textes = textesFolder(folder);
    if (QFileInfo(textes).isDir() && !removeFolder(textes)) {
        throw PlumoError(QStringLiteral("Impossible d'effacer l'ancienne bibliothèque de modèles "
                                        "« %1 ».").arg(QDir::toNativeSeparators(textes)));
    }
    createFolder(textes);
    for (const Paragraph &p : kParagraphs)
        extractItem(QStringLiteral("Paragraphe%1").arg(p.number), indexPath(folder, p.number),
                    progress, source);
    for (const Paragraph &p : kParagraphs) {
        createFolder(paragraphFolder(folder, p.number));
        for (int n = 1; n <= p.templateCount; ++n) {
            const QString number = QString::number(n);
            extractItem(QStringLiteral("%1_%2").arg(p.number).arg(n),
                        templatePath(folder, p.number, number), progress, source);
        }
    }
    QDir::setCurrent(folder);
}

bool removeFolder(const QString &path)
{
    // QDir::removeRecursively() does not follow the links it meets inside the
    // tree, but on a path that is itself a link it empties the target.
    refuseLink(path);
    QDir dir(path);
    return dir.exists() && dir.removeRecursively();
}

bool removeTemplates(const QString &folder)
{
    refuseLinks(folder);
    return removeFolder(TemplateLibrary::textesFolder(folder));
}
