/*
 * Builds the two-step form of an application. Step 1 holds the profile, type, sector and
 * experiences; step 2 holds the company, size, recipient, previous contact and service. Two
 * sliding panels carry an offer's details and a contact's name. Controls are created at design
 * positions and recorded by place, and layOut later rescales their tops to the panel's height and
 * derives their widths from its width. Change handlers show or hide the buttons of the sliding
 * panels and narrow their lists to make room, and most edits emit stepThreePromptReset.
 * candidature reads the form back, while showWrittenBack and preFillExample write parts of a
 * Candidature into it.
 */
#include "app/mainwindow/candidaturepanel.h"

#include "app/mainwindow/choicelist.h"
#include "app/mainwindow/slidingpanel.h"
#include "app/mainwindow/themeicon.h"
#include "app/widgets/elidinglineedit.h"
#include "app/widgets/styles.h"
#include "core/letter/candidature.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Height of every list and line edit made here, in the main panel and in both sliding panels.
constexpr int kInputHeight = 21;
// Side of the square profile buttons and of the two arrow buttons that open the sliding panels.
constexpr int kSmallButton = 25;

// Main-panel captions use Tahoma 10, bold for the step titles and the asterisks.
QFont labelFont(bool bold)
{
    return tahoma(10, bold);
}

// Tahoma 8, for the inputs and for the captions and buttons inside the sliding panels.
QFont inputFont()
{
    return tahoma(8);
}


} // namespace

// build must come first, since it creates the arrow buttons the sliding panels are tied to. layOut
// comes last because it resizes every widget. The starting width is 338.
CandidaturePanel::CandidaturePanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("candidaturePanel"));
    stylePanel(this);
    build();
    buildOfferPanel();
    buildContactPanel();
    layOut(338, kDesignHeight);
}

