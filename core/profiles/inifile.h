#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A settings file in the Windows private-profile (INI) format, held in memory
// as its list of lines so that a rewrite changes only what was written.
//
// Rules, the same for reading and writing:
// - "[name]" starts a section, "key=value" is an entry, a line starting with
//   ";" is a comment; any other line is kept as it is and never matched.
// - Section and key names are matched without regard to letter case, with the
//   blanks around them ignored (in the file and in the names asked for). When
//   a section or a key appears twice, the first one counts.
// - A value read loses its surrounding blanks, then one pair of enclosing
//   quotes (single or double), and is cut to 2047 characters.
// - A written value never spans two lines: each line break becomes one blank.
//   A value that begins or ends with a quotation mark (single or double) is
//   written inside one more pair of double quotes, so that it reads back
//   with its own quotes.
// - The file is written with CR LF line ends, in Windows-1252 when every
//   character fits, otherwise in UTF-8 with a byte order mark.
class IniFile
{
public:
    // Longest value returned by readString.
    static constexpr int MaxValueLength = 2047;
    // Size of the buffer the section names are listed through.
    static constexpr int SectionNamesBufferSize = 16384;

    IniFile() = default;

    // Reads the file at path. A missing file gives an empty IniFile; a file
    // that exists but cannot be read throws PlumoError, so that a later save
    // can never wipe it.
    static IniFile load(const QString &path);

    // Decodes the content of a file: UTF-8 (the byte order mark is dropped)
    // when the bytes are valid UTF-8, otherwise Windows-1252. Lines end at
    // CR LF, LF or CR.
    static IniFile fromBytes(const QByteArray &bytes);

    bool hasSection(const QString &section) const;

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    // A decimal number or "0x"/"0X" followed by hexadecimal digits, with an
    // optional sign. A value that is not wholly such a number ("12abc",
    // "0x", "") or lies outside the int range gives defaultValue.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    // Replaces the value of an existing key in place (the key keeps its
    // spelling), adds a new key after the last entry of its section, or adds
    // a new section at the end of the file.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);

    // Removes the section's header and every line up to the next header. A
    // name that appears more than once is removed everywhere.
    void eraseSection(const QString &section);

    // The section names in file order, as many as fit in the listing buffer:
    // each name takes its length plus one, and the list one more at the end.
    QStringList sectionNames() const;

    // The whole file as it is written.
    QByteArray toBytes() const;

    // Writes the file atomically (a temporary file in the same folder, then
    // renamed over the old one), readable and writable by its owner only
    // (0600) whatever the umask or the old file's rights, creating the
    // missing folders with mode 0700. Throws a PlumoError in French naming
    // the file and the cause (a refused folder, a full disk) on any failure;
    // the old file is then left as it was.
    void save(const QString &path) const;

private:
    QStringList m_lines;
};
