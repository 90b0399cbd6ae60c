#pragma once

#include <QDialog>
#include <QSize>

class QFrame;
class QLabel;
class QPushButton;

// The program's own message window: up to three lines beside a speech-bubble
// picture, with an OK button for a message or Yes and No for a question.
// One instance serves the whole run; every call lays the window out afresh
// from its lines, so nothing of a previous call survives into the next.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MessageDialog(QWidget *parent = nullptr);

    // Shows the lines, modal; returns false when the window was closed with
    // No, true otherwise (OK, Yes or the title-bar close button).
    bool showMessage(const QString &line1, const QString &line2 = {},
                             const QString &line3 = {}, bool question = false);

    // Lays the window out for these lines without showing it: texts, sizes,
    // caption, which buttons are visible and where they stand.
    void layOut(const QString &line1, const QString &line2, const QString &line3,
                bool question);

    // The window's whole size, frame included, as the last layout computed it.
    QSize outerSize() const { return m_outerSize; }

    QFrame *panel() const { return m_panel; }
    QLabel *picture() const { return m_picture; }
    QLabel *line(int index) const; // 0, 1 or 2
    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }
    QPushButton *okButton() const { return m_ok; }

    // Result codes of done(); the title-bar close ends with Rejected.
    enum Code { Yes = 2, No = 3, Ok = 4 };

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void applyOuterSize();
    void centreOnDesktop();

    QFrame *m_panel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_lines[3] = {};
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
    QPushButton *m_ok = nullptr;
    QSize m_outerSize;
    QMargins m_appliedFrame;
};
