/*
 * Drives the profile editor window the way a user would, against a ProfileStore whose settings
 * file lives in a fresh temporary folder and FakeDialogs that record each message and error and
 * answer questions from a prepared list. The fixture types into the widgets and clicks the real
 * buttons, then reloads the file through IniFile to see what was written, so each check passes
 * through the editor, the store and the file in turn. Parameterized suites cover each required
 * field left empty and each change that must still save. Other tests pin the layout, captions,
 * length caps, tab order, the label flasher and the create, modify, rename, replace and sample
 * flows.
 */
#include "app/profiles/profileeditor.h"
#include "app/widgets/freetextedit.h"
#include "app/widgets/labelflasher.h"
#include "app/widgets/lengthlimit.h"
#include "core/profiles/inifile.h"
#include "core/profiles/profilestore.h"

#include "testsupport.h"
#include "uitestsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using uitestsupport::FakeDialogs;

// Builds a QString from UTF-8 so accented literals such as "Zoé" or "Édition" compare equal to the
// texts the widgets hold.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// True only for a caption in its resting look, black and not bold; used to check that a flash
// leaves the label that way once it moves on or stops.
bool isBlackRegular(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == QColor(Qt::black)
           && !label->font().bold();
}

// Members are built in declaration order, so the temporary folder exists before path is derived
// from it, and the store and dialogs exist before the editor that is given both; at destruction
// the order reverses and the editor goes first, while both are still alive.
class ProfileEditorTest : public ::testing::Test
{
protected:
    ProfileEditorTest()
        : path(folder.path() + QStringLiteral("PlumoVita.ini")), store(path),
          editor(store, dialogs)
    {
        // Shown at once so key clicks reach the fields and each test can check whether a save
        // hides the window or leaves it open.
        editor.show();
    }

    // Types a whole valid profile into the window, as a user would.
    void typeProfile(const QString &name)
    {
        // Each line is cleared before typing so a second call replaces the previous values instead
        // of adding to them; every required line is filled, and the mail too.
        const std::pair<QLineEdit *, QString> lines[] = {
            {editor.profileNameEdit(), name},
            {editor.prenomEdit(), q("Zoé")},
            {editor.nomEdit(), q("Lefèvre")},
            {editor.adresseEdit(), q("3 place de l'Église")},
            {editor.codePostalEdit(), QStringLiteral("69001")},
            {editor.villeEdit(), QStringLiteral("Lyon")},
            {editor.telephoneEdit(), QStringLiteral("04 72 00 00 00")},
            {editor.mailEdit(), QStringLiteral("zoe@exemple.fr")},
        };
        for (const auto &[edit, text] : lines) {
            edit->clear();
            uitestsupport::typeText(edit, text);
        }
        // The current-profile memo and one experience memo are also required, so they get text as
        // well; experience memo 2 is stored under MemoPrecMissions1, as the create test reads
        // back.
        editor.profilActuelEdit()->clear();
        uitestsupport::typeText(editor.profilActuelEdit(), q("chargée d'études"));
        editor.experienceEdits()[2]->clear();
        uitestsupport::typeText(editor.experienceEdits()[2], q("j'ai organisé des salons"));
    }

    // A real mouse click, so the test also covers the button's connection to the save logic.
    void clickSave() { QTest::mouseClick(editor.saveButton(), Qt::LeftButton); }

    // Reloaded from disk at each call, so assertions see what the store wrote and nothing held in
    // memory.
    IniFile file() const { return IniFile::load(path); }

    // Reads one key of the section "Profile_" plus the name; the "<absent>" default tells a
    // missing key apart from one written empty.
    QString stored(const QString &profile, const char *key) const
    {
        return file().readString(QStringLiteral("Profile_") + profile, QLatin1String(key),
                                 QStringLiteral("<absent>"));
    }

    // The General section's DernierProfile key, which a successful save sets to the saved
    // profile's name.
    QString dernierProfile() const
    {
        return file().readString(QStringLiteral("General"), QStringLiteral("DernierProfile"),
                                 QStringLiteral("<absent>"));
    }

    testsupport::TempFolder folder;
    QString path;
    ProfileStore store;
    FakeDialogs dialogs;
    ProfileEditor editor;
};

