/*
 * Checks the year list of ProfileLists and disponibiliteSuivante, which turns a date into the
 * month and year indexes of the month after it. The year list is measured against the current
 * year, so the test holds whenever it runs.
 */
#include "core/profiles/profile.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(ProfileLists, YearsRunFrom2007ToFiveYearsFromNow)
{
    const QStringList &years = ProfileLists::anneesDispo();
    // The list ends five years after the current year, so in a year Y it holds Y + 5 - 2007 + 1
    // entries, with 2007 at index 0.
    const int last = QDate::currentDate().year() + 5;
    ASSERT_EQ(years.size(), last - 2007 + 1);
    for (int i = 0; i < years.size(); ++i)
        EXPECT_EQ(years[i], QString::number(2007 + i)) << "index " << i;
}

struct NextMonth
{
    QDate today;
    int mois;
    int annee;
};

// Names the case in the test's output.
void PrintTo(const NextMonth &c, std::ostream *os)
{
    *os << c.today.toString(Qt::ISODate).toStdString();
}

class Availability : public ::testing::TestWithParam<NextMonth>
{
};

// A new profile starts at the month after today, whatever the day.
TEST_P(Availability, StartsTheMonthAfterToday)
{
    const NextMonth &c = GetParam();
    const ProfileLists::Disponibilite d = ProfileLists::disponibiliteSuivante(c.today);
    EXPECT_EQ(d.mois, c.mois);
    EXPECT_EQ(d.annee, c.annee);
    EXPECT_EQ(ProfileLists::anneesDispo().value(d.annee),
              QString::number(c.today.addMonths(1).year()));
}

// Month indexes count from January at 0 and year indexes from 2007: 13 December 2026 gives January
// 2027, indexes 0 and 20. 31 January gives February, not March, because addMonths clamps the day
// to the end of February.
INSTANTIATE_TEST_SUITE_P(Days, Availability,
                         ::testing::Values(NextMonth{QDate(2026, 12, 13), 0, 20},
                                           NextMonth{QDate(2026, 1, 31), 1, 19},
                                           NextMonth{QDate(2026, 11, 30), 11, 19},
                                           NextMonth{QDate(2027, 6, 1), 6, 20}));

} // namespace
