#pragma once

#include <QString>
#include <QStringList>

class IniFile;
class QTextDocument;

// The recipient written into the link when the settings name none: an
// address of a domain reserved for examples, which never reaches anyone. The
// user types the real recipient in the mail program.
inline const QString kDestinataireParDefaut = QStringLiteral("destinataire@example.com");

// Where the settings file keeps another placeholder recipient.
inline const QString kSectionDestinataire = QStringLiteral("General");
inline const QString kCleDestinataire = QStringLiteral("DestinataireEmail");

// The placeholder recipient of the settings, or kDestinataireParDefaut.
QString destinataireEmail(const IniFile &parametres);

// "mailto:" + recipient + "?subject=" + subject + "&body=" + every line
// followed by a line end. The subject and the lines are percent-encoded as
// UTF-8 (RFC 6068), the line ends are "%0D%0A": "&", "#", "%" and "?" in the
// letter reach the mail program as text instead of cutting the letter short.
QString lienMailto(const QString &destinataire, const QString &objet, const QStringList &lignes);

// The same with the lines the letter shows (see lignesAffichees).
QString lienMailto(const QString &destinataire, const QString &objet, const QTextDocument &lettre);
