// Cost of the letter's files, for a generated letter: the PDF export (the
// picture at four times the size, its compression, the text layer, the file)
// and the RTF save, with the file sizes and the peak memory of the process.
// When LibreOffice is installed, its conversion of the same RTF file to PDF
// runs beside them for comparison; otherwise that line reports an error.
//
//   build/benchmarks/bench_output

#include "core/letter/candidature.h"
#include "core/letter/lettergenerator.h"
#include "core/output/letterfonts.h"
#include "core/output/pdfwriter.h"
#include "core/output/rtfwriter.h"
#include "core/profiles/profile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The demonstration letter of the command-line tool, with a fixed draw.
const QTextDocument &lettre()
{
    static const std::unique_ptr<QTextDocument> document = [] {
        QTemporaryDir travail;
        LetterGenerator generator(travail.path() + QStringLiteral("/PlumoVita/"));
        generator.setSeed(3);
        const Profile profile = profilExemple();
        GenerationResult result = generator.generate(candidatureExemple(profile), profile);
        return result.letter ? std::move(result.letter) : std::make_unique<QTextDocument>();
    }();
    return *document;
}

double picMemoireMo()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_PdfExport(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/lettre.pdf");
    const InformationsPdf informations = informationsPdf(QStringLiteral("Paul"), QStringLiteral("Durand"));
    for (auto _ : state)
        exporterPdf(lettre(), informations, chemin);
    state.counters["Ko"] = double(QFileInfo(chemin).size()) / 1024.0;
    state.counters["pic_Mo"] = picMemoireMo();
}
BENCHMARK(BM_PdfExport)->Unit(benchmark::kMillisecond);

void BM_RtfSave(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + QStringLiteral("/lettre.rtf");
    for (auto _ : state)
        enregistrerRtf(lettre(), chemin);
    state.counters["Ko"] = double(QFileInfo(chemin).size()) / 1024.0;
}
BENCHMARK(BM_RtfSave)->Unit(benchmark::kMillisecond);

// The RTF text alone, without the file.
void BM_RtfText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rtfDeLettre(lettre()));
}
BENCHMARK(BM_RtfText)->Unit(benchmark::kMillisecond);

// soffice --headless --convert-to pdf, with a profile of its own, warmed up
// once outside the measure.
void BM_LibreOfficeConversion(benchmark::State &state)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return;
    }
    QTemporaryDir dossier;
    const QString rtf = dossier.path() + QStringLiteral("/lettre.rtf");
    enregistrerRtf(lettre(), rtf);
    const QStringList arguments = {
        QStringLiteral("-env:UserInstallation=")
            + QUrl::fromLocalFile(dossier.path() + QStringLiteral("/profil")).toString(),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
        QStringLiteral("--outdir"), dossier.path(), rtf};
    const auto convertir = [&] {
        QProcess process;
        process.start(soffice, arguments);
        return process.waitForFinished(120000) && process.exitCode() == 0;
    };
    if (!convertir()) {
        state.SkipWithError("LibreOffice failed to convert the letter");
        return;
    }
    for (auto _ : state)
        convertir();
    state.counters["Ko"] = double(QFileInfo(dossier.path() + QStringLiteral("/lettre.pdf")).size()) / 1024.0;
}
BENCHMARK(BM_LibreOfficeConversion)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    enregistrerPolicesLettre();
    lettre();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
