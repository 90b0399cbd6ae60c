/*
 * Builds the mailto link that opens the mail program with the letter. The recipient comes from the
 * settings or from the example address. The body is the letter's displayed lines, each
 * percent-encoded and ended by CRLF.
 */
#include "core/output/mailtolink.h"

#include "core/output/letterpage.h"
#include "core/profiles/inifile.h"

#include <QUrl>

namespace {

QString encoder(const QString &texte, const QByteArray &gardes = {})
{
    // The encoding works on UTF-8 bytes and leaves only unreserved ASCII and the kept characters
    // as they are, so Latin-1 holds the result.
    return QString::fromLatin1(QUrl::toPercentEncoding(texte, gardes));
}

} // namespace

QString destinataireEmail(const IniFile &parametres)
{
    const QString adresse = parametres.readString(kSectionDestinataire, kCleDestinataire, QString())
                                .trimmed();
    return adresse.isEmpty() ? kDestinataireParDefaut : adresse;
}

QString lienMailto(const QString &destinataire, const QString &objet, const QStringList &lignes)
{
    // The address keeps its "@"; every other reserved character is encoded.
    QString lien = QStringLiteral("mailto:") + encoder(destinataire, "@")
        + QStringLiteral("?subject=") + encoder(objet) + QStringLiteral("&body=");
    for (const QString &ligne : lignes)
        lien += encoder(ligne) + QStringLiteral("%0D%0A");
    return lien;
}

QString lienMailto(const QString &destinataire, const QString &objet, const QTextDocument &lettre)
{
    return lienMailto(destinataire, objet, lignesAffichees(lettre));
}
