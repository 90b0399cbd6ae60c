/*
 * Builds and runs the profile form: a top strip with the profile name and the sample, save and
 * cancel buttons, then a personal panel and an experience panel, with every control at a fixed
 * pixel place. m_labels maps each field to its caption, so a failed check can flash the caption of
 * the field it names and move the focus there. edit loads a Profile into the fields and profile
 * reads them back. save trims the name, checks the profile, asks before overwriting another
 * section, writes through the store under the dialogs' guard and emits saved; closing emits
 * closed.
 */
#include "app/profiles/profileeditor.h"

#include "app/application/dialogs.h"
#include "app/widgets/freetextedit.h"
#include "app/widgets/labelflasher.h"
#include "app/widgets/lengthlimit.h"
#include "core/profiles/profilechecks.h"
#include "core/profiles/profilestore.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace {

const QColor kBackground(224, 230, 232);

// Places of the controls, in pixels, within the window or their panel.
constexpr QRect kSampleButton(16, 8, 65, 64);
constexpr QRect kProfileNameLabel(246, 14, 300, 18);
constexpr QRect kProfileNameEdit(246, 36, 300, 24);
constexpr QRect kSaveButton(638, 8, 65, 64);
constexpr QRect kCancelButton(711, 8, 65, 64);
// The two panels share top 80 and height 379; the personal panel ends at 388, the experience panel
// starts 8 pixels later at 396 and ends at 776, the cancel button's right edge (711 + 65).
constexpr QRect kPersonalPanel(16, 80, 372, 379);
constexpr QRect kExperiencePanel(396, 80, 380, 379);

// Captions start at x 12 and fields at x 112, 248 wide, so a field ends at 360, 12 pixels inside
// the 372-wide panel; rows are 22 high and 23 apart, leaving 1 pixel between them.
constexpr int kLabelLeft = 12;
constexpr int kFieldLeft = 112;
constexpr int kFieldWidth = 248;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 23;
constexpr int kFirstPersonalRow = 52;
// The longer professional captions push their fields to x 184; 184 + 176 also ends at 360.
constexpr int kWideFieldLeft = 184;
constexpr int kWideFieldWidth = 176;
constexpr int kExamplesButtonSize = 24;
// A free-text field shows two whole lines.
constexpr int kMemoLines = 2;

// A pixel size keeps the text in scale with the fixed pixel places, whatever the screen's dots per
// inch.
QFont tahoma13()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}

QLabel *makeLabel(const QString &caption, QWidget *parent, const QRect &place, bool bold = false,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(caption, parent);
    // Plain text, so a caption holding '<' or '&' is shown as typed rather than read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setGeometry(place);
    LabelFlasher::setLook(label, Qt::black, bold);
    return label;
}

QLineEdit *makeLineEdit(QWidget *parent, const QRect &place, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(ProfileEditor::kMaxTextLength);
    signalLengthLimit(edit);
    edit->setGeometry(place);
    return edit;
}

QComboBox *makeList(const QStringList &items, QWidget *parent, const QRect &place, const char *name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setGeometry(place);
    return list;
}

FreeTextEdit *makeMemo(QWidget *parent, const QRect &place, const char *name)
{
    auto *memo = new FreeTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setMaxLength(ProfileEditor::kMaxTextLength);
    // The height in place is not used: heightForLines sizes the memo to show kMemoLines whole
    // lines in its own font.
    memo->setGeometry(place.x(), place.y(), place.width(), memo->heightForLines(kMemoLines));
    return memo;
}

