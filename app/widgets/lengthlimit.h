#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A field that refuses characters beyond its limit says so: a beep and a
// short hint beside the field for a few seconds, instead of keys that
// silently do nothing.
QString lengthLimitHint(int maxLength);
void showLengthLimit(QWidget *field, int maxLength);

// The hint of a window, once a field of it has shown it (null before).
QLabel *lengthLimitLabel(const QWidget *window);

// Gives a line edit that sign whenever it turns characters away at its
// maximum length.
void signalLengthLimit(QLineEdit *edit);
