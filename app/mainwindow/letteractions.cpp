/*
 * Builds the letter's commands as QActions owned by this object, sorts them into four
 * non-exclusive groups and adds each to the main window so that its shortcut fires there.
 * connectEditor ties the edit commands to the LetterEditor. It also runs update on every signal
 * that can change what is possible: the selection, the clipboard, and the document's undo, redo
 * and modification state. update is the one place that recomputes the enabled states and the undo
 * and redo tooltips, so any new state the actions depend on must lead to a call to it. Output
 * commands stay disabled until setOutputCommand gives them a handler.
 */
#include "app/mainwindow/letteractions.h"

#include "app/editor/lettereditor.h"
#include "app/editor/undohints.h"
#include "app/mainwindow/themeicon.h"
#include "app/widgets/styles.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

LetterActions::LetterActions(LetterEditor *editor, QWidget *window)
    : QObject(window),
      m_editor(editor),
      m_window(window)
{
    // Each group is parented to this object, so the groups are deleted with it.
    const auto makeGroup = [this] {
        auto *group = new QActionGroup(this);
        // The groups gather commands; none of them is a set of choices.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        return group;
    };
    m_fileGroup = makeGroup();
    m_editGroup = makeGroup();
    m_formatGroup = makeGroup();
    m_helpGroup = makeGroup();

    m_save = addAction(m_fileGroup, QStringLiteral("&Enregistrer au format RTF"),
                       QStringLiteral("Sauvegarder la lettre de motivation"), {"document-save"});
    m_save->setShortcut(QKeySequence::Save);
    m_saveOdt = addAction(m_fileGroup, QStringLiteral("Enregistrer au format &ODT"),
                          QStringLiteral("Enregistrer la lettre au format OpenDocument (ODT)"),
                          {"x-office-document", "document-save-as"});
    m_saveOdt->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_wordProcessor = addAction(m_fileGroup, QStringLiteral("&Éditer dans le traitement de texte"),
                                QStringLiteral("Éditer la lettre dans mon logiciel de traitement de texte"),
                                {"document-edit", "accessories-text-editor"});
    m_pdf = addAction(m_fileGroup, QStringLiteral("Sauvegarder au format &PDF"),
                      QStringLiteral("Sauvegarder la lettre au format PDF"),
                      {"application-pdf", "document-export"});
    m_print = addAction(m_fileGroup, QStringLiteral("&Imprimer"), QStringLiteral("Imprimer la lettre"),
                        {"document-print"});
    m_print->setShortcut(QKeySequence::Print);
    m_mail = addAction(m_fileGroup, QStringLiteral("Envoyer par &email"),
                       QStringLiteral("Envoyer la lettre par email"), {"mail-send", "mail-message-new"});
    m_quit = addAction(m_fileGroup, QStringLiteral("&Quitter"), QStringLiteral("Quitter PlumoVita"),
                       {"application-exit", "window-close"});

    m_undo = addAction(m_editGroup, QStringLiteral("&Annuler"), QStringLiteral("Annuler"), {"edit-undo"});
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = addAction(m_editGroup, QStringLiteral("&Rétablir"), QStringLiteral("Rétablir"), {"edit-redo"});
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_cut = addAction(m_editGroup, QStringLiteral("Cou&per"), QStringLiteral("Couper"), {"edit-cut"});
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = addAction(m_editGroup, QStringLiteral("&Copier"), QStringLiteral("Copier"), {"edit-copy"});
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = addAction(m_editGroup, QStringLiteral("C&oller"), QStringLiteral("Coller"), {"edit-paste"});
    m_paste->setShortcut(QKeySequence::Paste);

    m_fontPanel = addAction(m_formatGroup, QStringLiteral("&Police"),
                            QStringLiteral("Choix de la police"),
                            {"preferences-desktop-font", "format-text-bold"});
    m_ruler = addAction(m_formatGroup, QStringLiteral("&Règle"), QStringLiteral("Afficher la règle"),
                        {"measure", "format-indent-more"});
    m_palette = addAction(m_formatGroup, QStringLiteral("&Couleur"),
                          QStringLiteral("Couleur de la police"), {"format-text-color"});
    // These three actions carry an on/off state; update reads the font panel's checked state to
    // decide whether the palette can be used.
    for (QAction *panel : {m_fontPanel, m_ruler, m_palette})
        panel->setCheckable(true);

    m_about = addAction(m_helpGroup, QStringLiteral("À &propos de PlumoVita"),
                        QStringLiteral("À propos de PlumoVita"), {"help-about"});

    // The palette lives in the font panel: it can be opened while the font
    // panel is open.
    connect(m_fontPanel, &QAction::toggled, this, &LetterActions::update);

    // connectEditor needs every action to exist already, and update runs after it so the first
    // enabled states reflect the editor's history, selection and clipboard.
    connectEditor();
    update();
}