QToolButton *makePictureButton(const char *iconName, const QString &hint, QWidget *parent,
                               const QRect &place, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // QIcon::fromTheme gives a null icon when the theme lacks the name, leaving the button with no
    // picture and only its tooltip.
    button->setIcon(QIcon::fromTheme(QLatin1String(iconName)));
    // The icon fills three quarters of the button's shorter side: a 65 x 64 button gets 48 pixels
    // (64 * 3 / 4), and a 24-pixel examples button gets 18.
    const int side = std::min(place.width(), place.height()) * 3 / 4;
    button->setIconSize(QSize(side, side));
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

QFrame *makePanel(QWidget *parent, const QRect &place, const char *name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

QString examplesHint()
{
    return QStringLiteral("Cliquez ici pour voir des exemples");
}

} // namespace

// A top-level window of its own: CustomizeWindowHint drops the default title-bar buttons, and the
// two hints that follow bring back only the title and the close button.
ProfileEditor::ProfileEditor(ProfileStore &store, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_store(store),
      m_dialogs(dialogs),
      m_flasher(new LabelFlasher(this)),
      m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("profileEditor"));
    // Closing this window only hides it: the program ends with the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Édition d'un profil"));
    // The size is fixed because every control sits at a fixed pixel place.
    setFixedSize(kWidth, kHeight);
    setFont(tahoma13());
    QPalette background = palette();
    background.setColor(QPalette::Window, kBackground);
    setPalette(background);
    setAutoFillBackground(true);

    // The panels must be built before orderTabs, which reads every field pointer they set.
    buildTopStrip();
    buildPersonalPanel();
    buildExperiencePanel();
    orderTabs();

    // A new editor shows the first item of every list, and next month.
    const ProfileLists::Disponibilite next = ProfileLists::disponibiliteSuivante(m_today);
    m_mois->setCurrentIndex(next.mois);
    m_annee->setCurrentIndex(next.annee);

    // The save button closes the window after a successful save; the sample button saves with
    // closeAfter false, so the window stays open.
    connect(m_save, &QToolButton::clicked, this, [this] { save(true); });
    // Cancel goes through close, so closeEvent emits closed just as for the title bar's button,
    // and nothing typed is saved.
    connect(m_cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(m_sample, &QToolButton::clicked, this, &ProfileEditor::fillWithSample);

    // Centred on the desktop.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        // Half the free space goes on each side; on a work area smaller than the window the offset
        // turns negative, and the window starts above or to the left of the area.
        move(desktop.x() + (desktop.width() - kWidth) / 2,
             desktop.y() + (desktop.height() - kHeight) / 2);
    }
}

void ProfileEditor::buildTopStrip()
{
    m_sample = makePictureButton("tools-wizard",
                                 QStringLiteral("Entrer automatiquement des valeurs exemples"),
                                 this, kSampleButton, "sampleButton");
    m_profileNameLabel =
        makeLabel(libelleChampProfil(ChampProfilManquant::NomProfil), this, kProfileNameLabel, true);
    m_profileName = makeLineEdit(this, kProfileNameEdit, "profileNameEdit");
    QFont bold = m_profileName->font();
    bold.setBold(true);
    m_profileName->setFont(bold);
    // The name field maps to its caption like every other field, so a missing name flashes this
    // bold label.
    m_labels.insert(m_profileName, m_profileNameLabel);
    m_save = makePictureButton("document-save", QStringLiteral("Sauvegarder le profil"), this,
                               kSaveButton, "saveButton");
    m_cancel = makePictureButton(
        "dialog-cancel",
        QStringLiteral("Annuler les modifications et retourner à la fenêtre principale"), this,
        kCancelButton, "cancelButton");
}

