#include "app/dialogs/errorbox.h"

#include "core/text/plumoerror.h"

#include <QMessageBox>

#include <exception>

namespace ErrorBox {

namespace {

Handler &currentHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

void show(QWidget *parent, const QString &text)
{
    if (const Handler &handler = currentHandler()) {
        handler(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

bool guard(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const PlumoError &error) {
        show(parent, error.message());
    } catch (const std::exception &error) {
        show(parent,
             QStringLiteral("Erreur inattendue : %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return false;
}

Handler setHandler(Handler handler)
{
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

} // namespace ErrorBox
