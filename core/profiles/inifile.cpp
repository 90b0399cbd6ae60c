#include "core/profiles/inifile.h"

#include "core/text/plumoerror.h"
#include "core/text/windows1252.h"
#include "core/text/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>
#include <limits>

#include <sys/stat.h>

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin).toString();
}

// Names are compared without their surrounding blanks, ignoring letter case.
QString nameOf(const QString &requested)
{
    return trimBlanks(requested);
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// A text that will be written on one line: CR LF, CR and LF become one blank.
QString singleLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// A value as it stands in the file: on one line, and when it begins or ends
// with a quotation mark, inside one more pair of double quotes, which the
// reader removes, so that it reads back with its own quotes. Its surrounding
// blanks are dropped by the reader either way.
QString valueAsWritten(const QString &value)
{
    const QString text = singleLine(value);
    const QString trimmed = trimBlanks(text);
    if (!trimmed.isEmpty() && (isQuote(trimmed.front()) || isQuote(trimmed.back())))
        return u'"' + trimmed + u'"';
    return text;
}

enum class LineKind { Blank, Comment, Section, Entry, Other };

struct ParsedLine
{
    LineKind kind = LineKind::Other;
    QString name;  // section name or key, without surrounding blanks
    QString value; // entry value as written
};

ParsedLine parseLine(const QString &line)
{
    ParsedLine parsed;
    qsizetype start = 0;
    while (start < line.size() && isBlank(line.at(start)))
        ++start;
    if (start == line.size()) {
        parsed.kind = LineKind::Blank;
        return parsed;
    }
    const QStringView text = QStringView(line).sliced(start);
    if (text.front() == u';') {
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    if (text.front() == u'[') {
        const qsizetype close = text.indexOf(u']');
        if (close > 0) {
            parsed.kind = LineKind::Section;
            parsed.name = trimBlanks(text.sliced(1, close - 1));
            return parsed;
        }
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals >= 0) {
        parsed.kind = LineKind::Entry;
        parsed.name = trimBlanks(text.first(equals));
        parsed.value = text.sliced(equals + 1).toString();
    }
    return parsed;
}

// Index of the header of the first section with that name, or -1.
qsizetype findSection(const QStringList &lines, const QString &requested)
{
    const QString section = nameOf(requested);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines.at(i));
        if (parsed.kind == LineKind::Section && sameName(parsed.name, section))
            return i;
    }
    return -1;
}

// Index one past the last line of the section whose header is at header.
qsizetype sectionEnd(const QStringList &lines, qsizetype header)
{
    qsizetype i = header + 1;
    while (i < lines.size() && parseLine(lines.at(i)).kind != LineKind::Section)
        ++i;
    return i;
}

// Decodes UTF-8 into text; false when the bytes are not valid UTF-8. A byte
// order mark here is a character of the text: the file's own is already gone.
bool isValidUtf8(const QByteArray &bytes, QString *text)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless
                               | QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

// The text of a settings file: a leading byte order mark is dropped, then the
// bytes are UTF-8 when they are valid UTF-8 and Windows-1252 otherwise.
QString decodeText(const QByteArray &bytes)
{
    const QByteArray data = bytes.startsWith(kUtf8Bom) ? bytes.sliced(kUtf8Bom.size()) : bytes;
    QString text;
    if (isValidUtf8(data, &text))
        return text;
    return Windows1252::decode(data);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Creates a folder and the missing ones above it, each with mode 0700
// whatever the umask. Folders that exist are left as they are.
bool makePrivatePath(const QString &folder)
{
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !QFileInfo(parent).isDir() && !makePrivatePath(parent))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(folder).isDir();
    return ::chmod(native.constData(), 0700) == 0;
}

[[noreturn]] void throwWriteError(const QString &path, const QFileDevice &file)
{
    throw PlumoError(
        messageEcritureImpossible(QStringLiteral("le fichier de paramètres"), path, file));
}

} // namespace

IniFile IniFile::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return IniFile();

    QFile file(path);
    QByteArray bytes;
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        throw PlumoError(
            QStringLiteral("Impossible de lire le fichier de paramètres « %1 ».").arg(path));
    }
    return fromBytes(bytes);
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.m_lines = splitLines(decodeText(bytes));
    return ini;
}

