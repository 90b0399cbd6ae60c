/*
 * Turns millimetre margins into a printer-pixel rectangle measured from the printable area's
 * origin.
 */
#include "core/output/pagemargins.h"

#include <cmath>

namespace {

// Millimetres in pixels, to the nearest, ties to even.
int pixels(int dpi, double millimetres)
{
    // For example, at 600 dpi, 24 mm is 566.93 pixels, which rounds to 567.
    return int(std::nearbyint(dpi * millimetres / 25.4));
}

} // namespace

RectanglePage rectanglePage(const MesuresImprimante &p, const MargesMillimetres &m)
{
    RectanglePage r;
    r.left = pixels(p.dpiX, m.gauche) - p.decalageX;
    r.top = pixels(p.dpiY, m.haut) - p.decalageY;
    r.right = p.largeurPapier - pixels(p.dpiX, m.droite)
        - (p.largeurPapier - p.largeurImprimable - p.decalageX);
    r.bottom = p.hauteurPapier - pixels(p.dpiY, m.bas)
        - (p.hauteurPapier - p.hauteurImprimable - p.decalageY);
    return r;
}
