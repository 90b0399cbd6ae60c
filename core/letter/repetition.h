#pragma once

#include <QString>
#include <QStringList>

// The second look at a filled letter: two paragraphs that share a phrase of
// three or more words holding at least two content words repeat each other.
// Articles, prepositions, pronouns, auxiliaries and conjunctions are not
// content words. What the user typed (the organisation, the experiences, the
// offer, the service...) and the closing address are not compared: the
// expansion writes a comparison text where each of them is a break mark, and
// the sector phrase a single sector mark, which counts as no content word.

namespace Repetition {

// Stands in the comparison text for a value the user typed: no phrase runs
// across it.
inline constexpr QChar kCoupure = QChar(0x0001);
// Stands in the comparison text for the sector phrase ("du marketing").
inline constexpr QChar kSecteur = QChar(0x0002);
// Stands in the comparison text for the organisation's name: a word that
// carries no content of its own, but which the verb before it ties to a
// phrase ("rejoindre L'Oréal").
inline constexpr QChar kSociete = QChar(0x0004);
// Stands in the comparison text for a noun form of the kind of position
// sought ("un stage", "de mission d'intérim"): the subject of the letter,
// which every paragraph may name. A verb ("travailler", "effectuer") stays a word.
inline constexpr QChar kPoste = QChar(0x0003);

// The words of a text in lower case, elided words apart ("m'investir" gives
// "m", "investir"), apostrophes as "'". A break mark or the end of a sentence
// (". ! ? ; :") starts a new run; the sector mark is the word "‹secteur›",
// the position mark the word "‹poste›".
QList<QStringList> suitesDeMots(const QString &texte);

// True for a content word: any word outside the fixed list of French
// articles, prepositions, pronouns, auxiliaries, conjunctions, and the sector,
// organisation and position marks.
bool estMotPlein(const QString &mot);

// The stem of a lower-case French word (Snowball's French stemmer):
// "investirais" and "investir" give "invest", "attiré" and "attire" give
// "attir". Marks and tool words come back as they are.
QString racine(const QString &mot);

// The content words of a text, in order, each once.
QStringList motsPleins(const QString &texte);

// The phrases of three words or more, holding two content words or more,
// that both texts contain (longest shared runs, in the order of `plusTard`).
// Words are compared by their stems, so "je m'investirais pleinement" is
// found again in "je m'investis pleinement".
QStringList phrasesPartagees(const QString &plusTot, const QString &plusTard);

// Two content words standing together in both texts (at most two tool words
// between them, in one sentence), compared by their stems, the
// organisation's mark counting as a content word: "m'investirais
// pleinement" and "m'y investir pleinement", "rejoindre L'Oréal" twice. The
// sector's mark counts too, so "le domaine de la vente" twice is a pair
// ("le secteur de la vente" then "le domaine de la vente" is not). Light adverbs ("très", "aussi", "aujourd'hui"...) are passed over. Given as
// the later text's words.
QStringList pairesPartagees(const QString &plusTot, const QString &plusTard);

// The distinctive stems of a cover letter's feelings and qualities
// ("attir", "passion", "invest", "motiv", "enrich", "dynam", "rigueur",
// "rejoin"...), and the sector mark, that both texts hold: two or more say
// the same idea in other words ("le secteur … m'a toujours attiré" / "…
// m'attire depuis longtemps").
QStringList ideesPartagees(const QString &plusTot, const QString &plusTard);

// The words of the later text (five letters or more, content words, light
// words and the few words every letter may repeat apart) whose stem the
// earlier text holds too: "équipe" in the opening and in the motivation,
// "façon", "tâches", "montrer". Stems are compared loosely: one may be the
// other's start ("travail", "travaill"; six letters at least), and a
// leading "re" does not count ("recherche", "chercher").
QStringList motsPartages(const QString &plusTot, const QString &plusTard);

// True when two stems name the same word, as motsPartages compares them.
bool memeRacine(const QString &a, const QString &b);

} // namespace Repetition
