#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The letter as an OpenDocument text, written by Qt's own writer, for word
// processors that read OpenDocument: text, fonts, sizes, colours,
// alignment and indents as in the editor. Throws PlumoError when Qt cannot
// write it.
QByteArray odtDeLettre(const QTextDocument &lettre);

// Writes that file whole (see ecrireFichierEntier); PlumoError on failure.
void enregistrerOdt(const QTextDocument &lettre, const QString &chemin);