QAction *LetterActions::addAction(QActionGroup *group, const QString &text, const QString &hint,
                                  std::initializer_list<const char *> icons)
{
    auto *action = new QAction(withFadedDisabledState(themeIcon(icons)), text, this);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    group->addAction(action);
    // The shortcuts work wherever the focus is in the main window; an input
    // that has its own meaning for a key (Ctrl+Z in the company name) keeps
    // it.
    action->setShortcutContext(Qt::WindowShortcut);
    // With Qt::WindowShortcut the action must belong to a widget of the window for its shortcut to
    // work, whether or not a toolbar shows it.
    m_window->addAction(action);
    return action;
}

void LetterActions::connectEditor()
{
    // Each edit command calls update at once rather than waiting for a signal, then hands the
    // focus back to the letter, so typing continues there after a toolbar click.
    connect(m_undo, &QAction::triggered, m_editor, [this] {
        m_editor->undo();
        update();
        m_editor->focusLetter();
    });
    connect(m_redo, &QAction::triggered, m_editor, [this] {
        m_editor->redo();
        update();
        m_editor->focusLetter();
    });
    connect(m_cut, &QAction::triggered, m_editor, [this] {
        m_editor->cut();
        update();
        m_editor->focusLetter();
    });
    connect(m_copy, &QAction::triggered, m_editor, [this] {
        m_editor->copy();
        update();
        m_editor->focusLetter();
    });
    connect(m_paste, &QAction::triggered, m_editor, [this] {
        m_editor->paste();
        update();
        m_editor->focusLetter();
    });

    // copyAvailable reports whether the text edit has a selection; after construction it is the
    // only thing that sets m_hasSelection, which cut and copy depend on.
    connect(m_editor->textEdit(), &QTextEdit::copyAvailable, this, [this](bool available) {
        m_hasSelection = available;
        update();
    });
    // Paste depends on canPaste, so any change of the clipboard re-evaluates it; without a
    // clipboard object the connection is skipped.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &LetterActions::update);

    // The editor shows its final document (the letter model's) before the
    // actions are made.
    const QTextDocument *document = m_editor->document();
    // Undo and redo availability and modification changes each rerun update.
    for (auto signal : {&QTextDocument::undoAvailable, &QTextDocument::redoAvailable,
                        &QTextDocument::modificationChanged})
        connect(document, signal, this, &LetterActions::update);
    // Every edit also reruns update, so the tooltips, which name the step undo or redo would take,
    // follow each change.
    connect(document, &QTextDocument::contentsChanged, this, &LetterActions::update);
    connect(m_editor, &LetterEditor::selectionChanged, this, &LetterActions::update);
    // Seeds the selection flag from the current cursor, since copyAvailable only fires on a later
    // change.
    m_hasSelection = m_editor->textCursor().hasSelection();
}

void LetterActions::setOutputCommand(QAction *output, const std::function<void()> &command)
{
    // A second call for the same action adds a second connection, while the list records the
    // action only once.
    connect(output, &QAction::triggered, this, command);
    if (!m_commandedOutputs.contains(output))
        m_commandedOutputs.append(output);
    update();
}

void LetterActions::setLetterCommandsBlocked(bool blocked)
{
    m_blocked = blocked;
    update();
}

void LetterActions::update()
{
    // Undo, redo, cut and paste need a writable editor as well. Copy only needs the commands not
    // to be blocked, so text can still be copied from a read-only letter.
    const bool writable = !m_blocked && !m_editor->textEdit()->isReadOnly();
    m_undo->setEnabled(writable && m_editor->canUndo());
    m_redo->setEnabled(writable && m_editor->canRedo());
    // A disabled undo or redo falls back to the unnamed hint, so its tooltip never names a step
    // that cannot be taken.
    m_undo->setToolTip(undoHint(m_undo->isEnabled() ? m_editor->undoKind() : UndoKind::Unnamed));
    m_redo->setToolTip(redoHint(m_redo->isEnabled() ? m_editor->redoKind() : UndoKind::Unnamed));
    m_cut->setEnabled(writable && m_hasSelection);
    m_copy->setEnabled(!m_blocked && m_hasSelection);
    m_paste->setEnabled(writable && m_editor->canPaste());

    // The palette is usable only while the font panel is checked; the toggled connection in the
    // constructor reruns this line whenever the panel opens or closes.
    m_palette->setEnabled(!m_blocked && m_fontPanel->isChecked());

    // Quit, the font panel, the ruler and About are not touched here, so blocking the letter
    // commands leaves them as they are.
    for (QAction *output : {m_save, m_saveOdt, m_wordProcessor, m_pdf, m_print, m_mail})
        output->setEnabled(!m_blocked && m_commandedOutputs.contains(output));
}
