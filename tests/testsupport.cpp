#include "testsupport.h"

#include "generation/templatelibrary.h"
#include "generation/windows1252.h"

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
    p.EdPrenom = QStringLiteral("Jean");
    p.EdNom = QStringLiteral("Martin");
    p.CombTitre = 0;
    p.EdAdresse = QStringLiteral("3 place Bellecour");
    p.EdCodePostal = QStringLiteral("69002");
    p.EdVille = QStringLiteral("Lyon");
    p.EdTelephone = QStringLiteral("06 11 22 33 44");
    p.EdMail = QStringLiteral("jean.martin@exemple.fr");
    p.CombStatutActuel = 2;
    p.CombMoisDispo = 8;
    p.CombAnneeDispo = 1;
    p.CombTypeMission = 0;
    p.MemoProfilActuel = QStringLiteral("comptable chez Dupont");
    p.MemoFormation1 = QStringLiteral("J'ai appris la comptabilité analytique.");
    p.MemoFormation2 = QStringLiteral("j'ai suivi un stage");
    p.MemoPrecMissions1 = QStringLiteral("j'ai animé une équipe");
    p.MemoPrecMissions2 = QStringLiteral("j'ai tenu la paie de quarante salariés");
    p.MemoPrecMissions3 = QStringLiteral("j'ai préparé des bilans");
    p.MemoActMissions1 = QStringLiteral("je gère la trésorerie");
    p.MemoActMissions2 = QStringLiteral("je forme deux assistants");
    p.EdProfileName = QStringLiteral("Jean");
    return p;
}

} // namespace testsupport
