#include "app/about/licencefiles.h"

#include "core/text/privatefolder.h"

#include <QFile>

namespace LicenceFiles {

QString write(const QString &name)
{
    return writeInto(dossierTemp(), name);
}

QString writeInto(const QString &folder, const QString &name)
{
    const QString path = folder + name + QStringLiteral(".txt");
    QFile text(QStringLiteral(":/licences/") + name + QStringLiteral(".txt"));
    if (!text.open(QIODevice::ReadOnly))
        return path;
    const QByteArray bytes = text.readAll();
    // Created only when absent, in one step: a file already there, or one
    // that appears meanwhile, is left alone.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.write(bytes) != bytes.size())
            file.remove(); // half a text would be shown as the whole one next time
    }
    return path;
}

} // namespace LicenceFiles
