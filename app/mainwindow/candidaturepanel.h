#pragma once

#include <QFrame>

class ChoiceList;
class HeldButton;
class QLabel;
class QLineEdit;
class QPushButton;
class SlidingPanel;
struct Candidature;

// Steps 1 and 2 of the main window: the profile selector and its buttons, the
// type of application, the sector, the matching experiences, then the
// company, its size, the recipient, a previous contact and the service. The
// offer's details slide open under the type list and the contact's name under
// the previous-contact list. The controls' values are the letter request.
class CandidaturePanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kDesignHeight = 360;

    explicit CandidaturePanel(QWidget *parent = nullptr);

    // The request as the controls hold it.
    Candidature candidature() const;

    // Shows what a generation wrote back into the request: the markers in
    // the empty offer and contact fields, the capitalised company and
    // recipient names, a second experience dropped because it repeated the
    // first.
    void showWrittenBack(const Candidature &candidature);

    // Rebuilds both experience lists (the second starts with an empty item);
    // neither keeps a choice. An empty list of texts with offerEmptySecond
    // false leaves both lists empty.
    void setExperiences(const QStringList &texts, bool offerEmptySecond);

    // The demonstration that comes with the sample profile (the sample
    // request): type, sector, experiences, company and its size. The lists
    // are set without running their handlers; the company name runs its own.
    void preFillExample(const Candidature &sample);

    // Places and sizes every control for a panel width and height; the tops
    // keep their proportions to a 360-pixel panel.
    void layOut(int width, int height);

    // Scales a top designed for a 360-pixel panel to the height gh.
    static int scaledTop(int gh, int designTop) { return gh * designTop / kDesignHeight; }

    // Profile selection (its logic is the main window's).
    ChoiceList *profileList() const { return m_profileList; }
    QPushButton *newProfileButton() const { return m_newProfileButton; }
    QPushButton *modifyProfileButton() const { return m_modifyProfileButton; }
    QPushButton *deleteProfileButton() const { return m_deleteProfileButton; }

    // Inputs of the request.
    ChoiceList *typeList() const { return m_typeList; }
    ChoiceList *sectorList() const { return m_sectorList; }
    ChoiceList *experience1List() const { return m_experience1List; }
    ChoiceList *experience2List() const { return m_experience2List; }
    QLineEdit *companyEdit() const { return m_companyEdit; }
    ChoiceList *sizeList() const { return m_sizeList; }
    ChoiceList *titleList() const { return m_titleList; }
    QLineEdit *recipientEdit() const { return m_recipientEdit; }
    ChoiceList *contactList() const { return m_contactList; }
    QLineEdit *serviceEdit() const { return m_serviceEdit; }
    QLineEdit *offerReferenceEdit() const { return m_offerReferenceEdit; }
    QLineEdit *offerPublishedOnEdit() const { return m_offerPublishedOnEdit; }
    QLineEdit *offerTitleEdit() const { return m_offerTitleEdit; }
    QLineEdit *contactNameEdit() const { return m_contactNameEdit; }

    // The labels that the generation makes flash when their input is missing.
    QLabel *companyLabel() const { return m_companyLabel; }
    QLabel *sectorLabel() const { return m_sectorLabel; }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLabel *experiencesLabel() const { return m_experiencesLabel; }

    // The sliding panels and their buttons.
    QFrame *offerPanel() const { return m_offerPanel; }
    QFrame *contactPanel() const { return m_contactPanel; }
    HeldButton *offerButton() const { return m_offerButton; }
    HeldButton *contactButton() const { return m_contactButton; }
    QPushButton *offerValidateButton() const { return m_offerValidateButton; }
    QPushButton *contactValidateButton() const { return m_contactValidateButton; }
    QLabel *contactNameLabel() const { return m_contactNameLabel; }
    SlidingPanel *offerSlide() const { return m_offerSlide; }
    SlidingPanel *contactSlide() const { return m_contactSlide; }

    // The asterisks of the required inputs, with the caption each follows
    // (none for the experiences, whose asterisk stands left of the list) and
    // the input it marks.
    struct RequiredMark
    {
        QLabel *mark;
        QLabel *caption;
        QWidget *input;
    };
    QList<RequiredMark> requiredMarks() const { return m_requiredMarks; }

    // Every label and control placed by layOut, by its top at a 360-pixel
    // panel (for the layout's checks).
    QList<QPair<QWidget *, int>> scaledControls() const { return m_scaledControls; }

signals:
    // An input changed in a way that makes the step-3 prompt read
    // "Étape 3  -  Générer ma lettre" again.
    void stepThreePromptReset();

private:
    void build();
    void buildOfferPanel();
    void buildContactPanel();
    QLabel *addLabel(const QString &caption, int left, int designTop, bool bold = false);
    void place(QWidget *widget, int left, int designTop);

    void typeChanged(int index);
    void titleChanged(int index);
    void contactChanged(int index);
    void layOutOfferPanel();
    void layOutContactPanel();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Hides the experiences' asterisk while the offer panel lies over it: it
    // stands left of the panel's edge and would show as a stray mark.
    void showMarksBesideTheOfferPanel();

    QList<QPair<QWidget *, int>> m_scaledControls;
    QList<RequiredMark> m_requiredMarks;
    QLabel *m_experiencesMark = nullptr;

    QLabel *m_stepOneTitle = nullptr;
    QLabel *m_stepTwoTitle = nullptr;
    ChoiceList *m_profileList = nullptr;
    QPushButton *m_newProfileButton = nullptr;
    QPushButton *m_modifyProfileButton = nullptr;
    QPushButton *m_deleteProfileButton = nullptr;
    QLabel *m_typeLabel = nullptr;
    ChoiceList *m_typeList = nullptr;
    HeldButton *m_offerButton = nullptr;
    QLabel *m_sectorLabel = nullptr;
    ChoiceList *m_sectorList = nullptr;
    QLabel *m_experiencesLabel = nullptr;
    ChoiceList *m_experience1List = nullptr;
    ChoiceList *m_experience2List = nullptr;
    QFrame *m_separator = nullptr;
    QLabel *m_companyLabel = nullptr;
    QLineEdit *m_companyEdit = nullptr;
    ChoiceList *m_sizeList = nullptr;
    ChoiceList *m_titleList = nullptr;
    QLineEdit *m_recipientEdit = nullptr;
    ChoiceList *m_contactList = nullptr;
    HeldButton *m_contactButton = nullptr;
    QLineEdit *m_serviceEdit = nullptr;

    QFrame *m_offerPanel = nullptr;
    QLabel *m_offerTitle = nullptr;
    QLineEdit *m_offerReferenceEdit = nullptr;
    QLineEdit *m_offerPublishedOnEdit = nullptr;
    QLineEdit *m_offerTitleEdit = nullptr;
    QPushButton *m_offerValidateButton = nullptr;
    SlidingPanel *m_offerSlide = nullptr;

    QFrame *m_contactPanel = nullptr;
    QLabel *m_contactNameLabel = nullptr;
    QLineEdit *m_contactNameEdit = nullptr;
    QPushButton *m_contactValidateButton = nullptr;
    SlidingPanel *m_contactSlide = nullptr;
};
