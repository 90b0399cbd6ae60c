#include "app/application/lettermodel.h"

#include <QTextDocument>

// The document is created with the model as its parent, so the model owns it and deletes it.
LetterModel::LetterModel(QObject *parent)
    : QObject(parent),
      m_profile(nouveauProfile()),
      m_document(new QTextDocument(this))
{
}

void LetterModel::setProfile(const Profile &profile)
{
    m_profile = profile;
}
