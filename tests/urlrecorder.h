#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches what the windows hand to the desktop (QDesktopServices::openUrl)
// for the given schemes while it exists, instead of opening anything.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlRecorder(const QStringList &schemes = {QStringLiteral("http"),
                                                       QStringLiteral("https"),
                                                       QStringLiteral("mailto"),
                                                       QStringLiteral("file")});
    ~UrlRecorder() override;

    Q_INVOKABLE void open(const QUrl &url) { urls.append(url); }

    QList<QUrl> urls;

private:
    QStringList m_schemes;
};
