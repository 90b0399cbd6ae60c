#include "core/output/odtwriter.h"

#include "core/output/letterfiles.h"
#include "core/text/plumoerror.h"

#include <QBuffer>
#include <QTextDocument>
#include <QTextDocumentWriter>

QByteArray odtDeLettre(const QTextDocument &lettre)
{
    QByteArray contenu;
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&tampon, QByteArrayLiteral("odf"));
    if (!writer.write(&lettre) || contenu.isEmpty())
        throw PlumoError(QStringLiteral("La lettre ne peut pas être mise au format ODT."));
    return contenu;
}

void enregistrerOdt(const QTextDocument &lettre, const QString &chemin)
{
    // Written in memory first, then to the file in one go: a failure never
    // leaves half a file.
    ecrireFichierEntier(chemin, odtDeLettre(lettre));
}
