#include "core/output/letterfiles.h"

#include "core/text/plumoerror.h"
#include "core/text/privatefolder.h"
#include "core/text/texthelpers.h"
#include "core/text/writefailure.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void echec(const QString &chemin, const QSaveFile &file)
{
    throw PlumoError(messageEcritureImpossible(QStringLiteral("le fichier"), chemin, file));
}

} // namespace

QString nomFichierLettre(const QString &nom, const QString &extension)
{
    return QStringLiteral("Lettre_de_motivation_")
        + changerCasse(nom, CaseMode::UpperFirst, FinalStop::Drop) + u'.' + extension;
}

QString cheminFichierTraitementDeTexte(const QString &nom)
{
    return dossierTemp() + nomFichierLettre(nom, QStringLiteral("rtf"));
}

void ecrireFichierEntier(const QString &chemin, const QByteArray &contenu)
{
    QSaveFile file(chemin);
    if (chemin.isEmpty() || QFileInfo(chemin).isDir() || !file.open(QIODevice::WriteOnly))
        echec(chemin, file);
    if (file.write(contenu) != contenu.size()) {
        file.cancelWriting();
        echec(chemin, file);
    }
    if (!file.commit())
        echec(chemin, file);
}

void ecrireFichierPrive(const QString &chemin, const QByteArray &contenu)
{
    if (QFileInfo(chemin).isSymLink()) {
        throw PlumoError(QStringLiteral("Le fichier temporaire « %1 » est refusé : c'est un lien "
                                        "symbolique.").arg(QDir::toNativeSeparators(chemin)));
    }
    ecrireFichierEntier(chemin, contenu);
}
