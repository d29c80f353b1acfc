/*
 * Checks the look and the counting of the progress window. An opener may put its own text on
 * Panel, sets the bar's range to its number of items and calls StepIt once per item; the tests
 * follow that order and read the position back from the bar.
 */
#include "common/TprogresForm.h"
#include "WindowDriving.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

TEST(ProgresForm, DesignTextsAndWindowKind) {
    TprogresForm form(nullptr);
    form.show();
    EXPECT_EQ(Find<QLabel>(&form, "Label")->text(), QStringLiteral("Please wait ..."));
    EXPECT_EQ(Find<QLabel>(&form, "Panel")->text(), QStringLiteral("Please wait ..."));
    EXPECT_FALSE(form.Panel->isVisible());
    auto* bar = Find<QProgressBar>(&form, "ProgressBar");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_FALSE(form.isModal());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.size(), QSize(401, 68));
}

TEST(ProgresForm, OpenerShowsItsOwnTextOverTheLabel) {
    TprogresForm form(nullptr);
    form.Panel->setText(QStringLiteral("Building filters default value now, please wait..."));
    form.Panel->setVisible(true);
    form.show();
    EXPECT_TRUE(form.Panel->isVisible());
    // The panel has to lie over the label's centre, or the default text would show beside the
    // opener's.
    EXPECT_TRUE(form.Panel->geometry().contains(form.Label->geometry().center()));
}

TEST(ProgresForm, StepsOncePerItemUpToTheMaximum) {
    const struct {
        int items;
        int steps;
        // Steps beyond the maximum are ignored: nine steps for five items stay at 5.
        int position;
    } cases[] = {
        {5, 0, 0}, {5, 3, 3}, {5, 5, 5}, {5, 9, 5}, {1, 1, 1}, {250000, 250000, 250000},
    };
    for (const auto& c : cases) {
        TprogresForm form(nullptr);
        form.show();
        form.ProgressBar->setMinimum(0);
        form.ProgressBar->setMaximum(c.items);
        for (int i = 0; i < c.steps; ++i)
            form.StepIt();
        EXPECT_EQ(form.ProgressBar->maximum(), c.items);
        EXPECT_EQ(form.ProgressBar->value(), c.position) << c.items << " items, " << c.steps << " steps";
    }
}

TEST(ProgresForm, StepsFromTheMinimumAfterTheBarWasReset) {
    TprogresForm form(nullptr);
    // reset() moves a QProgressBar's value below its minimum, here to -1. Adding one to that would
    // give 0, yet the first step must count as 1.
    form.ProgressBar->reset();
    form.StepIt();
    EXPECT_EQ(form.ProgressBar->value(), 1);
}

} // namespace
