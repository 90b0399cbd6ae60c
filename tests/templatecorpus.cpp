#include "templatecorpus.h"

#include "generation/templatelibrary.h"
#include "generation/windows1252.h"

#include <QRegularExpression>

namespace testsupport {

const QList<LibraryTemplate> &libraryTemplates()
{
    static const QList<LibraryTemplate> all = [] {
        QList<LibraryTemplate> list;
        for (const TemplateLibrary::Paragraph &p : TemplateLibrary::kParagraphes) {
            for (int n = 1; n <= p.nombreDeTemplates; ++n) {
                LibraryTemplate t;
                t.paragraphe = p.numero;
                t.numero = n;
                t.bytes = TemplateLibrary::ressource(t.name());
                const QString decoded = Windows1252::decode(t.bytes);
                t.text = decoded.left(decoded.indexOf(u'\n'));
                list << t;
            }
        }
        return list;
    }();
    return all;
}

QString genderToken(int paragraphe)
{
    switch (paragraphe) {
    case 1:
        return QStringLiteral("[é|ée]");
    case 2:
        return QStringLiteral("[|e]");
    case 4:
        return QStringLiteral("[|le]");
    default:
        return QStringLiteral("[x|se]");
    }
}

QStringList placeholdersIn(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("___([A-Z0-9_]+?)___"));
    QStringList names;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

} // namespace testsupport
