// Cost of the main window as a user meets it: from its creation to the
// window shown on the desktop (the start-up timer included), one press of
// the generate button to the letter drawn in the letter area, one key typed
// in a generated letter, spell checking on, to the letter drawn again (the
// goal: within a frame, 16 ms), and the PDF button from the click to the
// file written, beside the core's PDF writer alone on the same letter (the
// command should cost at most 1.3 times the writer).
//
//   build/benchmarks/bench_mainwindow

#include "app/application/dialogs.h"
#include "app/application/lettermodel.h"
#include "app/application/plumoapplication.h"
#include "app/startupcontroller.h"
#include "app/editor/lettereditor.h"
#include "app/mainwindow/candidaturepanel.h"
#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/lettertoolbar.h"
#include "app/mainwindow/mainwindow.h"
#include "core/output/pdfwriter.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dialogs would stop the benchmark: none is expected, any is counted.
class SilentDialogs : public Dialogs
{
public:
    bool showMessage(const QString &, const QString &, const QString &, bool) override
    {
        ++count;
        return true;
    }
    bool ask(QWidget *, const QString &, const QString &) override
    {
        ++count;
        return false;
    }
    void showError(QWidget *, const QString &) override { ++count; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        ++count;
        return {};
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        ++count;
        return {};
    }
    bool choosePrinter(QWidget *, QPrinter &) override
    {
        ++count;
        return false;
    }
    int count = 0;
};

// The PDF command's answers: the file to write; the opening of the written
// file is caught instead of starting a viewer.
class PdfDialogs : public SilentDialogs
{
public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return path;
    }
    QString path;
};

class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    Q_INVOKABLE void open(const QUrl &) { ++count; }
    int count = 0;
};

ProfileStore &store()
{
    static ProfileStore profiles(settingsFilePath());
    return profiles;
}

void waitUntilShown(StartupController &startup)
{
    while (startup.startupTimer()->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_StartUpToWindowShown(benchmark::State &state)
{
    SilentDialogs dialogs;
    for (auto _ : state) {
        auto startup = std::make_unique<StartupController>(store(), dialogs);
        startup->start();
        waitUntilShown(*startup);
        const MainWindow &window = startup->mainWindow();
        if (!window.isVisible() || window.x() == MainWindow::kParkedLeft)
            state.SkipWithError("the window was not brought onto the desktop");
        state.PauseTiming();
        startup.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToWindowShown)->Unit(benchmark::kMillisecond);

void BM_GeneratePress(benchmark::State &state)
{
    SilentDialogs dialogs;
    StartupController startup(store(), dialogs);
    startup.start();
    waitUntilShown(startup);
    MainWindow &window = startup.mainWindow();
    CandidaturePanel *panel = window.candidaturePanel();
    panel->typeList()->setCurrentIndex(1);
    panel->sectorList()->setCurrentIndex(52);
    panel->experience1List()->setCurrentIndex(0);
    panel->companyEdit()->setText(QStringLiteral("Orange"));
    QWidget *letterArea = window.letterEditor()->view()->viewport();
    for (auto _ : state) {
        window.letterEditor()->document()->clear();
        window.generateButton()->click();
        // The change reports, then the letter drawn on screen.
        QCoreApplication::processEvents();
        letterArea->repaint();
        if (window.letterEditor()->document()->isEmpty() || dialogs.count > 0)
            state.SkipWithError("no letter was written");
    }
}
BENCHMARK(BM_GeneratePress)->Unit(benchmark::kMillisecond);

// A window showing a generated letter.
struct WindowWithLetter
{
    explicit WindowWithLetter(Dialogs &dialogs)
        : startup(store(), dialogs)
    {
        startup.start();
        waitUntilShown(startup);
        MainWindow &window = startup.mainWindow();
        CandidaturePanel *panel = window.candidaturePanel();
        panel->typeList()->setCurrentIndex(1);
        panel->sectorList()->setCurrentIndex(52);
        panel->experience1List()->setCurrentIndex(0);
        panel->companyEdit()->setText(QStringLiteral("Orange"));
        window.generateButton()->click();
    }
    StartupController startup;
};

void BM_PdfButton(benchmark::State &state)
{
    PdfDialogs dialogs;
    OpenedFiles opened;
    QTemporaryDir folder;
    dialogs.path = folder.filePath(QStringLiteral("lettre.pdf"));
    WindowWithLetter shown(dialogs);
    QToolButton *button = shown.startup.mainWindow().toolBar()->pdfButton();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dialogs.path);
        state.ResumeTiming();
        button->click();
        if (!QFile::exists(dialogs.path) || dialogs.count > 0)
            state.SkipWithError("no PDF was written");
    }
    state.counters["opened"] = opened.count;
}
BENCHMARK(BM_PdfButton)->Unit(benchmark::kMillisecond);

void BM_PdfWriterAlone(benchmark::State &state)
{
    SilentDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lettre.pdf"));
    WindowWithLetter shown(dialogs);
    const QTextDocument &letter = *shown.startup.mainWindow().letterEditor()->document();
    const Profile &profile = shown.startup.model().profile();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        exporterPdf(letter, informationsPdf(profile.prenom, profile.nom), path);
    }
}
BENCHMARK(BM_PdfWriterAlone)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInAGeneratedLetter(benchmark::State &state)
{
    SilentDialogs dialogs;
    WindowWithLetter shown(dialogs);
    MainWindow &window = shown.startup.mainWindow();
    LetterEditor *editor = window.letterEditor();
    if (!editor->spelling())
        state.SkipWithError("no spell checking: the French dictionary is missing");

    // The caret in the middle of the letter's longest paragraph.
    QTextEdit *letter = editor->textEdit();
    QTextBlock longest = letter->document()->firstBlock();
    for (QTextBlock b = longest; b.isValid(); b = b.next())
        if (b.length() > longest.length())
            longest = b;
    QTextCursor caret(longest);
    caret.setPosition(longest.position() + longest.length() / 2);
    letter->setTextCursor(caret);
    editor->focusLetter();
    QWidget *letterArea = editor->view()->viewport();
    QCoreApplication::processEvents();
    letterArea->repaint();

    // A letter typed, then taken back, so that the letter stays the same.
    bool typing = true;
    for (auto _ : state) {
        const int key = typing ? Qt::Key_E : Qt::Key_Backspace;
        const QString text = typing ? QStringLiteral("e") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(letter, &press);
        QCoreApplication::sendEvent(letter, &release);
        QCoreApplication::processEvents();
        letterArea->repaint();
        typing = !typing;
    }
    if (letter->document()->isEmpty() || dialogs.count > 0)
        state.SkipWithError("the letter was lost");
}
BENCHMARK(BM_KeystrokeInAGeneratedLetter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Its own settings file and private folder, holding the sample profile.
    QTemporaryDir folder;
    const QString runtime = folder.path() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    qputenv("XDG_CONFIG_HOME", (folder.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application: its style and its fonts.
    PlumoApplication app(argc, argv);
    prepareApplication(app);
    store().saveProfile(profilExemple());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_mainwindow.moc"