TEST_F(ProfileEditorTest, WindowHasItsCaptionSizeAndColour)
{
    EXPECT_EQ(editor.windowTitle(), q("Édition d'un profil"));
    EXPECT_EQ(editor.size(), QSize(792, 467));
    // Equal minimum and maximum sizes hold the window at 792 by 467, so the user cannot resize it.
    EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
    EXPECT_EQ(editor.palette().color(QPalette::Window), QColor(224, 230, 232));
    EXPECT_EQ(editor.font().family(), QStringLiteral("Tahoma"));
    // Only the close button is offered in the title bar.
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(editor.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(editor.testAttribute(Qt::WA_QuitOnClose)) << "closing it never ends the program";
    EXPECT_FALSE(editor.testAttribute(Qt::WA_DeleteOnClose)) << "it is only hidden";
}

TEST_F(ProfileEditorTest, ButtonsHaveTheirSizesHintsAndPictures)
{
    struct Button
    {
        QToolButton *button;
        const char *hint;
    };
    const Button buttons[] = {
        {editor.sampleButton(), "Entrer automatiquement des valeurs exemples"},
        {editor.saveButton(), "Sauvegarder le profil"},
        {editor.cancelButton(), "Annuler les modifications et retourner à la fenêtre principale"},
    };
    for (const Button &b : buttons) {
        // All three buttons share one 65 by 64 size and show a picture with no text, so the
        // tooltip is the only wording they carry.
        EXPECT_EQ(b.button->size(), QSize(65, 64)) << b.hint;
        EXPECT_EQ(b.button->toolTip(), q(b.hint));
        EXPECT_TRUE(b.button->text().isEmpty()) << "picture only";
        EXPECT_FALSE(b.button->icon().isNull()) << b.hint;
        EXPECT_TRUE(b.button->isEnabled());
    }
    // Left to right: sample values, profile name, save, cancel.
    EXPECT_LT(editor.sampleButton()->x(), editor.profileNameEdit()->x());
    // Compares the name field's right edge, not its left, so the field must end before the save
    // button starts.
    EXPECT_LT(editor.profileNameEdit()->geometry().right(), editor.saveButton()->x());
    EXPECT_LT(editor.saveButton()->x(), editor.cancelButton()->x());

    // The examples buttons ask for the help on their fields, in order.
    ASSERT_EQ(editor.examplesButtons().size(), 4);
    // The spy is made before the clicks; each click must emit examplesRequested once, carrying the
    // button's position in the list as its topic, 0 to 3.
    QSignalSpy examples(&editor, &ProfileEditor::examplesRequested);
    for (QToolButton *button : editor.examplesButtons()) {
        EXPECT_EQ(button->size(), QSize(24, 24));
        EXPECT_EQ(button->toolTip(), QStringLiteral("Cliquez ici pour voir des exemples"));
        EXPECT_TRUE(button->isEnabled());
        button->click();
    }
    ASSERT_EQ(examples.size(), 4);
    for (int topic = 0; topic < 4; ++topic)
        EXPECT_EQ(examples[topic].first().toInt(), topic);
}

TEST_F(ProfileEditorTest, FieldsHaveTheirLabelsAndLists)
{
    const std::pair<QWidget *, const char *> labels[] = {
        {editor.profileNameEdit(), "Nom du profil :"},
        {editor.prenomEdit(), "Prénom:"},
        {editor.nomEdit(), "Nom:"},
        {editor.adresseEdit(), "Adresse:"},
        {editor.codePostalEdit(), "Code postal:"},
        {editor.villeEdit(), "Ville:"},
        {editor.telephoneEdit(), "Tél:"},
        {editor.mailEdit(), "Mail:"},
        {editor.statutList(), "Statut professionnel actuel:"},
        {editor.moisList(), "Je peux commencer en"},
        {editor.anneeList(), "Je peux commencer en"},
        {editor.typeMissionList(), "Je recherche:"},
        {editor.profilActuelEdit(), "Je suis actuellement ..."},
        {editor.experienceEdits()[0], "Durant ma formation ..."},
        {editor.experienceEdits()[1], "Durant ma formation ..."},
        {editor.experienceEdits()[2], "Durant mes précédentes missions ..."},
        {editor.experienceEdits()[4], "Durant mes précédentes missions ..."},
        {editor.experienceEdits()[5], "En ce moment ..."},
        {editor.experienceEdits()[6], "En ce moment ..."},
    };
    for (const auto &[field, caption] : labels) {
        // labelOf maps a field to its caption label; the month and year lists share the one
        // caption "Je peux commencer en", and pairs of experience memos share theirs.
        const QLabel *label = editor.labelOf(field);
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_EQ(label->text(), q(caption));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black)) << caption;
        // Of all these captions only the profile name's is bold, and each starts black.
        EXPECT_EQ(label->font().bold(), field == editor.profileNameEdit()) << caption;
    }
    EXPECT_TRUE(editor.profileNameEdit()->font().bold());

    // Each list must show exactly the ProfileLists entries in the same order, so a stored index
    // names the same item in the window and in the file.
    const std::pair<QComboBox *, QStringList> lists[] = {
        {editor.titreList(), ProfileLists::titres()},
        {editor.statutList(), ProfileLists::statutsActuels()},
        {editor.moisList(), ProfileLists::moisDispo()},
        {editor.anneeList(), ProfileLists::anneesDispo()},
        {editor.typeMissionList(), ProfileLists::typesMission()},
    };
    for (const auto &[list, items] : lists) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        EXPECT_EQ(shown, items);
        EXPECT_FALSE(list->isEditable()) << "pick-only";
    }
}

