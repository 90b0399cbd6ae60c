// Cost of one whole letter generation (write out the 520 files of the
// library, four selections and expansions, the letter, removal of the tree),
// next to the cost of writing and removing 520 files of the same sizes, which
// bounds what a generation can cost.
//
//   build/benchmarks/bench_generation

#include "core/letter/candidature.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/templatelibrary.h"
#include "core/letter/workfolderlock.h"
#include "core/profiles/profile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// A whole library: the embedded items, and for every template the program
// does not carry, a paragraph of a typical length that uses the placeholders.
class CompleteLibrary : public TemplateSource
{
public:
    CompleteLibrary()
    {
        const QString filler = QStringLiteral(
            "Je suis actuellement ___FONCTIONACTUELLE___ et souhaiterais ___TYPEMISSIONVERB___ "
            "dans le domaine ___SECTEUR___ au sein de ___SOCIETE___, dès ___DATEDISPO___. "
            "___EXP1___, ce qui me rend apte à mener à bien les missions que vous proposez. "
            "___EXP2___Je serais heureux de vous rencontrer. ");
        for (const auto &p : TemplateLibrary::kParagraphs) {
            const QString index = QStringLiteral("Paragraphe%1").arg(p.number);
            m_items.insert(index, TemplateLibrary::resource(index));
            for (int n = 1; n <= p.templateCount; ++n) {
                const QString name = QStringLiteral("%1_%2").arg(p.number).arg(n);
                QByteArray bytes = TemplateLibrary::resource(name);
                if (bytes.isEmpty())
                    bytes = filler.toLatin1() + '\n';
                m_items.insert(name, bytes);
            }
        }
    }

    QByteArray item(const QString &nom) const override { return m_items.value(nom); }
    const QHash<QString, QByteArray> &items() const { return m_items; }

private:
    QHash<QString, QByteArray> m_items;
};

const CompleteLibrary &library()
{
    static const CompleteLibrary complete;
    return complete;
}

void BM_WholeGeneration(benchmark::State &state)
{
    QTemporaryDir dir;
    const Profile profile = profilExemple();
    LetterGenerator generator(dir.path() + QStringLiteral("/PlumoVita/"));
    generator.setTemplateSource(&library());
    for (auto _ : state) {
        const GenerationResult result = generator.generate(candidatureExemple(profile), profile);
        if (!result.succeeded())
            state.SkipWithError(result.message.join(u' ').toUtf8().constData());
        else
            benchmark::DoNotOptimize(result.letter->characterCount());
    }
}
BENCHMARK(BM_WholeGeneration)->Unit(benchmark::kMillisecond);

void BM_ExtractionAndRemoval(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (auto _ : state) {
        extractTemplates(folder, nullptr, library());
        removeFolder(TemplateLibrary::textesFolder(folder));
    }
}
BENCHMARK(BM_ExtractionAndRemoval)->Unit(benchmark::kMillisecond);

// Taking and releasing the work folder's lock, which every generation does.
void BM_WorkFolderLock(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString work = dir.path() + QStringLiteral("/PlumoVita/");
    for (auto _ : state) {
        WorkFolderLock lock(work);
        lock.acquerir();
    }
}
BENCHMARK(BM_WorkFolderLock)->Unit(benchmark::kMillisecond);

// The floor: the same 520 files written and removed, nothing else.
void BM_Write520FilesAndRemove(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/Textes/");
    QList<QPair<QString, QByteArray>> files;
    for (const auto &p : TemplateLibrary::kParagraphs) {
        const QString sub = root + QStringLiteral("Paragraphe%1/").arg(p.number);
        files.append({root + QStringLiteral("Paragraphe%1.ini").arg(p.number),
                      library().item(QStringLiteral("Paragraphe%1").arg(p.number))});
        for (int n = 1; n <= p.templateCount; ++n)
            files.append({sub + QStringLiteral("%1.txt").arg(n),
                          library().item(QStringLiteral("%1_%2").arg(p.number).arg(n))});
    }
    for (auto _ : state) {
        for (const auto &p : TemplateLibrary::kParagraphs)
            QDir().mkpath(root + QStringLiteral("Paragraphe%1").arg(p.number));
        for (const auto &[path, bytes] : files) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        QDir(root).removeRecursively();
    }
}
BENCHMARK(BM_Write520FilesAndRemove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