void ProfileEditor::buildPersonalPanel()
{
    QFrame *panel = m_personalPanel = makePanel(this, kPersonalPanel, "personalPanel");
    const int width = kPersonalPanel.width();

    makeLabel(QStringLiteral("Mes informations personnelles"), panel, QRect(0, 6, width, 18), true,
              Qt::AlignCenter);
    m_titre = makeList(ProfileLists::titres(), panel, QRect(kFieldLeft, 28, 72, kRowHeight),
                       "titreList");

    // Each row names the member it fills through a pointer to member, so one loop builds the
    // caption, the field and the caption link for all seven rows.
    struct Row
    {
        QString caption;
        QLineEdit *ProfileEditor::*edit;
        const char *name;
    };
    // Captions come from libelleChampProfil for the fields that have a ChampProfilManquant value,
    // so the flashed label reads as the check names the field; the mail row has none and uses a
    // literal.
    const Row rows[] = {
        {libelleChampProfil(ChampProfilManquant::Prenom), &ProfileEditor::m_prenom, "prenomEdit"},
        {libelleChampProfil(ChampProfilManquant::Nom), &ProfileEditor::m_nom, "nomEdit"},
        {libelleChampProfil(ChampProfilManquant::Adresse), &ProfileEditor::m_adresse, "adresseEdit"},
        {libelleChampProfil(ChampProfilManquant::CodePostal), &ProfileEditor::m_codePostal,
         "codePostalEdit"},
        {libelleChampProfil(ChampProfilManquant::Ville), &ProfileEditor::m_ville, "villeEdit"},
        {libelleChampProfil(ChampProfilManquant::Telephone), &ProfileEditor::m_telephone,
         "telephoneEdit"},
        {QStringLiteral("Mail:"), &ProfileEditor::m_mail, "mailEdit"},
    };
    // Rows start at y 52 and step by 23: prénom at 52, nom at 75 and so on down to mail at 190,
    // which ends at 212, just above the professional heading at 220.
    int top = kFirstPersonalRow;
    for (const Row &row : rows) {
        // The caption width of 96 (112 - 12 - 4) leaves a 4-pixel gap before the field.
        QLabel *label = makeLabel(row.caption, panel,
                                  QRect(kLabelLeft, top, kFieldLeft - kLabelLeft - 4, kRowHeight));
        QLineEdit *edit = makeLineEdit(panel, QRect(kFieldLeft, top, kFieldWidth, kRowHeight),
                                       row.name);
        this->*row.edit = edit;
        m_labels.insert(edit, label);
        top += kRowPitch;
    }

    makeLabel(QStringLiteral("Mes informations professionnelles"), panel, QRect(0, 220, width, 18),
              true, Qt::AlignCenter);
    // 168 pixels (184 - 12 - 4), again 4 short of the field.
    const int captionWidth = kWideFieldLeft - kLabelLeft - 4;
    // The list is created and assigned to m_statut inside the call, and its caption becomes the
    // map's value.
    m_labels.insert(m_statut = makeList(ProfileLists::statutsActuels(), panel,
                                        QRect(kWideFieldLeft, 242, kWideFieldWidth, kRowHeight),
                                        "statutList"),
                    makeLabel(QStringLiteral("Statut professionnel actuel:"), panel,
                              QRect(kLabelLeft, 242, captionWidth, kRowHeight)));
    QLabel *dispo = makeLabel(QStringLiteral("Je peux commencer en"), panel,
                              QRect(kLabelLeft, 265, captionWidth, kRowHeight));
    m_mois = makeList(ProfileLists::moisDispo(), panel, QRect(kWideFieldLeft, 265, 100, kRowHeight),
                      "moisList");
    m_annee = makeList(ProfileLists::anneesDispo(), panel, QRect(290, 265, 70, kRowHeight),
                       "anneeList");
    // Month and year share one caption, so pointing out either of them flashes "Je peux commencer
    // en".
    m_labels.insert(m_mois, dispo);
    m_labels.insert(m_annee, dispo);
    m_labels.insert(m_typeMission = makeList(
                        ProfileLists::typesMission(), panel,
                        QRect(kWideFieldLeft, 288, kWideFieldWidth, kRowHeight), "typeMissionList"),
                    makeLabel(QStringLiteral("Je recherche:"), panel,
                              QRect(kLabelLeft, 288, captionWidth, kRowHeight)));

    m_profilActuelLabel = makeLabel(libelleChampProfil(ChampProfilManquant::ProfilActuel), panel,
                                    QRect(kLabelLeft, 313, 300, 20));
    // Set 12 pixels in from the panel's right edge (372 - 12 - 24 = 336). Appended first, it is
    // topic 0 of examplesRequested; the three experience groups follow as 1, 2 and 3.
    m_examples << makePictureButton("help-hint", examplesHint(), panel,
                                    QRect(width - 12 - kExamplesButtonSize, 311,
                                          kExamplesButtonSize, kExamplesButtonSize),
                                    "profilActuelExamplesButton");
    // The memo spans the panel width less 12 pixels on each side; makeMemo sets its height from
    // the line count.
    m_profilActuel =
        makeMemo(panel, QRect(kLabelLeft, 338, width - 2 * kLabelLeft, 0),
                 "profilActuelEdit");
    m_labels.insert(m_profilActuel, m_profilActuelLabel);
}

