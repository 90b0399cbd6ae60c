#pragma once

// What the printer tells of the paper, in its pixels.
struct MesuresImprimante
{
    int dpiX = 0;               // pixels per inch across
    int dpiY = 0;               // pixels per inch down
    int largeurImprimable = 0;  // printable area
    int hauteurImprimable = 0;
    int decalageX = 0;          // printable area from the paper's left edge
    int decalageY = 0;          // and top edge
    int largeurPapier = 0;      // the whole sheet
    int hauteurPapier = 0;
};

// Margins from the paper's edges, in millimetres.
struct MargesMillimetres
{
    double gauche = 0;
    double haut = 0;
    double droite = 0;
    double bas = 0;
};

// A page rectangle in printer pixels, from the origin of the printable area.
struct RectanglePage
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const RectanglePage &) const = default;
};

// The margins of the printed letter: 24 mm left, top and right, none below.
inline constexpr MargesMillimetres kMargesLettre{24, 24, 24, 0};

// The page rectangle for these margins. Each margin becomes pixels rounded
// to the nearest (a tie to the even neighbour); the right and bottom edges
// are measured from the paper's edge less the unprintable strip on that
// side, so the right margin is exact when the strips on the left and right
// are equal, and wider or narrower by their difference otherwise.
RectanglePage rectanglePage(const MesuresImprimante &imprimante, const MargesMillimetres &marges);
