#pragma once

#include "core/document/lettersurface.h"
#include "core/document/textattributes.h"

#include <QTextEdit>
#include <QWidget>

class LetterSpelling;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

// The kind of an undo step, as the undo and redo hints name it.
enum class UndoKind { Unnamed = 0, Typing = 1, Delete = 2, DragDrop = 3, Cut = 4, Paste = 5 };

class LetterEditor;

// The editing widget itself: a QTextEdit that lays the letter out at the
// letter's fixed width and grows to the letter's height, so that it never
// scrolls by itself; the letter editor shows it scaled.
class LetterTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr int kPadding = 6; // blank around the letter, in pixels at 100 %

    explicit LetterTextEdit(LetterEditor *owner);

    // The kind of the action under way, recorded when the document opens a
    // new undo step.
    UndoKind kindInProgress() const { return m_kindInProgress; }

signals:
    void mouseMoved();
    // Ctrl+Tab: the keyboard focus leaves the letter, forward or backward.
    void leaveRequested(bool forward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class LetterEditor;
    LetterEditor *m_owner;
    UndoKind m_kindInProgress = UndoKind::Unnamed;
    bool m_dropping = false;
};

// The letter editor: the rich-text letter, laid out at the width 100 %
// gives and shown at a zoom, so that its lines break at the same places on
// screen, on paper and in the PDF whatever the zoom. It keeps the kind of
// each of its last 100 undo steps, reports every change of the selection,
// and checks the spelling when a dictionary is given.
class LetterEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxUndoSteps = 100;

    explicit LetterEditor(QWidget *parent = nullptr);
    ~LetterEditor() override;

    QTextDocument *document() const;
    // Shows and edits this document (which the caller keeps) instead of the
    // editor's own; the undo history starts afresh.
    void setLetterDocument(QTextDocument *document);
    LetterTextEdit *textEdit() const { return m_textEdit; }
    QGraphicsView *view() const { return m_view; }

    QTextCursor textCursor() const { return m_textEdit->textCursor(); }
    void setTextCursor(const QTextCursor &cursor);
    bool hasSelection() const { return textCursor().hasSelection(); }
    // Selects start..end (0-based positions); with scroll, brings the caret
    // into view.
    void select(int start, int end, bool scroll = true);

    // Display zoom in per cent; the letter's layout does not change with it.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    // The zoom at which the letter fills the editor's width.
    int fittingZoom() const;

    // CurrText: the attributes formatting acts on, those of the selection
    // when something is selected, otherwise those the caret types with.
    CharacterAttributes currentAttributes() const;
    void setCurrentFamily(const QString &family);
    void setCurrentPointSize(int points);
    void setCurrentStyle(const LetterSurface::Style &style);
    void setCurrentColor(const QColor &color);

    // The selection's own attributes, for the controls that show them.
    CharacterAttributes selectionAttributes() const;
    LetterSurface::ParagraphAttributes paragraphAttributes() const;

    // Paragraph attributes of the selected paragraphs, in points.
    void setAlignment(LetterSurface::Alignment alignment);
    void setFirstIndent(int points);
    void setLeftOffset(int points);
    void setRightIndent(int points);

    // Clipboard and undo.
    void cut();
    void copy();
    void paste();
    bool canPaste() const;
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    UndoKind undoKind() const;
    UndoKind redoKind() const;

    // Hand edits since the letter was written or saved.
    bool isModified() const;
    void setModified(bool modified);

    // Spell checking: takes the editor's checker (null: none).
    void setSpelling(LetterSpelling *spelling);
    LetterSpelling *spelling() const { return m_spelling; }

    void focusLetter();

signals:
    // EditorSelectionChange: the caret, the selection or the text changed.
    void selectionChanged();
    // EditorMouseMove.
    void mouseMoved();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class LetterTextEdit;
    void adoptDocument();
    void undoCommandAdded();
    void fitTextEdit();
    void revealCaret();
    void reportSelection();
    void runAs(UndoKind kind, const std::function<void()> &action);

    LetterTextEdit *m_textEdit;
    QGraphicsScene *m_scene;
    QGraphicsProxyWidget *m_proxy;
    QGraphicsView *m_view;
    LetterSpelling *m_spelling = nullptr;
    int m_zoom = 100;

    // The kind of every step the document can undo or redo, oldest first;
    // steps older than the last 100 cannot be undone.
    QList<UndoKind> m_undoKinds;
    int m_undoFloor = 0;

    struct Reported
    {
        int anchor = -1;
        int position = -1;
        int revision = -1;
        bool operator==(const Reported &) const = default;
    };
    Reported m_reported;
};
