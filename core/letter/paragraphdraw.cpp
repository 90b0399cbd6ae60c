#include "core/letter/paragraphdraw.h"

#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/generationprogress.h"
#include "core/letter/idees.h"
#include "core/letter/randomdraw.h"
#include "core/letter/repetition.h"
#include "core/letter/voix.h"
#include "core/profiles/profile.h"

#include <algorithm>
#include <tuple>

namespace {

// A phrase that three paragraphs name is too many: the sector, the service
// and the kind of position sought may stand in two.
struct Marque
{
    bool ParagrapheRempli::*champ;
    const char16_t *nom;
};

constexpr Marque kMarques[] = {
    {&ParagrapheRempli::nommeSecteur, u"le secteur"},
    {&ParagrapheRempli::nommeService, u"le service"},
    {&ParagrapheRempli::nommePoste, u"le genre de poste"},
};

// Words of the request's field that every cover letter may use in any
// paragraph: they are not an echo.
const QSet<QString> &motsCourants()
{
    static const QSet<QString> racines = [] {
        QSet<QString> r;
        for (const char16_t *mot :
             {u"travail", u"travailler", u"équipe", u"service", u"secteur", u"domaine", u"expérience",
              u"mission", u"stage", u"poste", u"emploi", u"entreprise", u"actuellement", u"plusieurs",
              u"pendant", u"premier", u"première", u"depuis", u"années", u"professionnel", u"parcours",
              u"études", u"formation", u"métier", u"clients", u"projet"})
            r.insert(Repetition::racine(QString::fromUtf16(mot)));
        return r;
    }();
    return racines;
}


} // namespace

ParagraphDraw::ParagraphDraw(RandomDraw &draw, GenerationProgress *progress)
    : m_draw(draw), m_progress(progress)
{
}

bool ParagraphDraw::serviceDansSecteur(const Candidature &c)
{
    // The service's words against the sector phrase's, by their stems: the
    // service "marketing" and the sector "du marketing et de la
    // communication" share "marketing".
    const QString secteur = CandidatureLists::phrasesSecteur().value(c.secteur);
    QStringList racinesSecteur;
    for (const QString &mot : Repetition::motsPleins(secteur))
        racinesSecteur << Repetition::racine(mot);
    for (const QString &mot : Repetition::motsPleins(c.service.toLower())) {
        if (racinesSecteur.contains(Repetition::racine(mot)))
            return true;
    }
    return false;
}

int ParagraphDraw::marquesEnTrop(const ParagrapheRempli &rempli, QStringList *raisons) const
{
    // A service that says what the sector says ("marketing" in "du
    // marketing et de la communication"): the two are one phrase.
    const auto nomme = [this](const ParagrapheRempli &x, const Marque &marque) {
        if (m_serviceDansSecteur
            && (marque.champ == &ParagrapheRempli::nommeSecteur || marque.champ == &ParagrapheRempli::nommeService))
            return x.nommeSecteur || x.nommeService;
        return x.*marque.champ;
    };
    int enTrop = 0;
    for (const Marque &marque : kMarques) {
        // Sector and service as one phrase are counted once.
        if (m_serviceDansSecteur && marque.champ == &ParagrapheRempli::nommeService)
            continue;
        if (!nomme(rempli, marque))
            continue;
        QList<int> avec;
        for (const Retenu &retenu : m_retenus) {
            if (nomme(retenu.rempli, marque))
                avec << retenu.paragraphe;
        }
        // The sector alone is named in one paragraph: a second mention
        // always reads as the same reason given twice. The service and the
        // kind of position, which the openings and the motivation paragraphs
        // must both name, may stand in two.
        const bool secteurSeul = marque.champ == &ParagrapheRempli::nommeSecteur && !m_serviceDansSecteur;
        if (avec.size() < (secteurSeul ? 1 : 2))
            continue;
        ++enTrop;
        if (raisons && secteurSeul) {
            *raisons << QStringLiteral("%1, déjà nommé au paragraphe %2")
                            .arg(QString::fromUtf16(marque.nom))
                            .arg(avec.at(0));
        } else if (raisons) {
            *raisons << QStringLiteral("%1, déjà nommé aux paragraphes %2 et %3")
                            .arg(m_serviceDansSecteur && marque.champ == &ParagrapheRempli::nommeSecteur
                                     ? QStringLiteral("le secteur ou le service")
                                     : QString::fromUtf16(marque.nom))
                            .arg(avec.at(0))
                            .arg(avec.at(1));
        }
    }
    return enTrop;
}

