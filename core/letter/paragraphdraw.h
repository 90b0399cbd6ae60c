#pragma once

#include "core/letter/expansion.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class GenerationProgress;
class RandomDraw;
struct Candidature;
struct Profile;

// The draws of a letter's body paragraphs, with a second look at the filled
// letter: a paragraph that shares a phrase with an earlier one (three words
// or more, two of them content words), or that would name the sector a third
// time, is drawn again from the same candidates, until the letter is clean
// or kEssais draws are made; the best draw is then kept: one that keeps the
// sector to two paragraphs, with the fewest repeats, the fewest repeated
// words, the first drawn. With a fixed seed a letter stays repeatable.
class ParagraphDraw
{
public:
    // The most draws for one paragraph.
    static constexpr int kEssais = 64;

    ParagraphDraw(RandomDraw &draw, GenerationProgress *progress);

    // Draws and fills paragraph `paragraphe` among `candidats` (not empty);
    // `charger` gives a candidate's template text. Returns the filled text.
    QString tirer(int paragraphe, const QStringList &candidats,
                  const std::function<QString(const QString &)> &charger, Candidature &candidature,
                  const Profile &profile);

    // Why a filled paragraph repeats the paragraphs already kept: the shared
    // phrases, and the sector named a third time. Empty when it does not.
    QStringList reprises(const ParagrapheRempli &rempli) const;

private:
    // True when the paragraph would name the sector a third time.
    bool secteurEnTrop(const ParagrapheRempli &rempli) const;

    struct Retenu
    {
        int paragraphe;
        ParagrapheRempli rempli;
    };

    RandomDraw &m_draw;
    GenerationProgress *m_progress;
    QList<Retenu> m_retenus;
};
