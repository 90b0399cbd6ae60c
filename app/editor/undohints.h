#pragma once

#include "app/editor/lettereditor.h"

// The hints of the undo and redo commands, naming the step they would take
// back or do again; the plain "Annuler" and "Rétablir" when there is none.
QString undoHint(UndoKind kind);
QString redoHint(UndoKind kind);
