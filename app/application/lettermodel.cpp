#include "app/application/lettermodel.h"

#include <QTextDocument>

LetterModel::LetterModel(QObject *parent)
    : QObject(parent),
      m_document(new QTextDocument(this))
{
}

void LetterModel::setProfile(const Profile &profile)
{
    if (profile == m_profile)
        return;
    m_profile = profile;
    emit profileChanged();
}
