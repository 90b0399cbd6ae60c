// The main window's geometry: its size by screen size and the layout rules
// applied on every resize.

#include "app/editor/lettereditor.h"
#include "core/output/letterpage.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/mainwindow/lettertoolbar.h"
#include "mainwindowfixture.h"

#include <QClipboard>
#include <QGraphicsView>
#include <QScrollBar>
#include <QGuiApplication>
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
    QRect candidaturePanel; // PanGauche
    int stepThreeTop;       // top of the step-3 panel
    QRect letterPanel;      // PanDroite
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
        EXPECT_EQ(window->zoomPercent(), area * 100 / letter);
        EXPECT_EQ(editor->zoom(), window->zoomPercent());
        EXPECT_LE(letter * editor->zoom() / 100, area);
        EXPECT_FALSE(editor->view()->horizontalScrollBar()->isVisible());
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

TEST_F(LayoutTest, PlacesTheToolbarButtonsWithTheirHints)
{
    // Nothing to paste, no letter yet: only About and Quit can be pressed.
    QGuiApplication::clipboard()->clear();
    const struct
    {
        int left;
        const char *hint;
        bool enabled;
    } buttons[] = {
        {0, "Sauvegarder la lettre de motivation", false},
        {32, "Editer la lettre dans mon logiciel de traitement de texte", false},
        {64, "Sauvegarder la lettre au format PDF", false},
        {96, "Imprimer la lettre", false},
        {128, "Envoyer la lettre par email", false},
        {168, "Annuler", false},
        {200, "Rétablir", false},
        {232, "Couper", false},
        {264, "Copier", false},
        {296, "Coller", false},
        {336, "Choix de la police", true},
        {368, "Afficher la règle", true},
        {440, "A propos de PlumoVita", true},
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

TEST_F(LayoutTest, WidensOnlyTheExperienceAndContactDropDowns)
{
    resizeTo({912, 592});
    CandidaturePanel *panel = window->candidaturePanel();
    const QString longText(120, u'm');
    panel->setExperiences({QStringLiteral("court"), longText}, true);

    ChoiceList *experiences = panel->experience1List();
    const int expected = experiences->fontMetrics().horizontalAdvance(longText) + 8;
    ASSERT_GT(expected, experiences->width());
    EXPECT_EQ(experiences->adjustedDropDownWidth(), expected);
    experiences->showPopup();
    EXPECT_EQ(experiences->lastDropDownWidth(), expected);
    experiences->hidePopup();

    // With short texts only, the drop-down opens at the list's width.
    panel->setExperiences({QStringLiteral("court")}, true);
    EXPECT_EQ(experiences->adjustedDropDownWidth(), experiences->width());

    // More items than rows shown: the scroll bar is allowed for.
    ChoiceList *sectors = panel->sectorList();
    EXPECT_FALSE(sectors->widensDropDown());
    EXPECT_TRUE(panel->contactList()->widensDropDown());
    EXPECT_TRUE(panel->experience2List()->widensDropDown());
    sectors->showPopup();
    EXPECT_EQ(sectors->lastDropDownWidth(), sectors->width());
    sectors->hidePopup();
    sectors->setWidensDropDown(true);
    int widest = 0;
    for (int i = 0; i < sectors->count(); ++i)
        widest = qMax(widest, sectors->fontMetrics().horizontalAdvance(sectors->itemText(i)));
    EXPECT_EQ(sectors->adjustedDropDownWidth(),
              qMax(sectors->width(), widest + 8 + sectors->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
}

} // namespace
