#pragma once

#include <QString>

class GenerationProgress;
struct Candidature;
struct Profile;

// True when the text starts with a vowel or "h", for eliding "de" into "d'".
// Capitals count as well, accented ones included ("Éric", "Œuvre").
bool commenceParVoyelle(const QString &text);

// "de " + value, elided to "d'" before a vowel or "h": "d'Orange", "de Lyon".
QString deElide(const QString &value);

// Where an experience entry comes from, as the experience sentences tell it.
enum class GenreExperience { Etudes, PrecedentesMissions, TravailActuel, Aucun };

// The kind of an experience entry: that of the first profile field whose
// entry text equals it, in the order of the experience lists; Aucun when
// none does.
GenreExperience genreExperience(const QString &entry, const Profile &profile);

// The words that close a letter to a named title: ", Monsieur,", ", Madame,"
// or ", Mademoiselle,"; empty when the recipient's title is "?". French
// usage never names the person in the closing formula.
QString adresseFinale(const Candidature &candidature);

// The availability date as the letter writes it: "septembre 2027".
QString dateDisponibilite(const Profile &profile);

// The three experience values of a paragraph: the first experience with its
// introduction (E1), the sentence on the second one or nothing (E2), and the
// noun phrase naming where the experiences come from (P), which stands after
// "au cours de". The introductions are kept apart as well: they are the
// program's words, the rest of E1 and E2 is what the user typed.
struct PhrasesExperience
{
    QString e1;
    QString e2;
    QString p;
    QString introduction1;
    QString introduction2;
};

// Builds the experience values; a second experience that repeats the first
// adds nothing (the request's preparation drops it). The introduction suits
// the entry's kind and content: a studies entry that is a certificate or a
// training, or that already speaks of studies, stands without "Durant mes
// études". A student's current work is "mon activité actuelle". A second
// experience of current work that says again what the profile's current
// position says is left out. `presentDit` tells whether the letter has
// already given the current position: without it, past work is not
// introduced by "Auparavant" (unless current work is told first). A second
// experience takes "aussi" after one of studies or past work, except a
// diploma or a certificate after work, stated plainly; past work after
// studies takes no "Auparavant".
PhrasesExperience phrasesExperience(const Candidature &candidature, const Profile &profile,
                                    bool presentDit = true);

// True for a studies entry that is a certificate or a training rather than a
// course of study ("j'ai obtenu le CACES 3", "j'ai passé le BAFA").
bool estFormationCertifiante(const QString &entry);

// True when an experience entry tells its own frame: when, for how long or as
// what it was done ("pendant huit ans", "l'été dernier", "en 2019", "un
// stage", "mes missions").
bool porteSonCadre(const QString &entry);

// The introduction of a past-work entry, with its comma and blank: none when
// the entry tells its own frame; else by the candidate's status: "Au cours de
// mes précédentes missions, " for a temporary worker, "En dehors de mes
// études, " for a student, "Auparavant, " for anyone else.
QString introductionExperiencePassee(const QString &entry, const Profile &profile);

// Where past work comes from, after "au cours de" or "durant": "mes
// précédentes missions" (temporary worker), "mes premières expériences"
// (student), "mon parcours professionnel" (anyone else).
QString lieuExperiencesPassees(const Profile &profile);

// True when the previous contact is an internship (a mission) with the
// organisation and the entry speaks of an internship (a mission): the
// opening already tells it.
bool repeteContact(const QString &entry, const Candidature &candidature);

// True when an experience entry says again what the profile's current
// position says: two content words in common, or the position's only one.
bool repeteFonctionActuelle(const QString &entry, const Profile &profile);

// True when the profile's status is that of a student.
bool estEtudiant(const Profile &profile);

// The offer's title as running text writes it: the first word in lower case
// unless it is an acronym or written with capitals inside ("Ingénieur
// marketing" gives "ingénieur marketing"; "DRH", "XXXXXXXX" stay).
QString intituleEnTexte(const QString &intitule);

// True when the user typed the offer's title.
bool intituleDonne(const Candidature &candidature);

// True when the user typed where the offer was published.
bool publicationDonnee(const Candidature &candidature);

// The current position as the template's sentence takes it, `suite` being
// the template's text after the placeholder: without a final full stop, and
// with a comma closing the incise the position holds when the sentence goes
// on with a word ("conseillère, après huit ans d'enseignement, et je …").
QString fonctionEnIncise(const QString &fonction, const QString &suite);

// The contact phrase for the letter: the list's phrase, with the name typed
// in the contact panel in place of the marker for a forum or a fair.
QString phraseContact(const Candidature &candidature);

// Where the offer was published, as the letter introduces it: "sur" for a
// website (the usual job boards, or a name holding "site", "www", ".fr",
// ".com", "Internet"...), "dans" for a newspaper or a magazine.
QString prepositionPublication(const QString &publication);

// What the paragraphs kept before this one say, which the paragraph takes
// into account.
struct ContexteLettre
{
    // An earlier paragraph names the kind of position sought.
    bool posteDejaNomme = false;
    // The current position has been given: past work may be "Auparavant".
    bool presentDit = true;
    // An earlier paragraph names the service: "votre service" says enough.
    bool serviceDejaNomme = false;
};

// A filled paragraph: the text of the letter, and the same text for the
// repetition check, where every value the user typed and the closing address
// are break marks and the sector phrase is the sector mark.
struct ParagrapheRempli
{
    QString texte;
    QString comparaison;
    bool nommeSecteur = false; // the template names the sector
    bool nommePoste = false;   // a form of the kind of position sought stands in it
    bool nommeService = false; // the template names the service
    bool donneFonction = false; // the current position stands in it
    // The values of the request's field it holds (experiences, offer's
    // title, service, current position, sector phrase), one sentence each.
    QString vocabulaire;
    // Its words, the organisation and the service left out (templates must
    // name them): the words it might bring back a third time.
    QString mots;
    // Its own words: the template's text and the program's phrases (the
    // experiences' introductions, their places, the contact), every value
    // a break mark. Two paragraphs must not share a word or an idea here.
    QString propre;
};

// Fills a template for one candidate and one application in one pass over
// the template: each placeholder and gender token of the template is
// replaced where it stands, and no value is read again, so a company named
// "heureu[x|se]" stays as typed. The words just before a value adapt to it:
// "de" elides ("d'Orange"), contracts with an organisation's article ("du
// Crédit agricole"), "chez" becomes "à la" before "la mairie". The phrase
// "lors d'___TYPEMISSIONNOM2___" and its like are left out for a job, in
// answer to an offer, and for every kind when the paragraph or an earlier one
// (`contexte`) already names the kind of position sought; a second type
// placeholder in one paragraph takes a plain form ("travailler", "cette
// place"). A blank before ":", ";", "?" and "!" becomes a no-break space.
ParagrapheRempli remplirParagraphe(const QString &modele, const Candidature &candidature,
                                   const Profile &profile, GenerationProgress *progress = nullptr,
                                   const ContexteLettre &contexte = {});

// The text of remplirParagraphe.
QString remplirTemplate(const QString &modele, const Candidature &candidature, const Profile &profile,
                        GenerationProgress *progress = nullptr);
