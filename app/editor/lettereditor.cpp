/*
 * Hosts a QTextEdit inside a graphics scene, so the letter keeps one layout width while the
 * surrounding view scales it by the zoom. LetterTextEdit sends undo, redo, cut and paste keys to
 * its LetterEditor owner. It also marks the kind of each action in progress through the Setting
 * guard. LetterEditor reads that kind whenever the document adds an undo command, building a list
 * of step kinds that runs alongside the document's stack, with a floor that limits undo to
 * kMaxUndoSteps. fitTextEdit resizes the editing widget and the scene after a change of document
 * size, zoom or viewport. reportSelection emits selectionChanged only when the anchor, position or
 * revision has moved.
 */
#include "app/editor/lettereditor.h"

#include "app/editor/letterspelling.h"
#include "core/output/letterpage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sets a value for as long as it lives, then puts the old one back.
template<typename T>
class Setting
{
public:
    // The old value is captured before the new one is written, so nested guards on the same
    // variable restore in reverse order as each goes out of scope.
    Setting(T &place, T value) : m_place(place), m_old(place) { m_place = value; }
    ~Setting() { m_place = m_old; }
    // Copying is deleted so that two guards can never restore the same old value.
    Setting(const Setting &) = delete;
    Setting &operator=(const Setting &) = delete;

private:
    T &m_place;
    T m_old;
};

// Matches the platform's standard deletion shortcuts. It then falls back on the raw key code, so
// Backspace or Delete with modifiers that no standard sequence matches still counts as a deletion.
bool isDeletion(const QKeyEvent *event)
{
    for (QKeySequence::StandardKey key :
         {QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine}) {
        if (event->matches(key))
            return true;
    }
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

} // namespace

LetterTextEdit::LetterTextEdit(LetterEditor *owner)
    : m_owner(owner)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(kPadding, kPadding, kPadding, kPadding);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(kLargeurTexteLettre);
    setTabChangesFocus(false);
    setAcceptRichText(true);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

bool LetterTextEdit::event(QEvent *event)
{
    // Tab belongs to the letter; Ctrl+Tab leaves it.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Caught before QTextEdit::event sees it, so the key press never reaches the text.
        // Ctrl+Tab moves forward; Ctrl+Shift+Tab and Ctrl+Backtab move backward.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && key->modifiers().testFlag(Qt::ControlModifier)) {
            emit leaveRequested(key->key() == Qt::Key_Tab
                                && !key->modifiers().testFlag(Qt::ShiftModifier));
            // Returning true marks the event as consumed.
            return true;
        }
    }
    return QTextEdit::event(event);
}

void LetterTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Undo, redo, cut and paste go through the owner, so the owner's floor on undo steps applies
    // and a cut or paste is labelled. Copy falls through to QTextEdit, since it adds no undo step.
    if (event->matches(QKeySequence::Undo)) {
        m_owner->undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        m_owner->redo();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        m_owner->cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        m_owner->paste();
        return;
    }
    // A deletion shortcut is labelled Delete, and a key that produces text is labelled Typing.
    // Anything else, such as caret movement, stays Unnamed. The guard holds the label only while
    // QTextEdit handles the key, which is when the document pushes any resulting undo command.
    UndoKind kind = UndoKind::Unnamed;
    if (isDeletion(event))
        kind = UndoKind::Delete;
    else if (!event->text().isEmpty())
        kind = UndoKind::Typing;
    const Setting<UndoKind> inProgress(m_kindInProgress, kind);
    QTextEdit::keyPressEvent(event);
}

void LetterTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    // The base class runs first, so listeners see the cursor and selection after the move.
    QTextEdit::mouseMoveEvent(event);
    emit mouseMoved();
}

void LetterTextEdit::dropEvent(QDropEvent *event)
{
    // Both values stay set for the whole drop, including the removal of the source text in a move.
    // insertFromMimeData, which runs inside QTextEdit::dropEvent, reads m_dropping to tell a drop
    // from a paste.
    const Setting<UndoKind> inProgress(m_kindInProgress, UndoKind::DragDrop);
    const Setting<bool> dropping(m_dropping, true);
    QTextEdit::dropEvent(event);
}

void LetterTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A drop arrives here with m_dropping set and keeps DragDrop. A paste from the keyboard, the
    // menu or LetterEditor::paste arrives with it clear and becomes Paste.
    const UndoKind kind = m_dropping ? UndoKind::DragDrop : UndoKind::Paste;
    const Setting<UndoKind> inProgress(m_kindInProgress, kind);
    QTextEdit::insertFromMimeData(source);
}

void LetterTextEdit::wheelEvent(QWheelEvent *event)
{
    // The letter never scrolls by itself: the view around it does.
    event->ignore();
}

void LetterTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is built anew on each right-click. Spelling entries come first when the click lands
    // on a flagged word, followed by the editing entries, whose enabled states are read at this
    // moment.
    QMenu menu(this);
    // The word is looked up at the clicked point rather than at the caret, so a flagged word can
    // be corrected without first moving the caret onto it.
    const QTextCursor clicked = cursorForPosition(event->pos());
    LetterSpelling *spelling = m_owner->spelling();
    if (const auto word = spelling ? spelling->misspeltWordAt(clicked.position()) : std::nullopt) {
        const QStringList suggestions = spelling->suggestions(word->text);
        for (const QString &suggestion : suggestions) {
            QAction *action = menu.addAction(suggestion);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            // Captures a copy of the word, since the optional holding it is local to this call.
            // The handler selects exactly the flagged span and types over it as one Typing step: a
            // word at 120 of length 5 replaces positions 120 to 125.
            connect(action, &QAction::triggered, this, [this, word = *word, suggestion] {
                QTextCursor cursor(document());
                cursor.setPosition(word.start);
                cursor.setPosition(word.start + int(word.text.size()), QTextCursor::KeepAnchor);
                const Setting<UndoKind> inProgress(m_kindInProgress, UndoKind::Typing);
                cursor.insertText(suggestion);
            });
        }
        // A disabled entry tells the user that the checker offered nothing.
        if (suggestions.isEmpty())
            menu.addAction(QStringLiteral("(aucune suggestion)"))->setEnabled(false);
        menu.addSeparator();
        // Both actions go straight to the checker, which rechecks the whole letter and redraws the
        // underlines.
        connect(menu.addAction(QStringLiteral("Ignorer")), &QAction::triggered, this,
                [spelling, text = word->text] { spelling->ignore(text); });
        connect(menu.addAction(QStringLiteral("Ajouter au dictionnaire")), &QAction::triggered,
                this, [spelling, text = word->text] { spelling->addToDictionary(text); });
        menu.addSeparator();
    }

    // Goes through the owner, like the keys, so the hidden steps below the undo floor stay out of
    // reach.
    QAction *undoAction = menu.addAction(QStringLiteral("Annuler"), m_owner, &LetterEditor::undo);
    undoAction->setEnabled(m_owner->canUndo());
    QAction *redoAction = menu.addAction(QStringLiteral("Rétablir"), m_owner, &LetterEditor::redo);
    redoAction->setEnabled(m_owner->canRedo());
    menu.addSeparator();
    // Cut, copy and delete are enabled only when the widget's own cursor holds a selection.
    const bool selected = textCursor().hasSelection();
    menu.addAction(QStringLiteral("Couper"), m_owner, &LetterEditor::cut)->setEnabled(selected);
    menu.addAction(QStringLiteral("Copier"), m_owner, &LetterEditor::copy)->setEnabled(selected);
    menu.addAction(QStringLiteral("Coller"), m_owner, &LetterEditor::paste)
        ->setEnabled(m_owner->canPaste());
    // Removes the selection as a step of its own, labelled Delete for the undo hint.
    menu.addAction(QStringLiteral("Supprimer"), this, [this] {
            const Setting<UndoKind> inProgress(m_kindInProgress, UndoKind::Delete);
            textCursor().removeSelectedText();
        })->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Tout sélectionner"), this, &QTextEdit::selectAll);
    menu.exec(event->globalPos());
}

