#pragma once

#include <QList>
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

// Every template of paragraphs 1, 2, 4 and 5, numbered from 1 to the count
// the library is designed for; a missing one comes back with empty bytes.
const QList<LibraryTemplate> &libraryTemplates();

// The paragraph's gender token: "[é|ée]", "[|e]", "[|le]" or "[x|se]".
QString genderToken(int paragraphe);

// The placeholder names ("SOCIETE", ...) a template uses, each once.
QStringList placeholdersIn(const QString &text);

} // namespace testsupport
