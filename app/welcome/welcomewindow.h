#pragma once

#include <QWidget>

class QFrame;
class QToolButton;
class WavedImage;

// The welcome and help window, "Un peu d'aide...". On a first run it greets
// the user with the welcome panel and leads into the profile editor; later
// the profile editor's examples buttons open it on an explanation and three
// example sentences for one kind of free-text field. Closing it, by its
// buttons or its title bar, only hides it and says so with closed(): the
// profile editor comes next.
class WelcomeWindow : public QWidget
{
    Q_OBJECT

public:
    // Client area of the window, in pixels.
    static constexpr int kWidth = 593;
    static constexpr int kHeight = 333;
    // Height the logo drops under the hovering pointer.
    static constexpr int kLogoRipple = 360;

    // The free-text fields the help explains, in the order of the profile
    // editor's examples buttons.
    enum class Topic { ProfilActuel, Formation, PrecedentesMissions, MissionsActuelles };

    explicit WelcomeWindow(QWidget *parent = nullptr);

    // Welcome mode: the welcome panel, no help.
    void showWelcome();
    // Help mode: the one pair of help panels of topic, the return button.
    void showHelp(Topic topic);

    // The controls, for the windows and the tests that drive them.
    QFrame *welcomePanel() const { return m_welcomePanel; }
    WavedImage *logo() const { return m_logo; }
    QToolButton *aboutButton() const { return m_about; }
    QToolButton *nextButton() const { return m_next; }
    QToolButton *returnButton() const { return m_return; }
    // The explanation panel and the examples panel of a topic.
    QFrame *explanationPanel(Topic topic) const;
    QFrame *examplesPanel(Topic topic) const;

signals:
    // The About button was pressed.
    void aboutRequested();
    // The window was closed, whatever the way.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWelcomePanel();
    void buildHelpPanels();

    QFrame *m_welcomePanel = nullptr;
    WavedImage *m_logo = nullptr;
    QToolButton *m_about = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_return = nullptr;
    QFrame *m_explanations[4] = {};
    QFrame *m_examples[4] = {};
};
