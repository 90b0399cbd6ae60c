/*
 * Carries out the letter's outputs from the LetterModel's document: saving as RTF or ODT, opening
 * a copy in the word processor, exporting PDF, printing and mailing. Each command that writes a
 * chosen file first goes through chooseFile. chooseFile proposes a name in the documents folder
 * built from the profile's surname and asks before overwriting. The writing itself runs inside
 * Dialogs::guard, whose result decides whether a follow-up such as opening the file happens. Every
 * question and message to the user goes through the Dialogs object.
 */
#include "app/mainwindow/letteroutputs.h"

#include "app/application/dialogs.h"
#include "app/application/lettermodel.h"
#include "core/output/letterfiles.h"
#include "core/output/letterprint.h"
#include "core/output/mailtolink.h"
#include "core/output/odtwriter.h"
#include "core/output/pagemargins.h"
#include "core/output/pdfwriter.h"
#include "core/output/rtfwriter.h"
#include "core/profiles/inifile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

namespace {

// The busy pointer on the window and on the whole application for as long as
// it lives, so that it ends also when the command fails.
class BusyPointer
{
public:
    // Sets both the window's own cursor and the application's override cursor; the destructor
    // undoes them in the reverse order.
    explicit BusyPointer(QWidget *window)
        : m_window(window)
    {
        m_window->setCursor(Qt::WaitCursor);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer()
    {
        QApplication::restoreOverrideCursor();
        m_window->unsetCursor();
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    QWidget *m_window;
};

} // namespace

const QString LetterOutputs::kSaveCaption = QStringLiteral("Enregistrer la lettre de motivation sous...");
const QString LetterOutputs::kSaveFilter = QStringLiteral("Texte mis en forme (*.rtf)");
const QString LetterOutputs::kOdtCaption =
    QStringLiteral("Enregistrer la lettre de motivation au format ODT sous...");
const QString LetterOutputs::kOdtFilter = QStringLiteral("Texte OpenDocument (*.odt)");
const QString LetterOutputs::kPdfCaption = QStringLiteral("Exporter la lettre de motivation sous...");
const QString LetterOutputs::kPdfFilter = QStringLiteral("Fichier PDF (*.pdf)");
const QString LetterOutputs::kOverwriteTitle = QStringLiteral("Écraser le fichier ?");
const QString LetterOutputs::kOverwriteText =
    QStringLiteral("Le fichier existe déjà. Êtes-vous sûr(e) de vouloir le remplacer ?");
const QString LetterOutputs::kNoPrinter =
    QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur. Ajoutez-en une dans les "
                   "réglages du système, ou enregistrez la lettre au format PDF pour l'imprimer "
                   "plus tard.");

LetterOutputs::LetterOutputs(LetterModel &model, Dialogs &dialogs, QWidget *window,
                             QString settingsFile)
    : QObject(window),
      m_model(model),
      m_dialogs(dialogs),
      m_window(window),
      m_settingsFile(std::move(settingsFile))
{
}

// Falls back to the home folder when the documents location is unknown or is not an existing
// directory.
QString LetterOutputs::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString LetterOutputs::surname() const
{
    return m_model.profile().nom;
}

QString LetterOutputs::chooseFile(const QString &caption, const QString &filter,
                                  const QString &extension)
{
    const QString proposed =
        QDir(documentsFolder()).filePath(nomFichierLettre(surname(), extension));
    QString chosen = m_dialogs.saveFileName(m_window, caption, proposed, filter);
    // An empty name means the dialog was cancelled; the empty result tells every caller to write
    // nothing.
    if (chosen.isEmpty())
        return {};
    // A name typed without extension gets the format's.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u'.' + extension;
    // The overwrite question comes after the extension is added, so it checks the file that will
    // really be written. Refusing returns empty, exactly like cancelling the dialog.
    if (QFileInfo::exists(chosen) && !m_dialogs.ask(m_window, kOverwriteTitle, kOverwriteText))
        return {};
    return chosen;
}

void LetterOutputs::save()
{
    const QString file = chooseFile(kSaveCaption, kSaveFilter, QStringLiteral("rtf"));
    if (!file.isEmpty())
        m_dialogs.guard(m_window, [&] { enregistrerRtf(*m_model.document(), file); });
}

void LetterOutputs::saveOdt()
{
    const QString file = chooseFile(kOdtCaption, kOdtFilter, QStringLiteral("odt"));
    if (!file.isEmpty())
        m_dialogs.guard(m_window, [&] { enregistrerOdt(*m_model.document(), file); });
}

void LetterOutputs::editInWordProcessor()
{
    QString file;
    // file is set only inside the guarded call, so it is opened only when guard reports that
    // writing succeeded.
    const bool written = m_dialogs.guard(m_window, [&] {
        file = ecrireFichierTraitementDeTexte(*m_model.document(), surname());
    });
    // Whether a program opens it is the desktop's business: nothing is said
    // when none does.
    if (written)
        m_dialogs.openUrl(QUrl::fromLocalFile(file));
}

void LetterOutputs::exportPdf()
{
    const QString file = chooseFile(kPdfCaption, kPdfFilter, QStringLiteral("pdf"));
    if (file.isEmpty())
        return;
    bool written = false;
    {
        const BusyPointer busy(m_window);
        written = m_dialogs.guard(m_window, [&] {
            const Profile &profile = m_model.profile();
            exporterPdf(*m_model.document(), informationsPdf(profile.prenom, profile.nom), file);
        });
    }
    if (written)
        m_dialogs.openUrl(QUrl::fromLocalFile(file));
}

void LetterOutputs::printOn(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    // The printer's document name is the proposed RTF file name with its last extension removed.
    printer.setDocName(QFileInfo(nomFichierLettre(surname(), QStringLiteral("rtf"))).completeBaseName());
    // The printable area within the sheet, in the printer's pixels.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    MesuresImprimante mesures;
    mesures.dpiX = printer.logicalDpiX();
    mesures.dpiY = printer.logicalDpiY();
    mesures.largeurImprimable = page.width();
    mesures.hauteurImprimable = page.height();
    // The offsets place the printable area within the sheet; together with the sizes and
    // resolution they let rectanglePage fit kMargesLettre to this printer.
    mesures.decalageX = page.left() - paper.left();
    mesures.decalageY = page.top() - paper.top();
    mesures.largeurPapier = paper.width();
    mesures.hauteurPapier = paper.height();
    imprimerLettre(*m_model.document(), printer, rectanglePage(mesures, kMargesLettre));
}

void LetterOutputs::print()
{
    // With no printer installed the user gets the message and no print dialog opens.
    if (!m_dialogs.hasPrinter()) {
        m_dialogs.showError(m_window, kNoPrinter);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Portrait is set before the dialog so the dialog opens in portrait. printOn sets it again, so
    // the letter prints in portrait whatever the dialog chose.
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!m_dialogs.choosePrinter(m_window, printer))
        return;
    // The busy pointer covers only the printing itself, after the print dialog has closed.
    const BusyPointer busy(m_window);
    m_dialogs.guard(m_window, [&] { printOn(printer); });
}

void LetterOutputs::sendByMail()
{
    // Reading the settings file and building the link run inside guard too, so a failure in either
    // is handled like a failed write.
    m_dialogs.guard(m_window, [&] {
        const QString recipient = destinataireEmail(IniFile::load(m_settingsFile));
        // The recipient comes from the settings file given at construction; the subject and the
        // body come from the model.
        m_dialogs.openUrl(QUrl(lienMailto(recipient, m_model.subject(), *m_model.document()),
                               QUrl::StrictMode));
    });
}
