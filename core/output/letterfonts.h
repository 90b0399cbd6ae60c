#pragma once

// Makes the letter's fonts available to the program: the Tahoma- and
// Wingdings-compatible fonts of Debian's fonts-wine package, found in the
// "wine/fonts" folder of the data folders (or /usr/share), when they are there
// (otherwise Qt's substitutes draw the letter). Needs a QGuiApplication;
// registering twice does nothing more. Gives the number of fonts added.
int enregistrerPolicesLettre();
