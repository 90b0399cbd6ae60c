#pragma once

#include "app/editor/lettereditor.h"

class QAction;

// The hints of the undo and redo commands, naming the step they would take
// back or do again.
QString undoHint(UndoKind kind);
QString redoHint(UndoKind kind);

// The letter's five edit commands, wherever they are shown.
struct EditActions
{
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *cut = nullptr;
    QAction *copy = nullptr;
    QAction *paste = nullptr;
};

// UpdateEditActions: cut and copy while something is selected, undo and redo
// while there is a step to take back or do again, paste while the clipboard
// holds something the letter can take; undo and redo named by their step.
void updateEditActions(const LetterEditor &editor, const EditActions &actions);
