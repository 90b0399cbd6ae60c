#pragma once

#include <QString>

// The organisation a letter goes to, as French names it. The user types the
// name as it is said: a plain name ("Orange", "L'Oréal", "Peugeot") or a name
// with its article in lower case ("la mairie de Tours", "l'Insee", "le Crédit
// agricole", "les Éditions Gallimard"). A name that starts with one of the
// usual heads of public bodies and associations ("Mairie de Tours",
// "Université de Lille") takes that head's article. The letter then writes
// "de la mairie de Tours", "à l'Insee", "aux Éditions Gallimard", "du Crédit
// agricole", and "d'Orange", "chez Orange" for a plain name.
struct NomOrganisation
{
    enum class Article { Aucun, Le, La, Elide, Les };

    Article article = Article::Aucun;
    QString nom; // without its article: "mairie de Tours", "Insee", "Orange"

    // The name with its article, as it stands after a verb: "la mairie de
    // Tours", "l'Insee", "Orange".
    QString avecArticle() const;
    // After "de": "de la mairie", "du Crédit agricole", "des Éditions", "de
    // l'Insee", "d'Orange", "de Peugeot".
    QString apresDe() const;
    // After "à": "à la mairie", "au Crédit agricole", "aux Éditions", "à
    // l'Insee", "à Orange".
    QString apresA() const;
};

// Reads the name as the user typed it. A leading article counts only in lower
// case ("La Poste" is a plain name); a bare head from the usual list gets its
// article and its first letter in lower case ("Mairie de Tours" is "la mairie
// de Tours").
NomOrganisation lireNomOrganisation(const QString &typed);

// The name as the address header shows it, upper-cased, without its leading
// article: "MAIRIE DE TOURS", "INSEE", "ÉDITIONS GALLIMARD", "HERMÈS".
QString enTeteOrganisation(const QString &typed);

// The name as the window shows it once the letter is generated: the first
// letter in upper case ("dupont sa" becomes "Dupont sa"), except for a name
// that starts with its article, which keeps the article in lower case.
QString normaliserNomOrganisation(const QString &typed);

// The words a template writes just before the organisation's name, and the
// form the name takes after them. The template's words are the end of
// `avant` ("... au sein de ", "... chez "); the function returns how many
// characters of that end give way and the text that replaces them, the name
// included: "de " + "la mairie" gives "de la mairie", "chez " + "le Crédit
// agricole" gives "au Crédit agricole", "de " + "Orange" gives "d'Orange".
struct OrganisationEnContexte
{
    qsizetype remplaces = 0; // characters at the end of `avant` that are replaced
    QString texte;           // what stands in their place, the name included
};

OrganisationEnContexte organisationApres(const QString &avant, const NomOrganisation &nom);
