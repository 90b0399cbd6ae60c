#include "app/about/aboutaddresses.h"

#include "core/profiles/inifile.h"
#include "core/text/plumoerror.h"

#include <QRegularExpression>

namespace {

const QString kGeneral = QStringLiteral("General");

// A web address from the settings, or the default: only http and https
// addresses are handed to the browser, so that a stray value never makes the
// desktop open a local file or run anything.
QUrl webAddress(const IniFile &ini, const QString &key, const QUrl &fallback)
{
    const QUrl url(ini.readString(kGeneral, key, QString()).trimmed(), QUrl::StrictMode);
    const bool fits = url.isValid() && !url.host().isEmpty()
                      && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    return fits ? url : fallback;
}

// One e-mail address, nothing that would add a subject, a body or a second
// recipient to the message.
QString mailAddress(const IniFile &ini, const QString &key, const QString &fallback)
{
    static const QRegularExpression plain(QStringLiteral("^[^\\s@?&#,;:/<>\"]+@[^\\s@?&#,;:/<>\"]+$"));
    const QString address = ini.readString(kGeneral, key, QString()).trimmed();
    return plain.match(address).hasMatch() ? address : fallback;
}

} // namespace

AboutAddresses AboutAddresses::defaults()
{
    AboutAddresses addresses;
    addresses.site = QUrl(QStringLiteral("https://www.plumovita.fr/"));
    addresses.contactMail = QStringLiteral("contact@plumovita.fr");
    addresses.iconsSite = QUrl(QStringLiteral("https://invent.kde.org/frameworks/breeze-icons"));
    addresses.componentSite = QUrl(QStringLiteral("https://www.qt.io/"));
    return addresses;
}

AboutAddresses AboutAddresses::fromSettings(const QString &settingsFile)
{
    const AboutAddresses fallback = defaults();
    IniFile ini;
    try {
        ini = IniFile::load(settingsFile);
    } catch (const PlumoError &) {
        return fallback;
    }
    AboutAddresses addresses;
    addresses.site = webAddress(ini, QStringLiteral("SiteWeb"), fallback.site);
    addresses.contactMail = mailAddress(ini, QStringLiteral("EmailContact"), fallback.contactMail);
    addresses.iconsSite = webAddress(ini, QStringLiteral("SiteIcones"), fallback.iconsSite);
    addresses.componentSite = webAddress(ini, QStringLiteral("SiteComposant"), fallback.componentSite);
    return addresses;
}

QUrl AboutAddresses::contactUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(contactMail);
    return url;
}