void ProfileEditor::buildExperiencePanel()
{
    QFrame *panel = m_experiencePanel = makePanel(this, kExperiencePanel, "experiencePanel");
    const int width = kExperiencePanel.width();
    makeLabel(QStringLiteral("Mes connaissances et expériences"), panel, QRect(0, 6, width, 18),
              true, Qt::AlignCenter);

    // Each group is a caption and its examples button over one to three memos, filled through
    // pointers to members as in the personal rows.
    struct Group
    {
        QString caption;
        const char *buttonName;
        QList<std::pair<FreeTextEdit *ProfileEditor::*, const char *>> memos;
    };
    const Group groups[] = {
        {libelleChampProfil(ChampProfilManquant::Experience),
         "formationExamplesButton",
         {{&ProfileEditor::m_formation1, "formation1Edit"},
          {&ProfileEditor::m_formation2, "formation2Edit"}}},
        {QStringLiteral("Durant mes précédentes missions ..."),
         "precMissionsExamplesButton",
         {{&ProfileEditor::m_precMissions1, "precMissions1Edit"},
          {&ProfileEditor::m_precMissions2, "precMissions2Edit"},
          {&ProfileEditor::m_precMissions3, "precMissions3Edit"}}},
        {QStringLiteral("En ce moment ..."),
         "actMissionsExamplesButton",
         {{&ProfileEditor::m_actMissions1, "actMissions1Edit"},
          {&ProfileEditor::m_actMissions2, "actMissions2Edit"}}},
    };
    // The groups stack downward: a caption takes 20 pixels, each memo its own height plus 2, and 6
    // more separate the groups, so the panel's contents follow the memo line height.
    int top = 30;
    for (const Group &group : groups) {
        QLabel *label = makeLabel(group.caption, panel, QRect(kLabelLeft, top, 300, 20));
        // Only the first group's caption is kept: it is the label flashed for the Experience
        // check, whose field is m_formation1.
        if (!m_formationLabel)
            m_formationLabel = label;
        // top - 2 centres the 24-pixel button on the 20-pixel caption, 2 pixels beyond it above
        // and below.
        m_examples << makePictureButton("help-hint", examplesHint(), panel,
                                        QRect(width - 12 - kExamplesButtonSize, top - 2,
                                              kExamplesButtonSize, kExamplesButtonSize),
                                        group.buttonName);
        top += 20;
        for (const auto &[member, name] : group.memos) {
            FreeTextEdit *memo =
                makeMemo(panel, QRect(kLabelLeft, top, width - 2 * kLabelLeft, 0), name);
            this->*member = memo;
            // Every memo of a group maps to the group's caption.
            m_labels.insert(memo, label);
            top += memo->height() + 2;
        }
        top += 6;
    }

    // Each examples button asks for the help on its fields.
    for (int topic = 0; topic < m_examples.size(); ++topic) {
        // topic is the button's index in m_examples and is captured by value, so each lambda keeps
        // its own number.
        connect(m_examples[topic], &QToolButton::clicked, this,
                [this, topic] { emit examplesRequested(topic); });
    }
}

