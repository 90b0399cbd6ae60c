/*
 * Places fourteen tool buttons and three dividers by hand instead of through a layout. The
 * constructor sets fixed x positions, showActions binds each button to its action, and every
 * resize moves the buttons again through layOutButtons. At full width layOutButtons gives the
 * constructor's exact offsets; on a narrower bar it shrinks the buttons and pins the last group to
 * the right edge.
 */
#include "app/mainwindow/lettertoolbar.h"

#include "app/mainwindow/letteractions.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

LetterToolBar::LetterToolBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("letterToolBar"));
    setFixedHeight(kHeight);

    // Each button sits 32 pixels after the last, and a divider takes 8 before the next group
    // starts.
    m_save = addButton(0);
    m_wordProcessor = addButton(32);
    m_pdf = addButton(64);
    m_print = addButton(96);
    m_mail = addButton(128);
    m_dividers << addDivider(160);
    m_undo = addButton(168);
    m_redo = addButton(200);
    m_cut = addButton(232);
    m_copy = addButton(264);
    m_paste = addButton(296);
    m_dividers << addDivider(328);
    m_fontPanel = addButton(336);
    m_ruler = addButton(368);
    // 400 to 432: two gaps, a divider, two gaps.
    m_dividers << addDivider(416);
    m_about = addButton(440);
    m_quit = addButton(472);
}

void LetterToolBar::showActions(const LetterActions &actions)
{
    // Any button missing from this table keeps no action and shows nothing.
    const std::pair<QToolButton *, QAction *> pairs[] = {
        {m_save, actions.save()},           {m_wordProcessor, actions.wordProcessor()},
        {m_pdf, actions.pdf()},             {m_print, actions.print()},
        {m_mail, actions.mail()},           {m_undo, actions.undo()},
        {m_redo, actions.redo()},           {m_cut, actions.cut()},
        {m_copy, actions.copy()},           {m_paste, actions.paste()},
        {m_fontPanel, actions.fontPanel()}, {m_ruler, actions.ruler()},
        {m_about, actions.about()},         {m_quit, actions.quit()},
    };
    for (const auto &[button, action] : pairs)
        button->setDefaultAction(action);
    // The save button's arrow offers the letter in the other format.
    auto *saveMenu = new QMenu(m_save);
    saveMenu->addAction(actions.save());
    saveMenu->addAction(actions.saveOdt());
    m_save->setMenu(saveMenu);
    m_save->setPopupMode(QToolButton::MenuButtonPopup);
}

QList<QToolButton *> LetterToolBar::buttons() const
{
    return {m_save, m_wordProcessor, m_pdf, m_print, m_mail, m_undo, m_redo,
            m_cut, m_copy, m_paste, m_fontPanel, m_ruler, m_about, m_quit};
}

QToolButton *LetterToolBar::addButton(int left)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    // The top is (36 - 28) / 2 = 4, so the button is centred vertically in the bar.
    button->setGeometry(QRect(QPoint(left, (kHeight - kButtonSize.height()) / 2), kButtonSize));
    return button;
}

QFrame *LetterToolBar::addDivider(int left)
{
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(left, (kHeight - kButtonSize.height()) / 2, kDividerWidth,
                         kButtonSize.height());
    return divider;
}

void LetterToolBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layOutButtons();
}

void LetterToolBar::layOutButtons()
{
    const int top = (kHeight - kButtonSize.height()) / 2;
    const QList<QList<QToolButton *>> groups = {
        {m_save, m_wordProcessor, m_pdf, m_print, m_mail},
        {m_undo, m_redo, m_cut, m_copy, m_paste},
        {m_fontPanel, m_ruler},
        {m_about, m_quit},
    };
    // This is 14, the count of buttons that share the width when the bar is narrow.
    const int count = int(buttons().size());
    const int available = contentsRect().width();
    // For example, at 448 pixels the pitch is min(32, (448 - 3 * 8) / 14) = 30.
    const bool narrow = available < kNaturalWidth;
    // Narrow: the pitch that fits every button and divider, never wider than
    // a button's full width.
    const int pitch = narrow ? std::min(kButtonSize.width(),
                                        (available - int(m_dividers.size()) * kDividerWidth) / count)
                             : kButtonSize.width();
    int left = 0;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QList<QToolButton *> &group = groups[g];
        const bool last = g == groups.size() - 1;
        if (last && narrow) {
            // Continuing the example, the last group starts at 448 - 2 * 30 = 388, and its divider
            // moves to 380. The groups before it end wherever the shrunken pitch leaves them.
            left = available - int(group.size()) * pitch;
            // Divider g - 1 stands before group g, so the three dividers separate the four groups
            // in order.
            m_dividers[g - 1]->move(left - kDividerWidth, top);
        } else if (g > 0) {
            // At full width the font group is followed by two gaps before
            // the last divider, and the last group by two gaps after it.
            if (!narrow && last) {
                // Left goes from 400 to 416, the divider is placed there, and About then starts at
                // 440, matching the constructor.
                left += 2 * kDividerWidth;
                m_dividers[g - 1]->move(left, top);
                left += 3 * kDividerWidth;
            } else {
                m_dividers[g - 1]->move(left, top);
                left += kDividerWidth;
            }
        }
        for (QToolButton *button : group) {
            button->setGeometry(left, top, pitch, kButtonSize.height());
            left += pitch;
        }
    }
}