LetterEditor::LetterEditor(QWidget *parent)
    : QWidget(parent),
      m_textEdit(new LetterTextEdit(this)),
      m_scene(new QGraphicsScene(this)),
      m_view(new QGraphicsView(this))
{
    // Zero margins let the view fill the whole editor, which fittingZoom relies on when it
    // subtracts the layout margins.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // The letter is drawn through the scene, scaled by the zoom; its layout
    // stays at the width 100 % gives.
    m_proxy = m_scene->addWidget(m_textEdit);
    m_view->setScene(m_scene);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    // A light grey background makes the white letter stand out when it is narrower than the view.
    m_view->setBackgroundBrush(QColor(250, 250, 250));
    // The view's area takes its size after the editor's (its layout runs
    // later): the page is fitted again then, so that it reaches the bottom
    // of the area from the start.
    m_view->viewport()->installEventFilter(this);
    // Focus given to the editor passes to the view, and the scene's focus item is the proxy, so
    // typed keys reach the embedded text edit.
    setFocusProxy(m_view);
    m_scene->setFocusItem(m_proxy);

    // adoptDocument runs before the connections so the default document gets its margin, metrics
    // and font. fitTextEdit runs last to size the widget for that document.
    adoptDocument();
    connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &LetterEditor::reportSelection);
    connect(m_textEdit, &QTextEdit::selectionChanged, this, &LetterEditor::reportSelection);
    connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &LetterEditor::revealCaret);
    connect(m_textEdit, &LetterTextEdit::mouseMoved, this, &LetterEditor::mouseMoved);
    connect(m_textEdit, &LetterTextEdit::leaveRequested, this,
            [this](bool forward) { focusNextPrevChild(forward); });

    fitTextEdit();
}

LetterEditor::~LetterEditor()
{
    // The spelling marks live in the document's paragraphs: stop before it
    // goes.
    delete m_spelling;
}

QTextDocument *LetterEditor::document() const
{
    return m_textEdit->document();
}

void LetterEditor::setLetterDocument(QTextDocument *letter)
{
    if (letter == document())
        return;
    // Both the document and its layout are disconnected, so the previous document can no longer
    // trigger undoCommandAdded or fitTextEdit.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(document()->documentLayout(), nullptr, this, nullptr);
    m_textEdit->setDocument(letter);
    // The recorded kinds and the floor describe the previous document's stack, so they start again
    // from empty.
    m_undoKinds.clear();
    m_undoFloor = 0;
    adoptDocument();
    fitTextEdit();
}

void LetterEditor::adoptDocument()
{
    QTextDocument *letter = document();
    // The lines run over exactly the letter's width, measured as the PDF
    // and the printer measure them. Setting the margin is itself a step of
    // the history; a fresh document does not offer to undo it.
    const bool fresh = !letter->isUndoAvailable() && !letter->isRedoAvailable();
    letter->setDocumentMargin(0);
    letter->setUseDesignMetrics(true);
    // Only an empty document gets the default font, so a loaded letter keeps its own fonts.
    if (letter->isEmpty())
        letter->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    if (fresh)
        letter->clearUndoRedoStacks();
    // Fires as each command is pushed, while LetterTextEdit's guard still holds the kind of the
    // action that caused it.
    connect(letter, &QTextDocument::undoCommandAdded, this, &LetterEditor::undoCommandAdded);
    // The widget is refitted whenever the text grows or shrinks the laid-out height.
    connect(letter->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &LetterEditor::fitTextEdit);
    // A change of the text is reported once the change is over: inside
    // setPlainText() the editing widget's own cursor is not valid yet.
    connect(letter, &QTextDocument::contentsChanged, this, &LetterEditor::reportSelection,
            Qt::QueuedConnection);
}

void LetterEditor::setTextCursor(const QTextCursor &cursor)
{
    m_textEdit->setTextCursor(cursor);
}

void LetterEditor::select(int start, int end, bool scroll)
{
    QTextCursor cursor(document());
    // characterCount includes the final paragraph separator, so last is the greatest valid cursor
    // position: for a document holding "abc", characterCount is 4 and both ends are clamped to
    // 0..3.
    const int last = document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    m_textEdit->setTextCursor(cursor);
    if (scroll)
        revealCaret();
}

void LetterEditor::setZoom(int percent)
{
    // Clamped to 10..500. An unchanged value returns before the transform is reset.
    percent = std::clamp(percent, 10, 500);
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    // Only the drawing is scaled; the text edit keeps its size in letter pixels. The height is
    // then refitted, since the viewport now covers a different number of those pixels.
    m_view->setTransform(QTransform::fromScale(percent / 100.0, percent / 100.0));
    fitTextEdit();
}

