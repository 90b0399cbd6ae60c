/*
 * Checks the Windows-1252 codec by round trip and by known mappings. Every byte decodes to its own
 * character and encodes back to the same byte. Bytes outside 0x80–0x9F decode to the Latin-1 code
 * point of the same value. A table of typographic characters maps both ways. Characters with no
 * byte encode as "?" and make canEncode false. Empty input gives empty output.
 */
#include "core/text/windows1252.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// The 256 byte values in ascending order, so position b of the decoded text holds the character
// for byte b.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(Windows1252, EveryByteSurvivesDecodeAndEncode)
{
    const QByteArray bytes = everyByte();
    const QString text = Windows1252::decode(bytes);
    // ASSERT rather than EXPECT: the loop below reads text.at(b) up to 255, which would be out of
    // range if decoding dropped or merged bytes.
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(Windows1252::canEncode(text));
    EXPECT_EQ(Windows1252::encode(text), bytes);

    // Each byte is one character of its own, and no two bytes share one.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        // indexOf returns the first match, so getting b back shows that no earlier byte decoded to
        // the same character.
        EXPECT_EQ(text.indexOf(text.at(b)), b);
        // Decoding one byte alone must give the same character as inside the full run, so decoding
        // carries no state from one byte to the next.
        EXPECT_EQ(Windows1252::decode(bytes.mid(b, 1)), QString(text.at(b)));
    }
}

TEST(Windows1252, AgreesWithLatin1OutsideTheSpecialRange)
{
    const QByteArray bytes = everyByte();
    const QString text = Windows1252::decode(bytes);
    for (int b = 0; b < 256; ++b) {
        // 0x80 to 0x9F is where Windows-1252 differs from Latin-1; the next test covers that
        // range.
        if (b >= 0x80 && b <= 0x9F)
            continue;
        SCOPED_TRACE(b);
        EXPECT_EQ(text.at(b).unicode(), b);
    }
}

TEST(Windows1252, MapsTypographicCharactersToTheirBytes)
{
    const struct
    {
        char16_t character;
        unsigned char byte;
    } cases[] = {
        {u'€', 0x80}, {u'‚', 0x82}, {u'…', 0x85}, {u'Œ', 0x8C}, {u'‘', 0x91},
        {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94}, {u'–', 0x96}, {u'—', 0x97},
        {u'™', 0x99}, {u'œ', 0x9C}, {u'Ÿ', 0x9F}, {u'\u00A0', 0xA0}, {u'«', 0xAB},
        {u'é', 0xE9}, {u'ÿ', 0xFF}, {u'\u0081', 0x81}, // undefined byte, kept as C1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.byte));
        const QString text(QChar(c.character));
        const QByteArray byte(1, char(c.byte));
        EXPECT_TRUE(Windows1252::canEncode(text));
        EXPECT_EQ(Windows1252::encode(text), byte);
        EXPECT_EQ(Windows1252::decode(byte), text);
    }
}

TEST(Windows1252, ReplacesCharactersWithoutAByte)
{
    const struct
    {
        const char16_t *text;
        const char *encoded;
    } cases[] = {
        {u"ő", "?"},
        {u"中", "?"},
        {u"Ā", "?"},
        {u"\u2010", "?"}, // hyphen, not the en dash of 0x96
        {u"\u0080", "?"}, // byte 0x80 is the euro sign, not this control
        {u"\u009F", "?"}, // byte 0x9F is Ÿ
        {u"Coût 5 €, ő 中!", "Co\xFBt 5 \x80, ? ?!"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // One character without a byte anywhere in the text makes canEncode false for the whole
        // text. Encode still puts one "?" in place of each such character and keeps the rest, as
        // the last case shows.
        EXPECT_FALSE(Windows1252::canEncode(text));
        EXPECT_EQ(Windows1252::encode(text), QByteArray(c.encoded));
    }
}

TEST(Windows1252, EmptyTextAndBytes)
{
    EXPECT_TRUE(Windows1252::decode(QByteArray()).isEmpty());
    EXPECT_TRUE(Windows1252::encode(QString()).isEmpty());
    EXPECT_TRUE(Windows1252::canEncode(QString()));
}

} // namespace