TEST_F(ProfileEditorTest, ANewEditorStartsOnTheFirstItemsAndNextMonth)
{
    EXPECT_EQ(editor.titreList()->currentIndex(), 0);
    EXPECT_EQ(editor.statutList()->currentIndex(), 0);
    EXPECT_EQ(editor.typeMissionList()->currentIndex(), 0);
    const QDate next = QDate::currentDate().addMonths(1);
    // The month list starts with January at index 0, so the month after today, numbered 1 to 12,
    // sits at index month minus 1: a date in March gives April, month 4, index 3. The year list is
    // checked by text because its first entry is 2007.
    EXPECT_EQ(editor.moisList()->currentIndex(), next.month() - 1);
    EXPECT_EQ(editor.anneeList()->currentText(), QString::number(next.year()));
}

TEST_F(ProfileEditorTest, EveryTextIsCappedAtWhatTheSettingsFileReadsBack)
{
    QList<QLineEdit *> lines = editor.findChildren<QLineEdit *>();
    ASSERT_GE(lines.size(), 8);
    for (QLineEdit *edit : lines) {
        // Line edits whose parent is a combo box belong to the box, not to the form, so they are
        // skipped.
        if (qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        // 2047 is the longest value the settings file keeps; the store tests refuse
        // IniFile::MaxValueLength + 1, reported as 2048 characters.
        EXPECT_EQ(edit->maxLength(), 2047) << edit->objectName().toStdString();
    }
    QList<FreeTextEdit *> memos = editor.experienceEdits();
    memos << editor.profilActuelEdit();
    for (FreeTextEdit *memo : memos) {
        EXPECT_EQ(memo->maxLength(), 2047);
        // Memos wrap at the widget's width and keep their vertical scroll bar shown.
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // A long text is saved whole up to the cap, and reads back unchanged.
    typeProfile(QStringLiteral("Long"));
    // setText bypasses typing; QLineEdit cuts the 3000 characters to its maximum length, and the
    // memo is expected to cut the same way, so 2047 of each reach the file.
    editor.villeEdit()->setText(QString(3000, u'v'));
    editor.experienceEdits()[0]->setText(QString(3000, u'f'));
    clickSave();
    // No error shows that a value at the cap passes the store's length check on save.
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
    EXPECT_EQ(stored(QStringLiteral("Long"), "EdVille"), QString(2047, u'v'));
    EXPECT_EQ(stored(QStringLiteral("Long"), "MemoFormation1"), QString(2047, u'f'));
}

// A full field says why it takes no more: a line of the form and a free-text
// field alike.
TEST_F(ProfileEditorTest, AFullFieldSaysSoWhenAKeyIsRefused)
{
    editor.show();
    for (QWidget *field : std::initializer_list<QWidget *>{editor.villeEdit(), editor.experienceEdits()[1]}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // A hint left visible by the previous field would let the visibility check pass without
        // this key, so it is hidden first.
        if (QLabel *hint = lengthLimitLabel(&editor))
            hint->hide();
        // The field is filled to exactly the cap, 2047 characters, before one more key is sent.
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->setText(QString(2047, u'v'));
        else
            static_cast<FreeTextEdit *>(field)->setText(QString(2047, u'v'));
        // The extra W cannot fit, so the field refuses it and the hint must appear.
        QTest::keyClick(field, Qt::Key_W);
        const QLabel *hint = lengthLimitLabel(&editor);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        // Only the start of the text is checked, up to the first digit of the cap.
        EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Ce champ est limité à 2")));
    }
}

// The free-text fields show two whole lines and never a cut third one, at
// the top of the text and scrolled down.
TEST_F(ProfileEditorTest, FreeTextFieldsShowWholeLines)
{
    editor.show();
    QList<FreeTextEdit *> memos = editor.experienceEdits();
    memos << editor.profilActuelEdit();
    for (FreeTextEdit *memo : memos) {
        SCOPED_TRACE(memo->objectName().toStdString());
        // Repeated six times so the text wraps over more lines than the two the memo shows.
        memo->setText(QStringLiteral("une phrase assez longue pour aller à la ligne ").repeated(6));
        QTextCursor cursor(memo->document());
        // The cursor rectangle at the very start gives the top of the first visual line.
        const QRect first = memo->cursorRect(cursor);
        ASSERT_TRUE(cursor.movePosition(QTextCursor::Down));
        // Moving the cursor down one visual line and subtracting the two tops gives the height of
        // one line in pixels.
        const int line = memo->cursorRect(cursor).top() - first.top();
        ASSERT_GT(line, 0);
        EXPECT_EQ(first.top(), 0);
        // A viewport of exactly two line heights has room for two whole lines and none of a third.
        EXPECT_EQ(memo->viewport()->height(), 2 * line);
        // QPlainTextEdit scrolls by lines rather than pixels, so after setting the bar to 2 the
        // top of the viewport still starts a line.
        memo->verticalScrollBar()->setValue(2);
        // The point (1, 1), just inside the viewport's corner, picks the first visible line.
        QTextCursor top = memo->cursorForPosition(QPoint(1, 1));
        EXPECT_EQ(memo->cursorRect(top).top(), 0) << "scrolled, a line still starts at the top";
    }
}

// One required field per case: name becomes the test's name, so it keeps to plain identifier
// letters; caption is the label text the message quotes; field fetches the widget from the editor.
struct Required
{
    const char *name;
    const char *caption;
    // A plain function pointer, filled by fieldOf from a member getter, keeps each case a simple
    // aggregate.
    QWidget *(*field)(const ProfileEditor &);
};

// One of the editor's fields, by its getter.
template <auto getter>
QWidget *fieldOf(const ProfileEditor &editor)
{
    // Calls the getter through its member pointer on a const editor; the returned widget pointer
    // converts to QWidget.
    return (editor.*getter)();
}

// Names the case in the test's output.
void PrintTo(const Required &c, std::ostream *os)
{
    *os << c.caption;
}

class ProfileEditorRequired : public ProfileEditorTest,
                              public ::testing::WithParamInterface<Required>
{
};

// Each required field left empty: its message, its flashing label, the focus
// in it, and nothing written.
TEST_P(ProfileEditorRequired, EmptyFieldIsPointedOutAndNothingIsWritten)
{
    const Required &r = GetParam();
    typeProfile(QStringLiteral("Test"));
    QWidget *field = r.field(editor);
    // Line fields are cleared as a QLineEdit, the current-profile memo as a FreeTextEdit.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->clear();
    else
        qobject_cast<FreeTextEdit *>(field)->clear();
    // Made before the save so a closed signal sent by a failed save would be counted.
    QSignalSpy closed(&editor, &ProfileEditor::closed);

    // onMessage runs while the message is being shown, so capturing the flasher's label there
    // proves the flash has started before the user dismisses the message.
    QLabel *flashing = nullptr;
    dialogs.onMessage = [&](const FakeDialogs::Message &) {
        flashing = editor.flasher()->label();
    };
    clickSave();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].lines,
              (QStringList{q("Vous devez remplir le champ \"") + q(r.caption) + q("\"."), {}, {}}));
    EXPECT_FALSE(dialogs.messages[0].question);
    EXPECT_EQ(flashing, editor.labelOf(field)) << "the label flashes from the message on";
    EXPECT_EQ(editor.flasher()->label()->text(), q(r.caption));
    EXPECT_TRUE(editor.flasher()->blinkTimer()->isActive());
    EXPECT_EQ(editor.focusWidget(), field);
    // The settings file is not even created: validation stops the save before anything is written.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(closed.count(), 0);
}