int LetterEditor::fittingZoom() const
{
    // The full width of the editing widget: the text width plus the padding on both sides.
    const int letterWidth = kLargeurTexteLettre + 2 * LetterTextEdit::kPadding;
    // The editor's own width less the view's scroll bar: the viewport takes
    // its size only when the view gets its resize event, which a window not
    // yet shown puts off, so its width would be stale when the window lays
    // itself out before showing.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int available = width() - margins.left() - margins.right()
        - 2 * m_view->frameWidth() - m_view->verticalScrollBar()->sizeHint().width();
    // Integer division rounds down, so the letter never overflows. If 600 pixels are available and
    // the letter is 500 wide, the result is 120. The floor of 10 matches setZoom's lower clamp.
    return std::max(10, available * 100 / letterWidth);
}

void LetterEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The editor's own width changed, so the visible height in letter pixels may have too.
    fitTextEdit();
}

bool LetterEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitTextEdit();
    // The event is passed on unchanged, so the viewport still handles its resize.
    return QWidget::eventFilter(watched, event);
}

void LetterEditor::fitTextEdit()
{
    // The editing widget is as tall as the letter, and at least as tall as
    // the view shows, so that a click below the text still reaches it.
    const double scale = m_zoom / 100.0;
    const int letterHeight = int(std::ceil(document()->documentLayout()->documentSize().height()))
        + 2 * LetterTextEdit::kPadding;
    // Viewport pixels divided by the scale give the letter pixels in view: a 600-pixel viewport at
    // 200 % shows 300, so the widget is at least 300 tall.
    const int viewHeight = int(std::floor(m_view->viewport()->height() / scale));
    const QSize size(kLargeurTexteLettre + 2 * LetterTextEdit::kPadding,
                     std::max(letterHeight, viewHeight));
    // Compared first, so a call with an unchanged size does not resize the widget.
    if (m_textEdit->size() != size)
        m_textEdit->resize(size);
    // The scene rectangle matches the widget exactly, so the view's scroll range follows the
    // letter's height.
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
}

void LetterEditor::revealCaret()
{
    // cursorRect is in viewport coordinates. Adding the viewport's offset inside the text edit
    // (the kPadding margins) gives widget coordinates, which the proxy maps into the scene.
    const QRect caret = m_textEdit->cursorRect().translated(m_textEdit->viewport()->pos());
    // Keeps 8 pixels horizontally and 16 vertically around the caret when scrolling it into view.
    m_view->ensureVisible(m_proxy->mapRectToScene(QRectF(caret)), 8, 16);
}

void LetterEditor::reportSelection()
{
    const QTextCursor cursor = m_textEdit->textCursor();
    // The revision is included so an edit that leaves the cursor in place still emits. The
    // cursorPositionChanged and selectionChanged signals for one move collapse into a single
    // emission.
    const Reported now{cursor.anchor(), cursor.position(), document()->revision()};
    if (now == m_reported)
        return;
    m_reported = now;
    emit selectionChanged();
}

CharacterAttributes LetterEditor::currentAttributes() const
{
    const QTextCursor cursor = m_textEdit->textCursor();
    // With a selection, the attributes come from the selected text. Without one, they come from
    // the format the next typed character will take.
    if (cursor.hasSelection())
        return selectionCharacterAttributes(cursor);
    return characterAttributesOf(m_textEdit->currentCharFormat());
}

CharacterAttributes LetterEditor::selectionAttributes() const
{
    const QTextCursor cursor = m_textEdit->textCursor();
    if (cursor.hasSelection())
        return selectionCharacterAttributes(cursor);
    return characterAttributesOf(m_textEdit->currentCharFormat());
}

LetterSurface::ParagraphAttributes LetterEditor::paragraphAttributes() const
{
    return paragraphAttributesAt(m_textEdit->textCursor());
}

void LetterEditor::setCurrentFamily(const QString &family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    // mergeCurrentCharFormat applies to the selection when there is one, and otherwise to the
    // format used for the next typed text.
    m_textEdit->mergeCurrentCharFormat(format);
}

void LetterEditor::setCurrentPointSize(int points)
{
    // Sizes of zero or less are ignored.
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    m_textEdit->mergeCurrentCharFormat(format);
}

void LetterEditor::setCurrentStyle(const LetterSurface::Style &style)
{
    m_textEdit->mergeCurrentCharFormat(styleFormat(style));
}

void LetterEditor::setCurrentColor(const QColor &color)
{
    QTextCharFormat format;
    format.setForeground(color);
    m_textEdit->mergeCurrentCharFormat(format);
}

