#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace testsupport {

// One template of the embedded library, as the program carries it.
struct LibraryTemplate
{
    int paragraphe = 0;
    int numero = 0;
    QByteArray bytes; // the resource, Windows-1252, line end included
    QString text;     // its first line, decoded

    QString name() const { return QStringLiteral("%1_%2").arg(paragraphe).arg(numero); }
};

// A template whose wording is fixed, exactly as the line it is.
struct QuotedTemplate
{
    const char *name;
    const char16_t *text;
};

// The twelve templates whose wording is fixed.
const QList<QuotedTemplate> &quotedTemplates();

// Every template of paragraphs 1, 2, 4 and 5, numbered from 1 to the count
// the library is designed for; a missing one comes back with empty bytes.
const QList<LibraryTemplate> &libraryTemplates();

// The paragraph's gender token: "[é|ée]", "[|e]", "[|le]" or "[x|se]".
QString genderToken(int paragraphe);

// Matches a placeholder; captured(1) is its name ("SOCIETE", ...).
const QRegularExpression &placeholderPattern();

// The placeholder names a template uses, each once.
QStringList placeholdersIn(const QString &text);

} // namespace testsupport
