// plumovita-cli: writes a cover letter from a profile of the settings file and
// the application's details given as options, with the code the window uses.

#include "cli/clioptions.h"
#include "core/document/lettersurface.h"
#include "core/letter/candidature.h"
#include "core/letter/generationprogress.h"
#include "core/letter/lettergenerator.h"
#include "core/letter/templatelibrary.h"
#include "core/output/letterfiles.h"
#include "core/output/letterfonts.h"
#include "core/output/pdfwriter.h"
#include "core/output/rtfwriter.h"
#include "core/profiles/profile.h"
#include "core/profiles/profilestore.h"
#include "core/text/plumoerror.h"
#include "core/text/privatefolder.h"
#include "core/text/texthelpers.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <optional>

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// Prints each draw as "paragraphe N : c1 c2 ... -> t", after a line for each
// template set aside because the letter would repeat itself or its voice
// would not fit the candidate.
class ExplainingProgress : public GenerationProgress
{
public:
    void reprise(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        print(stderr, QStringLiteral("paragraphe %1 : le modèle %2 est écarté, tiré de "
                                     "nouveau : %3\n")
                          .arg(paragraphe)
                          .arg(modele, raisons.join(QStringLiteral(" ; "))));
    }

    void gardeMalgre(int paragraphe, const QString &modele, const QStringList &raisons) override
    {
        print(stderr, QStringLiteral("paragraphe %1 : le modèle %2 est gardé, aucun tirage "
                                     "n'est sans reprise : %3\n")
                          .arg(paragraphe)
                          .arg(modele, raisons.join(QStringLiteral(" ; "))));
    }

    void tirage(int paragraphe, const QStringList &candidats, const QString &choisi) override
    {
        print(stderr, QStringLiteral("paragraphe %1 : %2 -> %3\n")
                          .arg(paragraphe)
                          .arg(candidats.join(u' '), choisi));
    }
};

// A list option: a position in the list (digits only) or an item's text,
// matched exactly first, then without regard to case.
int listPosition(const QString &option, const QString &value, const QStringList &items)
{
    bool isNumber = !value.isEmpty();
    for (const QChar c : value)
        isNumber = isNumber && c.isDigit() && c.unicode() < 128;
    if (isNumber) {
        bool ok = false;
        const int position = value.toInt(&ok);
        if (!ok || position >= items.size()) {
            if (items.isEmpty())
                throw PlumoError(QStringLiteral("La liste de --%1 est vide pour ce profil.").arg(option));
            throw PlumoError(QStringLiteral("La position %1 n'existe pas dans la liste de --%2 "
                                            "(de 0 à %3).")
                                 .arg(value, option)
                                 .arg(items.size() - 1));
        }
        return position;
    }
    qsizetype position = items.indexOf(value);
    for (qsizetype i = 0; position < 0 && i < items.size(); ++i) {
        if (items.at(i).compare(value, Qt::CaseInsensitive) == 0)
            position = i;
    }
    if (position < 0)
        throw PlumoError(QStringLiteral("« %1 » ne figure pas dans la liste de --%2.").arg(value, option));
    return int(position);
}

void applyOptions(const CliOptions &options, Candidature &c)
{
    const auto &o = options.candidature;
    const auto choice = [&](const QString &name, const QStringList &items, int &field) {
        if (o.contains(name))
            field = listPosition(name, o.value(name), items);
    };
    const auto text = [&](const QString &name, QString &field) {
        if (o.contains(name))
            field = o.value(name);
    };
    choice(QStringLiteral("type"), CandidatureLists::typesCandidature(), c.typeCandidature);
    choice(QStringLiteral("secteur"), CandidatureLists::secteurs(), c.secteur);
    choice(QStringLiteral("experience1"), c.listeExperience1, c.experience1);
    choice(QStringLiteral("experience2"), c.listeExperience2, c.experience2);
    text(QStringLiteral("societe"), c.societe);
    choice(QStringLiteral("taille"), CandidatureLists::taillesSociete(), c.tailleSociete);
    choice(QStringLiteral("titre"), CandidatureLists::titresDestinataire(), c.titreDestinataire);
    text(QStringLiteral("destinataire"), c.nomDestinataire);
    choice(QStringLiteral("contact"), CandidatureLists::precedentsContacts(), c.precedentContact);
    text(QStringLiteral("nom-contact"), c.nomPrecContact);
    text(QStringLiteral("service"), c.service);
    text(QStringLiteral("ref"), c.refOffre);
    text(QStringLiteral("intitule"), c.intituleOffre);
    text(QStringLiteral("publication"), c.offrePublieeSur);
}

// Sets the profile's availability from "MOIS/ANNEE": the month by its number
// (1 to 12) or its name, the year as it stands in the profile's year list.
void applyAvailability(const QString &value, Profile &profile)
{
    const auto badDate = [&] {
        return PlumoError(QStringLiteral("La date de disponibilité « %1 » n'est pas de la forme "
                                         "MOIS/ANNEE (par exemple 9/%2 ou septembre/%2).")
                              .arg(value)
                              .arg(QDate::currentDate().year() + 1));
    };
    const QStringList parts = value.split(u'/');
    if (parts.size() != 2)
        throw badDate();
    const QString monthText = parts.at(0).trimmed();
    bool isNumber = false;
    int month = monthText.toInt(&isNumber) - 1;
    if (!isNumber) {
        month = -1;
        const QStringList &months = ProfileLists::moisDispo();
        for (qsizetype i = 0; i < months.size(); ++i) {
            if (months.at(i).compare(monthText, Qt::CaseInsensitive) == 0)
                month = int(i);
        }
    }
    if (month < 0 || month >= ProfileLists::moisDispo().size())
        throw badDate();
    const QStringList &years = ProfileLists::anneesDispo();
    const qsizetype year = years.indexOf(parts.at(1).trimmed());
    if (year < 0) {
        throw PlumoError(QStringLiteral("L'année « %1 » n'est pas dans la liste (de %2 à %3).")
                             .arg(parts.at(1).trimmed(), years.first(), years.last()));
    }
    profile.moisDispo = month;
    profile.anneeDispo = int(year);
}

