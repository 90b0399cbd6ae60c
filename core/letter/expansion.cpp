#include "core/letter/expansion.h"

#include "core/letter/candidature.h"
#include "core/letter/candidaturechecks.h"
#include "core/letter/generationprogress.h"
#include "core/letter/organisation.h"
#include "core/letter/repetition.h"
#include "core/profiles/profile.h"
#include "core/text/texthelpers.h"

#include <QRegularExpression>

#include <array>

namespace {

using Genre = GenreExperience;

struct KindWords
{
    const char16_t *introduction;
    const char16_t *nounPhrase;
};

// Introduction and noun phrase of each kind of experience.
constexpr std::array<KindWords, 3> kKinds = {{
    {u"Durant mes études, ", u"mes études"},
    {u"Au cours de mes précédentes missions, ", u"mes précédentes missions"},
    {u"En ce moment, ", u"mon travail actuel"},
}};

const QString kAuparavant = QStringLiteral("Auparavant, ");

QString lower(const QString &x)
{
    return changerCasse(x, CaseMode::LowerFirst, FinalStop::Drop);
}

QString upper(const QString &x)
{
    return changerCasse(x, CaseMode::UpperFirst, FinalStop::Drop);
}

void replaceFirst(QString &text, const QString &before, const QString &after)
{
    const qsizetype at = text.indexOf(before, 0, Qt::CaseSensitive);
    if (at >= 0)
        text.replace(at, before.size(), after);
}

// How one experience entry is told: its introduction (possibly none) and the
// noun phrase that names where it comes from.
struct RecitExperience
{
    Genre genre = Genre::Aucun;
    QString introduction;
    QString nounPhrase;
};

RecitExperience recit(const QString &entry, const Profile &profile, bool presentDit = true)
{
    RecitExperience r;
    r.genre = genreExperience(entry, profile);
    if (r.genre == Genre::Aucun)
        return r;
    r.introduction = QString::fromUtf16(kKinds[int(r.genre)].introduction);
    r.nounPhrase = QString::fromUtf16(kKinds[int(r.genre)].nounPhrase);
    if (r.genre == Genre::Etudes) {
        static const QRegularExpression etudes(QStringLiteral("\\bétudi|\\bétudes?\\b"),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
        const bool certifiante = estFormationCertifiante(entry);
        // "Durant mes études, j'ai obtenu le CACES" or "Durant mes études,
        // j'ai étudié le droit": the entry tells its own frame.
        if (certifiante || etudes.match(entry).hasMatch())
            r.introduction.clear();
        if (certifiante)
            r.nounPhrase = QStringLiteral("ma formation");
    } else if (r.genre == Genre::PrecedentesMissions) {
        r.introduction = introductionExperiencePassee(entry, profile);
        r.nounPhrase = lieuExperiencesPassees(profile);
        // "Auparavant" needs a present to stand before: without the current
        // position told earlier in the letter, the entry stands alone.
        if (!presentDit && r.introduction == kAuparavant)
            r.introduction.clear();
    } else if (r.genre == Genre::TravailActuel && estEtudiant(profile)) {
        r.nounPhrase = QStringLiteral("mon activité actuelle");
    }
    return r;
}

// An entry with its introduction, or alone with a capital when it has none.
QString avecIntroduction(const QString &introduction, const QString &entry)
{
    return introduction.isEmpty() ? upper(entry) : introduction + lower(entry);
}

} // namespace

bool repeteContact(const QString &entry, const Candidature &c)
{
    static const QRegularExpression stage(QStringLiteral("\\bstages?\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mission(QStringLiteral("\\b(missions?|intérim)\\b"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    if (c.precedentContact == PrecedentContact::Stage)
        return stage.match(entry).hasMatch();
    if (c.precedentContact == PrecedentContact::Mission)
        return mission.match(entry).hasMatch();
    return false;
}

bool repeteFonctionActuelle(const QString &entry, const Profile &profile)
{
    const QStringList fonction = Repetition::motsPleins(profile.profilActuel);
    if (fonction.isEmpty())
        return false;
    const QStringList mots = Repetition::motsPleins(entry);
    qsizetype communs = 0;
    for (const QString &mot : fonction)
        communs += mots.contains(mot) ? 1 : 0;
    return communs >= 2 || (fonction.size() == 1 && communs == 1);
}

namespace {

// True when `texte` ends with the word `mot`, written with a lower-case or a
// capital first letter, standing alone.
bool finitParMot(const QString &texte, const QString &mot, bool *majuscule = nullptr)
{
    if (texte.size() < mot.size() || !texte.endsWith(mot.mid(1)))
        return false;
    const qsizetype debut = texte.size() - mot.size();
    const QChar premiere = texte.at(debut);
    if (premiere != mot.front() && premiere != mot.front().toUpper())
        return false;
    if (debut > 0 && texte.at(debut - 1).isLetter())
        return false;
    if (majuscule)
        *majuscule = premiere.isUpper();
    return true;
}

// The letter being written, and beside it the text the repetition check
// reads. The template's own words go into both.
class Redaction
{
public:
    void modele(const QString &texte)
    {
        m_texte += texte;
        m_comparaison += texte;
        m_mots += texte;
        m_propre += texte;
    }
    // Words of the program (the date, a verb of the kind of position): not
    // the paragraph's own ideas.
    void programme(const QString &texte)
    {
        m_texte += texte;
        m_comparaison += texte;
        m_mots += texte;
        m_propre += Repetition::kCoupure;
    }
    // A phrase of the program that several paragraphs may need (an
    // experience's introduction, the places of the experiences, the
    // contact): a break mark for the phrase check, as a typed value, but
    // words of the paragraph for the check of words and ideas ("Au cours de
    // mes précédentes missions" after "Ma précédente mission").
    void phraseProgramme(const QString &texte)
    {
        saisie(texte);
        m_propre.chop(1);
        m_propre += texte;
    }
    // A form of the kind of position sought: one position mark for the check.
    void poste(const QString &forme)
    {
        m_texte += forme;
        m_mots += forme;
        if (!forme.isEmpty()) {
            m_comparaison += Repetition::kPoste;
            m_propre += Repetition::kCoupure;
        }
    }
    // A value the user typed: a break mark for the check.
    void saisie(const QString &texte)
    {
        m_texte += texte;
        m_comparaison += Repetition::kCoupure;
        m_mots += texte;
        m_propre += Repetition::kCoupure;
    }
    // The service typed by the user: a value whose paragraphs are counted
    // on their own, left out of the words the letter must not bring back.
    void service(const QString &texte)
    {
        m_texte += texte;
        m_comparaison += Repetition::kCoupure;
        m_mots += u' ';
        m_propre += Repetition::kCoupure;
    }
    // The organisation's name: its own mark for the check.
    void societe(const QString &texte)
    {
        m_texte += texte;
        m_comparaison += Repetition::kSociete;
        m_mots += u' ';
        m_propre += Repetition::kCoupure;
    }
    void secteur(const QString &phrase)
    {
        m_texte += phrase;
        m_comparaison += Repetition::kSecteur;
        m_mots += phrase;
        m_propre += Repetition::kCoupure;
    }
    // Removes the last `n` characters, which the template wrote.
    void retirer(qsizetype n)
    {
        m_texte.chop(n);
        m_comparaison.chop(n);
        m_mots.chop(n);
        m_propre.chop(n);
    }
    // A typed value that follows the word "de": "d'ingénieur", "de Paul".
    void saisieApresDe(const QString &valeur)
    {
        bool majuscule = false;
        if (finitParMot(m_texte, QStringLiteral("de "), &majuscule)) {
            retirer(3);
            QString de = commenceParVoyelle(valeur) ? QStringLiteral("d'") : QStringLiteral("de ");
            if (majuscule)
                de[0] = u'D';
            modele(de);
        }
        saisie(valeur);
    }

    // The words of the request's field (the experiences, the offer's title,
    // the service, the current position, the sector), kept apart for the
    // check of words coming back across the letter.
    void vocabulaire(const QString &texte) { m_vocabulaire += texte + QStringLiteral(". "); }

    const QString &texte() const { return m_texte; }
    const QString &vocabulaire() const { return m_vocabulaire; }
    const QString &mots() const { return m_mots; }
    QString &texteModifiable() { return m_texte; }
    const QString &comparaison() const { return m_comparaison; }
    const QString &propre() const { return m_propre; }

private:
    QString m_texte;
    QString m_comparaison;
    QString m_vocabulaire;
    // The letter's words without the organisation and the service, which
    // templates must name.
    QString m_mots;
    // The paragraph's own words: the template's and the program's phrases,
    // every value (typed, the organisation, the sector, the kind of
    // position) a break mark.
    QString m_propre;
};

// The position sought when the paragraph has already named its kind: a
// noun that points back to it without naming the kind again.
QString formeSansGenre(int type)
{
    switch (type) {
    case TypeMission::MissionInterim: return QStringLiteral("cette mission");
    case TypeMission::Stage:
    case TypeMission::Alternance: return QStringLiteral("cette place");
    default: return QStringLiteral("ce poste");
    }
}

// The intro of "<intro> d'___TYPEMISSIONNOM2___", with its blank and "d'",
// at the end of the letter written so far; not after a comma, where leaving
// it out would leave two commas.
const QRegularExpression &introTypeMission()
{
    static const QRegularExpression intro(
        QStringLiteral("(?<!,) (lors|au cours|dans le cadre|à l['’]occasion|le temps) d['’]$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return intro;
}

} // namespace


bool commenceParVoyelle(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QString vowels = QStringLiteral("aeiouyàâéèêëîïôùûüœh");
    return vowels.contains(text.front().toLower());
}

QString deElide(const QString &value)
{
    return (commenceParVoyelle(value) ? QStringLiteral("d'") : QStringLiteral("de ")) + value;
}

GenreExperience genreExperience(const QString &entry, const Profile &profile)
{
    const std::array<std::pair<const QString *, Genre>, 7> fields = {{
        {&profile.formation1, Genre::Etudes},
        {&profile.formation2, Genre::Etudes},
        {&profile.precMissions1, Genre::PrecedentesMissions},
        {&profile.precMissions2, Genre::PrecedentesMissions},
        {&profile.precMissions3, Genre::PrecedentesMissions},
        {&profile.actMissions1, Genre::TravailActuel},
        {&profile.actMissions2, Genre::TravailActuel},
    }};
    for (const auto &[field, genre] : fields) {
        if (lower(*field) == entry)
            return genre;
    }
    return Genre::Aucun;
}

QString adresseFinale(const Candidature &c)
{
    switch (c.titreDestinataire) {
    case TitreDestinataire::Monsieur: return QStringLiteral(", Monsieur,");
    case TitreDestinataire::Madame: return QStringLiteral(", Madame,");
    case TitreDestinataire::Mademoiselle: return QStringLiteral(", Mademoiselle,");
    default: return QString();
    }
}

QString dateDisponibilite(const Profile &profile)
{
    // The list shows the month with a capital; inside a sentence French
    // writes it in lower case.
    return ProfileLists::moisDispo().value(profile.moisDispo).toLower() + u' '
        + ProfileLists::anneesDispo().value(profile.anneeDispo);
}

bool estFormationCertifiante(const QString &entry)
{
    static const QRegularExpression formation(
        QStringLiteral("\\b(caces|bafa|bafd|permis|certificat\\w*|certification\\w*|diplôme\\w*|"
                       "brevet\\w*|habilitation\\w*|formation\\w*|attestation\\w*|sst|bnssa|"
                       "toeic|toefl|titre professionnel)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return formation.match(entry).hasMatch();
}

bool porteSonCadre(const QString &entry)
{
    // A time, a season, a length or the kind of work ("pendant huit ans",
    // "l'été dernier", "en 2019", "un stage"): the entry tells when or as
    // what it was done.
    static const QRegularExpression cadre(
        QStringLiteral("\\b(pendant|durant|lors|au cours|depuis|il y a|auparavant|autrefois|"
                       "jadis|dernier|dernière|précédent|précédente|\\d{4}|étés|l['’]été|"
                       "cet été|un été|ans|années?|mois|semaines|saisons?|saisonni\\w*|"
                       "stages?|alternance|intérim|intérimaire|missions?|cdd)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return cadre.match(entry).hasMatch();
}

QString introductionExperiencePassee(const QString &entry, const Profile &profile)
{
    if (porteSonCadre(entry))
        return QString();
    // Only temporary work is made of missions; a student's past work stood
    // beside the studies; anyone else's came before the present.
    if (profile.statutActuel == StatutActuel::Interim)
        return QStringLiteral("Au cours de mes précédentes missions, ");
    if (estEtudiant(profile))
        return QStringLiteral("En dehors de mes études, ");
    return kAuparavant;
}

QString lieuExperiencesPassees(const Profile &profile)
{
    if (profile.statutActuel == StatutActuel::Interim)
        return QStringLiteral("mes précédentes missions");
    if (estEtudiant(profile))
        return QStringLiteral("mes premières expériences");
    return QStringLiteral("mon parcours professionnel");
}

bool estEtudiant(const Profile &profile)
{
    return profile.statutActuel == StatutActuel::Etudiant
        || profile.statutActuel == StatutActuel::StagiaireFinEtudes;
}

PhrasesExperience phrasesExperience(const Candidature &c, const Profile &profile, bool presentDit)
{
    PhrasesExperience phrases;
    const QString x1 = c.texteExperience1();
    const QString x2 = c.texteExperience2();

    const RecitExperience r1 = recit(x1, profile, presentDit);
    phrases.introduction1 = r1.introduction;
    phrases.p = r1.nounPhrase;
    phrases.e1 = r1.introduction + (r1.introduction.isEmpty() && r1.genre != Genre::Aucun
                                        ? upper(x1) : lower(x1));

    // The same entry twice says nothing more (the request's preparation
    // drops it, on screen too).
    if (x2 == x1 || x2.isEmpty())
        return phrases;
    // Current work told first is the present past work stands before.
    const RecitExperience r2 = recit(x2, profile, presentDit || r1.genre == Genre::TravailActuel);
    if (r2.genre == Genre::Aucun)
        return phrases;
    // Once an earlier paragraph gave the current position, a second
    // experience that tells it again is left out, whatever its kind. Until
    // then it is the only place the letter says it: it stays.
    if (presentDit && repeteFonctionActuelle(x2, profile))
        return phrases;
    // The opening already tells the internship or the mission done with the
    // organisation: a second experience that speaks of one would read as the
    // same told twice.
    if (repeteContact(x2, c))
        return phrases;

    // Two experiences from the same place: the introduction is not said twice.
    // Past work after past work is not "Auparavant" again: the first
    // already said when.
    // Nor after studies: "Auparavant" would set the work before them.
    phrases.introduction2 = r2.introduction == r1.introduction
            || (r2.genre == Genre::PrecedentesMissions && r1.genre == r2.genre)
            || (r1.genre == Genre::Etudes && r2.introduction == kAuparavant)
        ? QString()
        : r2.introduction;
    // "Durant mes études, …. En dehors de mes études, …": the second says "des cours".
    if (r1.genre == Genre::Etudes && !r1.introduction.isEmpty() && estEtudiant(profile)
        && phrases.introduction2 == introductionExperiencePassee(QString(), profile)) {
        phrases.introduction2 = QStringLiteral("En dehors des cours, ");
    }
    phrases.e2 = avecIntroduction(phrases.introduction2, x2) + QStringLiteral(". ");
    if (r2.nounPhrase != r1.nounPhrase)
        phrases.p = phrases.p.isEmpty() ? r2.nounPhrase : phrases.p + QStringLiteral(" et de ") + r2.nounPhrase;

    // A second experience of studies or previous missions that starts with
    // "j'ai" gets an "aussi"; not a diploma or a certificate after work,
    // which "aussi" would make sound minor ("J'ai aussi obtenu mon diplôme
    // d'État"): it is stated plainly.
    // Nor a certificate after a sentence framed "Durant mes études": "aussi"
    // would set the BAFA inside the degree.
    const bool certificatApresTravail = r2.genre == Genre::Etudes && estFormationCertifiante(x2)
        && (r1.genre == Genre::PrecedentesMissions || r1.genre == Genre::TravailActuel
            || (r1.genre == Genre::Etudes && !r1.introduction.isEmpty()));
    // "Auparavant" already says it comes beside the present: no "aussi".
    if (r2.genre != Genre::TravailActuel && !certificatApresTravail
        && phrases.introduction2 != kAuparavant) {
        const QString i2 = phrases.introduction2;
        if (i2.isEmpty())
            replaceFirst(phrases.e2, QStringLiteral("J'ai "), QStringLiteral("J'ai aussi "));
        else
            replaceFirst(phrases.e2, i2 + QStringLiteral("j'ai "), i2 + QStringLiteral("j'ai aussi "));
    }
    return phrases;
}

QString prepositionPublication(const QString &publication)
{
    // The usual job boards and the signs of an address on the web.
    static const char16_t *const kSites[] = {
        u"indeed", u"linkedin", u"france travail", u"pôle emploi", u"pole emploi", u"apec",
        u"hellowork", u"monster", u"welcome to the jungle", u"cadremploi", u"jobteaser",
        u"meteojob", u"leboncoin", u"le bon coin", u"l'étudiant", u"letudiant", u"studentjob",
        u"regionsjob", u"keljob", u"glassdoor", u"facebook", u"twitter", u"instagram",
        u"site", u"www", u".fr", u".com", u".org", u".net", u".eu", u"internet", u"http",
        u"en ligne", u"réseau social", u"réseaux sociaux", u"plateforme",
    };
    QString nom = publication.toLower();
    nom.replace(u'’', u'\'');
    for (const char16_t *site : kSites) {
        if (nom.contains(QString::fromUtf16(site)))
            return QStringLiteral("sur");
    }
    return QStringLiteral("dans");
}

QString intituleEnTexte(const QString &intitule)
{
    // The first word: a capital followed by lower-case letters only is a
    // common noun written at the start of a title ("Ingénieur", "Chef").
    qsizetype fin = 0;
    while (fin < intitule.size() && intitule.at(fin).isLetter())
        ++fin;
    if (fin < 2 || !intitule.front().isUpper())
        return intitule;
    for (qsizetype i = 1; i < fin; ++i) {
        if (!intitule.at(i).isLower())
            return intitule;
    }
    QString r = intitule;
    r[0] = r.at(0).toLower();
    return r;
}

bool intituleDonne(const Candidature &c)
{
    const QString titre = c.intituleOffre.trimmed();
    return !titre.isEmpty() && titre != kMarqueur;
}

bool publicationDonnee(const Candidature &c)
{
    const QString publication = c.offrePublieeSur.trimmed();
    return !publication.isEmpty() && publication != kMarqueur;
}

QString fonctionEnIncise(const QString &fonction, const QString &suite)
{
    QString valeur = fonction.trimmed();
    // The template writes the punctuation after the position.
    if (valeur.endsWith(u'.') && !valeur.endsWith(QStringLiteral("..")))
        valeur.chop(1);
    // A comma outside brackets opens an incise ("conseillère, après huit
    // ans d'enseignement"); when the sentence goes on with a word, the
    // incise is closed before it.
    int profondeur = 0;
    bool virgule = false;
    for (const QChar c : valeur) {
        if (c == u'(' || c == u'[')
            ++profondeur;
        else if ((c == u')' || c == u']') && profondeur > 0)
            --profondeur;
        else if (c == u',' && profondeur == 0)
            virgule = true;
    }
    static const QRegularExpression mot(QStringLiteral("^\\s+\\w"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    if (virgule && mot.match(suite).hasMatch())
        valeur += u',';
    return valeur;
}

QString phraseContact(const Candidature &c)
{
    QString phrase = CandidatureLists::phrasesContact().value(c.precedentContact);
    if (c.precedentContact != PrecedentContact::Forum && c.precedentContact != PrecedentContact::Salon)
        return phrase;
    QString nom = c.nomPrecContact.trimmed();
    // "forum Banque Finance" typed in full: the list's phrase already says "forum".
    const QString genre = c.precedentContact == PrecedentContact::Forum ? QStringLiteral("forum ")
                                                                        : QStringLiteral("salon ");
    if (nom.startsWith(genre, Qt::CaseInsensitive))
        nom = nom.mid(genre.size()).trimmed();
    if (nom.isEmpty() || nom == kMarqueur)
        return phrase;
    phrase.replace(kMarqueur, nom);
    return phrase;
}

ParagrapheRempli remplirParagraphe(const QString &modeleEcrit, const Candidature &c, const Profile &profile,
                                   GenerationProgress *progress, const ContexteLettre &contexte)
{
    if (progress)
        progress->progression();

    // The service is named in full once: after that, "votre service" is
    // enough, and the name said again in the availability sentence reads
    // as padding. Only the template's own words change here, before any
    // value is put in.
    QString modele = modeleEcrit;
    if (contexte.serviceDejaNomme)
        modele.replace(QStringLiteral("votre service ___SERVICE___"), QStringLiteral("votre service"));

    // The letter's forms of the kind of position sought; all empty for a
    // position outside the list.
    const int type = profile.typeMission;
    const auto &forms = typesMissionForms();
    const bool typeConnu = type >= 0 && type < int(forms.size());
    const auto forme = [&](const char16_t *TypeMissionForms::*champ) {
        return typeConnu ? QString::fromUtf16(forms[size_t(type)].*champ) : QString();
    };
    const NomOrganisation organisation = lireNomOrganisation(c.societe);
    const PhrasesExperience phrases = phrasesExperience(c, profile, contexte.presentDit);
    const bool masculin = profile.estMasculin();
    // Once the paragraph has named the kind of position sought, a later
    // placeholder of the kind takes a plain form that does not name it again.
    bool genreNommeIci = false;

    // Every placeholder and gender token of the template, in one pass.
    static const QRegularExpression jeton(
        QStringLiteral("___[A-Za-z0-9]+(?:_[A-Za-z0-9]+)*___|\\[(?:é\\|ée|\\|e|\\|le|x\\|se)\\]"));

    ParagrapheRempli rempli;
    Redaction r;
    qsizetype depuis = 0;
    for (auto it = jeton.globalMatch(modele); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r.modele(modele.mid(depuis, m.capturedStart() - depuis));
        depuis = m.capturedEnd();
        const QString token = m.captured();
        const QString nom = token.toUpper();

        if (token.startsWith(u'[')) {
            const QStringList formes = token.mid(1, token.size() - 2).split(u'|');
            r.modele(masculin ? formes.at(0) : formes.at(1));
        } else if (nom == u"___TITRE_DESTINATAIRE___") {
            r.saisie(adresseFinale(c));
        } else if (nom == u"___SOCIETE___") {
            const OrganisationEnContexte o = organisationApres(r.texte(), organisation);
            r.retirer(o.remplaces);
            r.societe(o.texte);
        } else if (nom == u"___TYPEMISSIONADV___") {
            r.poste(forme(&TypeMissionForms::formeDe));
            genreNommeIci = typeConnu;
        } else if (nom == u"___TYPEMISSIONVERB___") {
            // The verb is a word of its own; the noun it takes is the position.
            const QString verbe = forme(&TypeMissionForms::verbe);
            const QString typeNom = forme(&TypeMissionForms::nom);
            if (genreNommeIci) {
                // "votre offre d'alternance … J'aspire à travailler chez
                // L'Oréal", not "à travailler en alternance".
                r.programme(QStringLiteral("travailler"));
            } else if (!typeNom.isEmpty() && verbe.endsWith(typeNom)) {
                r.programme(verbe.chopped(typeNom.size()));
                r.poste(typeNom);
                genreNommeIci = true;
            } else {
                r.programme(verbe);
            }
        } else if (nom == u"___TYPEMISSIONNOM___") {
            if (genreNommeIci && typeConnu) {
                // "l'offre de stage … je souhaite obtenir cette place".
                r.programme(formeSansGenre(type));
            } else {
                r.poste(forme(&TypeMissionForms::nom));
                genreNommeIci = typeConnu;
            }
        } else if (nom == u"___TYPEMISSIONNOM2___") {
            // A job is never "une mission": its sentence reads whole without
            // the phrase "lors d'___TYPEMISSIONNOM2___". Nor does the phrase
            // name again a kind of position an earlier paragraph named
            // ("… une mission d'intérim." then "… lors d'une mission
            // d'intérim.").
            // In answer to an offer the opening has named the position
            // offered: "au cours de ce contrat en alternance" would hang.
            const auto intro = introTypeMission().match(r.texte());
            const QString mot = intro.captured(1);
            const bool laisser = type == TypeMission::Emploi || contexte.posteDejaNomme || genreNommeIci
                || !c.spontanee();
            if (laisser && intro.hasMatch()) {
                r.retirer(intro.capturedLength());
            } else if (type == TypeMission::TravailEte && intro.hasMatch()) {
                // "lors d'un emploi d'été" is not French: "le temps d'un été".
                r.retirer(intro.capturedLength());
                r.modele(QStringLiteral(" le temps d'"));
                r.poste(QStringLiteral("un été"));
            } else if (intro.hasMatch() && type == TypeMission::Alternance
                       && (mot == u"lors" || mot.startsWith(QStringLiteral("à l")))) {
                // A contract is not an occasion: "au cours d'un contrat en
                // alternance".
                r.retirer(intro.capturedLength());
                r.modele(QStringLiteral(" au cours d'"));
                r.poste(forme(&TypeMissionForms::nom));
            } else {
                r.poste(forme(&TypeMissionForms::nom));
            }
        } else if (nom == u"___PRECCONTACT___") {
            const QString phrase = phraseContact(c);
            const QString liste = CandidatureLists::phrasesContact().value(c.precedentContact);
            if (phrase == liste) {
                r.phraseProgramme(phrase);
            } else {
                // "notre rencontre au forum " and the name typed.
                const qsizetype marqueur = liste.indexOf(kMarqueur);
                r.phraseProgramme(liste.left(marqueur));
                r.saisie(phrase.mid(marqueur));
            }
        } else if (nom == u"___SECTEUR___") {
            rempli.nommeSecteur = true;
            r.secteur(CandidatureLists::phrasesSecteur().value(c.secteur));
            r.vocabulaire(CandidatureLists::phrasesSecteur().value(c.secteur));
        } else if (nom == u"___PUBLICATIONOFFRE___") {
            // "parue sur Indeed", "parue dans Ouest-France".
            if (finitParMot(r.texte(), QStringLiteral("sur ")) && publicationDonnee(c)
                && prepositionPublication(c.offrePublieeSur) == u"dans") {
                r.retirer(4);
                r.modele(QStringLiteral("dans "));
            }
            r.saisie(c.offrePublieeSur);
        } else if (nom == u"___REFOFFRE___") {
            // An offer known by its title only: the reference in brackets
            // is left out rather than asked for; the subject line and the
            // paragraph on the experiences name the title.
            static const QRegularExpression parenthese(QStringLiteral(" \\((réf|Réf)\\. $"));
            const auto avant = parenthese.match(r.texte());
            const bool entreParentheses = avant.hasMatch() && modele.mid(depuis).startsWith(u')');
            // The place of publication the user gave, when the template
            // does not name it itself, goes into the brackets: "(réf. R12,
            // parue sur Indeed)", or "(parue sur Indeed)" without a reference.
            // Without a reference the publication stands in the sentence,
            // with no brackets: "Votre annonce parue sur LinkedIn concernant".
            const bool publication = publicationDonnee(c)
                && !modele.contains(QStringLiteral("___PUBLICATIONOFFRE___"));
            const QString publiee = c.offrePublieeSur.trimmed();
            const QString parue = QStringLiteral("parue ") + prepositionPublication(publiee) + u' ';
            if (c.refOffre == kMarqueur && intituleDonne(c) && entreParentheses) {
                r.retirer(avant.capturedLength());
                ++depuis;
                if (publication) {
                    r.modele(u' ' + parue);
                    r.saisie(publiee);
                }
            } else {
                r.saisie(c.refOffre);
                if (publication && entreParentheses) {
                    r.modele(QStringLiteral(", ") + parue);
                    r.saisie(publiee);
                }
            }
        } else if (nom == u"___INTITULEMISSION___") {
            r.saisieApresDe(intituleEnTexte(c.intituleOffre));
            r.vocabulaire(c.intituleOffre);
        } else if (nom == u"___RECOMMANDATIONS___") {
            r.saisieApresDe(c.nomPrecContact);
        } else if (nom == u"___SERVICE___") {
            rempli.nommeService = true;
            r.service(c.service);
            r.vocabulaire(c.service);
        } else if (nom == u"___FONCTIONACTUELLE___") {
            const QString fonction = fonctionEnIncise(profile.profilActuel, modele.mid(depuis));
            rempli.donneFonction = !fonction.isEmpty();
            r.saisie(fonction);
            r.vocabulaire(fonction);
        } else if (nom == u"___DATEDISPO___") {
            r.programme(dateDisponibilite(profile));
        } else if (nom == u"___EXP1___") {
            r.phraseProgramme(phrases.introduction1);
            r.saisie(phrases.e1.mid(phrases.introduction1.size()));
            r.vocabulaire(phrases.e1.mid(phrases.introduction1.size()));
        } else if (nom == u"___EXP2___") {
            if (!phrases.e2.isEmpty()) {
                r.phraseProgramme(phrases.introduction2);
                r.saisie(phrases.e2.mid(phrases.introduction2.size()).chopped(2));
                r.vocabulaire(phrases.e2.mid(phrases.introduction2.size()));
                r.modele(QStringLiteral(". "));
            }
        } else if (nom == u"___PRECEXPERIENCES___") {
            // After "au cours de" each noun phrase takes its "de" ("au cours
            // de mes études et de mon travail actuel"); after "durant" none
            // does ("durant mes études et mon travail actuel").
            static const QRegularExpression apresDurant(
                QStringLiteral("\\bdurant $"), QRegularExpression::CaseInsensitiveOption);
            QString lieux = phrases.p;
            if (apresDurant.match(r.texte()).hasMatch())
                lieux.replace(QStringLiteral(" et de "), QStringLiteral(" et "));
            r.phraseProgramme(lieux);
        } else {
            // Not a placeholder of the library: left as it stands.
            r.modele(token);
        }
    }
    r.modele(modele.mid(depuis));

    if (progress)
        progress->progression();

    // French sets a no-break space before the high signs.
    static const QRegularExpression hauts(QStringLiteral(" ([:;?!])"));
    rempli.texte = r.texte();
    rempli.texte.replace(hauts, QStringLiteral("\u00a0\\1"));
    rempli.comparaison = r.comparaison();
    rempli.vocabulaire = r.vocabulaire();
    rempli.mots = r.mots();
    rempli.propre = r.propre();
    rempli.nommePoste = rempli.comparaison.contains(Repetition::kPoste);
    return rempli;
}

QString remplirTemplate(const QString &modele, const Candidature &c, const Profile &profile,
                        GenerationProgress *progress)
{
    return remplirParagraphe(modele, c, profile, progress).texte;
}
