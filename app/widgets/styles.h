#pragma once

#include <QFont>

class QFrame;

// The look the main window's blocks and sliding panels share: a light panel
// with a thin border on the grey-blue background.
void stylePanel(QFrame *panel);

// Tahoma at a size in points, as a 96-dpi screen draws it: the pixel height
// the window's figures were drawn with (8 pt is 11 pixels, 10 pt is 13).
QFont tahoma(int points, bool bold = false);
