// The Position page: which rows show, the bonus rows, Pick on the shared picker, Clear.
#include "TicketsWindowFixture.h"

#include "common/DriveModal.h"
#include "common/TnumPanelForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// For rows 1..8: 'a' the whole row shown, 'b' only its Pick and analyse buttons, '-' hidden.
QString RowsShown(const TfrmMaim& w) {
    QString rows;
    for (int i = 0; i < 8; ++i) {
        // isHidden reports only an explicit hide, so the result does not depend on whether the
        // page or the window is on screen, as isVisible would.
        const bool field = !w.posLabel[i]->isHidden() && !w.posRzEdit[i]->isHidden();
        const bool buttons = !w.selRzButton[i]->isHidden() && !w.statRzButton[i]->isHidden();
        rows += field && buttons ? QLatin1Char('a') : buttons ? QLatin1Char('b') : QLatin1Char('-');
    }
    return rows;
}

// The rows shown are the drawn balls, plus the bonus balls when the box is ticked, up to the eight
// that exist: 5 + 1 gives six, and 7 + 2 still gives eight. Without bonus balls the box itself is
// hidden, and a tick in it adds no row.
TEST(PositionPage, RowsFollowTheDrawSizeAndTheBonusBox) {
    const struct {
        int match, bonus;
        bool bonusBox;
        QString rows;
        bool boxShown;
    } cases[] = {
        {5, 0, false, "aaaaa---", false}, {5, 0, true, "aaaaa---", false}, {5, 1, false, "aaaaa---", true},
        {5, 1, true, "aaaaaa--", true},   {6, 2, true, "aaaaaaaa", true},  {7, 2, true, "aaaaaaaa", true},
        {8, 1, true, "aaaaaaaa", true},   {3, 2, false, "aaa-----", true},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, c.match, c.bonus);
        w.GenRzPageControl->setCurrentIndex(1);
        w.bounRzCheckBox->setChecked(c.bonusBox);
        const std::string what =
            std::to_string(c.match) + "+" + std::to_string(c.bonus) + (c.bonusBox ? " box" : "");
        EXPECT_EQ(RowsShown(w), c.rows) << what;
        EXPECT_EQ(!w.bounRzCheckBox->isHidden(), c.boxShown) << what;
        // A page change keeps the rows as they are.
        w.GenRzPageControl->setCurrentIndex(0);
        w.GenRzPageControl->setCurrentIndex(1);
        EXPECT_EQ(RowsShown(w), c.rows) << what << " after a page change";
    }
}

// The bonus row keeps its text when the box is unticked, so the box alone decides whether it takes
// part. Both builds give 1 * 2 = 2 lines, with the bonus number as a third column in the first.
// That 01 repeats the number of the first position, which is allowed.
TEST(PositionPage, UncheckingTheBonusBoxDropsTheBonusRowFromTheLines) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 2, 1);
    w.GenRzPageControl->setCurrentIndex(1);
    w.posRzEdit[0]->setText(QStringLiteral("01 "));
    w.posRzEdit[1]->setText(QStringLiteral("02 03 "));
    w.posRzEdit[2]->setText(QStringLiteral("01 "));
    const struct {
        bool box;
        std::string lines;
    } cases[] = {
        {true, "01 02 01 \r\n01 03 01 \r\n"},
        {false, "01 02 \r\n01 03 \r\n"},
    };
    for (const auto& c : cases) {
        w.bounRzCheckBox->setChecked(c.box);
        // Drops the message of the previous build, so that the single box expected below belongs
        // to this one.
        f.messages().clear();
        w.BitBtnBuild->click();
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("poslinesfile.txt"))), c.lines) << c.box;
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text, GeneratedTip(2));
    }
}

