#pragma once

#include <QString>

#include <exception>

class QWidget;

// The application's error box: an error that stops an operation is shown
// with its text, and the program goes on.
namespace ErrorBox {

// Shows text in a modal error box titled "Erreur".
void show(QWidget *parent, const QString &text);

// The text shown for an error other than the program's own.
QString unexpected(const std::exception &error);

} // namespace ErrorBox
