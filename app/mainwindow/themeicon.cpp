/*
 * Returns the first of the named theme icons that exists, or a null icon.
 */
#include "app/mainwindow/themeicon.h"

#include <QString>

QIcon themeIcon(std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
        if (!icon.isNull())
            return icon;
    }
    return {};
}
