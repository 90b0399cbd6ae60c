#pragma once

#include <QFileDevice>
#include <QString>

// Why a file could not be written, in French words the user can act on: a
// missing or refused folder, a protected file, a full disk. `file` is the
// device that failed (its error and system message are used last). The
// answer starts in lower case, to follow "Impossible d'enregistrer … : ".
QString causeEcritureImpossible(const QString &chemin, const QFileDevice &file);

// "Impossible d'enregistrer <quoi> « chemin » : cause." as one sentence;
// `quoi` names the kind of file ("le fichier", "le fichier de paramètres").
QString messageEcritureImpossible(const QString &quoi, const QString &chemin,
                                  const QFileDevice &file);
