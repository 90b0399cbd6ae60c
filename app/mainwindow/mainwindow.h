#pragma once

#include "core/letter/lettergenerator.h"

#include <QWidget>

class CandidaturePanel;
class LabelFlasher;
class LetterToolBar;
class MessageDialog;
class ProfileEditor;
class ProfileStore;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

// The look of the window's blocks and sliding panels.
void stylePanel(QFrame *panel);

// Tahoma at a size in points, as a 96-dpi screen draws it: the pixel height
// the window's figures were drawn with (8 pt is 11 pixels, 10 pt is 13).
QFont tahoma(int points, bool bold = false);

// The main window: steps 1 and 2 on the left (the profile and the letter
// request), step 3 under them (the generate button), and the letter on the
// right under its toolbar. It is created off-screen and shown, centred, by a
// start-up timer once the event loop runs; with no profile yet it stays
// hidden and the profile editor opens instead. Every change of its size lays
// its blocks out again from the outer size W x H.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kInitialSize{912, 592};
    static constexpr QSize kMinimumSize{800, 569};
    static constexpr int kParkedLeft = 8000;    // left edge while off-screen
    static constexpr int kStartupDelay = 2;     // ms
    static constexpr int kLetterWidth = 518;    // letter width at 100 %

    static const QString kCaption;
    static const QString kGeneratePrompt;   // "Etape 3  -  Générer ma lettre"
    static const QString kRegeneratePrompt; // "Regénérer une lettre différente"
    static const QString kExampleProfile;   // "Profil Exemple"

    MainWindow(ProfileStore &store, MessageDialog &messages, QWidget *parent = nullptr);
    ~MainWindow() override;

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
    void deleteProfile();
    // Refills the selector from the settings file and selects the last
    // profile used, without running the selection handler.
    void listProfiles();

    // Step 3: checks the request and writes a new letter.
    void generate();

    // The flashing prompt of this window: the label flashes from the next
    // blink on, and the previous one goes back to black, regular.
    void flash(QLabel *label);

    ProfileEditor &profileEditor() const { return *m_profileEditor; }
    CandidaturePanel *candidaturePanel() const { return m_candidaturePanel; }
    LetterToolBar *toolBar() const { return m_toolBar; }
    QTextEdit *letterEditor() const { return m_letterEditor; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QFrame *introPanel() const { return m_introPanel; }
    QFrame *stepThreePanel() const { return m_stepThreePanel; }
    QFrame *letterPanel() const { return m_letterPanel; }
    QLabel *stepThreeLabel() const { return m_stepThreeLabel; }
    QPushButton *generateButton() const { return m_generateButton; }
    LabelFlasher &flasher() const { return *m_flasher; }
    QTimer *startupTimer() const { return m_startupTimer; }
    LetterGenerator &generator() { return m_generator; }

    // The letter's display zoom in per cent, from the letter area's width.
    int zoomPercent() const { return m_zoomPercent; }
    // The subject of the last generated letter, without "Objet: ".
    QString objetLettre() const { return m_generator.objetLettre(); }

    // The left edge that centres the window on the desktop's work area.
    int centredLeft() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildIntroPanel();
    void buildStepThreePanel();
    void buildLetterPanel();
    void connectProfileControls();

    // FormResize: places the blocks for the current outer size.
    void layOut();
    QSize frameExtra() const;

    void firstDisplay();
    void profileEditorClosed();
    void quit();
    void runGeneration();
    void setStepThreePrompt(const QString &caption);
    void setStepThreeBold();
    QString workFolder();

    ProfileStore &m_store;
    MessageDialog &m_messages;
    LetterGenerator m_generator;
    ProfileEditor *m_profileEditor = nullptr;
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
    QTextEdit *m_letterEditor = nullptr;

    QTimer *m_startupTimer = nullptr;
    int m_zoomPercent = 100;
    bool m_quitting = false;
};
