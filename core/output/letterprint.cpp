/*
 * Prints the letter page by page. A copy is laid out at the on-screen width, and debutsDePage cuts
 * its height into page slices. imprimerLettre scales each slice from screen pixels to device
 * pixels and draws the lines whose top falls inside it. The scale is the device's resolution over
 * the screen's, so a 12-point font stays 12 points on paper.
 */
#include "core/output/letterprint.h"

#include "core/output/letterpage.h"
#include "core/text/plumoerror.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

// The resolution the letter is laid out at: the screen's, as on screen.
double resolutionEcran()
{
    const QScreen *ecran = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dots per inch is used.
    return ecran ? ecran->logicalDotsPerInchY() : 96.0;
}

// Where each page starts and ends in the laid-out letter: a page ends
// before the first line that would cross the rectangle's bottom.
std::vector<double> debutsDePage(QTextDocument &copie, double hauteurPage)
{
    // Page tops in layout pixels, followed by one final end, so n pages give n + 1 entries.
    std::vector<double> debuts{0};
    const QAbstractTextDocumentLayout *miseEnPage = copie.documentLayout();
    for (QTextBlock block = copie.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF origine = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF ligne = layout->lineAt(i).rect().translated(origine);
            // A line opens a new page when its bottom passes the page height below the current
            // page top. For example, with a page height of 1000, a line from 980 to 1010 starts a
            // page at 980. A line that already starts its page is never moved, so a line taller
            // than a page overflows it.
            if (ligne.bottom() - debuts.back() > hauteurPage && ligne.top() > debuts.back())
                debuts.push_back(ligne.top());
        }
    }
    // The final end lies one past both the last page top and the document height, so the last
    // line's top always falls strictly before it.
    debuts.push_back(std::max(debuts.back(), miseEnPage->documentSize().height()) + 1);
    return debuts;
}

} // namespace

int imprimerLettre(const QTextDocument &lettre, QPagedPaintDevice &appareil,
                   const RectanglePage &rectangle)
{
    const std::unique_ptr<QTextDocument> copie = copieMiseEnPage(lettre);
    // For example, a 600 dpi printer with a 96 dpi screen gives a scale of 6.25.
    const double echelleX = appareil.logicalDpiX() / resolutionEcran();
    const double echelleY = appareil.logicalDpiY() / resolutionEcran();
    // The rectangle's size converted into layout pixels, the units debutsDePage measures in.
    const double largeur = (rectangle.right - rectangle.left) / echelleX;
    const double hauteur = (rectangle.bottom - rectangle.top) / echelleY;
    if (largeur <= 0 || hauteur <= 0)
        throw PlumoError(QStringLiteral("La page de l'imprimante est trop petite pour la lettre."));

    const std::vector<double> debuts = debutsDePage(*copie, hauteur);
    QPainter painter;
    if (!painter.begin(&appareil))
        throw PlumoError(QStringLiteral("L'impression n'a pas pu commencer : l'imprimante refuse le travail."));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int pages = int(debuts.size()) - 1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !appareil.newPage())
            throw PlumoError(QStringLiteral("L'impression s'est arrêtée : l'imprimante refuse une nouvelle page."));
        const double debut = debuts[page];
        const double fin = debuts[page + 1];
        painter.save();
        painter.translate(rectangle.left, rectangle.top);
        painter.scale(echelleX, echelleY);
        // Moves the slice up so that its top lands on the rectangle's top edge.
        painter.translate(0, -debut);
        painter.setPen(Qt::black);
        // Line by line, each on the page where its top lies: a line is
        // never drawn (nor read by text extraction) on two pages.
        for (QTextBlock block = copie->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine ligne = layout->lineAt(i);
                const double haut = layout->position().y() + ligne.y();
                // The line's top picks its page, matching the way debutsDePage cuts pages at line
                // tops.
                if (haut >= debut && haut < fin)
                    ligne.draw(&painter, layout->position());
            }
        }
        painter.restore();
    }
    if (!painter.end())
        throw PlumoError(QStringLiteral("L'impression n'a pas pu se terminer."));
    return pages;
}
