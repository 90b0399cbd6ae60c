#include "core/letter/paragraphdraw.h"

#include "core/letter/generationprogress.h"
#include "core/letter/randomdraw.h"
#include "core/letter/repetition.h"

#include <tuple>

ParagraphDraw::ParagraphDraw(RandomDraw &draw, GenerationProgress *progress)
    : m_draw(draw), m_progress(progress)
{
}

bool ParagraphDraw::secteurEnTrop(const ParagrapheRempli &rempli) const
{
    if (!rempli.nommeSecteur)
        return false;
    int avecSecteur = 0;
    for (const Retenu &retenu : m_retenus)
        avecSecteur += retenu.rempli.nommeSecteur ? 1 : 0;
    return avecSecteur >= 2;
}

QStringList ParagraphDraw::reprises(const ParagrapheRempli &rempli) const
{
    QStringList raisons;
    QList<int> avecSecteur;
    for (const Retenu &retenu : m_retenus) {
        for (const QString &phrase :
             Repetition::phrasesPartagees(retenu.rempli.comparaison, rempli.comparaison)) {
            raisons << QStringLiteral("« %1 » (paragraphe %2)").arg(phrase).arg(retenu.paragraphe);
        }
        if (retenu.rempli.nommeSecteur)
            avecSecteur << retenu.paragraphe;
    }
    // The sector may be named in two paragraphs, not three.
    if (secteurEnTrop(rempli)) {
        raisons << QStringLiteral("le secteur, déjà nommé aux paragraphes %1 et %2")
                       .arg(avecSecteur.at(0))
                       .arg(avecSecteur.at(1));
    }
    return raisons;
}

QString ParagraphDraw::tirer(int paragraphe, const QStringList &candidats,
                             const std::function<QString(const QString &)> &charger,
                             Candidature &c, const Profile &p)
{
    QStringList restants = candidats;
    QString meilleur;
    ParagrapheRempli meilleurRempli;
    // A third naming of the sector first, then the fewest repeats, then the
    // fewest repeated words.
    std::tuple<bool, qsizetype, qsizetype> moinsDeReprises;
    for (int essai = 0; essai < kEssais && !restants.isEmpty(); ++essai) {
        if (essai > 0)
            m_draw.reseed();
        const QString choisi = restants.takeAt(m_draw.position(int(restants.size())));
        // Only the first expansion moves the gauge: a generation makes the
        // same number of steps however many draws it takes.
        const ParagrapheRempli rempli =
            remplirParagraphe(charger(choisi), c, p, essai == 0 ? m_progress : nullptr);
        const QStringList raisons = reprises(rempli);
        const std::tuple<bool, qsizetype, qsizetype> poids{secteurEnTrop(rempli), raisons.size(),
                                                          raisons.join(u' ').size()};
        if (essai == 0 || poids < moinsDeReprises) {
            meilleur = choisi;
            meilleurRempli = rempli;
            moinsDeReprises = poids;
        }
        if (raisons.isEmpty())
            break;
        if (m_progress)
            m_progress->reprise(paragraphe, choisi, raisons);
    }
    if (m_progress)
        m_progress->tirage(paragraphe, candidats, meilleur);
    m_retenus << Retenu{paragraphe, meilleurRempli};
    return meilleurRempli.texte;
}
