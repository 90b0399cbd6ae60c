/*
 * Shows a modal critical box titled Erreur with one OK button, and words the text of an unexpected
 * exception for it.
 */
#include "app/dialogs/errorbox.h"

#include <QMessageBox>

namespace ErrorBox {

void show(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

QString unexpected(const std::exception &error)
{
    // The exception's what() is decoded as local 8-bit text.
    return QStringLiteral("Erreur inattendue : %1").arg(QString::fromLocal8Bit(error.what()));
}

} // namespace ErrorBox
