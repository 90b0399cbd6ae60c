#include "testsupport.h"

#include "core/letter/templatelibrary.h"
#include "core/text/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace testsupport {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

TempFolder::TempFolder()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TempFolder::path() const
{
    return m_dir.path() + u'/';
}

void writeStandInLibrary(const QString &workFolder, const QString &body)
{
    using namespace TemplateLibrary;
    for (const Paragraph &p : kParagraphes) {
        writeFile(cheminIndex(workFolder, p.numero),
                  ressource(QStringLiteral("Paragraphe%1").arg(p.numero)));
        for (int n = 1; n <= p.nombreDeTemplates; ++n) {
            const QString text = QStringLiteral("%1_%2 %3\n").arg(p.numero).arg(n).arg(body);
            writeFile(cheminTemplate(workFolder, p.numero, QString::number(n)),
                      Windows1252::encode(text));
        }
    }
}

Profile fullProfile()
{
    Profile p;
    p.prenom = QStringLiteral("Jean");
    p.nom = QStringLiteral("Martin");
    p.titre = 0;
    p.adresse = QStringLiteral("3 place Bellecour");
    p.codePostal = QStringLiteral("69002");
    p.ville = QStringLiteral("Lyon");
    p.telephone = QStringLiteral("06 11 22 33 44");
    p.mail = QStringLiteral("jean.martin@exemple.fr");
    p.statutActuel = 2;
    p.moisDispo = 8;
    p.anneeDispo = 1;
    p.typeMission = 0;
    p.profilActuel = QStringLiteral("comptable chez Dupont");
    p.formation1 = QStringLiteral("J'ai appris la comptabilité analytique.");
    p.formation2 = QStringLiteral("j'ai suivi un stage");
    p.precMissions1 = QStringLiteral("j'ai animé une équipe");
    p.precMissions2 = QStringLiteral("j'ai tenu la paie de quarante salariés");
    p.precMissions3 = QStringLiteral("j'ai préparé des bilans");
    p.actMissions1 = QStringLiteral("je gère la trésorerie");
    p.actMissions2 = QStringLiteral("je forme deux assistants");
    p.profileName = QStringLiteral("Jean");
    return p;
}

} // namespace testsupport
