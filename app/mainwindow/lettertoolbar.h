#pragma once

#include <QFrame>

class LetterActions;
class QToolButton;

// The toolbar above the letter: save (its arrow also saves as ODT), word processor, PDF, print and e-mail;
// undo, redo, cut, copy and paste; the font panel and the ruler; About and
// quit. Buttons 32 x 28 with 22 x 22 pictures, placed at fixed positions with
// thin dividers between the groups. Each button shows one of the letter's
// actions: its picture, hint, enabled and checked states are the action's.
class LetterToolBar : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHeight = 36;
    static constexpr QSize kButtonSize{32, 28};
    static constexpr int kDividerWidth = 8;

    explicit LetterToolBar(QWidget *parent = nullptr);

    // Sets each button's action.
    void showActions(const LetterActions &actions);

    QToolButton *saveButton() const { return m_save; }
    QToolButton *wordProcessorButton() const { return m_wordProcessor; }
    QToolButton *pdfButton() const { return m_pdf; }
    QToolButton *printButton() const { return m_print; }
    QToolButton *mailButton() const { return m_mail; }
    QToolButton *undoButton() const { return m_undo; }
    QToolButton *redoButton() const { return m_redo; }
    QToolButton *cutButton() const { return m_cut; }
    QToolButton *copyButton() const { return m_copy; }
    QToolButton *pasteButton() const { return m_paste; }
    QToolButton *fontPanelButton() const { return m_fontPanel; }
    QToolButton *rulerButton() const { return m_ruler; }
    QToolButton *aboutButton() const { return m_about; }
    QToolButton *quitButton() const { return m_quit; }

    // Every button, left to right.
    QList<QToolButton *> buttons() const;

    // The width the buttons take at their full size and places.
    static constexpr int kNaturalWidth = 504;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *addButton(int left);
    QFrame *addDivider(int left);
    // The buttons at their places when the bar is wide enough; on a
    // narrower bar (the letter panel of an 800-pixel window) every button
    // is narrowed alike and About and Quit stand against the right edge, so
    // that each can still be reached.
    void layOutButtons();

    QToolButton *m_save;
    QToolButton *m_wordProcessor;
    QToolButton *m_pdf;
    QToolButton *m_print;
    QToolButton *m_mail;
    QToolButton *m_undo;
    QToolButton *m_redo;
    QToolButton *m_cut;
    QToolButton *m_copy;
    QToolButton *m_paste;
    QToolButton *m_fontPanel;
    QToolButton *m_ruler;
    QToolButton *m_about;
    QToolButton *m_quit;
    QList<QFrame *> m_dividers;
};