QLabel *CandidaturePanel::addLabel(const QString &caption, int left, int designTop, bool bold)
{
    auto *label = new QLabel(caption, this);
    label->setFont(labelFont(bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // The label first takes the width of its text; only its height is raised after that.
    label->adjustSize();
    // As tall as a line of Tahoma, with the text at the bottom: the baseline
    // falls where Tahoma puts it, and a capital's accent has room above.
    label->resize(label->width(), std::max(label->height(), tahomaLineHeight(label->font())));
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    place(label, left, designTop);
    return label;
}

// layOut later recomputes each recorded widget's top from designTop, so the y set here is only a
// starting point. The x is kept.
void CandidaturePanel::place(QWidget *widget, int left, int designTop)
{
    widget->move(left, designTop);
    m_scaledControls.append({widget, designTop});
}

void CandidaturePanel::build()
{
    // Widths are left to layOut; only the height is fixed here.
    const auto makeList = [this](const QStringList &items, int left, int designTop) {
        auto *list = new ChoiceList(this);
        list->setFont(inputFont());
        list->addItems(items);
        list->resize(list->width(), kInputHeight);
        place(list, left, designTop);
        return list;
    };
    const auto makeEdit = [this](int left, int designTop) {
        auto *edit = new ElidingLineEdit(this);
        edit->setFont(inputFont());
        edit->resize(edit->width(), kInputHeight);
        place(edit, left, designTop);
        return edit;
    };
    // Made at x 0; layOut moves each button to its column counted from the right edge.
    const auto makeSmallButton = [this](const QString &hint, const QIcon &icon, int designTop) {
        auto *button = new QPushButton(this);
        button->setToolTip(hint);
        button->setIcon(withFadedDisabledState(icon));
        button->setIconSize(QSize(16, 16));
        button->resize(kSmallButton, kSmallButton);
        place(button, 0, designTop);
        return button;
    };
    // An asterisk stands at its place, or just clear of its caption when the
    // caption's font runs wider than the one the places were drawn for.
    const auto star = [this](QLabel *caption, QWidget *input, int left, int designTop) {
        if (caption) {
            // One blank pixel after the last one the caption inks.
            const int captionEnd =
                caption->x() + caption->fontMetrics().boundingRect(caption->text()).right();
            // Example: a caption at x 16 whose ink ends 80 pixels in gives captionEnd 96. A mark
            // designed at 110 stays there, while one designed at 90 moves to 98.
            left = std::max(left, captionEnd + 2);
        }
        QLabel *mark = addLabel(QStringLiteral("*"), left, designTop, true);
        // Each mark is recorded with the caption and input it stands for; the caption is null for
        // the experiences mark.
        m_requiredMarks.append({mark, caption, input});
        return mark;
    };

    m_stepOneTitle = addLabel(QStringLiteral("Étape 1  -  Informations sur ma candidature"), 2, 8, true);
    // Titles are widened by layOut to the panel less 4, so this alignment puts the text in the
    // middle of the panel.
    m_stepOneTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    // Step 1: profile.
    m_newProfileButton = makeSmallButton(QStringLiteral("Créer un nouveau profil utilisateur"),
                                         themeIcon({"list-add-user", "contact-new", "list-add"}), 34);
    m_modifyProfileButton = makeSmallButton(QStringLiteral("Modifier les paramètres du profil utilisateur"),
                                            themeIcon({"user-properties", "document-edit"}), 34);
    m_deleteProfileButton = makeSmallButton(QStringLiteral("Supprimer le profil utilisateur"),
                                            themeIcon({"list-remove-user", "edit-delete", "list-remove"}), 34);
    m_modifyProfileButton->setEnabled(false);
    m_deleteProfileButton->setEnabled(false);
    m_profileList = makeList({}, 120, 36);
    star(addLabel(QStringLiteral("Choix du profil:"), 16, 38), m_profileList, 110, 40);

    // Type of application, with the button of the offer's details.
    m_typeList = makeList(CandidatureLists::typesCandidature(), 64, 64);
    // These starting choices are set before the handlers are connected at the end of build, so
    // they reach none of them. -1 leaves the type unchosen.
    m_typeList->setCurrentIndex(-1);
    m_typeLabel = addLabel(QStringLiteral("Type:"), 16, 66);
    star(m_typeLabel, m_typeList, 54, 68);
    // Not recorded by place: layOut puts it at gw - 41, 2 pixels above the type list, and it stays
    // hidden until typeChanged sees an answer to an offer.
    m_offerButton = new HeldButton(this);
    m_offerButton->setToolTip(QStringLiteral("Saisir les informations sur l'offre concernée"));
    m_offerButton->setIcon(themeIcon({"go-down", "arrow-down"}));
    m_offerButton->resize(kSmallButton, kSmallButton);
    m_offerButton->hide();

    // Sector.
    m_sectorList = makeList(CandidatureLists::secteurs(), 80, 88);
    m_sectorList->setCurrentIndex(-1);
    m_sectorLabel = addLabel(QStringLiteral("Domaine:"), 16, 90);
    star(m_sectorLabel, m_sectorList, 70, 92);

    // Experiences.
    m_experiencesLabel = addLabel(QStringLiteral("Mes expériences en adéquation avec le poste:"), 16, 118);
    m_experiencesLabel->resize(309, m_experiencesLabel->height());
    m_experience1List = makeList({}, 24, 136);
    m_experience1List->setWidensDropDown(true);
    // This mark has no caption to clear, so it stays at x 14. It is the one mark the offer panel
    // can cover.
    m_experiencesMark = star(nullptr, m_experience1List, 14, 140);
    m_experience2List = makeList({}, 16, 160);
    m_experience2List->setWidensDropDown(true);

    m_separator = new QFrame(this);
    m_separator->setFrameShape(QFrame::HLine);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_separator->resize(m_separator->width(), 9);
    // Placed like a control so its top scales; layOut gives it the panel's width less 128, leaving
    // 64 on each side.
    place(m_separator, 64, 200);

    m_stepTwoTitle = addLabel(QStringLiteral("Étape 2  -  Renseignements sur l'entreprise"), 2, 222, true);
    m_stepTwoTitle->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);

    // Company and its size.
    m_companyEdit = makeEdit(64, 248);
    // layOut has no rule for the company edit, so it keeps this width of 80 at every panel width.
    m_companyEdit->resize(80, kInputHeight);
    m_sizeList = makeList(CandidatureLists::taillesSociete(), 204, 248);
    m_sizeList->setCurrentIndex(TailleSociete::Petite);
    m_companyLabel = addLabel(QStringLiteral("Nom:"), 16, 250);
    addLabel(QStringLiteral("Taille:"), 162, 250);
    star(m_companyLabel, m_companyEdit, 54, 252);

    // Recipient.
    m_titleList = makeList(CandidatureLists::titresDestinataire(), 94, 272);
    m_titleList->resize(48, kInputHeight);
    m_titleList->setCurrentIndex(TitreDestinataire::Inconnu);
    m_recipientEdit = makeEdit(148, 272);
    // The title starts at Inconnu, so the recipient name and the previous contact start disabled;
    // titleChanged enables them.
    m_recipientEdit->setEnabled(false);
    addLabel(QStringLiteral("Destinataire:"), 16, 274);

    // Previous contact, with the button of the contact's name.
    m_contactList = makeList(CandidatureLists::precedentsContacts(), 130, 296);
    m_contactList->setCurrentIndex(PrecedentContact::Aucun);
    m_contactList->setEnabled(false);
    m_contactList->setWidensDropDown(true);
    addLabel(QStringLiteral("Précédent contact:"), 16, 298);
    // Placed like the offer button: layOut moves it beside the contact list, and contactChanged
    // shows it.
    m_contactButton = new HeldButton(this);
    m_contactButton->setToolTip(QStringLiteral("Saisir les informations sur ce précédent contact"));
    m_contactButton->setIcon(themeIcon({"go-down", "arrow-down"}));
    m_contactButton->resize(kSmallButton, kSmallButton);
    m_contactButton->hide();

    // Service.
    m_serviceEdit = makeEdit(88, 320);
    addLabel(QStringLiteral("Service:"), 16, 322);

    connect(m_typeList, &QComboBox::currentIndexChanged, this, &CandidaturePanel::typeChanged);
    connect(m_titleList, &QComboBox::currentIndexChanged, this, &CandidaturePanel::titleChanged);
    connect(m_contactList, &QComboBox::currentIndexChanged, this, &CandidaturePanel::contactChanged);
    // Sector, experiences, size, company and service emit the step-three reset straight from their
    // own signals; type and title emit it in their handlers.
    for (QComboBox *list : {m_sectorList, m_experience1List, m_experience2List, m_sizeList})
        connect(list, &QComboBox::currentIndexChanged, this, &CandidaturePanel::stepThreePromptReset);
    for (QLineEdit *edit : {m_companyEdit, m_serviceEdit})
        connect(edit, &QLineEdit::textChanged, this, &CandidaturePanel::stepThreePromptReset);
}

void CandidaturePanel::buildOfferPanel()
{
    // Starts hidden and 0 pixels high. layOut sets its x and width and puts it just below the type
    // list.
    m_offerPanel = new QFrame(this);
    m_offerPanel->setObjectName(QStringLiteral("offerPanel"));
    stylePanel(m_offerPanel);
    m_offerPanel->move(16, 0);
    m_offerPanel->resize(306, 0);
    m_offerPanel->hide();

    const auto label = [this](const QString &caption, int left, int top) {
        auto *l = new QLabel(caption, m_offerPanel);
        l->setFont(inputFont());
        l->adjustSize();
        // Captions sit 3 pixels below the top of the edit they go with.
        l->move(left, top + 3);
        return l;
    };
    const auto edit = [this](int left, int top, int width) {
        auto *e = new ElidingLineEdit(m_offerPanel);
        e->setFont(inputFont());
        e->setGeometry(left, top, width, kInputHeight);
        return e;
    };

    m_offerTitle = new QLabel(QStringLiteral("Informations sur l'offre concernée"), m_offerPanel);
    m_offerTitle->setFont(tahoma(8, true));
    m_offerTitle->setAlignment(Qt::AlignCenter);
    m_offerTitle->setWordWrap(true);
    m_offerTitle->setGeometry(10, 10, 286, 18);

    label(QStringLiteral("Réf.:"), 8, 36);
    m_offerReferenceEdit = edit(36, 36, 56);
    label(QStringLiteral("Publiée sur:"), 104, 36);
    // Widths of 306 less a margin match the panel's starting width; layOutOfferPanel applies the
    // same margins to its real width.
    m_offerPublishedOnEdit = edit(174, 36, 306 - 185);
    label(QStringLiteral("Intitulé:"), 8, 64);
    m_offerTitleEdit = edit(54, 64, 306 - 65);

    m_offerValidateButton = new QPushButton(QStringLiteral("Valider"), m_offerPanel);
    m_offerValidateButton->setToolTip(QStringLiteral("Valider les informations sur l'offre"));
    m_offerValidateButton->setFont(inputFont());
    m_offerValidateButton->setGeometry(0, 95, 75, 25);

    // The panel's show, hide, move and resize events reach eventFilter, which decides whether the
    // experiences asterisk is covered.
    m_offerPanel->installEventFilter(this);

    m_offerSlide = new SlidingPanel(m_offerPanel, m_offerButton, {8, 124, 132, 9}, true, this);
    connect(m_offerButton, &QPushButton::clicked, m_offerSlide, &SlidingPanel::toggle);
    // Valider toggles the slide just as the arrow button does.
    connect(m_offerValidateButton, &QPushButton::clicked, m_offerSlide, &SlidingPanel::toggle);
}

void CandidaturePanel::buildContactPanel()
{
    // Built like the offer panel, but no event filter is installed on it.
    m_contactPanel = new QFrame(this);
    m_contactPanel->setObjectName(QStringLiteral("contactPanel"));
    stylePanel(m_contactPanel);
    m_contactPanel->move(16, 0);
    m_contactPanel->resize(306, 0);
    m_contactPanel->hide();

    // Starts with the forum caption; contactChanged rewrites it for each contact that has a name.
    m_contactNameLabel = new QLabel(QStringLiteral("Nom du forum:"), m_contactPanel);
    m_contactNameLabel->setFont(inputFont());
    m_contactNameLabel->setGeometry(8, 14, 100, 16);

    m_contactNameEdit = new ElidingLineEdit(m_contactPanel);
    m_contactNameEdit->setFont(inputFont());
    m_contactNameEdit->setGeometry(110, 11, 306 - 213, kInputHeight);

    m_contactValidateButton = new QPushButton(QStringLiteral("Valider"), m_contactPanel);
    m_contactValidateButton->setToolTip(QStringLiteral("Valider les informations sur ce contact"));
    m_contactValidateButton->setFont(inputFont());
    m_contactValidateButton->setGeometry(306 - 97, 9, 75, 25);

    m_contactSlide = new SlidingPanel(m_contactPanel, m_contactButton, {8, 36, 44, 9}, true, this);
    connect(m_contactButton, &QPushButton::clicked, m_contactSlide, &SlidingPanel::toggle);
    connect(m_contactValidateButton, &QPushButton::clicked, m_contactSlide, &SlidingPanel::toggle);
}

// Choices come back as indices, with -1 meaning none. Both experience lists are copied whole, so
// their indices can be read against their texts.
Candidature CandidaturePanel::candidature() const
{
    Candidature c;
    c.typeCandidature = m_typeList->currentIndex();
    c.secteur = m_sectorList->currentIndex();
    for (int i = 0; i < m_experience1List->count(); ++i)
        c.listeExperience1.append(m_experience1List->itemText(i));
    // When setExperiences added an empty first entry, this list's indices are one ahead of the
    // first list's for the same text.
    for (int i = 0; i < m_experience2List->count(); ++i)
        c.listeExperience2.append(m_experience2List->itemText(i));
    c.experience1 = m_experience1List->currentIndex();
    c.experience2 = m_experience2List->currentIndex();
    c.societe = m_companyEdit->text();
    c.tailleSociete = m_sizeList->currentIndex();
    c.titreDestinataire = m_titleList->currentIndex();
    c.nomDestinataire = m_recipientEdit->text();
    c.precedentContact = m_contactList->currentIndex();
    c.nomPrecContact = m_contactNameEdit->text();
    c.service = m_serviceEdit->text();
    c.refOffre = m_offerReferenceEdit->text();
    c.intituleOffre = m_offerTitleEdit->text();
    c.offrePublieeSur = m_offerPublishedOnEdit->text();
    return c;
}

// Writes back only the texts and the second experience. A field is touched only when its value
// differs, so an unchanged field keeps its cursor and emits nothing.
void CandidaturePanel::showWrittenBack(const Candidature &c)
{
    const auto setText = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text) {
            edit->setText(text);
            // Puts a long text's start in view rather than its end.
            edit->setCursorPosition(0);
        }
    };
    setText(m_offerReferenceEdit, c.refOffre);
    setText(m_offerTitleEdit, c.intituleOffre);
    setText(m_offerPublishedOnEdit, c.offrePublieeSur);
    setText(m_contactNameEdit, c.nomPrecContact);
    setText(m_companyEdit, c.societe);
    setText(m_recipientEdit, c.nomDestinataire);
    // Skipped when equal, since a change of index emits the step-three reset.
    if (m_experience2List->currentIndex() != c.experience2)
        m_experience2List->setCurrentIndex(c.experience2);
}

