#pragma once

#include <QByteArray>
#include <QString>

// Where the letter's files go and how they are written.

// "Lettre_de_motivation_" + the surname with its first letter in upper case
// and one final full stop removed + "." + extension ("rtf", "pdf"). In the
// surname, "/", "\", ":", "*", "?", '"', "<", ">", "|" and control
// characters become "_", and the name is cut to the 255 bytes a file name
// can hold.
QString nomFichierLettre(const QString &nom, const QString &extension);

// The RTF file handed to the word processor: the letter's file name in the
// user's private temporary folder. Throws PlumoError when that folder is
// refused.
QString cheminFichierTraitementDeTexte(const QString &nom);

// Writes the whole content to the file through a temporary file in the same
// folder, renamed over the old file only once everything is on disk: a
// crash or a full disk never leaves half a file, and an existing file is
// replaced whole. A symbolic link is followed to the file it names, as a
// user saving over a link expects. Throws PlumoError with a French message
// naming the cause on any failure; an existing file is then left as it was.
void ecrireFichierEntier(const QString &chemin, const QByteArray &contenu);

// The same for a file of the private temporary folder, which is never
// written through a symbolic link: a link in its place is refused.
void ecrireFichierPrive(const QString &chemin, const QByteArray &contenu);