bool IniFile::hasSection(const QString &section) const
{
    return findSection(m_lines, section) >= 0;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const qsizetype header = findSection(m_lines, section);
    if (header < 0)
        return defaultValue;
    const QString name = nameOf(key);
    const qsizetype end = sectionEnd(m_lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const ParsedLine parsed = parseLine(m_lines.at(i));
        if (parsed.kind != LineKind::Entry || !sameName(parsed.name, name))
            continue;
        QString value = trimBlanks(parsed.value);
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
            && value.back() == value.front()) {
            value = value.sliced(1, value.size() - 2);
        }
        value.truncate(MaxValueLength);
        return value;
    }
    return defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key, QString());
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    int base = 10;
    if (i + 1 < text.size() && text.at(i) == u'0'
        && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }

    // Every character after the sign and the prefix is a digit of the base,
    // and there is at least one; otherwise the value is not a number.
    if (i == text.size())
        return defaultValue;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0 || digit >= base)
            return defaultValue;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return defaultValue;
    }
    if (negative)
        return int(-magnitude);
    return magnitude == limit ? defaultValue : int(magnitude);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString name = nameOf(singleLine(key));
    const QString written = valueAsWritten(value);
    const QString line = name + u'=' + written;

    const qsizetype header = findSection(m_lines, section);
    if (header < 0) {
        // Sections are kept apart by a blank line.
        if (!m_lines.isEmpty() && parseLine(m_lines.back()).kind != LineKind::Blank)
            m_lines.append(QString());
        m_lines.append(u'[' + nameOf(singleLine(section)) + u']');
        m_lines.append(line);
        return;
    }

    const qsizetype end = sectionEnd(m_lines, header);
    qsizetype lastEntry = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        const ParsedLine parsed = parseLine(m_lines.at(i));
        if (parsed.kind == LineKind::Entry && sameName(parsed.name, name)) {
            m_lines[i] = parsed.name + u'=' + written;
            return;
        }
        if (parsed.kind == LineKind::Entry || parsed.kind == LineKind::Other)
            lastEntry = i;
    }
    m_lines.insert(lastEntry + 1, line);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::eraseSection(const QString &section)
{
    qsizetype header = findSection(m_lines, section);
    while (header >= 0) {
        m_lines.remove(header, sectionEnd(m_lines, header) - header);
        header = findSection(m_lines, section);
    }
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    qsizetype used = 1; // the NUL that ends the list
    for (const QString &line : m_lines) {
        const ParsedLine parsed = parseLine(line);
        // An empty name would read as the end of the list.
        if (parsed.kind != LineKind::Section || parsed.name.isEmpty())
            continue;
        used += parsed.name.size() + 1;
        if (used > SectionNamesBufferSize)
            break;
        names.append(parsed.name);
    }
    return names;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const QString &line : m_lines)
        text += line + QStringLiteral("\r\n");

    // Windows-1252 whenever it reads back unchanged; it would not when a
    // character is missing from it, or when its bytes happen to form valid
    // UTF-8 (such as "Ã©"), which the reader would take for UTF-8.
    if (Windows1252::canEncode(text)) {
        QByteArray bytes = Windows1252::encode(text);
        if (decodeText(bytes) == text)
            return bytes;
    }
    return kUtf8Bom + text.toUtf8();
}

void IniFile::save(const QString &path) const
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !makePrivatePath(folder))
        throwWriteError(path, QFile(path));

    // Unbuffered, so that a short write (disk full) shows in write()'s count:
    // through the buffer it would surface only while closing, too late to keep
    // the truncated file from replacing the old one.
    const QByteArray bytes = toBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throwWriteError(path, file);
    // The file holds the candidate's address, telephone and e-mail: its owner
    // alone reads it. Set on the temporary file, so the renamed file has it
    // from the start; an older file's wider rights are not carried over.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        throwWriteError(path, file);
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throwWriteError(path, file);
    }
    if (!file.commit())
        throwWriteError(path, file);
}
