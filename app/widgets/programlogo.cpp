#include "app/widgets/programlogo.h"

#include <QColor>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QPalette>

namespace {

const QColor kVitaColour(206, 70, 16);

QLabel *makePart(const QString &text, bool bold, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(21);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

} // namespace

QImage programLogo(int side)
{
    QImageReader reader(QStringLiteral(":/icons/plumovita.svg"));
    reader.setScaledSize(QSize(side, side));
    QImage logo = reader.read();
    if (logo.isNull()) {
        // Without the SVG reader the logo is left blank rather than missing.
        logo = QImage(side, side, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
    }
    return logo.convertToFormat(QImage::Format_ARGB32);
}

LogoText placeLogoText(QWidget *parent, QPoint at)
{
    QLabel *plumo = makePart(QStringLiteral("Plumo"), true, Qt::black, parent);
    QLabel *vita = makePart(QStringLiteral("Vita"), false, kVitaColour, parent);
    plumo->move(at);
    // The two halves touch, whatever the width of the font that stands in
    // for Verdana.
    vita->move(at.x() + plumo->fontMetrics().horizontalAdvance(plumo->text()), at.y());
    return {plumo, vita};
}