// Both lists get the same texts, the second with an empty entry first when offerEmptySecond is
// set. Example: texts {A, B} give {"", A, B}, so B is 1 in the first list and 2 in the second.
// Both lists start with no choice.
void CandidaturePanel::setExperiences(const QStringList &texts, bool offerEmptySecond)
{
    m_experience1List->clear();
    m_experience2List->clear();
    if (offerEmptySecond)
        m_experience2List->addItem(QString());
    m_experience1List->addItems(texts);
    m_experience2List->addItems(texts);
    m_experience1List->setCurrentIndex(-1);
    m_experience2List->setCurrentIndex(-1);
}

void CandidaturePanel::preFillExample(const Candidature &sample)
{
    {
        // While blocked, neither typeChanged nor the step-three reset runs, so the offer button
        // and the type list's width stay as they were.
        const QSignalBlocker type(m_typeList), sector(m_sectorList), first(m_experience1List),
            second(m_experience2List), size(m_sizeList);
        // An index beyond a list leaves it without a choice.
        const auto choose = [](QComboBox *list, int index) {
            // Example: index 5 on a list of 4 items gives -1.
            list->setCurrentIndex(index < list->count() ? index : -1);
        };
        choose(m_typeList, sample.typeCandidature);
        choose(m_sectorList, sample.secteur);
        choose(m_experience1List, sample.experience1);
        choose(m_experience2List, sample.experience2);
        choose(m_sizeList, sample.tailleSociete);
    }
    // Set after the blockers are gone, so this does emit the step-three reset.
    m_companyEdit->setText(sample.societe);
    m_companyEdit->setCursorPosition(0);
}

