// Turns the readable template sources into the files the program embeds:
//   paragrapheN.txt  lines "N_n: text"  ->  one file "N_n" per template,
//                                          Windows-1252, ended by one LF
//   ParagrapheN.ini                      ->  "paragrapheN", Windows-1252, CRLF
// and writes templates.qrc listing them under the prefix "/templates".
// Usage: plumovita-templates SOURCE_FOLDER OUTPUT_FOLDER

#include "core/letter/paragraphtable.h"
#include "core/text/windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

using TemplateLibrary::Paragraph;
using TemplateLibrary::kParagraphs;

// Exit status 1 tells the calling build step that generation failed; files already written are
// left in place.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "plumovita-templates: %s\n", qPrintable(message));
    std::exit(1);
}

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    return QString::fromUtf8(file.readAll());
}

// Writes the file only when its content changes, so unchanged templates keep
// their time stamps.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    // If the existing bytes match, the file is not rewritten and keeps its time stamp.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return;
    existing.close();
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

QByteArray toWindows1252(const QString &text, const QString &where)
{
    // A character without a byte stops the build rather than letting encode put "?" into a
    // resource.
    if (!Windows1252::canEncode(text))
        fail(QStringLiteral("%1: a character has no Windows-1252 byte").arg(where));
    return Windows1252::encode(text);
}

QStringList splitLines(const QString &text)
{
    QString normalised = text;
    // CRLF is replaced first, so "\r\n" does not turn into two line breaks.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    QStringList lines = normalised.split(u'\n');
    // A trailing newline leaves one empty last element, which is dropped; only that one is
    // removed.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns the resource names written for one paragraph.
QStringList buildTemplates(const QString &sourceDir, const QString &outDir, const Paragraph &p)
{
    const QString source = QStringLiteral("%1/paragraphe%2.txt").arg(sourceDir).arg(p.number);
    // For example, "3_12: text" gives paragraph 3, number 12 and body "text"; the space after the
    // colon is required.
    static const QRegularExpression line(QStringLiteral("^(\\d+)_(\\d+): (.*)$"));
    QSet<int> seen;
    QStringList names;
    const QStringList lines = splitLines(readUtf8(source));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines.at(i);
        const QString where = QStringLiteral("%1:%2").arg(source).arg(i + 1);
        // Blank and '#' lines are skipped, but they still count toward the line numbers shown in
        // errors.
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            fail(QStringLiteral("%1: expected \"%2_N: text\"").arg(where).arg(p.number));
        const int paragraph = m.captured(1).toInt();
        const int n = m.captured(2).toInt();
        // A leading zero is refused, so a source number reads exactly like the resource name
        // written from it.
        if (paragraph != p.number || n < 1 || n > p.templateCount || m.captured(2).startsWith(u'0'))
            fail(QStringLiteral("%1: template number out of place").arg(where));
        if (seen.contains(n))
            fail(QStringLiteral("%1: template %2_%3 given twice").arg(where).arg(p.number).arg(n));
        seen.insert(n);

        QString body = m.captured(3);
        // A literal backslash followed by n becomes a line break, so one source line can hold a
        // template of several lines.
        body.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        const QString name = QStringLiteral("%1_%2").arg(p.number).arg(n);
        writeBytes(outDir + u'/' + name, toWindows1252(body + u'\n', where));
        names << name;
    }
    // Any template may be drawn, so the library is whole or not built at all.
    for (int n = 1; n <= p.templateCount; ++n) {
        if (!seen.contains(n))
            fail(QStringLiteral("%1: template %2_%3 is missing").arg(source).arg(p.number).arg(n));
    }
    return names;
}

QString buildIndex(const QString &sourceDir, const QString &outDir, int paragraph)
{
    const QString source = QStringLiteral("%1/Paragraphe%2.ini").arg(sourceDir).arg(paragraph);
    QByteArray bytes;
    // Every line ends with CRLF, including the last one and blank lines.
    for (const QString &text : splitLines(readUtf8(source)))
        bytes += toWindows1252(text, source) + "\r\n";
    const QString name = QStringLiteral("paragraphe%1").arg(paragraph);
    writeBytes(outDir + u'/' + name, bytes);
    return name;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        fail(QStringLiteral("usage: plumovita-templates SOURCE_FOLDER OUTPUT_FOLDER"));
    const QString sourceDir = args.at(1);
    const QString outDir = args.at(2);
    if (!QDir().mkpath(outDir))
        fail(QStringLiteral("cannot create %1").arg(outDir));

    QStringList names;
    // All indexes are listed first, then each paragraph's templates, and the qrc lists them in
    // that order.
    for (const Paragraph &p : kParagraphs)
        names << buildIndex(sourceDir, outDir, p.number);
    for (const Paragraph &p : kParagraphs)
        names << buildTemplates(sourceDir, outDir, p);

    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/templates\">\n");
    for (const QString &name : std::as_const(names))
        qrc += QStringLiteral("    <file>%1</file>\n").arg(name);
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    // Written through writeBytes, so an unchanged resource list keeps its time stamp.
    writeBytes(outDir + QStringLiteral("/templates.qrc"), qrc.toUtf8());
    return 0;
}
