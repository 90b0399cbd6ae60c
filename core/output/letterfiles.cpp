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
    const QString debut = QStringLiteral("Lettre_de_motivation_");
    const QString fin = u'.' + extension;
    QString surname = changerCasse(nom, CaseMode::UpperFirst, FinalStop::Drop);
    // The surname is typed freely: a "/" would make a folder of it, and a
    // control character or one of \ : * ? " < > | gives a file that a USB
    // key or another system cannot hold.
    static const QString refuses = QStringLiteral("/\\:*?\"<>|");
    for (QChar &c : surname) {
        if (c.category() == QChar::Other_Control || refuses.contains(c))
            c = u'_';
    }
    // A file name holds at most 255 bytes; a surrogate pair is never split.
    while (!surname.isEmpty() && (debut + surname + fin).toUtf8().size() > 255) {
        surname.chop(1);
        if (!surname.isEmpty() && surname.back().isHighSurrogate())
            surname.chop(1);
    }
    return debut + surname + fin;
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
