#include "app/mainwindow/mainwindow.h"

#include "app/application/applicationpaths.h"
#include "app/application/dialogs.h"
#include "app/application/lettermodel.h"
#include "app/editor/fontpanel.h"
#include "app/editor/lettereditor.h"
#include "app/editor/letterspelling.h"
#include "app/editor/ruler.h"
#include "app/editor/spellchecker.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/inputblocker.h"
#include "app/mainwindow/letteractions.h"
#include "app/mainwindow/letteroutputs.h"
#include "app/mainwindow/lettertoolbar.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/mainwindow/themeicon.h"
#include "app/widgets/labelflasher.h"
#include "app/widgets/styles.h"
#include "core/document/replacecontent.h"
#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/generationprogress.h"
#include "core/profiles/profilestore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

const QString MainWindow::kCaption =
    QStringLiteral("PlumoVita - une lettre de motivation personnalisée en quelques clics");
const QString MainWindow::kGeneratePrompt = QStringLiteral("Étape 3  -  Générer ma lettre");
const QString MainWindow::kRegeneratePrompt = QStringLiteral("Régénérer une lettre différente");
const QString MainWindow::kExampleProfile = QStringLiteral("Profil Exemple");
const QString MainWindow::kReplaceQuestion =
    QStringLiteral("La lettre a été modifiée. Voulez-vous la remplacer ?");

namespace {

// Moves the gauge at every step of a generation and keeps the window live.
class WindowProgress : public GenerationProgress
{
public:
    explicit WindowProgress(QProgressBar *bar) : m_bar(bar) {}

    void progression() override
    {
        if (m_bar->value() < m_bar->maximum())
            m_bar->setValue(m_bar->value() + 1);
        QCoreApplication::processEvents();
    }

