/*
 * Shared look helpers: a filled panel colour, Tahoma sized in pixels from points, its line height
 * from fixed metrics, and icons rebuilt with a faded disabled picture.
 */
#include "app/widgets/styles.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

void stylePanel(QFrame *panel)
{
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(238, 242, 243));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

QFont tahoma(int points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    // Rounds points × 96 / 72 to the nearest pixel: 8 pt gives (768 + 36) / 72 = 11.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}

int tahomaLineHeight(const QFont &font)
{
    // 2472/2048 of the pixel size, rounded to nearest: 11 px gives (27192 + 1024) / 2048 = 13.
    return (font.pixelSize() * 2472 + 1024) / 2048;
}

QIcon withFadedDisabledState(const QIcon &icon)
{
    if (icon.isNull())
        return icon;
    QIcon result;
    // The sizes the windows show pictures at.
    for (const int side : {16, 22, 24, 32, 48}) {
        const QPixmap normal = icon.pixmap(QSize(side, side));
        if (normal.isNull())
            continue;
        result.addPixmap(normal, QIcon::Normal);
        // Drawn at 30% opacity onto a transparent image of the same size, keeping the pixmap's
        // device pixel ratio.
        QImage faded(normal.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        faded.setDevicePixelRatio(normal.devicePixelRatio());
        result.addPixmap(QPixmap::fromImage(faded), QIcon::Disabled);
    }
    return result;
}