// Mail has no case here because an empty mail still saves, as EmptyMail shows below.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileEditorRequired,
    ::testing::Values(
        Required{"ProfileName", "Nom du profil :", fieldOf<&ProfileEditor::profileNameEdit>},
        Required{"Prenom", "Prénom:", fieldOf<&ProfileEditor::prenomEdit>},
        Required{"Nom", "Nom:", fieldOf<&ProfileEditor::nomEdit>},
        Required{"Adresse", "Adresse:", fieldOf<&ProfileEditor::adresseEdit>},
        Required{"CodePostal", "Code postal:", fieldOf<&ProfileEditor::codePostalEdit>},
        Required{"Ville", "Ville:", fieldOf<&ProfileEditor::villeEdit>},
        Required{"Telephone", "Tél:", fieldOf<&ProfileEditor::telephoneEdit>},
        Required{"ProfilActuel", "Je suis actuellement ...",
                 fieldOf<&ProfileEditor::profilActuelEdit>}),
    [](const ::testing::TestParamInfo<Required> &testInfo) {
        // Each case is named after its field, so the output ends in names such as Prenom or
        // CodePostal.
        return std::string(testInfo.param.name);
    });

TEST_F(ProfileEditorTest, OnlyTheFirstMissingFieldIsPointedOut)
{
    clickSave(); // everything empty
    // With every field empty only one message comes, for the profile name, which is checked first,
    // and the focus goes there.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].lines[0], q("Vous devez remplir le champ \"Nom du profil :\"."));
    EXPECT_EQ(editor.focusWidget(), editor.profileNameEdit());
}