void ProfileEditor::orderTabs()
{
    // The reading order of a form: the name, the personal panel, the
    // experience panel, then the buttons that act on the whole.
    const QList<QWidget *> order = {
        m_profileName, m_titre,         m_prenom,        m_nom,          m_adresse,
        m_codePostal,  m_ville,         m_telephone,     m_mail,         m_statut,
        m_mois,        m_annee,         m_typeMission,   m_profilActuel, m_formation1,
        m_formation2,  m_precMissions1, m_precMissions2, m_precMissions3, m_actMissions1,
        m_actMissions2, m_save,         m_cancel,        m_sample,
    };
    // setTabOrder on each neighbouring pair chains the whole list; starting at 1 keeps i - 1 in
    // range.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The seven experience memos in form order, so clearForNewProfile can clear them in one loop.
QList<FreeTextEdit *> ProfileEditor::experienceEdits() const
{
    return {m_formation1,    m_formation2,   m_precMissions1, m_precMissions2,
            m_precMissions3, m_actMissions1, m_actMissions2};
}

QLabel *ProfileEditor::labelOf(const QWidget *field) const
{
    // value returns nullptr for a widget that has no caption, such as a button.
    return m_labels.value(field);
}

// Every field is loaded, then the name being edited is recorded, so saving again under that name
// in any letter case needs no confirmation.
void ProfileEditor::edit(const Profile &profile)
{
    m_prenom->setText(profile.prenom);
    m_nom->setText(profile.nom);
    m_titre->setCurrentIndex(profile.titre);
    m_adresse->setText(profile.adresse);
    m_codePostal->setText(profile.codePostal);
    m_ville->setText(profile.ville);
    m_telephone->setText(profile.telephone);
    m_mail->setText(profile.mail);
    m_statut->setCurrentIndex(profile.statutActuel);
    m_mois->setCurrentIndex(profile.moisDispo);
    m_annee->setCurrentIndex(profile.anneeDispo);
    m_typeMission->setCurrentIndex(profile.typeMission);
    m_profilActuel->setText(profile.profilActuel);
    m_formation1->setText(profile.formation1);
    m_precMissions1->setText(profile.precMissions1);
    m_precMissions2->setText(profile.precMissions2);
    m_precMissions3->setText(profile.precMissions3);
    m_actMissions1->setText(profile.actMissions1);
    m_formation2->setText(profile.formation2);
    m_actMissions2->setText(profile.actMissions2);
    m_profileName->setText(profile.profileName);
    m_editedName = profile.profileName;
}

// List choices are stored as indices, so their meaning rests on the item order of the ProfileLists
// lists.
Profile ProfileEditor::profile() const
{
    Profile p;
    p.prenom = m_prenom->text();
    p.nom = m_nom->text();
    p.titre = m_titre->currentIndex();
    p.adresse = m_adresse->text();
    p.codePostal = m_codePostal->text();
    p.ville = m_ville->text();
    p.telephone = m_telephone->text();
    p.mail = m_mail->text();
    p.statutActuel = m_statut->currentIndex();
    p.moisDispo = m_mois->currentIndex();
    p.anneeDispo = m_annee->currentIndex();
    p.typeMission = m_typeMission->currentIndex();
    p.profilActuel = m_profilActuel->text();
    p.formation1 = m_formation1->text();
    p.precMissions1 = m_precMissions1->text();
    p.precMissions2 = m_precMissions2->text();
    p.precMissions3 = m_precMissions3->text();
    p.actMissions1 = m_actMissions1->text();
    p.formation2 = m_formation2->text();
    p.actMissions2 = m_actMissions2->text();
    p.profileName = m_profileName->text();
    return p;
}

void ProfileEditor::clearForNewProfile()
{
    for (QLineEdit *edit : {m_profileName, m_prenom, m_nom, m_adresse, m_codePostal, m_ville,
                            m_telephone, m_mail})
        edit->clear();
    // With no edited name, saving under a name the store already holds asks before replacing it.
    m_editedName.clear();
    m_profilActuel->clear();
    for (FreeTextEdit *memo : experienceEdits())
        memo->clear();
    // The lists keep the previous profile's choices, but a new candidate is
    // available from next month rather than from a date long gone.
    const ProfileLists::Disponibilite next = ProfileLists::disponibiliteSuivante(m_today);
    m_mois->setCurrentIndex(next.mois);
    m_annee->setCurrentIndex(next.annee);
}

// Points the user at one field: its caption flashes through this window's own flasher, the check's
// two lines are shown with no third line and no question, and the field takes the focus.
void ProfileEditor::pointOut(QLabel *label, QWidget *focus, const QString &line1,
                             const QString &line2)
{
    m_flasher->flash(label);
    m_dialogs.showMessage(line1, line2, QString(), false);
    focus->setFocus();
}

bool ProfileEditor::save(bool closeAfter)
{
    // Blanks around the name would end up in the section's name, where the
    // settings file drops them when it reads the name back: the profile could
    // never be selected again.
    const QString name = m_profileName->text();
    // " Alice " becomes "Alice" in the field itself, so the check below and the write both see the
    // trimmed name.
    if (name.trimmed() != name)
        m_profileName->setText(name.trimmed());

    const VerificationProfil verification = verifierProfil(profile());
    if (!verification.estComplet()) {
        // Experience, Aucun and any value the switch does not name keep the first experience memo
        // and its group caption.
        QWidget *field = m_formation1;
        QLabel *label = m_formationLabel;
        using C = ChampProfilManquant;
        switch (verification.champ) {
        case C::NomProfil: field = m_profileName; break;
        case C::Prenom: field = m_prenom; break;
        case C::Nom: field = m_nom; break;
        case C::Adresse: field = m_adresse; break;
        case C::CodePostal: field = m_codePostal; break;
        case C::Ville: field = m_ville; break;
        case C::Telephone: field = m_telephone; break;
        case C::ProfilActuel: field = m_profilActuel; break;
        case C::Experience:
        case C::Aucun: break;
        }
        // For any other field the caption is looked up in m_labels.
        if (field != m_formation1)
            label = m_labels.value(field);
        // value(0) and value(1) give an empty string when the message has fewer lines.
        pointOut(label, field, verification.message.value(0), verification.message.value(1));
        return false;
    }

    // A refused write stops here: the error is shown and the window stays.
    const Profile written = profile();
    if (!mayWriteUnder(written.profileName))
        return false;
    if (!m_dialogs.guard(this, [&] { m_store.saveProfile(written); }))
        return false;
    // The edited name moves to the new one only after the write has gone through, so a failed
    // write leaves the next save's check as it was.
    m_editedName = written.profileName;
    // saved carries the profile as it was written, trimmed name included.
    emit saved(written);
    if (closeAfter)
        close();
    return true;
}

// True when the name is the one being edited, when the store lacks it, or when the user agrees to
// replace it; false when the lookup fails or the user declines.
bool ProfileEditor::mayWriteUnder(const QString &name)
{
    // Section names are compared in any letter case, as the settings file
    // reads them: "alice" would replace "Alice".
    if (name.compare(m_editedName, Qt::CaseInsensitive) == 0)
        return true;
    bool taken = false;
    // The lookup also runs under guard, and a failed lookup counts as a refusal.
    if (!m_dialogs.guard(this, [&] { taken = m_store.contains(name); }))
        return false;
    if (!taken)
        return true;
    return m_dialogs.showMessage(
        QStringLiteral("Un profil nommé « %1 » existe déjà.").arg(name),
        QStringLiteral("Voulez-vous le remplacer ?"), QString(), true);
}

// Overwrites the text fields and the status with profilExemple's values, empties the memos the
// sample does not fill here, then saves without closing, so the sample becomes a stored profile at
// once.
void ProfileEditor::fillWithSample()
{
    const Profile sample = profilExemple();
    m_prenom->setText(sample.prenom);
    m_nom->setText(sample.nom);
    m_adresse->setText(sample.adresse);
    m_codePostal->setText(sample.codePostal);
    m_ville->setText(sample.ville);
    m_telephone->setText(sample.telephone);
    m_mail->setText(sample.mail);
    m_statut->setCurrentIndex(sample.statutActuel);
    // Title, availability and position sought keep their choices.
    m_profilActuel->setText(sample.profilActuel);
    m_formation1->setText(sample.formation1);
    m_formation2->clear();
    m_precMissions1->setText(sample.precMissions1);
    m_precMissions2->clear();
    m_precMissions3->clear();
    m_actMissions1->setText(sample.actMissions1);
    m_actMissions2->clear();
    m_profileName->setText(sample.profileName);

    // A refused or declined save has said why; the next steps would mislead.
    if (!save(false))
        return;
    m_dialogs.showMessage(
        QStringLiteral("Les champs ont été remplis avec des données d'exemple."),
        QStringLiteral("Pour générer une lettre de motivation, sauvegardez ce profil"),
        QStringLiteral("puis cliquez sur \"Générer ma lettre\" sur la page principale."), false);
}

void ProfileEditor::showEvent(QShowEvent *event)
{
    // The main window that owns this window is disabled while it is shown;
    // Qt would disable its child windows with it, this one included.
    if (parentWidget() && !parentWidget()->isEnabled())
        setEnabled(true);
    QWidget::showEvent(event);
}

void ProfileEditor::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the window as its cancel button does. An open list or a
    // field that uses the key has taken it before it reaches the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() rather than close(), so the key takes the same path as the button, through its
        // clicked signal.
        m_cancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProfileEditor::closeEvent(QCloseEvent *event)
{
    // QWidget's handler accepts the close; closed is emitted only when the event is still accepted
    // after it.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
