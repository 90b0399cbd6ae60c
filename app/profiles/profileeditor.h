#pragma once

#include "core/profiles/inifile.h"
#include "core/profiles/profile.h"

#include <QDate>
#include <QHash>
#include <QWidget>

class FreeTextEdit;
class Dialogs;
class LabelFlasher;
class ProfileStore;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

// The profile editor window, "Édition d'un profil": it edits a copy of a
// profile. The save button checks the required fields (a message and a
// flashing label point out the first one missing), writes the profile to the
// settings file, says so with saved() and closes the window; the
// sample-values button fills in and saves "Profil Exemple". The window is
// hidden, never destroyed, when closed, and says so with closed() whatever
// the way it was closed.
class ProfileEditor : public QWidget
{
    Q_OBJECT

public:
    // Client area of the window, in pixels.
    static constexpr int kWidth = 792;
    static constexpr int kHeight = 467;
    // The longest text a field takes: what the settings file can read back.
    static constexpr int kMaxTextLength = IniFile::MaxValueLength;

    ProfileEditor(ProfileStore &store, Dialogs &dialogs, QWidget *parent = nullptr);

    // Shows a copy of this profile in the fields.
    void edit(const Profile &profile);
    // The profile as the fields hold it now.
    Profile profile() const;

    // Prepares the fields for a new profile: every text emptied; the lists
    // keep their choices, except the availability, which starts at the
    // month after today.
    void clearForNewProfile();

    // The save: checks, asks before replacing another stored profile of the
    // same name, writes, and closes the window when asked to. Returns true
    // when the profile was written.
    bool save(bool closeAfter = true);

    // Fills in the sample values, saves them as "Profil Exemple" (the window
    // stays open) and, once they are written, says what to do next.
    void fillWithSample();

    // The day the "month after today" of a new profile counts from; today
    // unless a test fixes it.
    void setToday(const QDate &today) { m_today = today; }

    LabelFlasher *flasher() const { return m_flasher; }

    // The controls, for the windows and the tests that drive them.
    QLineEdit *profileNameEdit() const { return m_profileName; }
    QLineEdit *prenomEdit() const { return m_prenom; }
    QLineEdit *nomEdit() const { return m_nom; }
    QLineEdit *adresseEdit() const { return m_adresse; }
    QLineEdit *codePostalEdit() const { return m_codePostal; }
    QLineEdit *villeEdit() const { return m_ville; }
    QLineEdit *telephoneEdit() const { return m_telephone; }
    QLineEdit *mailEdit() const { return m_mail; }
    QComboBox *titreList() const { return m_titre; }
    QComboBox *statutList() const { return m_statut; }
    QComboBox *moisList() const { return m_mois; }
    QComboBox *anneeList() const { return m_annee; }
    QComboBox *typeMissionList() const { return m_typeMission; }
    FreeTextEdit *profilActuelEdit() const { return m_profilActuel; }
    // The seven experience fields, in the order of the experience lists:
    // training 1 and 2, previous missions 1 to 3, current missions 1 and 2.
    QList<FreeTextEdit *> experienceEdits() const;
    QToolButton *saveButton() const { return m_save; }
    QToolButton *cancelButton() const { return m_cancel; }
    QToolButton *sampleButton() const { return m_sample; }
    QList<QToolButton *> examplesButtons() const { return m_examples; }
    // The label whose caption a missing field's message quotes and which
    // then flashes: "Nom du profil :", "Prénom:", ... "Je suis actuellement
    // ...", "Durant ma formation ...".
    QLabel *labelOf(const QWidget *field) const;

signals:
    // An examples button was pressed: topic is its place among
    // examplesButtons() (current position, training, previous missions,
    // current missions).
    void examplesRequested(int topic);

    // The profile was written to the settings file.
    void saved(const Profile &profile);

    // Emitted whenever the window closes: saved, cancelled or closed from
    // its title bar.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildTopStrip();
    void buildPersonalPanel();
    void buildExperiencePanel();
    void orderTabs();

    // False when the name belongs to another stored profile and the user
    // answered No to replacing it.
    bool mayWriteUnder(const QString &name);
    void pointOut(QLabel *label, QWidget *focus, const QString &line1,
                  const QString &line2 = QString());

    ProfileStore &m_store;
    Dialogs &m_dialogs;
    LabelFlasher *m_flasher;
    QDate m_today;
    // The name of the stored profile the fields were loaded from; empty for
    // a new profile. Saving under another stored name asks first.
    QString m_editedName;

    QToolButton *m_sample = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_cancel = nullptr;
    QLabel *m_profileNameLabel = nullptr;
    QLineEdit *m_profileName = nullptr;

    QFrame *m_personalPanel = nullptr;
    QComboBox *m_titre = nullptr;
    QLineEdit *m_prenom = nullptr;
    QLineEdit *m_nom = nullptr;
    QLineEdit *m_adresse = nullptr;
    QLineEdit *m_codePostal = nullptr;
    QLineEdit *m_ville = nullptr;
    QLineEdit *m_telephone = nullptr;
    QLineEdit *m_mail = nullptr;
    QComboBox *m_statut = nullptr;
    QComboBox *m_mois = nullptr;
    QComboBox *m_annee = nullptr;
    QComboBox *m_typeMission = nullptr;
    QLabel *m_profilActuelLabel = nullptr;
    FreeTextEdit *m_profilActuel = nullptr;

    QFrame *m_experiencePanel = nullptr;
    QLabel *m_formationLabel = nullptr;
    FreeTextEdit *m_formation1 = nullptr;
    FreeTextEdit *m_formation2 = nullptr;
    FreeTextEdit *m_precMissions1 = nullptr;
    FreeTextEdit *m_precMissions2 = nullptr;
    FreeTextEdit *m_precMissions3 = nullptr;
    FreeTextEdit *m_actMissions1 = nullptr;
    FreeTextEdit *m_actMissions2 = nullptr;
    QList<QToolButton *> m_examples;

    QHash<const QWidget *, QLabel *> m_labels;
};