// gw and gh are the panel's new width and height. Widths come from gw less fixed margins: at 338
// the sector list is 242 wide and the type list 258, or 230 while the offer button shows.
void CandidaturePanel::layOut(int gw, int gh)
{
    resize(gw, gh);

    // Tops keep their proportions; heights do not change.
    for (const auto &[widget, designTop] : std::as_const(m_scaledControls))
        widget->move(widget->x(), scaledTop(gh, designTop));

    m_stepOneTitle->setGeometry(2, m_stepOneTitle->y(), gw - 4, m_stepOneTitle->height());
    m_stepTwoTitle->setGeometry(2, m_stepTwoTitle->y(), gw - 4, m_stepTwoTitle->height());

    const auto setWidth = [](QWidget *widget, int width) {
        widget->resize(width, widget->height());
    };
    // The type and contact lists lose 28 pixels while their button shows, which leaves room for
    // the button at gw - 41.
    setWidth(m_typeList, m_offerButton->isHidden() ? gw - 80 : gw - 108);
    setWidth(m_experience2List, gw - 32);
    setWidth(m_experience1List, gw - 40);
    setWidth(m_sizeList, gw - 220);
    setWidth(m_sectorList, gw - 96);
    setWidth(m_serviceEdit, gw - 104);
    setWidth(m_recipientEdit, gw - 164);
    setWidth(m_contactList, m_contactButton->isHidden() ? gw - 146 : gw - 174);

    m_separator->setGeometry(64, m_separator->y(), gw - 128, m_separator->height());

    // The profile list ends at gw - 104, before the three buttons at gw - 97, gw - 69 and gw - 41,
    // which stand 28 pixels apart.
    setWidth(m_profileList, gw - 224);
    m_newProfileButton->move(gw - 97, m_newProfileButton->y());
    m_modifyProfileButton->move(gw - 69, m_modifyProfileButton->y());
    m_deleteProfileButton->move(gw - 41, m_deleteProfileButton->y());

    // The sliding panels hang just below their lists, so this must follow the scaling of the tops.
    // Their heights are left as they are.
    m_offerPanel->setGeometry(16, m_typeList->y() + m_typeList->height(), gw - 32,
                              m_offerPanel->height());
    m_contactPanel->setGeometry(16, m_contactList->y() + m_contactList->height(), gw - 32,
                                m_contactPanel->height());

    m_offerButton->move(gw - 41, m_typeList->y() - 2);
    m_contactButton->move(gw - 41, m_contactList->y() - 2);

    // Runs after the panels' widths are set above, since both sub-layouts read them.
    layOutOfferPanel();
    layOutContactPanel();
}