TEST_F(ProfileEditorTest, NoExperienceIsPointedOutOnTraining)
{
    typeProfile(QStringLiteral("Test"));
    // Every experience memo is emptied while everything else stays valid.
    for (FreeTextEdit *memo : editor.experienceEdits())
        memo->clear();
    clickSave();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].lines,
              (QStringList{q("Vous devez remplir au moins un champ correspondant"),
                           q("à votre expérience ou vos connaissances."), {}}));
    // The flash and the focus go to the first experience memo, captioned "Durant ma formation
    // ...".
    EXPECT_EQ(editor.flasher()->label()->text(), q("Durant ma formation ..."));
    EXPECT_EQ(editor.focusWidget(), editor.experienceEdits()[0]);
    EXPECT_FALSE(QFile::exists(path));
}

// The change a case applies after typeProfile and before the save.
struct Passing
{
    const char *name;
    void (*change)(ProfileEditor &);
};

// Names the case in the test's output.
void PrintTo(const Passing &c, std::ostream *os)
{
    *os << c.name;
}

class ProfileEditorPasses : public ProfileEditorTest, public ::testing::WithParamInterface<Passing>
{
};

TEST_P(ProfileEditorPasses, SaveGoesThrough)
{
    typeProfile(QStringLiteral("Test"));
    // Each case starts from a valid profile, so its one change alone decides the outcome.
    GetParam().change(editor);
    clickSave();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // DernierProfile set to Test shows that the write went through.
    EXPECT_EQ(dernierProfile(), QStringLiteral("Test"));
    EXPECT_FALSE(editor.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileEditorPasses,
    ::testing::Values(
        Passing{"BlanksCountAsText",
                [](ProfileEditor &e) { e.prenomEdit()->setText(QStringLiteral("   ")); }},
        Passing{"EmptyMail", [](ProfileEditor &e) { e.mailEdit()->clear(); }},
        Passing{"OnlyTheLastExperience",
                [](ProfileEditor &e) {
                    // One filled experience memo is enough, even the last one.
                    for (FreeTextEdit *memo : e.experienceEdits())
                        memo->clear();
                    e.experienceEdits()[6]->setText(QStringLiteral("je tiens la caisse"));
                }}),
    [](const ::testing::TestParamInfo<Passing> &testInfo) {
        return std::string(testInfo.param.name);
    });

// Create, modify and rename a profile, with the settings file checked after
// each step.
TEST_F(ProfileEditorTest, CreatesModifiesAndRenamesProfiles)
{
    // One spy for the three saves, so its count grows by one at each step.
    QSignalSpy closed(&editor, &ProfileEditor::closed);

    // Create.
    typeProfile(QStringLiteral("Lyon"));
    // Lists are stored as indexes, so titre 1 and type de mission 2 read back as "1" and "2".
    editor.titreList()->setCurrentIndex(1);
    editor.typeMissionList()->setCurrentIndex(2);
    clickSave();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(store.listProfiles().names, QStringList{QStringLiteral("Lyon")});
    EXPECT_EQ(dernierProfile(), QStringLiteral("Lyon"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "EdPrenom"), q("Zoé"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "CombTitre"), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "CombTypeMission"), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "MemoPrecMissions1"), q("j'ai organisé des salons"));
    // An empty memo is written as an empty value, not left out, so stored returns an empty string
    // rather than "<absent>".
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "MemoFormation1"), QString());
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "EdProfileName"), QStringLiteral("Lyon"));
    Profile loaded;
    store.loadProfile(QStringLiteral("Lyon"), loaded);
    // The profile read back from the file equals what the window holds, so nothing is lost between
    // them.
    EXPECT_EQ(loaded, editor.profile());

    // Modify: the same section, changed in place.
    editor.show();
    // edit loads the stored profile into the window, so saving it under the same name updates its
    // section.
    editor.edit(loaded);
    editor.villeEdit()->clear();
    uitestsupport::typeText(editor.villeEdit(), QStringLiteral("Villeurbanne"));
    clickSave();
    EXPECT_EQ(closed.count(), 2);
    // Still one profile: the section was changed in place, and the untouched EdPrenom survives.
    EXPECT_EQ(store.listProfiles().names, QStringList{QStringLiteral("Lyon")});
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "EdVille"), QStringLiteral("Villeurbanne"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "EdPrenom"), q("Zoé"));

    // Rename: a new section beside the old one, which becomes the last used.
    editor.show();
    // Changing the name writes a new section; the old one keeps its values and its EdProfileName.
    editor.profileNameEdit()->clear();
    uitestsupport::typeText(editor.profileNameEdit(), QStringLiteral("Villeurbanne"));
    clickSave();
    EXPECT_EQ(closed.count(), 3);
    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(liste.names, (QStringList{QStringLiteral("Lyon"), QStringLiteral("Villeurbanne")}));
    // The new name is second in file order and, being DernierProfile, the selected one.
    EXPECT_EQ(liste.selection, 1);
    EXPECT_EQ(dernierProfile(), QStringLiteral("Villeurbanne"));
    EXPECT_EQ(stored(QStringLiteral("Villeurbanne"), "EdVille"), QStringLiteral("Villeurbanne"));
    EXPECT_EQ(stored(QStringLiteral("Lyon"), "EdProfileName"), QStringLiteral("Lyon"));
    // No replace question came, since the new name matches no stored profile.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProfileEditorTest, ProfileNameLosesItsOuterBlanks)
{
    typeProfile(QStringLiteral("  Mon profil  "));
    clickSave();
    // The outer blanks are removed in the field itself, not only in the file.
    EXPECT_EQ(editor.profileNameEdit()->text(), QStringLiteral("Mon profil"));
    const ProfileList liste = store.listProfiles();
    EXPECT_EQ(liste.names, QStringList{QStringLiteral("Mon profil")});
    // The selection is found because DernierProfile holds the trimmed name, identical to the
    // section's.
    EXPECT_EQ(liste.selection, 0) << "the saved profile can be selected again";
    EXPECT_EQ(stored(QStringLiteral("Mon profil"), "EdProfileName"), QStringLiteral("Mon profil"));
}

