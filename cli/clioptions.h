#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The command line of plumovita-cli, read but not yet applied.
struct CliOptions
{
    bool aide = false;
    bool exemple = false;
    bool expliquer = false;
    std::optional<QString> parametres;
    std::optional<QString> profil;
    std::optional<unsigned long long> graine;
    std::optional<QString> extraire;
    // A folder holding a "Textes" tree to take the templates from.
    std::optional<QString> modeles;
    // The letter's file: "texte", "rtf", "traitement" (the word processor's
    // RTF) or "pdf"; where to write it (the standard output when not given).
    QString format = QStringLiteral("texte");
    std::optional<QString> sortie;
    // Availability "MOIS/ANNEE" given to the profile, e.g. "9/2027" or "septembre/2027".
    std::optional<QString> disponible;
    // The application's details, by option name without "--" ("secteur": "52").
    QMap<QString, QString> candidature;
};

// Reads the arguments (without the program name). Throws PlumoError with a
// French message on an unknown option, a missing value or a bad seed.
CliOptions parseCliOptions(const QStringList &arguments);

// The formats of --format.
const QStringList &outputFormats();

// The text printed by --aide.
QString cliHelp();