ParagraphDraw::Reprises ParagraphDraw::examiner(const ParagrapheRempli &rempli) const
{
    Reprises r;
    for (const Retenu &retenu : m_retenus) {
        const QString &avant = retenu.rempli.comparaison;
        const QStringList phrases = Repetition::phrasesPartagees(avant, rempli.comparaison);
        for (const QString &phrase : phrases)
            r.raisons << QStringLiteral("« %1 » (paragraphe %2)").arg(phrase).arg(retenu.paragraphe);
        r.phrases += phrases.size();
        // A pair inside a phrase already given is not told twice.
        for (const QString &paire : Repetition::pairesPartagees(avant, rempli.comparaison)) {
            bool dejaDite = false;
            for (const QString &phrase : phrases)
                dejaDite = dejaDite || phrase.contains(paire);
            if (dejaDite)
                continue;
            r.raisons << QStringLiteral("« %1 » (paragraphe %2)").arg(paire).arg(retenu.paragraphe);
            ++r.paires;
        }
        const QStringList idees = Repetition::ideesPartagees(avant, rempli.comparaison);
        if (idees.size() >= 2) {
            r.raisons << QStringLiteral("la même idée : %1 (paragraphe %2)")
                             .arg(idees.join(QStringLiteral(", ")))
                             .arg(retenu.paragraphe);
            ++r.idees;
        }
        // One idea once per letter: a family of qualities or wishes, then a
        // content word, that the two paragraphs' own words share.
        for (const QString &famille : Idees::famillesPartagees(retenu.rempli.propre, rempli.propre)) {
            r.raisons << QStringLiteral("%1, déjà dit au paragraphe %2").arg(famille).arg(retenu.paragraphe);
            ++r.familles;
        }
        const QStringList mots = Repetition::motsPartages(retenu.rempli.propre, rempli.propre);
        if (!mots.isEmpty()) {
            r.raisons << QStringLiteral("« %1 », déjà au paragraphe %2")
                             .arg(mots.join(QStringLiteral(" », « ")))
                             .arg(retenu.paragraphe);
            r.mots += int(mots.size());
        }
    }
    r.marques = marquesEnTrop(rempli, &r.raisons);
    return r;
}

QHash<QString, QString> ParagraphDraw::motsDuChamp(const ParagrapheRempli &rempli,
                                                   const QSet<QString> &champ) const
{
    QHash<QString, QString> mots;
    for (const QStringList &suite : Repetition::suitesDeMots(rempli.mots)) {
        for (const QString &mot : suite) {
            if (mot.size() < 5 || !Repetition::estMotPlein(mot))
                continue;
            const QString racine = Repetition::racine(mot);
            if (champ.contains(racine) && !m_societe.contains(racine) && !motsCourants().contains(racine))
                mots.insert(racine, mot);
        }
    }
    return mots;
}

