#pragma once

#include "core/letter/expansion.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <tuple>

class GenerationProgress;
class RandomDraw;
struct Candidature;
struct Profile;

// The draws of a letter's body paragraphs, with a second look at the filled
// letter. A paragraph repeats the paragraphs already kept when it shares with
// one of them a phrase (three words or more, two of them content words), two
// content words standing together, or two distinctive words of feeling or
// quality (words compared by their stems); or when it would name the sector,
// the service or the kind of position sought a third time (a service that
// says what the sector says counts as the sector); or, for the opening, the
// experiences and the motivation, when its voice does not fit the candidate (a beginner's
// wording for one who has worked, career talk for a summer job or a
// temporary mission: see Voix). Such a paragraph is drawn again from the
// same candidates, until the letter is clean or kEssais draws are made; the
// best draw is then kept: the fewest phrases named a third time, then the
// fewest wordings in the wrong voice, then the fewest shared phrases, pairs
// and ideas, families of ideas and content words of the paragraphs' own,
// then the fewest words of the request's field (an experience, the
// service, the sector) brought into a third paragraph, the first drawn.
// With a fixed seed a letter stays repeatable. Once a kept
// paragraph names the kind of position sought, the phrase "lors
// d'___TYPEMISSIONNOM2___" and its like are left out of the later ones.
class ParagraphDraw
{
public:
    // The most draws for one paragraph.
    static constexpr int kEssais = 64;

    ParagraphDraw(RandomDraw &draw, GenerationProgress *progress);

    // Draws and fills paragraph `paragraphe` among `candidats` (not empty);
    // `charger` gives a candidate's template text. Returns the filled text.
    QString tirer(int paragraphe, const QStringList &candidats,
                  const std::function<QString(const QString &)> &charger, const Candidature &candidature,
                  const Profile &profile);

    // The candidates the draw is made among: for the opening, those that
    // name the offer's place of publication when the user gave one, and
    // those that do not when none was given; those that do not give the
    // current position when the first experience tells it again; for an
    // offer known by its title only, those that give the reference in
    // brackets (left out of the letter); for the opening, those that give
    // the current position when the profile has one; for the opening and
    // the experiences, those without the sector phrase, and for a later
    // paragraph too when the letter already says the sector's word (a
    // student "en BTS communication" needs no "domaine de la
    // communication"). A preference only: all the candidates when none fits.
    QStringList preferes(int paragraphe, const QStringList &candidats,
                         const std::function<QString(const QString &)> &charger,
                         const Candidature &candidature, const Profile &profile) const;

    // True when a paragraph kept, or the service, already says a word of
    // the sector phrase.
    bool secteurDejaDit(const Candidature &candidature) const;

    // Why a filled paragraph repeats the paragraphs already kept. Empty when
    // it does not.
    QStringList reprises(const ParagrapheRempli &rempli) const;

private:
    struct Reprises
    {
        QStringList raisons;
        int marques = 0;
        int phrases = 0;
        int paires = 0;
        int idees = 0;
        int familles = 0;
        int mots = 0;
        int voix = 0;
        int echos = 0;
    };
    Reprises examiner(const ParagrapheRempli &rempli) const;
    // How many of the sector, the service and the kind of position the
    // paragraph would name a third time; their reasons go to `raisons`.
    int marquesEnTrop(const ParagrapheRempli &rempli, QStringList *raisons) const;

    // The stems of the request's field (typed values, sector phrase) that
    // the paragraph holds, with one word for each, the organisation's
    // words and the letter's common words apart.
    QHash<QString, QString> motsDuChamp(const ParagrapheRempli &rempli, const QSet<QString> &champ) const;
    // The words of the request's field the paragraph would bring into a
    // third paragraph ("comptabilité" in the service, the studies and the
    // motivation).
    QStringList echos(const ParagrapheRempli &rempli) const;

    // The weight of a draw: phrases named a third time, wordings in the
    // wrong voice, shared phrases, pairs, distinctive ideas, families of
    // ideas, content words, words of the field, length of the account.
    using Poids = std::tuple<int, int, int, int, int, int, int, int, qsizetype>;

    struct Essai
    {
        QString choisi;
        ParagrapheRempli rempli;
        Poids poids{};
        QStringList raisons; // empty for a clean draw
    };
    // The best of up to kEssais draws among `candidats` against the
    // paragraphs kept.
    Essai essayer(int paragraphe, const QStringList &candidats,
                  const std::function<QString(const QString &)> &charger, const Candidature &c,
                  const Profile &p) const;

    struct Retenu
    {
        int paragraphe;
        ParagrapheRempli rempli;
    };

    // True when the service's words are those of the sector phrase: the
    // two count as one phrase for the limit of two paragraphs.
    static bool serviceDansSecteur(const Candidature &candidature);

    RandomDraw &m_draw;
    bool m_serviceDansSecteur = false;
    // Stems of the organisation's name: not a repeat of the field.
    QSet<QString> m_societe;
    GenerationProgress *m_progress;
    QList<Retenu> m_retenus;
};