TEST_F(ProfileEditorTest, ABlankProfileNameIsNoName)
{
    typeProfile(QStringLiteral("   "));
    clickSave();
    // Three blanks trim to nothing, so the name is reported like a missing one.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].lines[0], q("Vous devez remplir le champ \"Nom du profil :\"."));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProfileEditorTest, RefusedWriteIsShownAndTheWindowStays)
{
    // The settings folder is a file: nothing can be written there.
    testsupport::writeFile(folder.path() + QStringLiteral("blocked"), "x");
    // The store's folder is the regular file just written, so the store cannot create it.
    ProfileStore blocked(folder.path() + QStringLiteral("blocked/PlumoVita.ini"));
    // A second window on the blocked store, sharing the fixture's dialogs.
    ProfileEditor window(blocked, dialogs);
    window.show();
    QSignalSpy closed(&window, &ProfileEditor::closed);
    // A full profile passes validation, so the save reaches the write and fails there.
    window.edit(testsupport::fullProfile());
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    // The error names the blocked path.
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("blocked"))) << dialogs.errors[0].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(ProfileEditorTest, NameThatCouldNotBeReadBackIsRefused)
{
    // The store refuses brackets in a profile name; the editor shows the store's error, keeps the
    // window open and writes nothing.
    typeProfile(QStringLiteral("Profil [1]"));
    clickSave();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("[")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(editor.isVisible());
}

TEST_F(ProfileEditorTest, SampleValuesAreFilledInAndSavedWithTheWindowOpen)
{
    // Lists are moved off their defaults and a memo given text, to see what the sample button
    // keeps and what it replaces.
    editor.titreList()->setCurrentIndex(2);
    editor.moisList()->setCurrentIndex(5);
    editor.anneeList()->setCurrentIndex(3);
    editor.typeMissionList()->setCurrentIndex(1);
    editor.experienceEdits()[1]->setText(QStringLiteral("ancienne formation"));
    QSignalSpy closed(&editor, &ProfileEditor::closed);

    QTest::mouseClick(editor.sampleButton(), Qt::LeftButton);

    // The expected profile keeps these four list choices and takes everything else from
    // profilExemple, the typed memo included.
    Profile expected = profilExemple();
    expected.titre = 2;
    expected.moisDispo = 5;
    expected.anneeDispo = 3;
    expected.typeMission = 1;
    EXPECT_EQ(editor.profile(), expected);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(closed.count(), 0);
    // A single notice, not a question, since no profile named "Profil Exemple" exists yet.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].lines,
              (QStringList{q("Les champs ont été remplis avec des données d'exemple."),
                           q("Pour générer une lettre de motivation, sauvegardez ce profil"),
                           q("puis cliquez sur \"Générer ma lettre\" sur la page principale.")}));
    // The sample is saved at once under "Profil Exemple" and becomes the last profile, while the
    // window stays open.
    EXPECT_EQ(dernierProfile(), QStringLiteral("Profil Exemple"));
    Profile loaded;
    store.loadProfile(QStringLiteral("Profil Exemple"), loaded);
    EXPECT_EQ(loaded, expected);

    // Cancel afterwards: the sample profile stays stored.
    QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(store.listProfiles().names, QStringList{QStringLiteral("Profil Exemple")});
}