QStringList ParagraphDraw::echos(const ParagrapheRempli &rempli) const
{
    // The field: the stems of every typed value and sector phrase of the
    // letter so far and of this paragraph.
    QSet<QString> champ;
    const auto ajouter = [&champ](const QString &vocabulaire) {
        for (const QStringList &suite : Repetition::suitesDeMots(vocabulaire)) {
            for (const QString &mot : suite) {
                // The red marker of a missing value is no word of the field.
                if (mot.compare(kMarqueur, Qt::CaseInsensitive) != 0)
                    champ.insert(Repetition::racine(mot));
            }
        }
    };
    for (const Retenu &retenu : m_retenus)
        ajouter(retenu.rempli.vocabulaire);
    ajouter(rempli.vocabulaire);

    QStringList trouves;
    const QHash<QString, QString> ici = motsDuChamp(rempli, champ);
    for (auto it = ici.cbegin(); it != ici.cend(); ++it) {
        QList<int> avec;
        for (const Retenu &retenu : m_retenus) {
            if (motsDuChamp(retenu.rempli, champ).contains(it.key()))
                avec << retenu.paragraphe;
        }
        if (avec.size() >= 2) {
            trouves << QStringLiteral("« %1 », déjà aux paragraphes %2 et %3")
                           .arg(it.value())
                           .arg(avec.at(0))
                           .arg(avec.at(1));
        }
    }
    // QHash order changes from run to run: a fixed order keeps a seed's letter.
    trouves.sort();
    return trouves;
}

bool ParagraphDraw::secteurDejaDit(const Candidature &c) const
{
    // The sector phrase's own words ("communication" in "de la
    // communication"), the letter's common words apart, against the words
    // of the paragraphs kept and the service.
    QStringList racinesSecteur;
    for (const QString &mot : Repetition::motsPleins(CandidatureLists::phrasesSecteur().value(c.secteur))) {
        const QString racine = Repetition::racine(mot);
        if (mot.size() >= 5 && !motsCourants().contains(racine))
            racinesSecteur << racine;
    }
    if (racinesSecteur.isEmpty())
        return false;
    QString dits = c.service;
    for (const Retenu &retenu : m_retenus)
        dits += QStringLiteral(". ") + retenu.rempli.mots;
    for (const QString &mot : Repetition::motsPleins(dits.toLower())) {
        if (racinesSecteur.contains(Repetition::racine(mot)))
            return true;
    }
    return false;
}

QStringList ParagraphDraw::reprises(const ParagrapheRempli &rempli) const
{
    return examiner(rempli).raisons;
}

QStringList ParagraphDraw::preferes(int paragraphe, const QStringList &candidats,
                                    const std::function<QString(const QString &)> &charger,
                                    const Candidature &c, const Profile &p) const
{
    // The opening names the place where the offer was published when the
    // user gave it, and only then.
    QStringList choisis = candidats;
    const auto garder = [&](const QString &jeton, bool avec) {
        QStringList gardes;
        for (const QString &numero : choisis) {
            if (charger(numero).contains(jeton) == avec)
                gardes << numero;
        }
        if (!gardes.isEmpty())
            choisis = gardes;
    };
    if (paragraphe == 1) {
        garder(QStringLiteral("___PUBLICATIONOFFRE___"), publicationDonnee(c));
        // Else the place of publication goes into the reference's brackets.
        if (publicationDonnee(c) && !charger(choisis.front()).contains(QStringLiteral("___PUBLICATIONOFFRE___")))
            garder(QStringLiteral("(réf. ___REFOFFRE___)"), true);
        // An offer known by its title only: an opening whose reference
        // stands in brackets, which the letter can leave out.
        if (c.refOffre == kMarqueur && intituleDonne(c))
            garder(QStringLiteral("(réf. ___REFOFFRE___)"), true);
    }
    // A first experience that tells the current position again: the
    // position is not given as well. Otherwise the opening gives it, so
    // that the letter says who writes before telling what came before.
    const QString fonction = QStringLiteral("___FONCTIONACTUELLE___");
    if (repeteFonctionActuelle(c.texteExperience1(), p))
        garder(fonction, false);
    else if (paragraphe == 1 && !p.profilActuel.trimmed().isEmpty())
        garder(fonction, true);
    // The sector is named once, in the motivation paragraph, where nearly
    // every template gives it: the opening and the experiences leave it out
    // when they can.
    if (paragraphe == 1 || paragraphe == 2 || secteurDejaDit(c))
        garder(QStringLiteral("___SECTEUR___"), false);
    return choisis;
}