Profile chosenProfile(const CliOptions &options)
{
    const QString path = options.parametres.value_or(settingsFilePath());
    if (options.parametres && !QFileInfo::exists(path))
        throw PlumoError(QStringLiteral("Le fichier de paramètres « %1 » est introuvable.").arg(path));
    ProfileStore store(path);
    QString name;
    if (options.profil) {
        name = *options.profil;
    } else {
        const ProfileList profiles = store.listProfiles();
        if (profiles.selection < 0) {
            throw PlumoError(QStringLiteral("Aucun dernier profil utilisé dans « %1 » : "
                                            "indiquez le profil avec --profil NOM.").arg(path));
        }
        name = profiles.names.at(profiles.selection);
    }
    if (!store.contains(name))
        throw PlumoError(QStringLiteral("Le profil « %1 » est introuvable dans « %2 ».").arg(name, path));
    Profile profile;
    store.loadProfile(name, profile);
    return profile;
}

int extractLibrary(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw PlumoError(QStringLiteral("Impossible de créer le dossier « %1 ».").arg(folder));
    const QString absolute = QDir(folder).absolutePath() + u'/';
    extractTemplates(absolute);
    print(stderr, QStringLiteral("Bibliothèque de modèles écrite dans « %1Textes ».\n").arg(absolute));
    return 0;
}

// Writes the letter in the format asked for, to the file given or to the
// standard output, as the window writes its files.
void writeLetter(const CliOptions &options, const Profile &profile, const QTextDocument &document)
{
    QByteArray bytes;
    if (options.format == u"pdf") {
        bytes = pdfDeLettre(document, informationsPdf(profile.prenom, profile.nom));
    } else if (options.format == u"rtf") {
        bytes = rtfDeLettre(document);
    } else if (options.format == u"traitement") {
        bytes = rtfPourTraitementDeTexte(document);
    } else {
        // The letter's own text, no-break spaces included.
        bytes = (LetterSurface::textOf(document) + u'\n').toUtf8();
    }
    if (options.sortie)
        ecrireFichierEntier(*options.sortie, bytes);
    else
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int run(const QStringList &arguments)
{
    const CliOptions options = parseCliOptions(arguments);
    if (options.aide) {
        print(stdout, cliHelp());
        return 0;
    }
    if (options.extraire)
        return extractLibrary(*options.extraire);

    // The generation works in its own folder: a relative output path is
    // taken from where the tool was started.
    CliOptions absoluteOutput = options;
    if (options.sortie)
        absoluteOutput.sortie = QFileInfo(*options.sortie).absoluteFilePath();

    // --exemple needs no settings file, unless a profile is named with it.
    Profile profile = options.exemple && !options.profil ? profilExemple() : chosenProfile(options);
    if (options.disponible)
        applyAvailability(*options.disponible, profile);
    Candidature candidature;
    if (options.exemple)
        candidature = candidatureExemple(profile);
    else
        candidature.remplirExperiences(profile);
    applyOptions(options, candidature);

    LetterGenerator generator(dossierTemp() + QStringLiteral("PlumoVita/"));
    generator.setSeed(options.graine);
    ExplainingProgress explaining;
    if (options.expliquer)
        generator.setProgress(&explaining);
    // Templates changed by hand, tried without building the program again.
    std::optional<FolderTemplates> templates;
    if (options.modeles) {
        const QString folder = QFileInfo(*options.modeles).absoluteFilePath() + u'/';
        if (!QFileInfo(TemplateLibrary::textesFolder(folder)).isDir()) {
            throw PlumoError(QStringLiteral("Le dossier « %1 » ne contient pas de bibliothèque "
                                            "« Textes ».").arg(*options.modeles));
        }
        templates.emplace(folder);
        generator.setTemplateSource(&*templates);
    }

    const GenerationResult result = generator.generate(candidature, profile);
    if (!result.succeeded()) {
        print(stderr, result.message.join(u' ') + u'\n');
        return 1;
    }
    // The names as the letter writes them, capitalised.
    writeLetter(absoluteOutput, result.demande.profile, *result.letter);
    return 0;
}

// The tool speaks to its user through its own French lines only; Qt's
// notes about the desktop session it does not need are dropped.
void ignoreQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        print(stderr, message + u'\n');
}

} // namespace

int main(int argc, char **argv)
{
    // Whatever fails, from the start of the application on, ends with one
    // French line on the error output and a failure status.
    try {
        qInstallMessageHandler(ignoreQtNotes);
        // Letters are rich-text documents, which need a GUI application; no
        // window is ever shown.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        // The letter's fonts before any letter is made, as the window does:
        // its line heights come from them, in every format.
        enregistrerPolicesLettre();
        // The application has taken out the arguments meant for Qt itself.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return run(arguments);
    } catch (const PlumoError &error) {
        print(stderr, error.message() + u'\n');
    } catch (const std::exception &error) {
        print(stderr, QStringLiteral("Erreur inattendue : %1\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        print(stderr, QStringLiteral("Erreur inattendue.\n"));
    }
    return 1;
}
