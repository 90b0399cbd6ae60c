#pragma once

#include "core/output/pagemargins.h"

class QPagedPaintDevice;
class QTextDocument;

// Prints the letter on the pages of a printer (or any paged device) inside
// the page rectangle, given in the device's pixels from the origin of its
// printable area. The letter keeps the lines it shows on screen at 100 %
// (laid out at kLargeurTexteLettre from a copy) and its true size: a point
// is a point on paper. A line that does not fit at the bottom of the
// rectangle goes whole onto the next page, which uses the same rectangle.
// The letter itself is left untouched. Gives the number of pages printed.
int imprimerLettre(const QTextDocument &lettre, QPagedPaintDevice &appareil,
                   const RectanglePage &rectangle);
