#pragma once

#include <QIcon>

// A picture of the desktop's icon theme (Breeze on Debian, which the set-up
// installs), looked up by its freedesktop name; the first name found wins.
QIcon themeIcon(std::initializer_list<const char *> names);