void CandidaturePanel::layOutOfferPanel()
{
    // At a panel width of 338, ow is 306, which gives back the sizes build used.
    const int ow = m_offerPanel->width();
    m_offerValidateButton->move((ow - m_offerValidateButton->width()) / 2, m_offerValidateButton->y());
    m_offerPublishedOnEdit->resize(ow - 185, m_offerPublishedOnEdit->height());
    m_offerTitleEdit->resize(ow - 65, m_offerTitleEdit->height());
    m_offerTitle->resize(ow - 20, m_offerTitle->height());
}

// The event is never consumed here; it goes on to QFrame::eventFilter either way.
bool CandidaturePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_offerPanel) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize: showMarksBesideTheOfferPanel(); break;
        default: break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CandidaturePanel::showMarksBesideTheOfferPanel()
{
    // The mark hides only while the panel is shown, has some height and overlaps it, so a closed
    // panel 0 pixels high leaves it visible.
    const bool covered = m_offerPanel->isVisibleTo(this) && m_offerPanel->height() > 0
                         && m_offerPanel->geometry().intersects(m_experiencesMark->geometry());
    m_experiencesMark->setVisible(!covered);
}

void CandidaturePanel::layOutContactPanel()
{
    const int cw = m_contactPanel->width();
    m_contactValidateButton->move(cw - 97, m_contactValidateButton->y());
    m_contactNameEdit->resize(cw - 213, m_contactNameEdit->height());
}

