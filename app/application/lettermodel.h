#pragma once

#include "core/letter/candidature.h"
#include "core/profiles/profile.h"

#include <QObject>
#include <QString>

class QTextDocument;

// What the windows share about the letter: the candidate's current profile,
// the request of the last generation, the subject of the last letter and the
// letter itself, the document the letter editor shows. The windows read the
// profile here, never from the profile editor's fields; the letter's outputs
// read the candidate's name and the subject here.
class LetterModel : public QObject
{
    Q_OBJECT

public:
    // Starts with a blank profile, as a new profile starts (available from
    // next month), and an empty letter.
    explicit LetterModel(QObject *parent = nullptr);

    const Profile &profile() const { return m_profile; }
    void setProfile(const Profile &profile);

    const Candidature &request() const { return m_request; }
    void setRequest(const Candidature &request) { m_request = request; }

    // The subject of the last letter written, without "Objet : ".
    const QString &subject() const { return m_subject; }
    void setSubject(const QString &subject) { m_subject = subject; }

    QTextDocument *document() const { return m_document; }

private:
    Profile m_profile;
    Candidature m_request;
    QString m_subject;
    QTextDocument *m_document;
};
