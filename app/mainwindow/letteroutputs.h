#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class LetterModel;
class QPrinter;
class QWidget;

// The commands that hand the letter on: save it as RTF or OpenDocument, open
// it in the word processor, export it as PDF, print it, pass it to the mail
// program. Each reads the letter, the candidate's name and the subject from
// the model, asks through the dialog interface and writes with the core's
// writers; an error is shown in the error box and the program goes on. The
// letter in the editor is never changed: the enlarged sizes of the word
// processor's file and of the PDF's picture are made on copies.
class LetterOutputs : public QObject
{
    Q_OBJECT

public:
    // window owns the dialogs and shows the busy pointer; settingsFile is
    // read for the e-mail's placeholder recipient.
    LetterOutputs(LetterModel &model, Dialogs &dialogs, QWidget *window, QString settingsFile);

    void save();
    void saveOdt();
    void editInWordProcessor();
    void exportPdf();
    void print();
    void sendByMail();

    // Prints on a printer already chosen: portrait whatever was chosen, the
    // page rectangle of the letter's margins, the job title. PlumoError when
    // the printer refuses.
    void printOn(QPrinter &printer);

    // The folder the file dialogs open in: the user's documents folder (the
    // home folder when there is none), never the folder a generation makes
    // current.
    static QString documentsFolder();

    static const QString kSaveCaption;
    static const QString kSaveFilter;
    static const QString kOdtCaption;
    static const QString kOdtFilter;
    static const QString kPdfCaption;
    static const QString kPdfFilter;
    static const QString kOverwriteTitle;
    static const QString kOverwriteText;
    static const QString kNoPrinter;

private:
    // Asks for a file name with the letter's file name proposed in the
    // documents folder, adds the extension when the user typed none, and asks
    // before replacing a file. Empty when the user gave up.
    QString chooseFile(const QString &caption, const QString &filter, const QString &extension);
    QString surname() const;

    LetterModel &m_model;
    Dialogs &m_dialogs;
    QWidget *m_window;
    QString m_settingsFile;
};
