#include "app/widgets/lengthlimit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace {

const char *const kHintName = "lengthLimitHint";
constexpr int kShownFor = 4000; // ms

} // namespace

QString lengthLimitHint(int maxLength)
{
    // "2 047", grouped as French writes numbers.
    const QString count = QLocale(QLocale::French, QLocale::France).toString(maxLength);
    return QStringLiteral("Ce champ est limité à %1 caractères.").arg(count);
}

QLabel *lengthLimitLabel(const QWidget *window)
{
    return window->findChild<QLabel *>(QLatin1String(kHintName), Qt::FindDirectChildrenOnly);
}

void showLengthLimit(QWidget *field, int maxLength)
{
    QApplication::beep();
    // A label of the field's window rather than a tooltip: a tooltip closes
    // at the release of the very key it answers.
    QWidget *window = field->window();
    QLabel *hint = lengthLimitLabel(window);
    if (!hint) {
        hint = new QLabel(window);
        hint->setObjectName(QLatin1String(kHintName));
        hint->setForegroundRole(QPalette::ToolTipText);
        hint->setBackgroundRole(QPalette::ToolTipBase);
        hint->setAutoFillBackground(true);
        hint->setFrameShape(QFrame::Box);
        hint->setMargin(2);
        auto *timer = new QTimer(hint);
        timer->setObjectName(QStringLiteral("hideTimer"));
        timer->setSingleShot(true);
        timer->setInterval(kShownFor);
        QObject::connect(timer, &QTimer::timeout, hint, &QWidget::hide);
    }
    hint->setText(lengthLimitHint(maxLength));
    hint->adjustSize();
    // Under the field, or over it when the window ends first.
    const QRect place(field->mapTo(window, QPoint()), field->size());
    int top = place.bottom() + 2;
    if (top + hint->height() > window->height())
        top = place.top() - hint->height() - 2;
    const int left = std::clamp(place.left(), 0, std::max(0, window->width() - hint->width()));
    hint->move(left, top);
    hint->raise();
    hint->show();
    hint->findChild<QTimer *>(QStringLiteral("hideTimer"))->start();
}

void signalLengthLimit(QLineEdit *edit)
{
    // Qt reports a key or a paste cut at the maximum length as rejected
    // input; the fields here have no validator, so nothing else is.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
        if (edit->text().size() >= edit->maxLength())
            showLengthLimit(edit, edit->maxLength());
    });
}
