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

static void initialiserRessources()
{
    // The resources live in a static library: register them explicitly.
    static const bool done = [] {
        Q_INIT_RESOURCE(templates);
        return true;
    }();
    Q_UNUSED(done);
}

namespace TemplateLibrary {

QString dossierTextes(const QString &folder)
{
    return folder + QStringLiteral("Textes/");
}

QString cheminIndex(const QString &folder, int paragraphe)
{
    return dossierTextes(folder) + QStringLiteral("Paragraphe%1.ini").arg(paragraphe);
}

QString dossierParagraphe(const QString &folder, int paragraphe)
{
    return dossierTextes(folder) + QStringLiteral("Paragraphe%1/").arg(paragraphe);
}

QString cheminTemplate(const QString &folder, int paragraphe, const QString &numero)
{
    return dossierParagraphe(folder, paragraphe) + numero + QStringLiteral(".txt");
}

static QResource resourceFor(const QString &nom)
{
    initialiserRessources();
    return QResource(QStringLiteral(":/templates/") + nom.toLower());
}

QByteArray ressource(const QString &nom)
{
    const QResource res = resourceFor(nom);
    return res.isValid() ? res.uncompressedData() : QByteArray();
}

} // namespace TemplateLibrary

QByteArray EmbeddedTemplates::item(const QString &nom) const
{
    return TemplateLibrary::ressource(nom);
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

QByteArray FolderTemplates::item(const QString &nom) const
{
    using namespace TemplateLibrary;
    static const QRegularExpression index(QStringLiteral("^paragraphe(\\d)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression modele(QStringLiteral("^(\\d)_(\\d+)$"));
    QString chemin;
    if (const auto m = index.match(nom); m.hasMatch())
        chemin = cheminIndex(m_folder, m.captured(1).toInt());
    else if (const auto t = modele.match(nom); t.hasMatch())
        chemin = cheminTemplate(m_folder, t.captured(1).toInt(), t.captured(2));
    QFile file(chemin);
    if (chemin.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

namespace {

// The path without its final "/": lstat() of "lien/" would follow the link.
QByteArray nativeWithoutSlash(const QString &path)
{
    return QFile::encodeName(QDir::cleanPath(path));
}

bool estLienSymbolique(const QString &path)
{
    struct stat info {};
    return ::lstat(nativeWithoutSlash(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

void refuserLien(const QString &path)
{
    if (estLienSymbolique(path)) {
        throw PlumoError(QStringLiteral(
            "Le dossier « %1 » est un lien symbolique : PlumoVita ne suit pas les liens dans son "
            "dossier de travail. Supprimez ce lien, puis recommencez.")
                             .arg(QDir::cleanPath(path)));
    }
}

void creerDossier(const QString &path)
{
    refuserLien(path);
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkdir(path))
        throw PlumoError(QStringLiteral("Impossible de créer le dossier « %1 ».").arg(path));
}

} // namespace

void refuserLiens(const QString &folder)
{
    using namespace TemplateLibrary;
    refuserLien(folder);
    refuserLien(dossierTextes(folder));
    for (const Paragraph &p : kParagraphes)
        refuserLien(dossierParagraphe(folder, p.numero));
}

void extraireRessource(const QString &nom, const QString &fichier, GenerationProgress *progress,
                       const TemplateSource &source)
{
    const QByteArray bytes = source.item(nom);
    if (bytes.isEmpty()) {
        throw PlumoError(QStringLiteral("La bibliothèque de modèles est incomplète : « %1 » y manque.")
                             .arg(nom));
    }
    // NewOnly: the tree was emptied first, so a file found here now was put
    // there by someone else; it is never replaced, nor is a link followed.
    if (QFileInfo(fichier).exists() || QFileInfo(fichier).isSymLink()) {
        throw PlumoError(QStringLiteral("Impossible d'écrire la bibliothèque de modèles : le fichier "
                                        "« %1 » existe déjà.").arg(QDir::toNativeSeparators(fichier)));
    }
    // Every step is checked: a file cut short (a full disk, a quota, a size
    // limit) would silently offer fewer templates.
    QFile file(fichier);
    bool ecrit = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    ecrit = ecrit && file.error() == QFileDevice::NoError && QFileInfo(fichier).size() == bytes.size();
    if (!ecrit) {
        throw PlumoError(messageEcritureImpossible(QStringLiteral("le fichier"), fichier, file));
    }
    if (progress)
        progress->progression();
}

void extraireTemplates(const QString &folder, GenerationProgress *progress,
                       const TemplateSource &source)
{
    using namespace TemplateLibrary;
    refuserLiens(folder);
    // A tree left behind (a run killed during a generation, an older
    // version) is never read again: it goes before the new one is written.
    const QString textes = dossierTextes(folder);
    if (QFileInfo(textes).isDir() && !supprimerDossier(textes)) {
        throw PlumoError(QStringLiteral("Impossible d'effacer l'ancienne bibliothèque de modèles "
                                        "« %1 ».").arg(QDir::toNativeSeparators(textes)));
    }
    creerDossier(textes);
    for (const Paragraph &p : kParagraphes)
        extraireRessource(QStringLiteral("Paragraphe%1").arg(p.numero), cheminIndex(folder, p.numero),
                          progress, source);
    for (const Paragraph &p : kParagraphes) {
        creerDossier(dossierParagraphe(folder, p.numero));
        for (int n = 1; n <= p.nombreDeTemplates; ++n) {
            const QString numero = QString::number(n);
            extraireRessource(QStringLiteral("%1_%2").arg(p.numero).arg(n),
                              cheminTemplate(folder, p.numero, numero), progress, source);
        }
    }
    QDir::setCurrent(folder);
}

bool supprimerDossier(const QString &chemin)
{
    // QDir::removeRecursively() does not follow the links it meets inside the
    // tree, but on a path that is itself a link it empties the target.
    refuserLien(chemin);
    QDir dir(chemin);
    return dir.exists() && dir.removeRecursively();
}

bool supprimerTemplates(const QString &folder)
{
    refuserLiens(folder);
    return supprimerDossier(TemplateLibrary::dossierTextes(folder));
}