TEST_F(ProfileEditorTest, CancelTitleBarCloseAndEscapeWriteNothingAndSayClosed)
{
    QSignalSpy closed(&editor, &ProfileEditor::closed);
    typeProfile(QStringLiteral("Jamais"));
    // Cancel hides the window and emits closed once.
    QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(closed.count(), 1);
    editor.show();
    // A title-bar close goes through close(), which must emit closed as well.
    editor.close();
    EXPECT_EQ(closed.count(), 2);
    // Escape in a field leaves the window as the cancel button does.
    editor.show();
    QTest::keyClick(editor.villeEdit(), Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(closed.count(), 3);
    // None of the three ways writes the file, though a full profile was typed.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Saving under the name of another stored profile asks first; No keeps the
// stored profile and the fields, Yes replaces the profile. The name is
// compared in any letter case, as the settings file reads section names.
TEST_F(ProfileEditorTest, ReplacingAnotherProfileAsksFirst)
{
    Profile helene = testsupport::fullProfile();
    helene.prenom = q("Hélène");
    helene.profileName = QStringLiteral("Alice");
    // Hélène's profile is stored straight through the store under "Alice", with no editor
    // involved.
    store.saveProfile(helene);

    for (const char *typed : {"Alice", "alice"}) {
        SCOPED_TRACE(typed);
        dialogs.messages.clear();
        editor.show();
        // Starts a new profile, so the typed name is checked against the stored ones.
        editor.clearForNewProfile();
        typeProfile(QLatin1String(typed));
        // The one prepared answer is No.
        dialogs.answers = {false};
        clickSave();
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].question);
        EXPECT_EQ(dialogs.messages[0].lines,
                  (QStringList{q("Un profil nommé « %1 » existe déjà.").arg(QLatin1String(typed)),
                               q("Voulez-vous le remplacer ?"), QString()}));
        // No keeps Hélène in the file and Zoé in the fields, with the window still open.
        EXPECT_EQ(stored(QStringLiteral("Alice"), "EdPrenom"), q("Hélène"));
        EXPECT_EQ(editor.prenomEdit()->text(), q("Zoé"));
        EXPECT_EQ(editor.profileNameEdit()->text(), QLatin1String(typed));
        EXPECT_TRUE(editor.isVisible());
    }

    dialogs.messages.clear();
    // The fields still hold the second round's "alice"; answering Yes replaces Alice's section.
    dialogs.answers = {true};
    clickSave();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(stored(QStringLiteral("Alice"), "EdPrenom"), q("Zoé"));
    // Still one profile: the lower-case name landed in the existing section instead of making a
    // second one.
    EXPECT_EQ(store.listProfiles().names.size(), 1);
    EXPECT_FALSE(editor.isVisible());

    // Saving the profile the window was opened on asks nothing.
    Profile loaded;
    store.loadProfile(QStringLiteral("Alice"), loaded);
    editor.show();
    // The window is now opened on Alice itself, so saving under that name is no replacement.
    editor.edit(loaded);
    editor.villeEdit()->setText(QStringLiteral("Lille"));
    clickSave();
    // The count stays at the one question from before, so no new message was shown.
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(stored(QStringLiteral("Alice"), "EdVille"), QStringLiteral("Lille"));
}

// The sample values say "sauvegardez ce profil" only once they are written.
TEST_F(ProfileEditorTest, SampleValuesNotWrittenShowNoSuccessMessage)
{
    // Declined: another "Profil Exemple" is stored.
    Profile other = profilExemple();
    // A different profile already named "Profil Exemple" makes the sample button ask before
    // replacing it.
    other.prenom = QStringLiteral("Autre");
    store.saveProfile(other);
    // The prepared answer is No.
    dialogs.answers = {false};
    QTest::mouseClick(editor.sampleButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].question);
    // Declining leaves the stored sample untouched.
    EXPECT_EQ(stored(QStringLiteral("Profil Exemple"), "EdPrenom"), QStringLiteral("Autre"));

    // Refused: the settings folder is a file.
    testsupport::writeFile(folder.path() + QStringLiteral("blocked"), "x");
    ProfileStore blocked(folder.path() + QStringLiteral("blocked/PlumoVita.ini"));
    // Its own dialogs, so this window's error and messages are counted alone.
    FakeDialogs refusedDialogs;
    ProfileEditor window(blocked, refusedDialogs);
    window.show();
    QTest::mouseClick(window.sampleButton(), Qt::LeftButton);
    // The write fails with one error and no success notice.
    EXPECT_EQ(refusedDialogs.errors.size(), 1);
    EXPECT_TRUE(refusedDialogs.messages.isEmpty());
}

