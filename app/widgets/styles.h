#pragma once

#include <QFont>
#include <QIcon>

class QFrame;

// The look the main window's blocks and sliding panels share: a light panel
// with a thin border on the grey-blue background.
void stylePanel(QFrame *panel);

// Tahoma at a size in points, as a 96-dpi screen draws it: the pixel height
// the window's figures were drawn with (8 pt is 11 pixels, 10 pt is 13).
QFont tahoma(int points, bool bold = false);

// The height of a line of Tahoma in this font's size, 1.207 times the size,
// as Tahoma's own metrics give it. The stand-in font declares shorter lines,
// 1.0 times its size, which cut the accent off "É" in a label sized to them.
int tahomaLineHeight(const QFont &font);

// The same pictures, with a disabled state that looks disabled: the theme's
// dark monochrome pictures stay dark in the style's own disabled state, so
// a button that cannot be pressed looked like one that can. Here the
// disabled picture is the normal one, faded.
QIcon withFadedDisabledState(const QIcon &icon);
