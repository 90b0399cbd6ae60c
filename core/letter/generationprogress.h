#pragma once

#include <QString>
#include <QStringList>

// What a running generation tells whoever shows it. The window moves its
// gauge and keeps repainting; the command-line tool explains the draws.
// Every hook does nothing by default.
class GenerationProgress
{
public:
    virtual ~GenerationProgress() = default;

    // One step of the generation: the window raises its gauge and processes
    // pending events.
    virtual void progression() {}

    // Called at every candidate examined during a selection: the window
    // processes pending events so that it stays live.
    virtual void traiterMessages() {}

    // A template drawn for a paragraph repeats the letter: the reasons, one
    // a line ("« dans le domaine [secteur] » (paragraphe 1)"). The paragraph is
    // drawn again unless the draws are spent.
    virtual void reprise(int paragraphe, const QString &modele, const QStringList &raisons)
    {
        Q_UNUSED(paragraphe);
        Q_UNUSED(modele);
        Q_UNUSED(raisons);
    }

    // No draw of the paragraph was clean: the template kept, the lightest,
    // still repeats the letter for these reasons. Told before its tirage.
    virtual void gardeMalgre(int paragraphe, const QString &modele, const QStringList &raisons)
    {
        Q_UNUSED(paragraphe);
        Q_UNUSED(modele);
        Q_UNUSED(raisons);
    }

    // The template kept for a paragraph among the candidates (in order).
    virtual void tirage(int paragraphe, const QStringList &candidats, const QString &choisi)
    {
        Q_UNUSED(paragraphe);
        Q_UNUSED(candidats);
        Q_UNUSED(choisi);
    }
};
