#pragma once

#include <QString>
#include <QUrl>

// The addresses the About window links to. They are settings of the
// program: keys of the settings file's [General] section, each with its
// default when the key is missing, empty or not a fitting address.
struct AboutAddresses
{
    // The product's web site (key "SiteWeb"), an http or https address.
    QUrl site;
    // The maker's contact address (key "EmailContact"), written after "mailto:".
    QString contactMail;
    // The web site of the icon theme (key "SiteIcones") and of the toolkit
    // whose text component the letter editor is built on (key "SiteComposant").
    QUrl iconsSite;
    QUrl componentSite;

    static AboutAddresses defaults();

    // Reads the settings file; a missing or unreadable file gives the defaults.
    static AboutAddresses fromSettings(const QString &settingsFile);

    // "mailto:" + the contact address.
    QUrl contactUrl() const;
};
