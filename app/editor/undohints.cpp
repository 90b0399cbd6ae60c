/*
 * Maps each kind of undoable step to the French hint of the undo and redo commands. The two
 * functions mirror each other case by case.
 */
#include "app/editor/undohints.h"

QString undoHint(UndoKind kind)
{
    switch (kind) {
    case UndoKind::Typing: return QStringLiteral("Annuler texte");
    case UndoKind::Delete: return QStringLiteral("Annuler la suppression");
    case UndoKind::DragDrop: return QStringLiteral("Annuler le glisser-déplacer");
    case UndoKind::Cut: return QStringLiteral("Annuler couper");
    case UndoKind::Paste: return QStringLiteral("Annuler coller");
    // Unnamed, like any value no case matches, falls through to the bare "Annuler".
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
    // Same as in undoHint: the bare "Rétablir" comes back.
    case UndoKind::Unnamed: break;
    }
    return QStringLiteral("Rétablir");
}
