#include "app/mainwindow/lettertoolbar.h"

#include "app/mainwindow/themeicon.h"

#include <QToolButton>

LetterToolBar::LetterToolBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("letterToolBar"));
    setFixedHeight(kHeight);

    m_save = addButton(0, QStringLiteral("Sauvegarder la lettre de motivation"), {"document-save"});
    m_wordProcessor = addButton(32, QStringLiteral("Editer la lettre dans mon logiciel de traitement de texte"),
                                {"document-edit", "accessories-text-editor"});
    m_pdf = addButton(64, QStringLiteral("Sauvegarder la lettre au format PDF"),
                      {"application-pdf", "document-export"});
    m_print = addButton(96, QStringLiteral("Imprimer la lettre"), {"document-print"});
    m_mail = addButton(128, QStringLiteral("Envoyer la lettre par email"), {"mail-send", "mail-message-new"});
    addDivider(160);
    m_undo = addButton(168, QStringLiteral("Annuler"), {"edit-undo"});
    m_redo = addButton(200, QStringLiteral("Rétablir"), {"edit-redo"});
    m_cut = addButton(232, QStringLiteral("Couper"), {"edit-cut"});
    m_copy = addButton(264, QStringLiteral("Copier"), {"edit-copy"});
    m_paste = addButton(296, QStringLiteral("Coller"), {"edit-paste"});
    addDivider(328);
    m_fontPanel = addButton(336, QStringLiteral("Choix de la police"),
                            {"preferences-desktop-font", "format-text-bold"}, true);
    m_ruler = addButton(368, QStringLiteral("Afficher la règle"),
                        {"measure", "format-indent-more"}, true);
    // 400 to 432: two gaps, a divider, two gaps.
    addDivider(416);
    m_about = addButton(440, QStringLiteral("A propos de PlumoVita"), {"help-about"});
    m_quit = addButton(472, QStringLiteral("Quitter PlumoVita"), {"application-exit", "window-close"});

    // The letter's outputs, its edit commands, the font panel, the ruler and
    // the About window come with the letter editor; until then their buttons
    // are shown disabled.
    for (QToolButton *button : buttons()) {
        if (button != m_quit)
            button->setEnabled(false);
    }
}

QList<QToolButton *> LetterToolBar::buttons() const
{
    return {m_save, m_wordProcessor, m_pdf, m_print, m_mail, m_undo, m_redo,
            m_cut, m_copy, m_paste, m_fontPanel, m_ruler, m_about, m_quit};
}

QToolButton *LetterToolBar::addButton(int left, const QString &hint,
                                      std::initializer_list<const char *> icons, bool checkable)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(themeIcon(icons));
    button->setIconSize(QSize(22, 22));
    button->setCheckable(checkable);
    button->setGeometry(QRect(QPoint(left, (kHeight - kButtonSize.height()) / 2), kButtonSize));
    return button;
}

void LetterToolBar::addDivider(int left)
{
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(left, (kHeight - kButtonSize.height()) / 2, 8, kButtonSize.height());
}
