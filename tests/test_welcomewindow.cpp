/*
 * Tests WelcomeWindow, the help window. It checks how the window is built, which panel pair each
 * help topic shows, the logo's ripples, and the signals sent on closing or asking for the About
 * window. Each test gets a fresh window from the fixture. expectOnly checks that only the panels
 * of one topic, or only the welcome panel, are visible. The logo's ripple timer is driven with
 * tick so the test can check that the logo comes back whole.
 */
#include "app/welcome/welcomewindow.h"
#include "app/widgets/wavedimage.h"

#include "uitestsupport.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Topic = WelcomeWindow::Topic;
using uitestsupport::tick;

// Each topic has its own pair of panels, an explanation and a set of examples, which expectOnly
// checks.
constexpr Topic kTopics[] = {Topic::ProfilActuel, Topic::Formation, Topic::PrecedentesMissions,
                             Topic::MissionsActuelles};

QStringList textsOf(const QWidget *panel)
{
    QStringList texts;
    // findChildren searches recursively, so labels inside nested frames are collected too.
    for (const QLabel *label : panel->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

class WelcomeWindowTest : public ::testing::Test
{
protected:
    // Only the pair of topic shown (none for welcome).
    void expectOnly(const Topic *topic)
    {
        // A child's isVisible is false while the window is hidden, so this check only means
        // something after the window has been shown. A null topic means the welcome panel.
        for (const Topic other : kTopics) {
            const bool shown = topic && *topic == other;
            EXPECT_EQ(window.explanationPanel(other)->isVisible(), shown);
            EXPECT_EQ(window.examplesPanel(other)->isVisible(), shown);
        }
        EXPECT_EQ(window.welcomePanel()->isVisible(), topic == nullptr);
        EXPECT_EQ(window.returnButton()->isVisible(), topic != nullptr);
    }

    WelcomeWindow window;
};

TEST_F(WelcomeWindowTest, IsBuiltHiddenWithItsLook)
{
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.size(), QSize(593, 333));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Un peu d'aide..."));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(224, 230, 232));
    EXPECT_EQ(window.welcomePanel()->geometry(), QRect(16, 16, 561, 298));
    EXPECT_EQ(window.returnButton()->geometry(), QRect(260, 250, 65, 64));
    EXPECT_EQ(window.returnButton()->toolTip(), QStringLiteral("Retour à la fenêtre principale"));
    EXPECT_EQ(window.nextButton()->toolTip(), QStringLiteral("Page suivante"));
    EXPECT_EQ(window.aboutButton()->toolTip(), QStringLiteral("À propos de PlumoVita"));
    for (const Topic topic : kTopics) {
        EXPECT_EQ(window.explanationPanel(topic)->geometry(), QRect(32, 16, 529, 89));
        EXPECT_EQ(window.examplesPanel(topic)->geometry(), QRect(32, 130, 529, 112));
    }
}

TEST_F(WelcomeWindowTest, WelcomePanelGreetsWithTheRipplingLogo)
{
    window.showWelcome();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectOnly(nullptr);

    WavedImage *logo = window.logo();
    EXPECT_EQ(logo->geometry(), QRect(24, 28, 96, 96));
    // The logo reacts to plain hovering because its move intensity is not zero.
    EXPECT_EQ(logo->mouseMoveIntensity(), 360);
    const QStringList texts = textsOf(window.welcomePanel());
    for (const char *expected :
         {"Bienvenue dans", "Plumo", "Vita", "Vous n'avez pas encore créé votre profil"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;

    // The pointer hovering over the logo raises ripples; the logo comes back whole.
    const QImage before = logo->picture();
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 40), QPointF(logo->mapToGlobal(QPoint(50, 40))),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(logo, &hover);
    EXPECT_TRUE(logo->rippleTimer()->isActive());
    // A move at x = 50 puts its wave in cell u = 96 - 50 = 46.
    EXPECT_EQ(logo->waveHeight(96 - 50, 40), 360);
    // The loop runs kTicksAfterLastDisturbance + 1 ticks, the number after which the widget puts
    // the picture back and stops.
    for (int i = 0; i <= WavedImage::kTicksAfterLastDisturbance; ++i)
        tick(logo->rippleTimer());
    EXPECT_FALSE(logo->rippleTimer()->isActive());
    EXPECT_EQ(logo->picture(), before);
}

TEST_F(WelcomeWindowTest, EachHelpTopicShowsItsOwnPairOnly)
{
    const struct
    {
        Topic topic;
        const char *title;
        const char *firstExample;
    } cases[] = {
        {Topic::ProfilActuel, "Je suis actuellement...",
         "... ingénieur en Systèmes et réseaux informatiques pour la société ALCATEL"},
        {Topic::Formation, "Durant ma formation...",
         "... j'ai eu l'occasion de travailler sur un projet d'étude de marché pour la société XXXX"},
        {Topic::PrecedentesMissions, "Durant mes précédentes missions...",
         "... j'ai été amené à développer une maquette de simulation d'un réseau Wi-Fi"},
        {Topic::MissionsActuelles, "En ce moment...",
         "... je m'occupe du suivi de clientèle de ma société"},
    };
    window.showWelcome();
    // Opening help twice in a row for different fields shows only the second.
    for (const auto &c : cases) {
        window.showHelp(c.topic);
        expectOnly(&c.topic);
        EXPECT_TRUE(textsOf(window.explanationPanel(c.topic)).contains(QString::fromUtf8(c.title)));
        const QStringList examples = textsOf(window.examplesPanel(c.topic));
        // The four labels are the "Exemples" heading and three example lines.
        EXPECT_EQ(examples.size(), 4); // "Exemples" and three lines
        EXPECT_TRUE(examples.contains(QStringLiteral("Exemples")));
        EXPECT_TRUE(examples.contains(QString::fromUtf8(c.firstExample)));
    }
    window.showWelcome();
    expectOnly(nullptr);
}

TEST_F(WelcomeWindowTest, EveryWayOfClosingSaysSo)
{
    // Three different ways of closing are tried in turn, and each must add exactly one emission.
    QSignalSpy closed(&window, &WelcomeWindow::closed);
    window.showWelcome();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.nextButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 1);

    window.showHelp(Topic::Formation);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.returnButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 2);

    // The title bar's close button.
    window.showWelcome();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(closed.count(), 3);
    // The window is not deleted on close, so the same object can be shown again, as this test
    // does.
    EXPECT_FALSE(window.testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(WelcomeWindowTest, AboutButtonAsksForTheAboutWindow)
{
    QSignalSpy about(&window, &WelcomeWindow::aboutRequested);
    window.showWelcome();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.aboutButton(), Qt::LeftButton);
    EXPECT_EQ(about.count(), 1);
    // Asking for the About window must leave the help window open.
    EXPECT_TRUE(window.isVisible());
}

} // namespace