// Tab follows the reading order: the name, the personal panel, the
// experience panel, then the buttons.
TEST_F(ProfileEditorTest, TabFollowsTheReadingOrder)
{
    QList<QWidget *> expected = {editor.profileNameEdit(), editor.titreList(),
                                 editor.prenomEdit(),      editor.nomEdit(),
                                 editor.adresseEdit(),     editor.codePostalEdit(),
                                 editor.villeEdit(),       editor.telephoneEdit(),
                                 editor.mailEdit(),        editor.statutList(),
                                 editor.moisList(),        editor.anneeList(),
                                 editor.typeMissionList(), editor.profilActuelEdit()};
    for (FreeTextEdit *memo : editor.experienceEdits())
        expected << memo;
    // The sample button, though leftmost on screen, comes last in the tab order, after save and
    // cancel.
    expected << editor.saveButton() << editor.cancelButton() << editor.sampleButton();

    QList<QWidget *> visited;
    // Starting on the name field, the walk follows the focus chain and keeps only widgets Tab
    // would stop on: those that accept tab focus, are enabled and are visible inside the editor.
    // It stops after as many stops as expected, so an extra or missing stop shows up as a
    // mismatch.
    for (QWidget *w = expected.first(); visited.size() < expected.size();) {
        visited << w;
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(&editor))
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(ProfileEditorTest, NewProfileEmptiesTheTextsAndKeepsTheLists)
{
    editor.edit(testsupport::fullProfile());
    editor.titreList()->setCurrentIndex(2);
    editor.statutList()->setCurrentIndex(3);
    editor.typeMissionList()->setCurrentIndex(4);
    // With today set to this December date the month after is January of the next year, so the
    // lists must show Janvier and 2027.
    editor.setToday(QDate(2026, 12, 13));
    // clearForNewProfile empties every text field, leaves titre, statut and type de mission as
    // chosen, and resets availability from today.
    editor.clearForNewProfile();

    const Profile p = editor.profile();
    for (const ProfileField &field : profileFields()) {
        // List fields hold indexes, not text, so they are checked separately below.
        if (field.kind != ProfileFieldKind::List) {
            EXPECT_TRUE((p.*field.text).isEmpty()) << field.key;
        }
    }
    EXPECT_EQ(p.titre, 2);
    EXPECT_EQ(p.statutActuel, 3);
    EXPECT_EQ(p.typeMission, 4);
    EXPECT_EQ(editor.moisList()->currentText(), QStringLiteral("Janvier"));
    EXPECT_EQ(editor.anneeList()->currentText(), QStringLiteral("2027"));
}

TEST_F(ProfileEditorTest, FieldsAreTheProfile)
{
    const Profile full = testsupport::fullProfile();
    editor.edit(full);
    EXPECT_EQ(editor.profile(), full);
    Profile none = full;
    // moisDispo -1 means no month chosen: the list shows no item, and profile() gives -1 back.
    none.moisDispo = -1;
    editor.edit(none);
    EXPECT_EQ(editor.moisList()->currentIndex(), -1);
    EXPECT_EQ(editor.profile(), none);
}

TEST_F(ProfileEditorTest, ASecondFailureMovesTheFlashAndTheNameLabelEndsRegular)
{
    // An empty name makes the first save fail on the profile name, whose caption is the bold one.
    typeProfile(QString());
    clickSave();
    QLabel *nameLabel = editor.labelOf(editor.profileNameEdit());
    ASSERT_EQ(editor.flasher()->label(), nameLabel);
    // One blink turns the caption red.
    uitestsupport::tick(editor.flasher()->blinkTimer());
    EXPECT_TRUE(LabelFlasher::isRed(nameLabel));

    // The name is filled and the first name emptied, so the next save fails one field further on.
    uitestsupport::typeText(editor.profileNameEdit(), QStringLiteral("P"));
    editor.prenomEdit()->clear();
    clickSave();
    QLabel *prenomLabel = editor.labelOf(editor.prenomEdit());
    EXPECT_EQ(editor.flasher()->label(), prenomLabel);
    // Moving the flash restores the previous caption to black and regular, so the name caption
    // loses its bold too.
    EXPECT_TRUE(isBlackRegular(nameLabel)) << "after a flash the bold caption is left regular";
    // The stop timer ends the flash; one tick of it returns the first-name caption to black and
    // regular.
    EXPECT_TRUE(editor.flasher()->stopTimer()->isActive());
    uitestsupport::tick(editor.flasher()->blinkTimer());
    EXPECT_TRUE(LabelFlasher::isRed(prenomLabel));
    uitestsupport::tick(editor.flasher()->stopTimer());
    EXPECT_TRUE(isBlackRegular(prenomLabel));
}

TEST(ProfileEditorWindow, StaysUsableWhileItsOwnerIsDisabled)
{
    testsupport::TempFolder folder;
    ProfileStore store(folder.path() + QStringLiteral("PlumoVita.ini"));
    FakeDialogs dialogs;
    QWidget owner;
    // Given an owner, the editor is still a window of its own.
    ProfileEditor editor(store, dialogs, &owner);
    EXPECT_TRUE(editor.isWindow());
    owner.show();
    // Disabling the owner while the editor is shown must leave the editor and its fields usable.
    owner.setEnabled(false);
    editor.show();
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_TRUE(editor.prenomEdit()->isEnabled());
    EXPECT_FALSE(owner.isEnabled());
    editor.close();
    // Re-enabling the owner after the close leaves the editor enabled too.
    owner.setEnabled(true);
    EXPECT_TRUE(editor.isEnabled());
}

} // namespace