ParagraphDraw::Essai ParagraphDraw::essayer(int paragraphe, const QStringList &candidats,
                                            const std::function<QString(const QString &)> &charger,
                                            const Candidature &c, const Profile &p) const
{
    // A paragraph does not name again, in passing, the kind of position an
    // earlier paragraph named; past work is "Auparavant" only once the
    // letter has given the current position.
    ContexteLettre contexte;
    contexte.posteDejaNomme = std::any_of(m_retenus.cbegin(), m_retenus.cend(), [](const Retenu &retenu) {
        return retenu.rempli.nommePoste;
    });
    contexte.presentDit = std::any_of(m_retenus.cbegin(), m_retenus.cend(), [](const Retenu &retenu) {
        return retenu.rempli.donneFonction;
    });
    contexte.serviceDejaNomme = std::any_of(m_retenus.cbegin(), m_retenus.cend(), [](const Retenu &retenu) {
        return retenu.rempli.nommeService;
    });
    // The voice of the body fits the candidate (the closings are formulas).
    const bool voix = paragraphe != 5;
    // Only the first expansion moves the gauge: a generation makes the same
    // number of steps however many draws it takes.
    GenerationProgress *progress = m_progress;
    QStringList restants = candidats;
    Essai meilleur;
    for (int essai = 0; essai < kEssais && !restants.isEmpty(); ++essai) {
        if (essai > 0)
            m_draw.reseed();
        const QString choisi = restants.takeAt(m_draw.position(int(restants.size())));
        const ParagrapheRempli rempli =
            remplirParagraphe(charger(choisi), c, p, essai == 0 ? progress : nullptr, contexte);
        Reprises r = examiner(rempli);
        if (voix) {
            const QStringList deplacees = Voix::tournuresDeplacees(rempli.texte, p);
            r.raisons << deplacees;
            r.voix = int(deplacees.size());
        }
        // A word of the field in a third paragraph is a reason to draw
        // again; a sector or service named a third time is told once, as such.
        const QStringList echos = this->echos(rempli);
        r.echos = int(echos.size());
        if (r.marques == 0)
            r.raisons << echos;
        // A phrase named a third time first, then a voice that does not fit,
        // then the fewest shared phrases, pairs, ideas, families of ideas and
        // words, then the fewest words of the field, then the shortest account.
        const Poids poids{r.marques, r.voix,     r.phrases, r.paires,
                          r.idees,   r.familles, r.mots,    r.echos, r.raisons.join(u' ').size()};
        if (essai == 0 || poids < meilleur.poids) {
            meilleur.choisi = choisi;
            meilleur.rempli = rempli;
            meilleur.poids = poids;
            meilleur.raisons = r.raisons;
        }
        if (r.raisons.isEmpty())
            break;
        if (progress)
            progress->reprise(paragraphe, choisi, r.raisons);
    }
    return meilleur;
}

QString ParagraphDraw::tirer(int paragraphe, const QStringList &tous,
                             const std::function<QString(const QString &)> &charger,
                             const Candidature &c, const Profile &p)
{
    m_serviceDansSecteur = serviceDansSecteur(c);
    m_societe.clear();
    for (const QStringList &suite : Repetition::suitesDeMots(c.societe)) {
        for (const QString &mot : suite)
            m_societe.insert(Repetition::racine(mot));
    }
    const QStringList candidats = preferes(paragraphe, tous, charger, c, p);
    const Essai meilleur = essayer(paragraphe, candidats, charger, c, p);

    if (m_progress) {
        if (!meilleur.raisons.isEmpty())
            m_progress->gardeMalgre(paragraphe, meilleur.choisi, meilleur.raisons);
        m_progress->tirage(paragraphe, candidats, meilleur.choisi);
    }
    m_retenus << Retenu{paragraphe, meilleur.rempli};
    return meilleur.rempli.texte;
}
