#pragma once

#include "core/profiles/inifile.h"

#include <QPlainTextEdit>

// A free-text field of a few lines: the text wraps at the field's width, a
// vertical scroll bar is always there, Enter does not break the line (the
// text is one line of the settings file), and the text is capped at a
// number of characters: what goes beyond is turned away with a beep and a
// short hint.
class FreeTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int kBlank = 2; // pixels between the frame and the text

    explicit FreeTextEdit(QWidget *parent = nullptr);

    // The height that shows this many whole lines of the field's font.
    int heightForLines(int lines) const;

    void setMaxLength(int length);
    int maxLength() const { return m_maxLength; }

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

signals:
    // Characters typed or pasted were turned away at the limit.
    void limitReached();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Cuts the text to the limit; true when something was cut.
    bool capLength(int position, int added);

    // What the settings file can read back.
    int m_maxLength = IniFile::MaxValueLength;
    bool m_capping = false;
};
