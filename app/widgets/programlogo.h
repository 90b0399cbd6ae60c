#pragma once

#include <QImage>
#include <QPoint>

class QLabel;
class QWidget;

// The program's own logo (the application icon, drawn for PlumoVita), as a
// picture of side x side pixels with a transparent background.
QImage programLogo(int side);

// The program's name as its logo writes it: "Plumo" in bold black followed
// at once by "Vita" in the program's orange, Verdana 21 pixels high, as two
// labels of parent whose first starts at at. Returns the two labels.
struct LogoText
{
    QLabel *plumo;
    QLabel *vita;
};
LogoText placeLogoText(QWidget *parent, QPoint at);
