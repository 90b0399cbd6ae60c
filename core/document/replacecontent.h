#pragma once

class QTextDocument;

// Replaces the whole content of target (the editor's document) with that of
// letter, in one edit block: a single undo brings the previous content back
// whole, and the earlier history stays behind it. Every paragraph keeps its
// text, paragraph format and character formats, and target takes the
// letter's default font. The letter is only read. A generation that fails
// hands over no letter, so the editor keeps its content and its history.
void replaceContent(QTextDocument &target, const QTextDocument &letter);
