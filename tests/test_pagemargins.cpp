/*
 * Checks rectanglePage against printer figures (resolution across and down, printable size, the
 * printable area's offset from the paper corner, and paper size) with margins in millimetres,
 * giving the margin box in printable-area pixels.
 */
#include "core/output/pagemargins.h"

#include <gtest/gtest.h>

TEST(PageMargins, FollowThePrintersFigures)
{
    struct Cas
    {
        const char *nom;
        MesuresImprimante imprimante;
        MargesMillimetres marges;
        RectanglePage attendu;
    };
    // In the fourth case, 10 mm at 300 dpi is 118 pixels and 40 mm at 600 dpi is 944.9, rounded to
    // 945. Each bound is then less the offset, since the box is measured from the printable area's
    // corner; that is why no margin gives -100.
    const Cas cas[] = {
        {"A4 at 600 dpi, equal strips of 100 pixels",
         {600, 600, 4760, 6816, 100, 100, 4960, 7016}, kMargesLettre, {467, 467, 4293, 6916}},
        {"a strip of 200 pixels on the right",
         {600, 600, 4800, 6816, 100, 100, 5100, 7016}, kMargesLettre, {467, 467, 4333, 6916}},
        {"A4 at 300 dpi, no strip",
         {300, 300, 2480, 3508, 0, 0, 2480, 3508}, kMargesLettre, {283, 283, 2480 - 283, 3508}},
        {"different resolutions across and down",
         {300, 600, 2380, 6816, 50, 100, 2480, 7016}, {10, 20, 30, 40},
         {118 - 50, 472 - 100, 2480 - 354 - 50, 7016 - 945 - 100}},
        {"no margin", {600, 600, 4760, 6816, 100, 100, 4960, 7016}, {0, 0, 0, 0}, {-100, -100, 4860, 6916}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(rectanglePage(c.imprimante, c.marges), c.attendu) << c.nom;
}
