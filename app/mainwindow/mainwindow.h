#pragma once

#include "core/letter/lettergenerator.h"
#include "core/output/letterpage.h"

#include <QWidget>

class CandidaturePanel;
class FontPanel;
class LetterEditor;
class Ruler;
class SlidingPanel;
class Dialogs;
class LabelFlasher;
class LetterActions;
class LetterOutputs;
class LetterModel;
class LetterToolBar;
class ProfileStore;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The main window: steps 1 and 2 on the left (the profile and the letter
// request), step 3 under them (the generate button), and the letter on the
// right under its toolbar. It is created off-screen; the start-up controller
// shows it centred, or after the first run. It reads the candidate's profile
// from the letter model and shows the model's letter. Every change of its
// size lays its blocks out again from the outer size W x H.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kInitialSize{912, 592};
    static constexpr QSize kMinimumSize{800, 569};
    static constexpr int kParkedLeft = 8000;    // left edge while off-screen
    static constexpr int kLetterWidth = kLargeurTexteLettre; // letter width at 100 %

    static const QString kCaption;
    static const QString kGeneratePrompt;   // "Étape 3  -  Générer ma lettre"
    static const QString kRegeneratePrompt; // "Régénérer une lettre différente"
    static const QString kExampleProfile;   // "Profil Exemple"

    MainWindow(LetterModel &model, ProfileStore &store, Dialogs &dialogs,
               QWidget *parent = nullptr);

    // The outer size of the window for a screen of this size.
    static QSize sizeForScreen(const QSize &screen);

    // The window's outer size, frame included, and a way to set it whatever
    // frame the window has.
    QSize outerSize() const;
    void setOuterSize(const QSize &size);

    // Step 1: the selection handler, run when a profile is picked, when the
    // window is shown, after the profile editor closes and after a deletion.
    void chooseProfile();
    void newProfile();
    void modifyProfile();
    // Asks first; deletes the selected profile only on Yes.
    void deleteProfile();
    // Refills the selector from the settings file and selects the last
    // profile used, without running the selection handler.
    void listProfiles();
    bool hasProfiles() const;
    // After the profile editor closed: the profiles listed again, the
    // selected one loaded, the window enabled and shown (brought onto the
    // desktop when it was still parked off-screen).
    void profileEditorClosed();

    // Shows the window at its size for the screen, centred on the desktop.
    void showCentred();

    // Step 3: checks the request and writes a new letter.
    void generate();

    // The flashing prompt of this window: the label flashes from the next
    // blink on, and the previous one goes back to black, regular.
    void flash(QLabel *label);

    CandidaturePanel *candidaturePanel() const { return m_candidaturePanel; }
    LetterToolBar *toolBar() const { return m_toolBar; }
    LetterActions *letterActions() const { return m_actions; }
    LetterEditor *letterEditor() const { return m_letterEditor; }
    FontPanel *fontPanel() const { return m_fontPanel; }
    Ruler *ruler() const { return m_ruler; }
    SlidingPanel *fontPanelSlide() const { return m_fontPanelSlide; }
    SlidingPanel *rulerSlide() const { return m_rulerSlide; }

    // The question asked before hand edits of the letter are replaced or
    // lost.
    static const QString kReplaceQuestion;
    QProgressBar *progressBar() const { return m_progressBar; }
    QFrame *introPanel() const { return m_introPanel; }
    QFrame *stepThreePanel() const { return m_stepThreePanel; }
    QFrame *letterPanel() const { return m_letterPanel; }
    QLabel *stepThreeLabel() const { return m_stepThreeLabel; }
    QPushButton *generateButton() const { return m_generateButton; }
    LabelFlasher &flasher() const { return *m_flasher; }
    LetterGenerator &generator() { return m_generator; }

    // The left edge that centres the window on the desktop's work area.
    int centredLeft() const;

signals:
    // The new or the modify button: the profile editor is wanted, emptied
    // for a new profile or on the selected one. The window stays disabled
    // until profileEditorClosed().
    void profileEditorRequested(bool newProfile);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildIntroPanel();
    void buildStepThreePanel();
    void buildLetterPanel();
    void connectProfileControls();
    void orderTabs();
    // A window of the program other than this one is open (the profile
    // editor, a message, a dialog): closing this one must wait for it.
    bool secondaryWindowOpen() const;

    // Places the blocks for the current outer size.
    void layOut();
    QSize frameExtra() const;

    void quit();
    // The font panel's or the ruler's toolbar command: opens or closes that
    // panel, and always closes the other one.
    void toggleLetterPanel(SlidingPanel *panel, SlidingPanel *other, bool open);
    // True when the letter may be replaced: it holds no hand edit, or the
    // user agreed to lose it.
    bool mayReplaceLetter();
    void updateSpellingWords();
    void runGeneration();
    void setStepThreePrompt(const QString &caption);
    void setStepThreeBold();
    QString workFolder();

    LetterModel &m_model;
    ProfileStore &m_store;
    Dialogs &m_dialogs;
    LetterGenerator m_generator;
    LabelFlasher *m_flasher = nullptr;

    QFrame *m_introPanel = nullptr;
    QLabel *m_introLabel = nullptr;
    CandidaturePanel *m_candidaturePanel = nullptr;
    QFrame *m_stepThreePanel = nullptr;
    QLabel *m_stepThreeLabel = nullptr;
    QPushButton *m_generateButton = nullptr;
    QFrame *m_letterPanel = nullptr;
    LetterToolBar *m_toolBar = nullptr;
    QProgressBar *m_progressBar = nullptr;
    LetterEditor *m_letterEditor = nullptr;
    FontPanel *m_fontPanel = nullptr;
    Ruler *m_ruler = nullptr;
    SlidingPanel *m_fontPanelSlide = nullptr;
    SlidingPanel *m_rulerSlide = nullptr;
    LetterActions *m_actions = nullptr;
    LetterOutputs *m_outputs = nullptr;

    bool m_quitting = false;
};