// The picker opens with the row's own numbers preset and those of the other main rows disabled.
// Row 2 therefore gets 03 07 from row 1 and 11 from row 4, while row 1 sees only 11 disabled. The
// 09 of the bonus row is left out of both, as bonus balls are drawn separately from the main ones.
TEST(PositionPage, PickOpensTheSharedPickerForTheRow) {
    const struct {
        int row;
        QString preset;
        QString disabled;
        const char* button;
        QString after; // the row's text after the picker closed
    } cases[] = {
        {2, "", "03 07 11 ", "BitBtnCnacel", ""},
        {1, "03 07", "11 ", "BitBtnCnacel", "03 07"},
        {6, "", "", "BitBtnCnacel", ""}, // the bonus row disables nothing
        {2, "", "03 07 11 ", "BitBtnOk", ""},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 5, 1);
        w.GenRzPageControl->setCurrentIndex(1);
        w.bounRzCheckBox->setChecked(true);
        w.posRzEdit[0]->setText(QStringLiteral("03 07"));
        // The blanks around 11 are deliberate input: the disabled list must still come out as
        // numbers with one blank after each.
        w.posRzEdit[3]->setText(QStringLiteral(" 11 "));
        w.posRzEdit[5]->setText(QStringLiteral("09"));
        QString preset, disabled, label, target;
        // Both start with the opposite of what is expected, so the checks fail if the picker never
        // opened.
        bool randomShown = true, analyseShown = false;
        // Has to be set up before the click, which does not return until the modal picker closes.
        // The values are copied out while it is open because they are reset afterwards.
        WhenModal([&](QWidget* dialog) {
            auto* picker = qobject_cast<TnumPanelForm*>(dialog);
            ASSERT_NE(picker, nullptr);
            preset = picker->PresetNumbers;
            disabled = picker->DisabledNumbers;
            label = picker->posLabel->text();
            target = picker->TargetName;
            randomShown = !picker->RzButton81->isHidden();
            analyseShown = !picker->statRzButton->isHidden();
            Child<QPushButton>(dialog, c.button)->click();
        });
        // Rows count from 1 in the cases and in the position names, but from 0 in the widget
        // arrays.
        w.selRzButton[c.row - 1]->click();
        const QString name = QStringLiteral("Position %1").arg(c.row);
        EXPECT_EQ(preset, c.row == 1   ? QStringLiteral("03 07")
                          : c.row == 6 ? QStringLiteral("09")
                                       : QString());
        EXPECT_EQ(disabled, c.disabled) << c.row;
        EXPECT_EQ(label, name + QStringLiteral(" Numbers"));
        EXPECT_EQ(target, name);
        EXPECT_FALSE(randomShown);
        EXPECT_TRUE(analyseShown);
        // The picker is back to its usual face.
        ASSERT_FALSE(numPanelForm.isNull());
        // The picker object outlives the dialog and is shared, so what was set for this row must
        // not leak into its next use. The target name is the exception and stays.
        EXPECT_FALSE(numPanelForm->RzButton81->isHidden());
        EXPECT_TRUE(numPanelForm->statRzButton->isHidden());
        EXPECT_TRUE(numPanelForm->posLabel->isHidden());
        EXPECT_TRUE(numPanelForm->PresetNumbers.isEmpty());
        EXPECT_TRUE(numPanelForm->DisabledNumbers.isEmpty());
        EXPECT_EQ(numPanelForm->TargetName, name);
        // The row's text is compared only after a cancel, which must leave it untouched. Row 6 was
        // given 09 above, so that text is expected in place of the one in the case.
        if (QLatin1String(c.button) == QLatin1String("BitBtnCnacel")) {
            EXPECT_EQ(w.posRzEdit[c.row - 1]->text(), c.row == 6 ? QStringLiteral("09") : c.after);
        }
    }
}

// With five balls and no bonus, rows 6 to 8 are hidden. They are filled and must be emptied too,
// or old numbers would reappear when a larger draw shows them.
TEST(PositionPage, ClearEmptiesEveryRowShownOrNot) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 5);
    for (QLineEdit* edit : w.posRzEdit)
        edit->setText(QStringLiteral("01 02"));
    w.RzButton86->click();
    for (QLineEdit* edit : w.posRzEdit)
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
}

} // namespace
