/*
 * Turns a LetterEditor's state into the enabled state and tooltips of up to five QActions, with
 * French undo and redo hints naming the kind of step; any action left null in EditActions is
 * skipped.
 */
#include "app/editor/editactions.h"

#include <QAction>

QString undoHint(UndoKind kind)
{
    switch (kind) {
    case UndoKind::Typing: return QStringLiteral("Annuler texte");
    case UndoKind::Delete: return QStringLiteral("Annuler la suppression");
    case UndoKind::DragDrop: return QStringLiteral("Annuler le glisser-déplacer");
    case UndoKind::Cut: return QStringLiteral("Annuler couper");
    case UndoKind::Paste: return QStringLiteral("Annuler coller");
    // Unnamed, and any value not listed, falls through to the plain Annuler below.
    case UndoKind::Unnamed: break;
    }
    return QStringLiteral("Annuler");
}

QString redoHint(UndoKind kind)
{
    switch (kind) {
    case UndoKind::Typing: return QStringLiteral("Rétablir texte");
    case UndoKind::Delete: return QStringLiteral("Rétablir la suppression");
    case UndoKind::DragDrop: return QStringLiteral("Rétablir le glisser-déplacer");
    case UndoKind::Cut: return QStringLiteral("Rétablir couper");
    case UndoKind::Paste: return QStringLiteral("Rétablir coller");
    case UndoKind::Unnamed: break;
    }
    return QStringLiteral("Rétablir");
}

void updateEditActions(const LetterEditor &editor, const EditActions &actions)
{
    const bool selected = editor.hasSelection();
    if (actions.cut)
        actions.cut->setEnabled(selected);
    if (actions.copy)
        actions.copy->setEnabled(selected);
    if (actions.undo) {
        const bool can = editor.canUndo();
        actions.undo->setEnabled(can);
        // When nothing can be undone, the hint is the plain one, whatever undoKind would return.
        actions.undo->setToolTip(undoHint(can ? editor.undoKind() : UndoKind::Unnamed));
    }
    if (actions.redo) {
        const bool can = editor.canRedo();
        actions.redo->setEnabled(can);
        // Redo keeps the same rule: with no step to do again, the hint is the plain Rétablir.
        actions.redo->setToolTip(redoHint(can ? editor.redoKind() : UndoKind::Unnamed));
    }
    if (actions.paste)
        actions.paste->setEnabled(editor.canPaste());
}
