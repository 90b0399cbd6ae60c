#pragma once

#include <QStringList>

// The letter's fonts: the Tahoma- and Wingdings-compatible fonts of Debian's
// fonts-wine package (regular Tahoma, which Qt emboldens for bold text, and
// Wingdings). When they are not installed, Qt's substitutes draw the letter.

// Their file names.
QStringList fichiersPolicesLettre();

// Where they are looked for: the "wine/fonts" folders of the data folders,
// and Debian's own /usr/share/wine/fonts when the session leaves it out.
QStringList dossiersPolicesLettre();

// Registers the fonts found in the given folders (by default
// dossiersPolicesLettre()), each file once for the whole run, whoever asks
// (the window, the PDF writer, the command-line tool). Gives how many of the
// files are registered from these folders. Needs a QGuiApplication.
int enregistrerPolicesLettre(const QStringList &dossiers = {});