// The :: prefix is needed because this member's name would otherwise hide the free function of the
// same name.
void LetterEditor::setAlignment(LetterSurface::Alignment alignment)
{
    ::setAlignment(m_textEdit->textCursor(), alignment);
}

void LetterEditor::setFirstIndent(int points)
{
    ::setFirstIndent(m_textEdit->textCursor(), points);
}

void LetterEditor::setLeftOffset(int points)
{
    ::setLeftOffset(m_textEdit->textCursor(), points);
}

void LetterEditor::setRightIndent(int points)
{
    ::setRightIndent(m_textEdit->textCursor(), points);
}

// Labels actions LetterEditor starts outside a key press. The kind is held only while the action
// runs, so any command pushed inside it is recorded with that kind.
void LetterEditor::runAs(UndoKind kind, const std::function<void()> &action)
{
    const Setting<UndoKind> inProgress(m_textEdit->m_kindInProgress, kind);
    action();
}

void LetterEditor::cut()
{
    runAs(UndoKind::Cut, [this] { m_textEdit->cut(); });
}

void LetterEditor::copy()
{
    m_textEdit->copy();
}

void LetterEditor::paste()
{
    runAs(UndoKind::Paste, [this] { m_textEdit->paste(); });
}

bool LetterEditor::canPaste() const
{
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    // Requires clipboard data with at least one format, as well as QTextEdit's own check that it
    // can insert that data.
    return clipboard && !clipboard->formats().isEmpty() && m_textEdit->canPaste();
}

bool LetterEditor::canUndo() const
{
    // Steps below m_undoFloor remain in the document's stack but are hidden. With 130 steps and a
    // floor of 30, canUndo stays true until 30 steps remain.
    return document()->availableUndoSteps() > m_undoFloor;
}

bool LetterEditor::canRedo() const
{
    // availableRedoSteps() of Qt 6.4 counts one step short after an undo.
    return document()->isRedoAvailable();
}

void LetterEditor::undo()
{
    // Checked here so that neither keys nor menus can undo past the floor.
    if (canUndo())
        m_textEdit->undo();
}

void LetterEditor::redo()
{
    if (canRedo())
        m_textEdit->redo();
}

UndoKind LetterEditor::undoKind() const
{
    // The next step to undo is the top of the stack, at index availableUndoSteps minus 1 in
    // m_undoKinds. value() gives Unnamed for an index the list does not hold.
    const int step = document()->availableUndoSteps() - 1;
    return canUndo() ? m_undoKinds.value(step, UndoKind::Unnamed) : UndoKind::Unnamed;
}

UndoKind LetterEditor::redoKind() const
{
    // The next step to redo sits just above the top of the undo stack, at index
    // availableUndoSteps.
    const int step = document()->availableUndoSteps();
    return canRedo() ? m_undoKinds.value(step, UndoKind::Unnamed) : UndoKind::Unnamed;
}

void LetterEditor::undoCommandAdded()
{
    // The new step is the last one the document can undo; whatever could be
    // redone before it is gone.
    const int steps = document()->availableUndoSteps();
    // A count below the floor means the stack shrank below it.
    if (steps - 1 < m_undoFloor)
        m_undoFloor = 0; // the history was cleared
    // Example: with 5 kinds recorded, undoing 2 steps leaves 3. A new command makes the count 4,
    // so the list is cut to 3, dropping the two redo kinds, and the new kind is appended at index
    // 3.
    m_undoKinds.resize(std::max(steps - 1, 0));
    m_undoKinds.append(m_textEdit->kindInProgress());
    // Once more than 100 steps sit above the floor, the floor rises so that only the last 100 can
    // be undone: at 101 steps the floor becomes 1.
    if (steps - m_undoFloor > kMaxUndoSteps)
        m_undoFloor = steps - kMaxUndoSteps;
}

bool LetterEditor::isModified() const
{
    return document()->isModified();
}

void LetterEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

void LetterEditor::setSpelling(LetterSpelling *spelling)
{
    // The editor owns its checker, so the previous one is deleted before the new one is taken.
    // Null leaves the letter unchecked.
    delete m_spelling;
    m_spelling = spelling;
}

void LetterEditor::focusLetter()
{
    // The view takes widget focus, the proxy becomes the scene's focus item, and the embedded text
    // edit gets its own focus; together they send the next keys to the letter.
    m_view->setFocus();
    m_scene->setFocusItem(m_proxy);
    m_textEdit->setFocus();
}
