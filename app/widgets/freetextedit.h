#pragma once

#include "core/profiles/inifile.h"

#include <QPlainTextEdit>

// A free-text field of a few lines: the text wraps at the field's width, a
// vertical scroll bar is always there, Enter does not break the line (the
// text is one line of the settings file), and the text is capped at a
// number of characters.
class FreeTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit FreeTextEdit(QWidget *parent = nullptr);

    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void capLength(int position, int added);

    // What the settings file can read back.
    int m_maxLength = IniFile::MaxValueLength;
    bool m_capping = false;
};
