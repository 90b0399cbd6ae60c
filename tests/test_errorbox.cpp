#include "app/dialogs/errorbox.h"

#include "core/text/plumoerror.h"

#include <QMessageBox>
#include <QStringList>

#include "uitestsupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ErrorBoxTest : public ::testing::Test
{
protected:
    ErrorBoxTest()
    {
        previous = ErrorBox::setHandler(
            [this](QWidget *, const QString &text) { shown.append(text); });
    }
    ~ErrorBoxTest() override { ErrorBox::setHandler(previous); }

    QStringList shown;
    ErrorBox::Handler previous;
};

TEST_F(ErrorBoxTest, GuardShowsThePlumoErrorText)
{
    const bool ok = ErrorBox::guard(nullptr, [] {
        throw PlumoError(QStringLiteral("Unable to write to /x/PlumoVita.ini"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Unable to write to /x/PlumoVita.ini")});
}

TEST_F(ErrorBoxTest, GuardShowsAnyOtherException)
{
    EXPECT_FALSE(ErrorBox::guard(nullptr, [] { throw std::runtime_error("disque plein"); }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("disque plein")));
}

TEST_F(ErrorBoxTest, GuardShowsNothingWhenAllGoesWell)
{
    int runs = 0;
    EXPECT_TRUE(ErrorBox::guard(nullptr, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST(ErrorBox, WithoutHandlerShowsAModalBoxWithTheText)
{
    QString title, text;
    uitestsupport::whenModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            title = box->windowTitle();
            text = box->text();
        }
        modal->close();
    });
    ErrorBox::show(nullptr, QStringLiteral("Impossible d'écrire"));
    EXPECT_EQ(title, QStringLiteral("Erreur"));
    EXPECT_EQ(text, QStringLiteral("Impossible d'écrire"));
}

} // namespace
