#include "app/widgets/styles.h"

#include <QFrame>
#include <QPalette>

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
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}