    void traiterMessages() override { QCoreApplication::processEvents(); }

private:
    QProgressBar *m_bar;
};

// For as long as a letter is being written: the letter is read-only, its
// commands are stopped and nothing the user does reaches the window, except
// the generate button (a second press does nothing more). The gauge moves on.
class LetterBeingWritten
{
public:
    LetterBeingWritten(QWidget *window, QTextEdit *letter, LetterActions *actions,
                       QWidget *generateButton)
        : m_blocker(window, {generateButton}),
          m_letter(letter),
          m_actions(actions),
          m_wasReadOnly(letter->isReadOnly())
    {
        m_letter->setReadOnly(true);
        m_actions->setLetterCommandsBlocked(true);
    }
    ~LetterBeingWritten()
    {
        m_letter->setReadOnly(m_wasReadOnly);
        m_actions->setLetterCommandsBlocked(false);
    }
    LetterBeingWritten(const LetterBeingWritten &) = delete;
    LetterBeingWritten &operator=(const LetterBeingWritten &) = delete;

private:
    InputBlocker m_blocker;
    QTextEdit *m_letter;
    LetterActions *m_actions;
    bool m_wasReadOnly;
};

void setBold(QLabel *label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

MainWindow::MainWindow(LetterModel &model, ProfileStore &store, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent),
      m_model(model),
      m_store(store),
      m_dialogs(dialogs),
      m_generator(QString())
{
    setWindowTitle(kCaption);
    setFont(tahoma(9));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(224, 230, 232));
    setPalette(background);
    setAutoFillBackground(true);

    // Created off every screen, until it is shown centred.
    move(kParkedLeft, 0);

    // The private work folder; when it cannot be had now, the first
    // generation asks again and says why.
    try {
        m_generator = LetterGenerator(ApplicationPaths::dossierTravail());
    } catch (const std::exception &) {
    }

    m_flasher = new LabelFlasher(this);
    buildIntroPanel();
    m_candidaturePanel = new CandidaturePanel(this);
    buildStepThreePanel();
    buildLetterPanel();
    connectProfileControls();
    orderTabs();

    // The step-3 prompt rests bold whatever label flashes.
    connect(m_flasher, &LabelFlasher::blinked, this, &MainWindow::setStepThreeBold);
    connect(m_flasher, &LabelFlasher::stopped, this, &MainWindow::setStepThreeBold);

    m_dialogs.guard(this, [this] { listProfiles(); });

    // Size by the screen; top centred on the work area.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize outer = screen ? sizeForScreen(screen->size()) : kInitialSize;
    setOuterSize(outer);
    const int workAreaHeight = screen ? screen->availableGeometry().height() : outer.height();
    move(kParkedLeft, (workAreaHeight - outer.height()) / 2);
}

QSize MainWindow::sizeForScreen(const QSize &screen)
{
    const int width = screen.width() >= 820 ? 912 : 800;
    const int height = screen.height() < 620 ? 569 : screen.height() < 780 ? 680 : 720;
    return {width, height};
}

void MainWindow::buildIntroPanel()
{
    m_introPanel = new QFrame(this);
    stylePanel(m_introPanel);
    m_introPanel->setObjectName(QStringLiteral("introPanel"));
    m_introPanel->setGeometry(16, 16, 338, 49);
    m_introLabel = new QLabel(
        QStringLiteral("Pour générer automatiquement votre lettre de motivation, veuillez suivre les "
                       "étapes ci-dessous."),
        m_introPanel);
    m_introLabel->setFont(tahoma(8, true));
    m_introLabel->setAlignment(Qt::AlignCenter);
    m_introLabel->setWordWrap(true);
}

void MainWindow::buildStepThreePanel()
{
    m_stepThreePanel = new QFrame(this);
    stylePanel(m_stepThreePanel);
    m_stepThreePanel->setObjectName(QStringLiteral("stepThreePanel"));
    m_stepThreePanel->resize(338, 89);

    m_stepThreeLabel = new QLabel(kGeneratePrompt, m_stepThreePanel);
    m_stepThreeLabel->setFont(tahoma(10, true));
    // Text at the bottom of its 16 pixels: the baseline where Tahoma puts
    // it, and room above for the accent of "É".
    m_stepThreeLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QPalette palette = m_stepThreeLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_stepThreeLabel->setPalette(palette);
    m_stepThreeLabel->setGeometry(2, 36, 249, 16);

    m_generateButton = new QPushButton(m_stepThreePanel);
    m_generateButton->setToolTip(QStringLiteral("Générer la lettre de motivation"));
    m_generateButton->setIcon(themeIcon({"document-new", "tools-wizard", "mail-message-new"}));
    m_generateButton->setIconSize(QSize(48, 48));
    m_generateButton->setGeometry(249, 11, 64, 64);
    connect(m_generateButton, &QPushButton::clicked, this, &MainWindow::generate);
}

void MainWindow::buildLetterPanel()
{
    m_letterPanel = new QFrame(this);
    stylePanel(m_letterPanel);
    m_letterPanel->setObjectName(QStringLiteral("letterPanel"));
    auto *layout = new QVBoxLayout(m_letterPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new LetterToolBar(m_letterPanel);
    layout->addWidget(m_toolBar);

    // The letter, laid out at its own width and shown at the zoom the
    // window's width gives.
    m_letterEditor = new LetterEditor(m_letterPanel);
    m_letterEditor->setLetterDocument(m_model.document());
    const QString words = QFileInfo(ApplicationPaths::fichierParametres())
                              .dir()
                              .filePath(QStringLiteral("dictionnaire-personnel.txt"));
    m_letterEditor->setSpelling(new LetterSpelling(m_letterEditor->textEdit(),
                                                   openFrenchDictionary(), words));

    // Under the toolbar, the font panel and the ruler slide open and shut;
    // both start shut.
    m_fontPanel = new FontPanel(m_letterEditor, m_letterPanel);
    m_fontPanel->setFixedHeight(0);
    layout->addWidget(m_fontPanel);
    m_ruler = new Ruler(m_letterEditor, m_letterPanel);
    m_ruler->setFixedHeight(0);
    layout->addWidget(m_ruler);

    m_progressBar = new QProgressBar(m_letterPanel);
    m_progressBar->setRange(0, 100);
    m_progressBar->setFixedHeight(26);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    layout->addWidget(m_progressBar);
    layout->addWidget(m_letterEditor, 1);

    m_actions = new LetterActions(m_letterEditor, this);
    m_toolBar->showActions(*m_actions);

    m_fontPanelSlide = new SlidingPanel(m_fontPanel, m_toolBar->fontPanelButton(),
                                        {8, 30, FontPanel::kOpenHeight, 9}, false, this);
    m_rulerSlide = new SlidingPanel(m_ruler, m_toolBar->rulerButton(),
                                    {8, 20, Ruler::kOpenHeight, 9}, false, this);
    // A closing panel releases its toolbar button; the command follows it.
    connect(m_toolBar->fontPanelButton(), &QToolButton::toggled, m_actions->fontPanel(),
            &QAction::setChecked);
    connect(m_toolBar->rulerButton(), &QToolButton::toggled, m_actions->ruler(),
            &QAction::setChecked);
    connect(m_actions->fontPanel(), &QAction::triggered, this, [this](bool open) {
        toggleLetterPanel(m_fontPanelSlide, m_rulerSlide, open);
    });
    connect(m_actions->ruler(), &QAction::triggered, this, [this](bool open) {
        toggleLetterPanel(m_rulerSlide, m_fontPanelSlide, open);
    });
    // The palette command is the font panel's colour button: it can be
    // pressed only while the font panel is open and no letter is being
    // written, and it shows whether the palette is open.
    QToolButton *colour = m_fontPanel->colourButton();
    colour->setEnabled(m_actions->palette()->isEnabled());
    connect(m_actions->palette(), &QAction::enabledChanged, colour, &QWidget::setEnabled);
    connect(m_actions->palette(), &QAction::triggered, colour, &QToolButton::click);
    connect(colour, &QToolButton::toggled, m_actions->palette(), &QAction::setChecked);

    // Moving the mouse over the letter gives it the keyboard, except while
    // a missing input is being pointed out.
    connect(m_letterEditor, &LetterEditor::mouseMoved, this, [this] {
        if (!m_flasher->stopTimer()->isActive())
            m_letterEditor->focusLetter();
    });
    connect(m_actions->quit(), &QAction::triggered, this, &MainWindow::quit);

    // The commands that hand the letter on.
    m_outputs = new LetterOutputs(m_model, m_dialogs, this, m_store.path());
    m_actions->setOutputCommand(m_actions->save(), [this] { m_outputs->save(); });
    m_actions->setOutputCommand(m_actions->saveOdt(), [this] { m_outputs->saveOdt(); });
    m_actions->setOutputCommand(m_actions->wordProcessor(),
                                [this] { m_outputs->editInWordProcessor(); });
    m_actions->setOutputCommand(m_actions->pdf(), [this] { m_outputs->exportPdf(); });
    m_actions->setOutputCommand(m_actions->print(), [this] { m_outputs->print(); });
    m_actions->setOutputCommand(m_actions->mail(), [this] { m_outputs->sendByMail(); });
}

void MainWindow::connectProfileControls()
{
    CandidaturePanel *panel = m_candidaturePanel;
    connect(panel->profileList(), &QComboBox::currentIndexChanged, this, [this] {
        m_dialogs.guard(this, [this] { chooseProfile(); });
    });
    connect(panel->newProfileButton(), &QPushButton::clicked, this, &MainWindow::newProfile);
    connect(panel->modifyProfileButton(), &QPushButton::clicked, this, &MainWindow::modifyProfile);
    connect(panel->deleteProfileButton(), &QPushButton::clicked, this, [this] {
        m_dialogs.guard(this, [this] { deleteProfile(); });
    });
    connect(panel, &CandidaturePanel::stepThreePromptReset, this,
            [this] { setStepThreePrompt(kGeneratePrompt); });
}

void MainWindow::orderTabs()
{
    // The reading order: step 1 (the list, then its buttons), step 2 from top
    // to bottom with each sliding panel's fields after the control that
    // opens it, then the generate button. Hidden controls are skipped.
    CandidaturePanel *p = m_candidaturePanel;
    const QList<QWidget *> order = {
        p->profileList(),        p->newProfileButton(),     p->modifyProfileButton(),
        p->deleteProfileButton(), p->typeList(),            p->offerButton(),
        p->offerReferenceEdit(), p->offerPublishedOnEdit(), p->offerTitleEdit(),
        p->offerValidateButton(), p->sectorList(),          p->experience1List(),
        p->experience2List(),    p->companyEdit(),          p->sizeList(),
        p->titleList(),          p->recipientEdit(),        p->contactList(),
        p->contactButton(),      p->contactNameEdit(),      p->contactValidateButton(),
        p->serviceEdit(),        m_generateButton,
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QSize MainWindow::frameExtra() const
{
    return frameGeometry().size() - geometry().size();
}

QSize MainWindow::outerSize() const
{
    return size() + frameExtra();
}

void MainWindow::setOuterSize(const QSize &outer)
{
    const QSize extra = frameExtra();
    setMinimumSize(kMinimumSize - extra);
    resize(outer - extra);
}

int MainWindow::centredLeft() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int workAreaWidth = screen ? screen->availableGeometry().width() : 0;
    return (workAreaWidth - outerSize().width()) / 2;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::layOut()
{
    const QSize outer = outerSize();
    const int w = outer.width();
    const int h = outer.height();

    m_letterPanel->resize(m_letterPanel->width(), h - 64);

    const bool tall = h >= 590;
    const int leftTop = tall ? 80 : 80 - (592 - h) / 2;
    const int leftHeight = tall ? h - 232 : CandidaturePanel::kDesignHeight;
    const int stepThreeTop = tall ? h - 137 : h - 136;

    const int letterWidth = w >= 1112 ? 720 : w - 392;
    m_letterPanel->setGeometry(w >= 1112 ? w - 744 : w - letterWidth - 24, 16, letterWidth, h - 64);
    // The editor spans the letter panel inside its border: the letter is
    // shown at the zoom that makes its 518 pixels fill that width.
    if (QLayout *letterLayout = m_letterPanel->layout())
        letterLayout->activate();
    m_letterEditor->setZoom(m_letterEditor->fittingZoom());

    const int gw = w - letterWidth - 54;
    m_candidaturePanel->move(16, leftTop);
    m_candidaturePanel->layOut(gw, leftHeight);

    m_stepThreePanel->setGeometry(16, stepThreeTop, gw, 89);
    m_introPanel->setGeometry(16, 16, gw, 49);
    m_introLabel->setGeometry(8, 49 - 8 - 31, gw - 16, 31);

    m_generateButton->move(gw - 89, 11);
    m_stepThreeLabel->setGeometry(2, 36, gw - 89, 16);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_dialogs.guard(this, [this] { chooseProfile(); });
}

bool MainWindow::hasProfiles() const
{
    return m_candidaturePanel->profileList()->count() > 0;
}

void MainWindow::showCentred()
{
    show();
    // Once shown, the frame is known: the outer size is the one chosen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && frameExtra() != QSize())
        setOuterSize(sizeForScreen(screen->size()));
    move(centredLeft(), y());
}

bool MainWindow::secondaryWindowOpen() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        // A widget shown inside a graphics view (the letter's editor) is a
        // top-level widget without being a window.
        if (window == this || !window->isVisible() || window->graphicsProxyWidget())
            continue;
        // Menus, lists' drop-downs and hints are not windows the user works in.
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            return true;
    }
    return false;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the focused button as Space does: outside a dialog a
    // button leaves the key to its window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (enter && button && button->isEnabled() && button->isVisible()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window manager's close box and Alt+F4 reach this window even while
    // the profile editor or a message is open: closing now would end the
    // program and lose what that window holds.
    if (!m_quitting && secondaryWindowOpen()) {
        event->ignore();
        return;
    }
    if (!m_quitting && !mayReplaceLetter()) {
        event->ignore();
        return;
    }
    if (!m_quitting) {
        // The window closes even when the settings file cannot be written:
        // the error box says so first.
        m_dialogs.guard(this, [this] {
            m_store.setLastProfile(m_candidaturePanel->profileList()->currentText());
        });
    }
    QWidget::closeEvent(event);
}

bool MainWindow::mayReplaceLetter()
{
    // Only hand edits count: a letter just written, or saved, is not asked
    // about.
    if (!m_letterEditor->isModified() || m_letterEditor->document()->isEmpty())
        return true;
    return m_dialogs.showMessage(kReplaceQuestion, {}, {}, true);
}

void MainWindow::toggleLetterPanel(SlidingPanel *panel, SlidingPanel *other, bool open)
{
    // The font panel and the ruler are never open together.
    other->startClosing();
    if (open)
        panel->startOpening();
    else
        panel->startClosing();
    m_letterEditor->focusLetter();
}

void MainWindow::updateSpellingWords()
{
    LetterSpelling *spelling = m_letterEditor->spelling();
    if (!spelling)
        return;
    const Profile &profile = m_model.profile();
    const Candidature &request = m_model.request();
    spelling->setOwnWords({profile.prenom, profile.nom, profile.adresse, profile.ville,
                           request.societe, request.nomDestinataire, request.nomPrecContact});
}

void MainWindow::quit()
{
    if (!mayReplaceLetter())
        return;
    // Ends the program without recording the last profile used.
    m_quitting = true;
    QCoreApplication::exit(0);
}

void MainWindow::setStepThreePrompt(const QString &caption)
{
    m_stepThreeLabel->setText(caption);
}

void MainWindow::setStepThreeBold()
{
    setBold(m_stepThreeLabel, true);
}

void MainWindow::flash(QLabel *label)
{
    m_flasher->flash(label);
}

void MainWindow::listProfiles()
{
    ChoiceList *list = m_candidaturePanel->profileList();
    const ProfileList profiles = m_store.listProfiles();
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(profiles.names);
    list->setCurrentIndex(profiles.selection);
}

void MainWindow::chooseProfile()
{
    setStepThreePrompt(kGeneratePrompt);
    ChoiceList *list = m_candidaturePanel->profileList();
    const QString name = list->currentText();

    Profile profile = m_model.profile();
    m_store.loadProfile(name, profile);
    m_model.setProfile(profile);

    const bool selected = list->currentIndex() >= 0;
    m_candidaturePanel->modifyProfileButton()->setEnabled(selected);
    m_candidaturePanel->deleteProfileButton()->setEnabled(selected);
    m_candidaturePanel->setExperiences(selected ? listeExperiences(profile) : QStringList(),
                                       selected);

    if (name == kExampleProfile) {
        m_candidaturePanel->preFillExample(candidatureExemple(profile));
        flash(m_stepThreeLabel);
    }
}

void MainWindow::newProfile()
{
    setStepThreePrompt(kGeneratePrompt);
    setEnabled(false);
    emit profileEditorRequested(true);
}

void MainWindow::modifyProfile()
{
    setEnabled(false);
    emit profileEditorRequested(false);
}

void MainWindow::deleteProfile()
{
    const QString name = m_candidaturePanel->profileList()->currentText();
    if (!m_dialogs.showMessage(QStringLiteral("Supprimer le profil « %1 » ?").arg(name),
                               QString(), QString(), true))
        return;
    m_store.removeProfile(name);
    listProfiles();
    chooseProfile();
}

void MainWindow::profileEditorClosed()
{
    setStepThreeBold();
    listProfiles();
    chooseProfile();
    // Still parked off-screen on a first run: bring it onto the desktop.
    if (x() > 1600)
        move(centredLeft(), y());
    setEnabled(true);
    show();
}

void MainWindow::generate()
{
    setStepThreeBold();
    // A press while a letter is being written does nothing more.
    if (m_generator.isRunning())
        return;
    m_dialogs.guard(this, [this] { runGeneration(); });
}

QString MainWindow::workFolder()
{
    if (m_generator.workFolder().isEmpty()) {
        // Asking again says why the private folder cannot be had.
        LetterGenerator generator(ApplicationPaths::dossierTravail());
        m_generator = generator;
    }
    return m_generator.workFolder();
}

void MainWindow::runGeneration()
{
    CandidaturePanel *panel = m_candidaturePanel;
    // The markers go into the empty offer and contact fields even when a
    // check fails; a complete request comes back with its names capitalised
    // and a repeated second experience dropped. It is shown before the
    // letter is written: what is typed meanwhile is not overwritten.
    const CandidaturePreparee demande = preparerCandidature(panel->candidature(), m_model.profile());
    panel->showWrittenBack(demande.candidature);
    if (demande.estComplete()) {
        m_model.setProfile(demande.profile);

        workFolder();
        if (!mayReplaceLetter())
            return;
        m_progressBar->setValue(0);
        m_progressBar->show();
        // The font panel ends shut when it was not open, the ruler shut.
        if (!m_actions->fontPanel()->isChecked())
            toggleLetterPanel(m_fontPanelSlide, m_rulerSlide, false);
        m_letterEditor->focusLetter();
    }

    WindowProgress progress(m_progressBar);
    m_generator.setProgress(&progress);
    GenerationResult result;
    {
        const LetterBeingWritten writing(this, m_letterEditor->textEdit(), m_actions, m_generateButton);
        result = m_generator.generate(demande.candidature, demande.profile);
    }
    m_generator.setProgress(nullptr);
    m_progressBar->hide();

    switch (result.status) {
    case GenerationResult::Status::Written: {
        // The whole letter replaces the previous one in one undo step.
        replaceContent(*m_letterEditor->document(), *result.letter);
        m_model.setRequest(result.demande.candidature);
        m_model.setSubject(result.objet);
        m_letterEditor->setModified(false);
        updateSpellingWords();
        m_letterEditor->select(0, 0);
        setStepThreePrompt(kRegeneratePrompt);
        break;
    }
    case GenerationResult::Status::Incomplete: {
        struct Missing
        {
            QLabel *label;
            QWidget *input;
        };
        Missing missing{panel->experiencesLabel(), panel->experience1List()};
        switch (result.demande.champManquant) {
        case ChampManquant::Societe: missing = {panel->companyLabel(), panel->companyEdit()}; break;
        case ChampManquant::Secteur: missing = {panel->sectorLabel(), panel->sectorList()}; break;
        case ChampManquant::TypeCandidature: missing = {panel->typeLabel(), panel->typeList()}; break;
        case ChampManquant::Experience1:
        case ChampManquant::Aucun: break;
        }
        flash(missing.label);
        m_dialogs.showMessage(result.message.value(0), result.message.value(1),
                              result.message.value(2));
        missing.input->setFocus();
        break;
    }
    case GenerationResult::Status::Failed:
        m_dialogs.showError(this, result.message.join(u'\n'));
        break;
    case GenerationResult::Status::AlreadyRunning:
        break;
    }
}
