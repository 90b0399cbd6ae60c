// The main window's geometry: its size by screen size and the layout rules
// applied on every resize.

#include "app/editor/lettereditor.h"
#include "core/output/letterpage.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/mainwindow/lettertoolbar.h"
#include "app/widgets/elidinglineedit.h"
#include "app/widgets/styles.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

TEST(MainWindowSize, FollowsTheScreenSize)
{
    const struct
    {
        QSize screen;
        QSize window;
    } cases[] = {
        {{1024, 768}, {912, 680}}, {{1280, 1024}, {912, 720}}, {{800, 600}, {800, 569}},
        {{819, 619}, {800, 569}},  {{820, 620}, {912, 680}},   {{1920, 779}, {912, 680}},
        {{1920, 780}, {912, 720}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWindow::sizeForScreen(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
}

struct Figures
{
    QSize window;
    QRect candidaturePanel; // steps 1 and 2, on the left
    int stepThreeTop;       // top of the step-3 panel
    QRect letterPanel;      // the letter, on the right
};

class LayoutTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        createWindow();
    }

    void resizeTo(const QSize &size)
    {
        window->setOuterSize(size);
        ASSERT_EQ(window->outerSize(), size);
    }
};

TEST_F(LayoutTest, PlacesTheBlocksByTheWindowSize)
{
    const Figures cases[] = {
        {{912, 592}, {16, 80, 338, 360}, 455, {368, 16, 520, 528}},
        {{800, 569}, {16, 69, 338, 360}, 433, {368, 16, 408, 505}},
        {{912, 589}, {16, 79, 338, 360}, 453, {368, 16, 520, 525}},
        {{912, 590}, {16, 80, 338, 358}, 453, {368, 16, 520, 526}},
        {{1111, 680}, {16, 80, 338, 448}, 543, {368, 16, 719, 616}},
        {{1112, 680}, {16, 80, 338, 448}, 543, {368, 16, 720, 616}},
        {{1300, 720}, {16, 80, 526, 488}, 583, {556, 16, 720, 656}},
        {{1920, 1000}, {16, 80, 1146, 768}, 863, {1176, 16, 720, 936}},
    };
    for (const Figures &f : cases) {
        SCOPED_TRACE(testing::Message() << f.window.width() << "x" << f.window.height());
        resizeTo(f.window);
        EXPECT_EQ(window->candidaturePanel()->geometry(), f.candidaturePanel);
        EXPECT_EQ(window->stepThreePanel()->geometry(),
                  QRect(16, f.stepThreeTop, f.candidaturePanel.width(), 89));
        EXPECT_EQ(window->introPanel()->geometry(), QRect(16, 16, f.candidaturePanel.width(), 49));
        EXPECT_EQ(window->letterPanel()->geometry(), f.letterPanel);
        const int gw = f.candidaturePanel.width();
        EXPECT_EQ(window->generateButton()->geometry(), QRect(gw - 89, 11, 64, 64));
        EXPECT_EQ(window->stepThreeLabel()->geometry(), QRect(2, 36, gw - 89, 16));
    }
}

TEST_F(LayoutTest, ShowsTheLetterAtTheZoomThatFillsItsArea)
{
    // The letter keeps its 518-pixel lines; the zoom makes them, with the
    // blank around them, fill the letter area beside its scroll bar, never
    // wider.
    const int letter = kLargeurTexteLettre + 2 * LetterTextEdit::kPadding;
    for (const QSize size : {QSize(912, 592), QSize(800, 569), QSize(1112, 680), QSize(1920, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeTo(size);
        LetterEditor *editor = window->letterEditor();
        EXPECT_EQ(editor->width(), window->letterPanel()->contentsRect().width());
        EXPECT_EQ(editor->textEdit()->lineWrapColumnOrWidth(), kLargeurTexteLettre);
        const int area = editor->view()->viewport()->width();
        EXPECT_EQ(editor->zoom(), area * 100 / letter);
        EXPECT_LE(letter * editor->zoom() / 100, area);
        EXPECT_FALSE(editor->view()->horizontalScrollBar()->isVisible());
    }
}

// Before any letter, and at every size, the letter's white page reaches the
// bottom of the letter area: no grey band under a one-line page.
TEST_F(LayoutTest, TheLettersPageFillsTheLetterArea)
{
    uitestsupport::tick(startup->startupTimer());
    for (const QSize size : {QSize(800, 569), QSize(912, 680), QSize(1300, 800)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size);
        QCoreApplication::processEvents();
        LetterEditor *editor = window->letterEditor();
        const int shown = editor->textEdit()->height() * editor->zoom() / 100;
        EXPECT_GE(shown, editor->view()->viewport()->height() - 1);
    }
}

TEST_F(LayoutTest, KeepsTheInputsTopsInProportionAndTheirRightEdges)
{
    for (const QSize size : {QSize(912, 592), QSize(800, 569), QSize(1920, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeTo(size);
        CandidaturePanel *panel = window->candidaturePanel();
        const int gw = panel->width();
        const int gh = panel->height();
        for (const auto &[widget, designTop] : panel->scaledControls())
            EXPECT_EQ(widget->y(), gh * designTop / 360) << designTop;

        // Every input ends 16 pixels left of the panel's right edge.
        for (QWidget *input : std::initializer_list<QWidget *>{
                 panel->typeList(), panel->sectorList(), panel->experience1List(),
                 panel->experience2List(), panel->sizeList(), panel->recipientEdit(),
                 panel->contactList(), panel->serviceEdit()})
            EXPECT_EQ(input->x() + input->width(), gw - 16) << input->metaObject()->className();

        EXPECT_EQ(panel->profileList()->geometry(), QRect(120, gh * 36 / 360, gw - 224, 21));
        EXPECT_EQ(panel->newProfileButton()->geometry(), QRect(gw - 97, gh * 34 / 360, 25, 25));
        EXPECT_EQ(panel->modifyProfileButton()->x(), gw - 69);
        EXPECT_EQ(panel->deleteProfileButton()->x(), gw - 41);
        EXPECT_EQ(panel->companyEdit()->geometry(), QRect(64, gh * 248 / 360, 80, 21));
        EXPECT_EQ(panel->titleList()->geometry(), QRect(94, gh * 272 / 360, 48, 21));
        EXPECT_EQ(panel->offerPanel()->geometry(),
                  QRect(16, panel->typeList()->y() + 21, gw - 32, 0));
        EXPECT_EQ(panel->contactPanel()->geometry(),
                  QRect(16, panel->contactList()->y() + 21, gw - 32, 0));
    }
}

// The closed title list, 48 pixels wide, shows each title whole: "Mme." and
// "M." must not look alike.
TEST_F(LayoutTest, TheClosedTitleListShowsEachTitleWhole)
{
    ChoiceList *titles = window->candidaturePanel()->titleList();
    ASSERT_EQ(titles->width(), 48);
    for (int i = 0; i < titles->count(); ++i) {
        titles->setCurrentIndex(i);
        EXPECT_EQ(titles->shownText(), titles->itemText(i));
    }
}

// The narrow fields show what fits: the offer reference's marker whole in
// its 56 pixels, and a long company name ending in "…" rather than cut in
// the middle of a letter while the field does not have the keyboard.
TEST_F(LayoutTest, NarrowFieldsShowTheirTextAsFarAsTheyCan)
{
    CandidaturePanel *panel = window->candidaturePanel();
    auto *reference = qobject_cast<ElidingLineEdit *>(panel->offerReferenceEdit());
    auto *company = qobject_cast<ElidingLineEdit *>(panel->companyEdit());
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(company, nullptr);
    ASSERT_EQ(reference->width(), 56);
    reference->setText(QStringLiteral("XXXXXXXX"));
    EXPECT_EQ(reference->shownText(), QStringLiteral("XXXXXXXX"));

    company->clearFocus();
    company->setText(QStringLiteral("France Télévisions Publicité"));
    const QString shown = company->shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("France T"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    company->setText(QStringLiteral("Orange"));
    EXPECT_EQ(company->shownText(), QStringLiteral("Orange"));
}

// An open list gives each row the height of a line of Tahoma and a blank
// pixel above and below, so that accents do not touch the row above.
TEST_F(LayoutTest, OpenListsLeaveRoomBetweenTheirRows)
{
    ChoiceList *types = window->candidaturePanel()->typeList();
    EXPECT_GE(types->view()->sizeHintForRow(0), tahomaLineHeight(types->font()) + 2);
}

// Each asterisk stands clear of its caption and of the input it marks, and
// the experiences' one, left of the offer panel's edge, is not left showing
// as a stray mark beside the open panel.
TEST_F(LayoutTest, AsterisksStandClearOfTheirCaptionsAndInputs)
{
    resizeTo({1024, 768});
    CandidaturePanel *panel = window->candidaturePanel();
    const QList<CandidaturePanel::RequiredMark> marks = panel->requiredMarks();
    ASSERT_EQ(marks.size(), 5);
    QLabel *experiencesMark = nullptr;
    for (const auto &[mark, caption, input] : marks) {
        SCOPED_TRACE(caption ? caption->text().toStdString() : "expériences");
        const QRect ink = mark->fontMetrics().boundingRect(mark->text()).translated(mark->pos());
        if (caption) {
            const int captionEnd =
                caption->x() + caption->fontMetrics().boundingRect(caption->text()).right();
            EXPECT_GT(ink.left(), captionEnd + 1);
        } else {
            experiencesMark = mark;
        }
        EXPECT_LT(ink.right() + 1, input->x());
    }
    ASSERT_NE(experiencesMark, nullptr);
    EXPECT_TRUE(experiencesMark->isVisibleTo(panel));

    panel->typeList()->setCurrentIndex(1);
    panel->offerButton()->click();
    for (int i = 0; i < 17; ++i)
        uitestsupport::tick(panel->offerSlide()->openTimer());
    ASSERT_TRUE(panel->offerPanel()->geometry().intersects(experiencesMark->geometry()));
    EXPECT_FALSE(experiencesMark->isVisibleTo(panel));
    panel->offerValidateButton()->click();
    for (int i = 0; i < 17; ++i)
        uitestsupport::tick(panel->offerSlide()->closeTimer());
    EXPECT_TRUE(experiencesMark->isVisibleTo(panel));
}

TEST_F(LayoutTest, LeavesRoomForTheSideButtonsOfTheTypeAndContactLists)
{
    resizeTo({912, 592});
    CandidaturePanel *panel = window->candidaturePanel();
    panel->typeList()->setCurrentIndex(3);
    panel->titleList()->setCurrentIndex(2);
    panel->contactList()->setCurrentIndex(7);
    for (const QSize size : {QSize(912, 592), QSize(1300, 720)}) {
        resizeTo(size);
        const int gw = panel->width();
        EXPECT_EQ(panel->typeList()->x() + panel->typeList()->width(), gw - 44);
        EXPECT_EQ(panel->contactList()->x() + panel->contactList()->width(), gw - 44);
        EXPECT_EQ(panel->offerButton()->geometry(), QRect(gw - 41, panel->typeList()->y() - 2, 25, 25));
        EXPECT_EQ(panel->contactButton()->geometry(),
                  QRect(gw - 41, panel->contactList()->y() - 2, 25, 25));
    }
}

TEST_F(LayoutTest, MovesAnOpenOfferPanelWithTheTypeListAndKeepsItsHeight)
{
    resizeTo({912, 592});
    CandidaturePanel *panel = window->candidaturePanel();
    panel->typeList()->setCurrentIndex(1);
    panel->offerButton()->click();
    for (int i = 0; i < 17; ++i)
        uitestsupport::tick(panel->offerSlide()->openTimer());
    resizeTo({1300, 800});
    EXPECT_EQ(panel->offerPanel()->geometry(),
              QRect(16, panel->typeList()->y() + 21, panel->width() - 32, 132));
    const int ow = panel->offerPanel()->width();
    EXPECT_EQ(panel->offerPublishedOnEdit()->width(), ow - 185);
    EXPECT_EQ(panel->offerTitleEdit()->width(), ow - 65);
    const QPushButton *validate = panel->offerValidateButton();
    EXPECT_EQ(validate->x(), (ow - validate->width()) / 2);
}

// The headings are spelled as French writes them, and the accent on their
// capital lies inside the label, where it is drawn.
TEST_F(LayoutTest, HeadsTheStepsAsFrenchWritesThem)
{
    QHash<QString, const QLabel *> labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels.insert(label->text(), label);
    for (const char *heading : {"Étape 1  -  Informations sur ma candidature",
                                "Étape 2  -  Renseignements sur l'entreprise",
                                "Étape 3  -  Générer ma lettre"}) {
        SCOPED_TRACE(heading);
        const QLabel *label = labels.value(QString::fromUtf8(heading));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics = label->fontMetrics();
        const int baseline = label->alignment() & Qt::AlignBottom
                                 ? label->height() - metrics.descent()
                                 : (label->height() + metrics.ascent() - metrics.descent()) / 2;
        EXPECT_GE(baseline + metrics.tightBoundingRect(QStringLiteral("É")).top(), 0);
    }
}

TEST_F(LayoutTest, PlacesTheToolbarButtonsWithTheirHints)
{
    resizeTo({912, 592});
    // Nothing to paste, no letter yet: the edit commands wait, the letter's
    // outputs work on an empty letter too.
    QGuiApplication::clipboard()->clear();
    const struct
    {
        int left;
        const char *hint;
        bool enabled;
    } buttons[] = {
        {0, "Sauvegarder la lettre de motivation", true},
        {32, "Éditer la lettre dans mon logiciel de traitement de texte", true},
        {64, "Sauvegarder la lettre au format PDF", true},
        {96, "Imprimer la lettre", true},
        {128, "Envoyer la lettre par email", true},
        {168, "Annuler", false},
        {200, "Rétablir", false},
        {232, "Couper", false},
        {264, "Copier", false},
        {296, "Coller", false},
        {336, "Choix de la police", true},
        {368, "Afficher la règle", true},
        {440, "À propos de PlumoVita", true},
        {472, "Quitter PlumoVita", true},
    };
    const QList<QToolButton *> actual = window->toolBar()->buttons();
    ASSERT_EQ(actual.size(), std::size(buttons));
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i]->geometry().left(), buttons[i].left);
        EXPECT_EQ(actual[i]->size(), QSize(32, 28));
        EXPECT_EQ(actual[i]->toolTip(), QString::fromUtf8(buttons[i].hint));
        EXPECT_EQ(actual[i]->isEnabled(), buttons[i].enabled) << buttons[i].hint;
    }
    EXPECT_EQ(window->toolBar()->height(), 36);
    EXPECT_TRUE(window->toolBar()->fontPanelButton()->isCheckable());
    EXPECT_TRUE(window->toolBar()->rulerButton()->isCheckable());
}

// How much a picture shows on a light background: its dark pixels, weighted
// by their opacity.
qint64 darknessOf(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            dark += qAlpha(pixel) * (255 - qGray(pixel)) / 255;
        }
    return dark;
}

// A button that cannot be pressed shows a faded picture, on the toolbar and
// beside the profile list alike.
TEST_F(LayoutTest, DisabledButtonsShowFadedPictures)
{
    QGuiApplication::clipboard()->clear();
    const QList<QAbstractButton *> buttons = {
        window->toolBar()->undoButton(), window->toolBar()->redoButton(),
        window->toolBar()->pasteButton(), window->candidaturePanel()->modifyProfileButton(),
        window->candidaturePanel()->deleteProfileButton()};
    for (QAbstractButton *button : buttons) {
        SCOPED_TRACE(button->toolTip().toStdString());
        ASSERT_FALSE(button->isEnabled());
        ASSERT_FALSE(button->icon().isNull());
        const qint64 normal = darknessOf(button->icon().pixmap(button->iconSize(), QIcon::Normal));
        const qint64 disabled =
            darknessOf(button->icon().pixmap(button->iconSize(), QIcon::Disabled));
        EXPECT_GT(normal, 0);
        EXPECT_LT(disabled * 2, normal);
    }
}

// At 800 x 569 the letter panel is narrower than the toolbar: every button
// still lies whole inside it, none over another, About and Quit against the
// right edge; at full width the buttons keep their places.
TEST_F(LayoutTest, EveryToolbarButtonCanBeReachedAt800By569)
{
    for (const QSize size : {QSize(800, 569), QSize(912, 592)}) {
        SCOPED_TRACE(size.width());
        resizeTo(size);
        LetterToolBar *bar = window->toolBar();
        const QRect inside = window->letterPanel()->contentsRect();
        const QList<QToolButton *> buttons = bar->buttons();
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect place(bar->mapTo(window->letterPanel(), buttons[i]->pos()),
                              buttons[i]->size());
            EXPECT_TRUE(inside.contains(place)) << buttons[i]->toolTip().toStdString();
            EXPECT_GE(buttons[i]->width(), 24) << "room for its 22-pixel picture";
            if (i > 0) {
                EXPECT_GE(buttons[i]->x(), buttons[i - 1]->geometry().right() + 1);
            }
        }
        if (size.width() == 800) {
            EXPECT_EQ(bar->quitButton()->geometry().right(), bar->contentsRect().right());
            EXPECT_EQ(bar->aboutButton()->geometry().right() + 1, bar->quitButton()->x());
        } else {
            EXPECT_EQ(bar->aboutButton()->x(), 440);
            EXPECT_EQ(bar->quitButton()->x(), 472);
        }
    }
}

// The lists as the program draws them (Fusion): the open drop-down shows its
// widest item whole, margins and scroll bar included, up to the screen's
// work area, where a longer item loses its end; at most 8 rows show.
TEST_F(LayoutTest, WidensOnlyTheExperienceAndContactDropDowns)
{
    resizeTo({912, 592});
    CandidaturePanel *panel = window->candidaturePanel();
    const QString middle =
        QStringLiteral("Mission dans son service/entreprise, recommandation de M./Mme XXXXXX");
    panel->setExperiences({QStringLiteral("court"), middle}, true);
    const int workArea = window->screen()->availableGeometry().width();

    ChoiceList *experiences = panel->experience1List();
    ASSERT_GT(experiences->fontMetrics().horizontalAdvance(middle), experiences->width());
    experiences->showPopup();
    QAbstractItemView *view = experiences->view();
    EXPECT_GT(experiences->lastDropDownWidth(), experiences->width());
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << "the item is whole";
    EXPECT_EQ(view->textElideMode(), Qt::ElideRight);
    experiences->hidePopup();

    // Longer than the screen: as wide as the work area.
    panel->setExperiences({QStringLiteral("court"), QString(300, u'm')}, true);
    experiences->showPopup();
    EXPECT_EQ(experiences->lastDropDownWidth(), workArea);
    experiences->hidePopup();

    // With short texts only, the drop-down opens at the list's width.
    panel->setExperiences({QStringLiteral("court")}, true);
    experiences->showPopup();
    EXPECT_EQ(experiences->lastDropDownWidth(), experiences->width());
    experiences->hidePopup();

    ChoiceList *sectors = panel->sectorList();
    EXPECT_FALSE(sectors->widensDropDown());
    EXPECT_TRUE(panel->contactList()->widensDropDown());
    EXPECT_TRUE(panel->experience2List()->widensDropDown());
    sectors->showPopup();
    EXPECT_EQ(sectors->lastDropDownWidth(), sectors->width());
    // A long list shows its rows under a scroll bar, not the whole screen.
    ASSERT_GT(sectors->count(), ChoiceList::kVisibleRows);
    EXPECT_TRUE(sectors->view()->verticalScrollBar()->isVisible());
    EXPECT_LE(sectors->view()->window()->height(),
              (ChoiceList::kVisibleRows + 1) * sectors->view()->sizeHintForRow(0) + 16);
    sectors->hidePopup();

    // More items than rows shown: the scroll bar is allowed for.
    sectors->setWidensDropDown(true);
    sectors->showPopup();
    EXPECT_GE(sectors->view()->viewport()->width(), sectors->view()->sizeHintForColumn(0));
    sectors->hidePopup();
}

} // namespace
