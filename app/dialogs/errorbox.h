#pragma once

#include <QString>

#include <functional>

class QWidget;

// The application's error box: an error that stops an operation is shown
// with its text, and the program goes on. Windows reach it through these
// functions so that tests can replace the modal box by a recorder.
namespace ErrorBox {

using Handler = std::function<void(QWidget *parent, const QString &text)>;

// Shows text in a modal error box titled "Erreur" (or hands it to the
// handler that replaced the box).
void show(QWidget *parent, const QString &text);

// Runs action; a PlumoError or any other std::exception it throws is shown
// in the error box. Returns true when the action ended normally.
bool guard(QWidget *parent, const std::function<void()> &action);

// Replaces the box; an empty handler puts the modal box back. Returns the
// handler in place before.
Handler setHandler(Handler handler);

} // namespace ErrorBox
