#pragma once

#include <QObject>

#include <functional>

class QAction;
class QActionGroup;
class LetterEditor;
class QWidget;

// The letter's commands as actions, in four groups: the file commands (the
// letter's outputs and quitting), the edit commands, the formatting panels
// and help. The toolbar's buttons show them; the shortcuts work from the
// whole main window. The edit commands follow the letter editor: undo and
// redo its document's history, cut and copy its selection, paste the
// clipboard; undo and redo are named by the kind of step they would take
// back or do again. An output command is enabled once it has a command,
// whatever the letter holds (an empty letter gives an empty file), except
// while a letter is being written. About is the start-up controller's to connect to its
// window.
class LetterActions : public QObject
{
    Q_OBJECT

public:
    // The actions act on editor (which already shows the letter's document)
    // and take their shortcuts from window.
    LetterActions(LetterEditor *editor, QWidget *window);

    QActionGroup *fileGroup() const { return m_fileGroup; }
    QActionGroup *editGroup() const { return m_editGroup; }
    QActionGroup *formatGroup() const { return m_formatGroup; }
    QActionGroup *helpGroup() const { return m_helpGroup; }

    QAction *save() const { return m_save; }
    QAction *saveOdt() const { return m_saveOdt; }
    QAction *wordProcessor() const { return m_wordProcessor; }
    QAction *pdf() const { return m_pdf; }
    QAction *print() const { return m_print; }
    QAction *mail() const { return m_mail; }
    QAction *quit() const { return m_quit; }
    QAction *undo() const { return m_undo; }
    QAction *redo() const { return m_redo; }
    QAction *cut() const { return m_cut; }
    QAction *copy() const { return m_copy; }
    QAction *paste() const { return m_paste; }
    QAction *fontPanel() const { return m_fontPanel; }
    QAction *ruler() const { return m_ruler; }
    QAction *palette() const { return m_palette; }
    QAction *about() const { return m_about; }

    // Gives an output command (save, save as ODT, word processor, PDF, print,
    // mail) what it does: from then on it is enabled.
    void setOutputCommand(QAction *output, const std::function<void()> &command);

    // Stops or restores every command that changes or hands on the letter,
    // for as long as a letter is being written.
    void setLetterCommandsBlocked(bool blocked);

    // Brings the enabled states in line with the editor, its document and
    // the clipboard.
    void update();

private:
    QAction *addAction(QActionGroup *group, const QString &text, const QString &hint,
                       std::initializer_list<const char *> icons);
    void connectEditor();

    LetterEditor *m_editor;
    QWidget *m_window;
    bool m_blocked = false;
    bool m_hasSelection = false;

    QActionGroup *m_fileGroup;
    QActionGroup *m_editGroup;
    QActionGroup *m_formatGroup;
    QActionGroup *m_helpGroup;

    QAction *m_save;
    QAction *m_saveOdt;
    QAction *m_wordProcessor;
    QAction *m_pdf;
    QAction *m_print;
    QAction *m_mail;
    QAction *m_quit;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_fontPanel;
    QAction *m_ruler;
    QAction *m_palette;
    QAction *m_about;

    QList<QAction *> m_commandedOutputs;
};
