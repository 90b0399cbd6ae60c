#pragma once

#include <QString>

#include <stdexcept>

// An error whose text is meant for the user: it is shown as it stands.
class PlumoError : public std::runtime_error
{
public:
    explicit PlumoError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};
