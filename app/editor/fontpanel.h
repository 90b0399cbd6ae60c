#pragma once

#include <QFrame>

class LetterEditor;
class QComboBox;
class QSpinBox;
class QTimer;
class QToolButton;

// The font panel above the letter: font family, size, bold, italic,
// underline, the colour button with its palette, and the four alignments.
// Its controls follow the selection of the letter; while they are being set
// from it, the formatting handlers do nothing, so that what is shown never
// flows back into the text.
class FontPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kOpenHeight = 38;
    static constexpr int kPaletteStep = 36;     // pixels per tick, both ways
    static constexpr int kPaletteTick = 16;     // ms
    static constexpr int kColourCount = 10;

    explicit FontPanel(LetterEditor *editor, QWidget *parent = nullptr);

    // Sets the panel's controls from the editor's selection: bold, italic,
    // underline, size, family, alignment and colour.
    void showSelection();

    QSpinBox *sizeBox() const { return m_size; }
    QToolButton *boldButton() const { return m_bold; }
    QToolButton *italicButton() const { return m_italic; }
    QToolButton *underlineButton() const { return m_underline; }
    QToolButton *colourButton() const { return m_colour; }
    // Left, right, centre, justify, by their alignment codes 0 to 3.
    QToolButton *alignmentButton(int code) const { return m_alignments.at(code); }
    QFrame *palette() const { return m_palette; }
    // The ten colour buttons, in the order they are compared.
    const QList<QToolButton *> &colourButtons() const { return m_colourButtons; }
    // A colour button's colour, read from its glyph.
    static QColor colourOf(const QToolButton *button);
    QTimer *paletteOpenTimer() const { return m_paletteOpen; }
    QTimer *paletteCloseTimer() const { return m_paletteClose; }

    // Lays the controls out for the panel's width.
    void layOut(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *addButton(const QString &hint, const QString &text, const char *icon);
    void styleClicked(QToolButton *button);
    void alignmentClicked(int code);
    void colourClicked(QToolButton *button);
    void togglePalette();
    void paletteOpenTick();
    void paletteCloseTick();
    void familyChosen(int index);
    void sizeTyped(const QString &text);

    LetterEditor *m_editor;
    bool m_syncing = false;
    QComboBox *m_family;
    QSpinBox *m_size;
    QFrame *m_sizeSeparator;
    QToolButton *m_bold;
    QToolButton *m_italic;
    QToolButton *m_underline;
    QToolButton *m_colour;
    QFrame *m_alignSeparator;
    QList<QToolButton *> m_alignments;
    QFrame *m_palette;
    QList<QToolButton *> m_colourButtons;
    QTimer *m_paletteOpen;
    QTimer *m_paletteClose;
};
