#pragma once

#include <QByteArray>
#include <QString>

// Conversion between QString and Windows-1252, the 8-bit encoding of the
// template library and of the settings file. Qt offers no converter for it;
// only the 32 bytes 0x80-0x9F differ from Latin-1, so a small table does.
namespace Windows1252 {

// Bytes to text. The five bytes undefined in Windows-1252 map to the C1
// control characters of the same value, so that no byte is ever lost.
QString decode(const QByteArray &bytes);

// True when every character of the text has a Windows-1252 byte.
bool canEncode(const QString &text);

// Text to bytes; a character without a Windows-1252 byte becomes "?".
QByteArray encode(const QString &text);

} // namespace Windows1252