void CandidaturePanel::typeChanged(int index)
{
    emit stepThreePromptReset();
    const int gw = width();
    // reponseAOffre decides which types come with an offer; for those, the list narrows and the
    // arrow button shows.
    if (reponseAOffre(index)) {
        m_typeList->resize(gw - 108, m_typeList->height());
        m_offerButton->show();
        return;
    }
    m_typeList->resize(gw - 80, m_typeList->height());
    // The panel is closed before its button hides, so it cannot stay open with no button to close
    // it.
    m_offerSlide->closeAtOnce();
    m_offerButton->hide();
}

void CandidaturePanel::titleChanged(int index)
{
    emit stepThreePromptReset();
    const bool named = index != TitreDestinataire::Inconnu;
    // Both fields are disabled again, not cleared, when the title goes back to Inconnu.
    m_recipientEdit->setEnabled(named);
    m_contactList->setEnabled(named);
    // Back to "Aucun" through the list's own handler, so that the contact
    // button and panel of an earlier choice go away with it.
    if (!named)
        m_contactList->setCurrentIndex(PrecedentContact::Aucun);
    // Hiding and showing both makes them repaint at once in their new state.
    m_contactList->hide();
    m_recipientEdit->hide();
    m_recipientEdit->show();
    m_contactList->show();
}

void CandidaturePanel::contactChanged(int index)
{
    const int gw = width();
    // The contacts that have a name: what the name field asks for.
    QString caption;
    switch (index) {
    case PrecedentContact::Forum: caption = QStringLiteral("Nom du forum:"); break;
    case PrecedentContact::Salon: caption = QStringLiteral("Nom du salon:"); break;
    case PrecedentContact::Recommandation: caption = QStringLiteral("Prénom / Nom:"); break;
    default: break;
    }
    // contactAvecNom decides which contacts show the button. The caption is applied only in this
    // branch, so for any other contact the label keeps its last text.
    if (contactAvecNom(index)) {
        m_contactList->resize(gw - 174, m_contactList->height());
        m_contactButton->show();
        m_contactNameLabel->setText(caption);
        return;
    }
    m_contactList->resize(gw - 146, m_contactList->height());
    // As in typeChanged, the panel closes before its button hides.
    m_contactSlide->closeAtOnce();
    m_contactButton->hide();
}
