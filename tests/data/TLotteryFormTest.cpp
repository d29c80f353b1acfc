// Selecting, correcting and creating lotteries, and the switch with its filter sets.
#include "support/MainWindowFixture.h"
#include "support/UnseenCharacterNames.h"

#include "ModalDriver.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "data/DatabaseSchema.h"
#include "data/LotteryState.h"
#include "data/LotteryTable.h"
#include "data/TLotteryForm.h"
#include "data/TNewLotteryForm.h"
#include "platform/IniFile.h"
#include "platform/QueryModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the Select Lottery command with the dialog driven by `drive`, which must close it.
void SwitchLottery(TfrmMaim& w, std::function<void(TLotteryForm&)> drive) {
    // The callback has to be in place before the command runs, since MnuWelcomeClick opens the
    // dialog and the test can act on it only while it is up. A modal of another type fails the
    // cast, and the assertion then leaves just this callback, not the whole test.
    WhenModal([drive](QWidget* modal) {
        auto* form = qobject_cast<TLotteryForm*>(modal);
        ASSERT_NE(form, nullptr);
        drive(*form);
        // A drive that pressed Ok with success has already closed the dialog. One that was
        // refused, or that only looked at the form, leaves it open, and it is closed here by the
        // button that changes no lottery.
        if (form->isVisible())
            form->RzBitBtn3->click();
    });
    w.MnuWelcomeClick();
}

// The index is zero-based within the group on show: 2 is California and 23 is Multi-State in the
// United States list. The change handler is called by hand after the index is set, so that the
// lotteries of the new state are listed before the caller looks at them.
void ChooseState(TLotteryForm& form, int state) {
    form.ComboBoxState->setCurrentIndex(state);
    form.ComboBoxStateChange();
}

// Rows count from 0 here, while the settings file keeps them from 1: row 1 is stored as RecNo=2.
// Moving the record alone is not taken as a choice; the click handler follows, as it would after a
// click in the grid.
void ChooseRow(TLotteryForm& form, int row) {
    form.SetRecNo(row);
    form.DBGridEhFBaseCellClick();
}

// The order is From, Match, Bouns and then PB_Max, which is why box 1 comes last. Powerball reads
// as 69, 5, 1, 26. These are the texts in the boxes, which can differ from the stored row while an
// edit is unsaved.
QStringList Figures(TLotteryForm& form) {
    return {form.RzComboBox2->currentText(), form.RzComboBox3->currentText(), form.RzComboBox4->currentText(),
            form.RzComboBox1->currentText()};
}

// Counts the rows of the live Filters table, not those of a lottery's saved set. The query is
// shared through DataMod, so it is closed before it gets its new SQL and again once the count has
// been taken.
int FilterCount() {
    Query& q = DataMod->tmpQuery;
    q.Close();
    q.SetSQL(QStringLiteral("select * from Filters"));
    q.Open();
    const int n = q.RecordCount();
    q.Close();
    return n;
}

// Adds a lottery of Canada to the table, as one stored before names were checked could stand there.
void AddCanadianLottery(const QString& name, const QString& file) {
    // The insert goes straight to the table, past the checks of the New dialog, so names and files
    // that the dialog would refuse can be planted. The figures are fixed at 49, 6 and 0, which
    // agree with each other, so a refusal must come from the name or the file. From is quoted
    // because it is an SQL keyword.
    DataMod->daConnect.Exec(
        QStringLiteral("insert into lottery (Groups, Country_State, Lottery_Name, \"From\", "
                       "Match, Bouns, Lottery_File, Des, PB_Max) values ('Other', 'Canada', "
                       "?, 49, 6, 0, ?, '', 0)"),
        {name, file});
}

// Chooses the last lottery of Canada in the open dialog and presses Ok.
void PlayLastOfCanada(TLotteryForm& form) {
    // Index 1 is the group whose states are countries. The group must be changed first, because
    // its handler fills the list in which Canada is then looked up.
    form.ComboGroups->setCurrentIndex(1);
    form.ComboGroupsChange();
    form.ComboBoxState->setCurrentIndex(form.ComboBoxState->findText(QStringLiteral("Canada")));
    form.ComboBoxStateChange();
    // The row added last by AddCanadianLottery is expected at the end of the list. A test that
    // adds two lotteries therefore plays the second.
    ChooseRow(form, form.LotterySource->rowCount() - 1);
    form.RzBitBtn2->click();
}

// Plays the last lottery of Canada, which the dialog refuses: the words of its one box. The dialog
// stays open; the lottery played and Lottery_Set.ini stay as they were.
QString RefusedLastOfCanada(MainWindowFixture& f, TfrmMaim& w) {
    // The settings file and the current name are kept from before the dialog opens, to be compared
    // once it has closed. The file is compared byte by byte, so a rewrite that changed just its
    // layout would fail too.
    const std::string settings = ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")));
    const QString current = CurrentLotteryName;
    SwitchLottery(w, [](TLotteryForm& form) {
        PlayLastOfCanada(form);
        // This must be checked inside the callback: SwitchLottery closes a dialog that is still
        // open as soon as the drive returns.
        EXPECT_TRUE(form.isVisible());
    });
    EXPECT_EQ(CurrentLotteryName, current);
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini"))), settings);
    EXPECT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    // The count above is an EXPECT, so the function goes on when no box was shown. An empty text
    // is returned then, as front() on an empty list would be undefined behaviour.
    return f.messages().boxes().empty() ? QString() : f.messages().boxes().front().text;
}

} // namespace

// With no choice remembered yet, the dialog starts at the first group and the first state, on that
// state's first lottery. The bonus figures 0 and 0 belong to a lottery without bonus numbers.
TEST(LotteryDialog, FirstShowListsTheFirstStateOfTheUnitedStates) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Select Lottery"));
        EXPECT_EQ(form.ComboGroups->currentText(), QStringLiteral("United States"));
        EXPECT_EQ(form.ComboBoxState->currentText(), QStringLiteral("Arizona"));
        EXPECT_EQ(form.Label1->text(), QStringLiteral("State:"));
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        // The box stays out of sight here because the dialog opened on Arizona, and it appears
        // once the group or state is changed or a Multi-State choice is restored.
        EXPECT_TRUE(form.multistateCheck->isHidden());
        EXPECT_EQ(form.LotterySource->rowCount(), 2);
        EXPECT_EQ(form.LotterySource->headerData(colLotteryName, Qt::Horizontal).toString(),
                  QStringLiteral("Lottery"));
        EXPECT_TRUE(form.DBGridEhFBase->isColumnHidden(colGroups));
        EXPECT_FALSE(form.DBGridEhFBase->isColumnHidden(colFrom));
        EXPECT_EQ(Figures(form), (QStringList{"44", "6", "0", "0"}));
    });
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// Follows one choice through its whole path: the row in the dialog, the globals of the running
// program, the lottery's folder, the settings file, and the next opening of the dialog.
TEST(LotteryDialog, OkMakesTheChosenRowTheCurrentLotteryAndIsRememberedForNextTime) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 23); // Multi-State ticks the box
        EXPECT_TRUE(form.multistateCheck->isChecked());
        ChooseRow(form, 1);
        EXPECT_EQ(Figures(form), (QStringList{"69", "5", "1", "26"}));
        // Ok plays the figures stored in the table, not the texts in the boxes. The typed 77 must
        // therefore leave MaxNumber at 69 and From=69 in the settings file.
        form.RzComboBox2->setEditText(QStringLiteral("77")); // typed, never saved
        form.RzBitBtn2->click();
    });
    EXPECT_EQ(CurrentLotteryName, QStringLiteral("Powerball"));
    EXPECT_EQ(MaxNumber, 69);
    // Switching to a lottery makes its folder, named after the lottery, in the program's folder.
    EXPECT_TRUE(QFileInfo(f.dir().file(QStringLiteral("Powerball"))).isDir());
    IniFile ini(f.dir().file(QStringLiteral("Lottery_Set.ini")));
    // Each entry is section, key and expected value. The drawings file is the name followed by
    // Match and From, so Powerball with 5 of 69 gives Powerball569.Txt. Under SelectForm, State is
    // zero-based but RecNo is one-based, so row 1 is written as 2.
    const QStringList expected[] = {
        {"PlayLottery", "LotteryName", "Powerball"},
        {"PlayLottery", "From", "69"},
        {"PlayLottery", "Match", "5"},
        {"PlayLottery", "Bouns", "1"},
        {"PlayLottery", "LotteryFile", "Powerball569.Txt"},
        {"PlayLottery", "BounsName", "Powerball"},
        {"SelectForm", "Group", "0"},
        {"SelectForm", "State", "23"},
        {"SelectForm", "RecNo", "2"},
    };
    // The default text matches no expected value, so a missing key fails the comparison and shows
    // up as such in the output.
    for (const QStringList& e : expected)
        EXPECT_EQ(ini.ReadString(e[0], e[1], QStringLiteral("<missing>")), e[2]) << e[1].toStdString();

    // The second opening reads the choice back: RecNo=2 becomes row 1 again and the Multi-State
    // box is ticked. The figures show the stored 69, which proves that the typed 77 was dropped.
    SwitchLottery(w, [](TLotteryForm& form) {
        EXPECT_EQ(form.ComboBoxState->currentText(), QStringLiteral("Multi-State"));
        EXPECT_FALSE(form.multistateCheck->isHidden());
        EXPECT_TRUE(form.multistateCheck->isChecked());
        EXPECT_EQ(form.RecNo(), 1);
        EXPECT_EQ(Figures(form), (QStringList{"69", "5", "1", "26"}));
    });
    EXPECT_EQ(CurrentLotteryName, QStringLiteral("Powerball")) << "Close changes nothing";
}

// The tick and the state list follow each other both ways: choosing another state clears the tick,
// and setting the tick moves the list to Multi-State. The box is offered for the United States
// group and hidden for the other one.
TEST(LotteryDialog, MultiStateBoxFollowsTheState) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        form.ComboGroups->setCurrentIndex(0);
        form.ComboGroupsChange();
        EXPECT_FALSE(form.multistateCheck->isHidden());
        ChooseState(form, 2);
        EXPECT_FALSE(form.multistateCheck->isChecked());
        // No handler is called by hand here. setChecked emits the box's own signal, so this also
        // checks that the signal is connected to the selection of the state.
        form.multistateCheck->setChecked(true); // ticking selects the 24th state of the United States
        EXPECT_EQ(form.ComboBoxState->currentIndex(), 23);
        EXPECT_EQ(form.ComboBoxState->currentText(), QStringLiteral("Multi-State"));
        // The query behind the grid has moved as well, to the first lottery of Multi-State. A tick
        // that changed just the text of the list would leave it on a lottery of the state chosen
        // before.
        EXPECT_EQ(DataMod->QueLottery.FieldText(colLotteryName), QStringLiteral("Powerball-PB553"));
        form.ComboGroups->setCurrentIndex(1);
        form.ComboGroupsChange();
        EXPECT_EQ(form.Label1->text(), QStringLiteral("Country:"));
        EXPECT_TRUE(form.multistateCheck->isHidden());
    });
}

TEST(LotteryDialog, SaveStoresTheFiguresAndShowsTheFirstLotteryOfTheState) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 23);
        ChooseRow(form, 1);
        // The spaces around 70 are dropped before the figure is checked and stored, so the row
        // reads back as plain 70.
        form.RzComboBox2->setEditText(QStringLiteral(" 70 "));
        form.RzComboBox1->setEditText(QStringLiteral("25"));
        form.BitBtnBuild->click();
        // A successful save lists the state again and goes to its first lottery. The boxes then
        // show 55, 5, 1, 42 of that row, and the saved row must be chosen again to see its new
        // figures.
        EXPECT_EQ(form.RecNo(), 0);
        EXPECT_EQ(Figures(form), (QStringList{"55", "5", "1", "42"}));
        ChooseRow(form, 1);
        EXPECT_EQ(Figures(form), (QStringList{"70", "5", "1", "25"}));
        // Figures that do not agree are refused, whichever of them it is.
        const struct {
            const char *from, *match, *bouns, *pbMax;
        } refused[] = {{"70", "five", "1", "25"},
                       {"70", "99", "1", "25"},
                       {"99", "5", "1", "25"},
                       {"70", "5", "4", "25"},
                       {"70", "5", "1", "81"}};
        // Each case starts from the same row and sets all four boxes, so nothing typed for an
        // earlier case is left in them. Four figures of each case are valid except the one under
        // test.
        for (const auto& r : refused) {
            ChooseRow(form, 1);
            form.RzComboBox2->setEditText(QString::fromLatin1(r.from));
            form.RzComboBox3->setEditText(QString::fromLatin1(r.match));
            form.RzComboBox4->setEditText(QString::fromLatin1(r.bouns));
            form.RzComboBox1->setEditText(QString::fromLatin1(r.pbMax));
            form.BitBtnBuild->click();
        }
    });
    // One message is expected for each refused save, in the order of the table. The upper limit of
    // Match is the From typed with it, hence 1 to 70. From and the highest bonus number stop at
    // 80, and Bouns at 3, so 81 and 4 are each just past the limit.
    EXPECT_EQ(f.messages().texts().split(QLatin1Char('\n')),
              (QStringList{
                  "Match must be a whole number from 1 to 70!", "Match must be a whole number from 1 to 70!",
                  "From must be a whole number from 1 to 80!", "Bouns must be a whole number from 0 to 3!",
                  "Bouns-From must be a whole number from 1 to 80!"}));
    // Read again from the table through a separate query: it holds the one good save, 70, 5, 1,
    // 25, and nothing from the five refused ones.
    OpenLotteryNamed(DataMod->QueLotteryEdit, QStringLiteral("Powerball"));
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(colFrom).toInt(), 70);
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(colMatch).toInt(), 5);
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(colBouns).toInt(), 1);
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(DataMod->QueLotteryEdit.FieldIndex("PB_Max")).toInt(), 25);
}

// One New dialog is kept open for all the cases, so this also shows that a refusal leaves it ready
// for another try. California is used because its two lotteries make an added row easy to see.
TEST(LotteryDialog, NewRefusesFiguresAndNamesThatCannotBeStoredAndStoresNothing) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    const struct {
        QString name;
        const char *from, *match;
        QString message;
    } refused[] = {
        {"Big", "99", "6", "From must be a whole number from 1 to 80!"},
        {"Big", "81", "6", "From must be a whole number from 1 to 80!"},
        {"Big", "49", "50", "Match must be a whole number from 1 to 49!"},
        {QString(300, QLatin1Char('L')), "49", "6", "Lottery Name is too long to be used as a folder name!"},
        {"Tab\tName", "49", "6",
         "Lottery Name \"Tab\\tName\" can't hold the control character U+0009: it is not shown, and a "
         "folder's "
         "name or a settings file cannot keep it!"},
    };
    SwitchLottery(w, [&](TLotteryForm& form) {
        ChooseState(form, 2); // California
        // The New dialog opens on top of the selection dialog, so a second callback is set before
        // its button is pressed. The cast makes sure that the callback was given the New dialog
        // and not the form below it.
        WhenModal(
            [&](QWidget* modal) {
                auto* create = qobject_cast<TNewLotteryForm*>(modal);
                ASSERT_NE(create, nullptr);
                for (const auto& r : refused) {
                    // Emptied for each case, so that the count of one means exactly one box for
                    // this attempt.
                    f.messages().clear();
                    create->Edit1->setText(r.name);
                    create->RzComboBox2->setEditText(QString::fromLatin1(r.from));
                    create->RzComboBox3->setEditText(QString::fromLatin1(r.match));
                    create->RzBitBtn2->click();
                    ASSERT_EQ(f.messages().boxes().size(), 1u) << r.from;
                    EXPECT_EQ(f.messages().boxes()[0].text, r.message);
                    EXPECT_TRUE(create->isVisible());
                }
                // None of the attempts closed the dialog, so it has to be closed here; otherwise
                // the click on New below would not return.
                create->RzBitBtn3->click();
            },
            &form);
        form.RzBitBtn1->click();
        // Still the two lotteries California had before.
        EXPECT_EQ(form.LotterySource->rowCount(), 2);
    });
    EXPECT_FALSE(LotteryNameExists(DataMod->QueLotteryEdit, QStringLiteral("Big")));
    EXPECT_FALSE(LotteryNameExists(DataMod->QueLotteryEdit, QString(300, QLatin1Char('L'))));
}

// Figures are checked again when a lottery is played, not just when it is saved. With From 69 a
// Match of 99 cannot be met, so Ok is refused and the lottery being played stays.
TEST(LotteryDialog, OkRefusesALotteryWhoseStoredFiguresDoNotAgree) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // Stored before the figures were checked.
    DataMod->daConnect.Exec(QStringLiteral("update lottery set Match = 99 where Lottery_Name = 'Powerball'"));
    // Taken after the program has started but before the dialog opens, so that any later
    // difference comes from the refused choice.
    const std::string settings = ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")));
    const QString current = CurrentLotteryName;
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 23);
        ChooseRow(form, 1);
        form.RzBitBtn2->click();
        EXPECT_TRUE(form.isVisible());
    });
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The lottery \"Powerball\" cannot be played with the figures it has: Match must be a "
                       "whole number from 1 to 69! Correct them and Save."));
    EXPECT_EQ(CurrentLotteryName, current);
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini"))), settings);
}

// A row stored before names were checked (or written into the table by hand) whose lottery's folder
// or drawings file would lie outside the program's folders is not played.
TEST(LotteryDialog, OkRefusesALotteryWhoseNameOrDrawingsFileLeavesTheProgramFolder) {
    // The first two rows have a name that cannot be used, and the message ends with the reason. In
    // the third the name is good and only the drawings file climbs out of the folder, so no reason
    // about the name follows.
    const struct {
        const char* name;
        const char* file;
        const char* why; // the name's refusal
    } rows[] = {
        {"..", "Up.Txt", " Lottery Name can't be used as a folder name!"},
        {"Data", "Data.Txt",
         " Lottery Name can't be \"Data\": the program keeps its own folder of that name in its folder!"},
        {"Escape", "../../drw.Txt", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row gives each a fresh folder and table. The planted lottery is
        // then the last of Canada, and the message list holds the boxes of this row alone.
        MainWindowFixture f;
        TfrmMaim& w = f.show();
        AddCanadianLottery(QString::fromLatin1(row.name), QString::fromLatin1(row.file));
        // The three values are filled in by one arg call, which replaces the places in a single
        // pass. A percent sign followed by a digit in a name would not be taken for another place.
        EXPECT_EQ(
            RefusedLastOfCanada(f, w),
            QStringLiteral("The lottery \"%1\" cannot be played: its name or the name of its drawings file "
                           "\"%2\" cannot name a file in the program's folder.%3")
                .arg(QString::fromLatin1(row.name), QString::fromLatin1(row.file),
                     QString::fromLatin1(row.why)));
    }
}

// Rows stored in another encoding than UTF-8 (names that differ only in a Latin-1 byte) would share
// one folder, the name read with U+FFFD in place of each byte: neither is played, and Lottery_Set.ini
// stays as it was.
TEST(LotteryDialog, OkRefusesRowsWhoseNamesAreNoUtf8Text) {
    // The names are built from bytes inside the SQL, since a QString bound as a value would be
    // stored as valid text. The byte f4 or e9 is followed by a plain letter, which UTF-8 does not
    // allow, so both names read back as the same text with U+FFFD in it.
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    for (const char* hex : {"f4", "e9"})
        DataMod->daConnect.Exec(
            QStringLiteral(
                "insert into lottery (Groups, Country_State, Lottery_Name, \"From\", Match, Bouns, "
                "Lottery_File, Des, PB_Max) values ('Other', 'Canada', "
                "cast(x'4c6f74746f2043%1' || 'te' as text), 49, 6, 0, 'Cote.Txt', '', 0)")
                .arg(QLatin1String(hex)));
    const QString box = RefusedLastOfCanada(f, w);
    // Only the end of the message is compared, as the reason stands there, after the part that
    // holds the unreadable name.
    EXPECT_TRUE(box.endsWith(QStringLiteral(
        "can't hold the replacement character U+FFFD: it stands for text that could not be read, "
        "and names that differed there would share one folder!")))
        << box.toStdString();
    // The folder that both names would have shared was not made.
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("Lotto C\uFFFDte"))));
}

// Unlike a bad name, a folder that cannot be made does not stop the switch: the lottery becomes
// the current one, and the user is told that its settings and filters will not be kept.
TEST(LotterySwitch, AFolderThatCannotBeCreatedIsReported) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // A file stands where the lottery's folder would be made.
    const QString name = QStringLiteral("Blocked");
    // A plain file under the lottery's name makes the creation of a folder there fail on any
    // platform, without changing permissions.
    WriteBytes(f.dir().file(name), "not a folder");
    AddCanadianLottery(name, QStringLiteral("Blocked.Txt"));
    SwitchLottery(w, [](TLotteryForm& form) { PlayLastOfCanada(form); });
    EXPECT_EQ(CurrentLotteryName, name);
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    // The folder is quoted with its closing slash, which is the form the program uses when it puts
    // file names after it.
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Cannot create the folder \"") + f.dir().file(name) +
                  QStringLiteral("/\" of the lottery \"") + name +
                  QStringLiteral("\": its settings and filters cannot be saved."));
}

// Goes through the refused names first and then creates a lottery in the same dialog, so a refusal
// must leave nothing behind that spoils the next attempt.
TEST(LotteryDialog, NewCreatesALotteryAndRefusesNamesItCannotUse) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // A null message means that just the number of boxes is checked, not the wording. The names
    // with a space at one end show that the comparison ignores it: "Powerball " counts as the
    // existing Powerball.
    const struct {
        const char* name;
        const char* message;
    } refused[] = {
        {"   ", "Lottery Name is empty!"},
        {"Powerball ", "Lottery Name already exist!"},
        {"..", nullptr},
        {"../Data", nullptr},
        {"a/b", nullptr},
        {"Data",
         "Lottery Name can't be \"Data\": the program keeps its own folder of that name in its folder!"},
        {" formula", nullptr},
    };
    SwitchLottery(w, [&](TLotteryForm& form) {
        ChooseState(form, 2); // California
        WhenModal(
            [&](QWidget* modal) {
                auto* create = qobject_cast<TNewLotteryForm*>(modal);
                ASSERT_NE(create, nullptr);
                EXPECT_EQ(create->windowTitle(), QStringLiteral("Create a New Lottery"));
                EXPECT_EQ(create->Label1->text(), QStringLiteral("State:"));
                EXPECT_EQ(create->ComboBoxState->currentText(), QStringLiteral("California"));
                for (const auto& r : refused) {
                    f.messages().clear();
                    create->Edit1->setText(QString::fromLatin1(r.name));
                    create->RzBitBtn2->click();
                    ASSERT_EQ(f.messages().boxes().size(), 1u) << r.name;
                    if (r.message != nullptr) {
                        EXPECT_EQ(f.messages().boxes()[0].text, QString::fromLatin1(r.message));
                    }
                    EXPECT_TRUE(create->isVisible()) << r.name;
                }
                f.messages().clear();
                // The From list starts at 10, so index 39 is 49. Choosing a From also sets the
                // highest bonus number to the same value, which the next line checks.
                create->RzComboBox2->setCurrentIndex(39); // From 49
                EXPECT_EQ(create->RzComboBox1->currentText(), QStringLiteral("49"));
                create->RzComboBox3->setEditText(QStringLiteral("6"));
                // The apostrophe would break an SQL text put together without binding or escaping,
                // and the leading space shows whether the name is stored as typed.
                create->Edit1->setText(QStringLiteral(" O'Brien"));
                create->RzBitBtn2->click();
                EXPECT_FALSE(create->isVisible());
            },
            &form);
        form.RzBitBtn1->click();
        // After the New dialog closes, the selection stays at California and lists three
        // lotteries, the two it had and the new one.
        EXPECT_EQ(form.ComboBoxState->currentText(), QStringLiteral("California"));
        EXPECT_EQ(form.LotterySource->rowCount(), 3);
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    });
    // Looked up with its leading space, because the space was kept. The drawings file has it too:
    // the name, then Match 6 and From 49, give " O'Brien649.Txt". The group and state come from
    // the selection dialog, where California was on view.
    OpenLotteryNamed(DataMod->QueLotteryEdit, QStringLiteral(" O'Brien"));
    ASSERT_EQ(DataMod->QueLotteryEdit.RecordCount(), 1);
    EXPECT_EQ(DataMod->QueLotteryEdit.FieldText(colGroups), QStringLiteral("United States"));
    EXPECT_EQ(DataMod->QueLotteryEdit.FieldText(colCountryState), QStringLiteral("California"));
    EXPECT_EQ(DataMod->QueLotteryEdit.FieldText(colLotteryFile), QStringLiteral(" O'Brien649.Txt"));
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(colFrom).toInt(), 49);
    EXPECT_FALSE(LotteryNameExists(DataMod->QueLotteryEdit, QStringLiteral("..")));
}

// Creates a lottery of the state on view through the New button of the open dialog.
void CreateLottery(TLotteryForm& form, const QString& name, int from, const QString& match,
                   const QString& bonus, const QString& highestBonus) {
    // Values are captured by copy, so the callback does not depend on how long the arguments of
    // this function live.
    WhenModal(
        [=](QWidget* modal) {
            auto* create = qobject_cast<TNewLotteryForm*>(modal);
            ASSERT_NE(create, nullptr);
            // From is chosen first, since choosing it resets the highest bonus number; set in the
            // other order, the wanted value would be lost. The list starts at 10, so 69 is index
            // 59 and 40 is index 30.
            create->RzComboBox2->setCurrentIndex(from - 10);
            create->RzComboBox3->setEditText(match);
            create->RzComboBox4->setEditText(bonus);
            // The value must be one the list offers. findText gives -1 for an unknown text, which
            // would clear the choice instead of setting it.
            create->RzComboBox1->setCurrentIndex(create->RzComboBox1->findText(highestBonus));
            create->Edit1->setText(name);
            create->RzBitBtn2->click();
        },
        &form);
    form.RzBitBtn1->click();
}

// The highest bonus number is followed from the New dialog to the table, and from there to the
// picker of the main window. It is set to 26, different from From, so the two ranges cannot be
// mistaken for each other.
TEST(LotteryDialog, ANewLotteryKeepsItsHighestBonusNumberAndItsBonusPickerOffersThatRange) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 2); // California
        CreateLottery(form, QStringLiteral("Quinto"), 69, QStringLiteral("5"), QStringLiteral("1"),
                      QStringLiteral("26"));
        // The new lottery is expected at the end of its state's list; the name is checked before
        // Ok is pressed, so that the right row is played.
        ChooseRow(form, form.LotterySource->rowCount() - 1);
        EXPECT_EQ(DataMod->QueLottery.FieldText(colLotteryName), QStringLiteral("Quinto"));
        EXPECT_EQ(Figures(form), (QStringList{"69", "5", "1", "26"}));
        form.RzBitBtn2->click();
    });
    ASSERT_EQ(CurrentLotteryName, QStringLiteral("Quinto"));
    WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<TnumPanelForm*>(modal);
        ASSERT_NE(picker, nullptr);
        // The picker has a fixed set of buttons and hides those out of range, so hidden ones are
        // skipped. If none were shown the result would stay 0 and the check would fail.
        int highestShown = 0;
        for (QPushButton* b : picker->RzButton)
            if (!b->isHidden())
                highestShown = std::max(highestShown, b->text().toInt());
        EXPECT_EQ(highestShown, 26);
        picker->BitBtnCnacel->click();
    });
    w.bounsselButton->click();
    // The number picker of the regular numbers still offers all 69.
    WhenModal([](QWidget* modal) {
        auto* picker = qobject_cast<TnumPanelForm*>(modal);
        ASSERT_NE(picker, nullptr);
        // Buttons are zero-based: number 69 is at index 68, and index 69 would be number 70.
        // Checking both sides of the limit catches a range that is one too short or too long.
        EXPECT_FALSE(picker->RzButton[68]->isHidden());
        EXPECT_TRUE(picker->RzButton[69]->isHidden());
        picker->BitBtnCnacel->click();
    });
    w.selRzButton[0]->click();
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// The boxes, the highlighted row and the row that Save writes have to be the same lottery. Should
// they drift apart, Save would write one lottery's figures into another.
TEST(LotteryDialog, TheFiguresAlwaysShowTheHighlightedLotteryAndSaveWritesThatOne) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 23); // Multi-State
        ChooseRow(form, 1);
        CreateLottery(form, QStringLiteral("Quinto"), 40, QStringLiteral("5"), QStringLiteral("0"),
                      QStringLiteral("0"));
        // Whatever row is highlighted now, the figures below are that row's.
        const int row = form.DBGridEhFBase->currentIndex().row();
        // The row is -1 when nothing is highlighted, and the lookup of a name in the model would
        // then give an empty text.
        ASSERT_GE(row, 0);
        const QString name = form.LotterySource->index(row, colLotteryName).data().toString();
        // The stored figures are read by name through a query of their own, so the position of the
        // query behind the grid is not touched by the check.
        OpenLotteryNamed(DataMod->QueLotteryEdit, name);
        const QStringList stored{
            DataMod->QueLotteryEdit.FieldText(colFrom), DataMod->QueLotteryEdit.FieldText(colMatch),
            DataMod->QueLotteryEdit.FieldText(colBouns),
            DataMod->QueLotteryEdit.FieldText(DataMod->QueLotteryEdit.FieldIndex("PB_Max"))};
        DataMod->QueLotteryEdit.Close();
        EXPECT_EQ(Figures(form), stored) << name.toStdString();

        // Moving the highlight with the keys brings that row's figures too.
        form.DBGridEhFBase->setCurrentIndex(form.LotterySource->index(0, colLotteryName));
        EXPECT_EQ(Figures(form), (QStringList{"55", "5", "1", "42"}));
        form.DBGridEhFBase->setCurrentIndex(form.LotterySource->index(1, colLotteryName));
        EXPECT_EQ(Figures(form), (QStringList{"69", "5", "1", "26"}));
        // Only the highest bonus number is changed, from 26 to 27, with Powerball highlighted. The
        // row saved must be this one, although a lottery was created and the highlight moved in
        // between.
        form.RzComboBox1->setEditText(QStringLiteral("27"));
        form.BitBtnBuild->click();
    });
    OpenLotteryNamed(DataMod->QueLotteryEdit, QStringLiteral("Powerball"));
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(DataMod->QueLotteryEdit.FieldIndex("PB_Max")).toInt(), 27);
    // The first row still has its 42 and the created one its From of 40, so the save reached
    // neither of the neighbours.
    OpenLotteryNamed(DataMod->QueLotteryEdit, QStringLiteral("Powerball-PB553"));
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(DataMod->QueLotteryEdit.FieldIndex("PB_Max")).toInt(), 42);
    OpenLotteryNamed(DataMod->QueLotteryEdit, QStringLiteral("Quinto"));
    EXPECT_EQ(DataMod->QueLotteryEdit.Field(colFrom).toInt(), 40);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// The live filters are written to the current lottery's set when the command is given, before any
// choice is made. Closing without a choice therefore still leaves a saved set.
TEST(LotterySwitch, SavesTheFilterSetEvenWhenTheDialogIsClosed) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // Removing rows makes the live filters differ from the full set, so a saved file that was
    // merely a fresh one would not match in count.
    DataMod->daConnect.Exec(QStringLiteral("delete from Filters where ID > 5"));
    const QString saved = LotteryDir + QStringLiteral("Filters_Data.mdb");
    // The file must not be there beforehand, or finding it afterwards would prove nothing.
    ASSERT_FALSE(QFileInfo::exists(saved));
    SwitchLottery(w, [](TLotteryForm&) {});
    ASSERT_TRUE(QFileInfo::exists(saved));
    // The saved set is opened through the filters connection and compared with the live table,
    // which FilterCount reads through another query. The connection is let go at the end so that
    // the file is not held open.
    DataMod->ConnectFilters(saved);
    DataMod->QueFilters2.Open();
    EXPECT_EQ(DataMod->QueFilters2.RecordCount(), FilterCount());
    DataMod->DisconnectFilters();
}

// A lottery with a saved set replaces the live filters when it is chosen; one without a set leaves
// them as they are. Both cases are run in turn on the same program.
TEST(LotterySwitch, AChosenLotteryWithItsOwnSetBringsItsFilters) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    const int shipped = FilterCount();
    // The set made below keeps three rows, so the live table must start with more for the change
    // to be visible.
    ASSERT_GT(shipped, 3);
    // Powerball's own set: three rows.
    QDir().mkpath(f.dir().file(QStringLiteral("Powerball")));
    const QString set = f.dir().file(QStringLiteral("Powerball/Filters_Data.mdb"));
    CreateFiltersDatabase(set);
    {
        // The connection lives in a block of its own, so it is gone before the dialog opens the
        // same file.
        Connection c(QStringLiteral("setup"));
        c.Open(set);
        c.Exec(QStringLiteral("delete from Filters where ID > 3"));
    }
    SwitchLottery(w, [](TLotteryForm& form) {
        ChooseState(form, 23);
        ChooseRow(form, 1);
        form.RzBitBtn2->click();
    });
    EXPECT_EQ(FilterCount(), 3);
    // Back to a lottery without a set of its own: the filters stay.
    SwitchLottery(w, [](TLotteryForm& form) {
        // No row is chosen here: changing the state puts the selection on its first lottery, which
        // is why SuperLotto Plus is played.
        ChooseState(form, 2);
        form.RzBitBtn2->click();
    });
    EXPECT_EQ(CurrentLotteryName, QStringLiteral("SuperLotto Plus"));
    EXPECT_EQ(FilterCount(), 3);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
}

// The remembered choice comes from a file that can hold any number. A row past the end, a row of 0
// and a group that does not exist must each give a dialog whose buttons can still be pressed.
TEST(LotteryDialog, AStoredChoiceOutsideTheListsLeavesTheDialogUsable) {
    // RecNo is one-based, so 99 lies beyond the end and 0 before the start; both fall back to the
    // first lottery of the state, with 55, 5, 1, 42 for Multi-State and 44, 6, 0, 0 for Arizona.
    const struct {
        const char* selectForm;
        QString state;
        QStringList figures;
    } cases[] = {
        {"Group=0\r\nState=23\r\nRecNo=99\r\n", "Multi-State", {"55", "5", "1", "42"}},
        {"Group=0\r\nState=0\r\nRecNo=0\r\n", "Arizona", {"44", "6", "0", "0"}},
        // An empty list: the figures keep the texts of the list shown before it.
        {"Group=7\r\nState=99\r\nRecNo=3\r\n", "", {"44", "6", "0", "0"}},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = f.show();
        // Written after the main window is up and before the dialog opens, so what the dialog
        // reads is this choice and not one left by the start of the program.
        WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
                   std::string("[SelectForm]\r\n") + c.selectForm);
        SwitchLottery(w, [&](TLotteryForm& form) {
            EXPECT_EQ(form.ComboBoxState->currentText(), c.state) << c.selectForm;
            EXPECT_EQ(Figures(form), c.figures) << c.selectForm;
            form.BitBtnBuild->click(); // with an empty list: nothing
            form.RzBitBtn2->click();   // with an empty list: only closes
        });
        EXPECT_TRUE(f.messages().boxes().empty()) << c.selectForm << f.messages().texts().toStdString();
    }
}

TEST(LotterySwitch, StatisticsWindowIsClosedByTheSwitchTheEditorAndTheFileMenuDownloadOnly) {
    // The two download commands differ: DrawingsUpdate2 closes the statistics window and
    // DrawingsUpdate1 leaves it. The last case keeps the others honest, as a program that closed
    // the window at each command would fail it.
    const struct {
        const char* item;
        bool closes;
    } cases[] = {
        {"MnuWelcome", true}, {"EditDraings", true}, {"DrawingsUpdate2", true}, {"DrawingsUpdate1", false}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = f.show();
        QWidget statistics;
        // A plain widget under this object name plays the statistics window. The flag is set along
        // with it, since both must change together: a closed window with the flag still set would
        // count as open.
        statistics.setObjectName(QStringLiteral("statisticForm"));
        statistics.show();
        StatisticFormOpen = true;
        // Whatever dialog a command opens is closed at once, so that the trigger below returns.
        WhenModal([](QWidget* modal) { modal->close(); });
        w.MenuItem(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(statistics.isVisible(), !c.closes) << c.item;
        EXPECT_EQ(StatisticFormOpen, !c.closes) << c.item;
        // The flag is global and outlives the fixture. The case that leaves the window open would
        // otherwise hand it on, still set, to the tests that follow.
        StatisticFormOpen = false;
    }
}

// The filters cannot be kept in the lottery's set (a set the user made read-only): the user is told
// why before the dialog opens, and the dialog, which would bring the saved filters back, opens only
// on Yes; the set is left as it was.
TEST(LotterySwitch, FiltersThatCannotBeKeptAreSaidAndTheDialogOpensOnlyOnYes) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    const QString saved = LotteryDir + QStringLiteral("Filters_Data.mdb");
    // The first opening writes the set while the file can still be written. Only then is it made
    // read-only, so there are saved filters that could replace the live ones.
    SwitchLottery(w, [](TLotteryForm&) {});
    ASSERT_TRUE(QFileInfo::exists(saved));
    const std::string before = ReadBytes(saved);
    ASSERT_TRUE(QFile::setPermissions(saved, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The live filters now differ from the saved ones, so there is something to lose and something
    // that would change the file if it were written after all.
    DataMod->daConnect.Exec(QStringLiteral("delete from Filters where ID > 5"));
    const QString told =
        QStringLiteral("The file %1 is read-only: the filters of the lottery \"%2\" could not be saved. The "
                       "file was left as it is.\n\nChoosing a lottery now (this one too) loads its saved "
                       "filters in place of these, which are then lost. Go on?")
            .arg(saved, CurrentLotteryName);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        f.messages().clear();
        // The answer is queued before the command, because the question appears while the command
        // runs.
        f.messages().queueAnswer(yes ? mrYes : mrNo);
        // The dialog, should it open, is closed by a timer that only its own event loop runs.
        bool opened = false;
        // SwitchLottery is not used, since it expects the dialog to open and after No it must not.
        // The timer polls for it instead and notes whether it was ever seen.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (auto* form = qobject_cast<TLotteryForm*>(QApplication::activeModalWidget())) {
                opened = true;
                form->close();
            }
        });
        closer.start();
        w.MnuWelcomeClick();
        // Stopped as soon as the command returns, so that it cannot act on a dialog of the next
        // round.
        closer.stop();
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        // The same question is asked in both rounds: the answer No saves nothing and leaves the
        // cause in place, so the next command meets it again.
        EXPECT_EQ(f.messages().boxes()[0].text, told);
        EXPECT_EQ(opened, yes);
        EXPECT_EQ(ReadBytes(saved), before);
    }
}

// New Lottery refuses the names of the program's own files and folders in any case, names with a
// character that is not shown (written out, with the reason) and a name whose folder is there and
// really lies outside the program folder, and stores none of them; a name whose folder is a link to
// a folder inside is taken.
TEST(LotteryDialog, NewRefusesTheProgramsOwnNamesUnseenCharactersAndFoldersLinkedOut) {
    MainWindowFixture f(true, 2);
    TfrmMaim& w = f.show();
    // The folder is made outside the program's folder but inside the fixture's own area, so the
    // link has a real target to lead to.
    const QString elsewhere = f.dir().outside() + QStringLiteral("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, f.dir().file(QStringLiteral("LinkedOut"))));
    ASSERT_TRUE(QDir().mkpath(f.dir().file(QStringLiteral("Lotto Home"))));
    // The target is a relative path, which is resolved from the folder that holds the link, so it
    // leads to the Lotto Home made just above.
    ASSERT_TRUE(QFile::link(QStringLiteral("Lotto Home"), f.dir().file(QStringLiteral("LinkedIn"))));
    // The message quotes the program's spelling of the name, not the typed one: "BallCaster " is
    // answered with "ballcaster". This shows which file is in the way.
    const QString ownFile = QStringLiteral(
        "Lottery Name can't be \"%1\": the program keeps its own file of that name in its folder!");
    struct Refused {
        QString name;
        QString message;
    };
    std::vector<Refused> refused = {
        {QStringLiteral("ballcaster"), ownFile.arg(QStringLiteral("ballcaster"))},
        {QStringLiteral("BallCaster "), ownFile.arg(QStringLiteral("ballcaster"))},
        {QStringLiteral("tmp_drawings.Txt"), ownFile.arg(QStringLiteral("tmp_drawings.Txt"))},
        {QStringLiteral("TMP_DRAWINGS.TXT"), ownFile.arg(QStringLiteral("tmp_drawings.Txt"))},
        {QStringLiteral(" lottery_set.INI"), ownFile.arg(QStringLiteral("Lottery_Set.ini"))},
        {QStringLiteral(".BALLCASTER.LOCK"), ownFile.arg(QStringLiteral(".ballcaster.lock"))},
        {QStringLiteral("LinkedOut"),
         QStringLiteral(
             "Lottery Name \"LinkedOut\" can't be used now. The folder \"%1LinkedOut\" of the lottery "
             "\"LinkedOut\" is a link to \"%2\", which lies outside the program's folder: the program "
             "keeps a lottery's files in its own folder only, and writes nothing there. To play the "
             "lottery with the files it has, move \"%2\" into the program's folder in place of the "
             "link.")
             .arg(f.dir().path(), QFileInfo(elsewhere).canonicalFilePath())},
    };
    // The names with unseen characters come from a shared list that holds the expected wording for
    // each, so this test follows when the list grows.
    for (const UnseenCharacterName& unseen : UnseenCharacterNames())
        refused.push_back({unseen.name, unseen.refusal});
    SwitchLottery(w, [&](TLotteryForm& form) {
        ChooseState(form, 2); // California
        WhenModal(
            [&](QWidget* modal) {
                auto* create = qobject_cast<TNewLotteryForm*>(modal);
                ASSERT_NE(create, nullptr);
                // Valid figures are set once for all the names, so a refusal can come only from
                // the name.
                create->RzComboBox2->setCurrentIndex(39); // From 49
                create->RzComboBox3->setEditText(QStringLiteral("6"));
                for (const auto& r : refused) {
                    f.messages().clear();
                    create->Edit1->setText(r.name);
                    create->RzBitBtn2->click();
                    ASSERT_EQ(f.messages().boxes().size(), 1u) << r.name.toStdString();
                    EXPECT_EQ(f.messages().boxes()[0].text, r.message);
                    EXPECT_TRUE(create->isVisible()) << r.name.toStdString();
                }
                f.messages().clear();
                // Tried last, as success closes the dialog. It is a link just like LinkedOut, so
                // what decides is where the link leads, not that it is one.
                create->Edit1->setText(QStringLiteral("LinkedIn"));
                create->RzBitBtn2->click();
                EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
                EXPECT_FALSE(create->isVisible());
            },
            &form);
        form.RzBitBtn1->click();
    });
    // Looked up without the outer spaces, so that a name stored after trimming would be found as
    // well.
    for (const auto& r : refused)
        EXPECT_FALSE(LotteryNameExists(DataMod->QueLotteryEdit, r.name.trimmed())) << r.name.toStdString();
    EXPECT_TRUE(LotteryNameExists(DataMod->QueLotteryEdit, QStringLiteral("LinkedIn")));
    // Nothing may be left behind in the outside folder, not even by an attempt that was refused
    // afterwards.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// A lottery whose folder is a link leading out of the program folder is not played: nothing is
// written there, Lottery_Set.ini stays; one whose link leads to a folder inside is played, its files
// written in that folder.
TEST(LotteryDialog, OkRefusesALotteryWhoseFolderReallyLiesOutside) {
    MainWindowFixture f(true, 2);
    TfrmMaim& w = f.show();
    const QString elsewhere = f.dir().outside() + QStringLiteral("elsewhere/");
    // The outside folder holds a settings file of the kind the program keeps for a lottery. If the
    // link were followed, this file would be changed, and its known contents make that visible.
    WriteBytes(elsewhere + QStringLiteral("Current_Set.ini"), "[LotteryParam]\r\nkept=1\r\n");
    ASSERT_TRUE(QFile::link(elsewhere, f.dir().file(QStringLiteral("Faraway"))));
    ASSERT_TRUE(QDir().mkpath(f.dir().file(QStringLiteral("Lotto Home"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("Lotto Home"), f.dir().file(QStringLiteral("Nearby"))));
    AddCanadianLottery(QStringLiteral("Faraway"), QStringLiteral("Faraway649.Txt"));
    const std::string settings = ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")));
    const QString current = CurrentLotteryName;
    SwitchLottery(w, [](TLotteryForm& form) {
        PlayLastOfCanada(form);
        EXPECT_TRUE(form.isVisible());
    });
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The folder \"%1Faraway\" of the lottery \"Faraway\" is a link to \"%2\", which lies "
                       "outside the program's folder: the program keeps a lottery's files in its own folder "
                       "only, and writes nothing there. To play the lottery with the files it has, move "
                       "\"%2\" into the program's folder in place of the link. The lottery played stays as "
                       "it is.")
            .arg(f.dir().path(), QFileInfo(elsewhere).canonicalFilePath()));
    // The refusal comes before anything is switched: neither the current lottery nor the settings
    // file has changed.
    EXPECT_EQ(CurrentLotteryName, current);
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Lottery_Set.ini"))), settings);

    f.messages().clear();
    // Added after Faraway, so it is now the last lottery of Canada and the one that
    // PlayLastOfCanada chooses.
    AddCanadianLottery(QStringLiteral("Nearby"), QStringLiteral("Nearby649.Txt"));
    SwitchLottery(w, [](TLotteryForm& form) { PlayLastOfCanada(form); });
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(CurrentLotteryName, QStringLiteral("Nearby"));
    // The settings of the lottery are found in the real folder, which shows that they were written
    // through the link.
    EXPECT_TRUE(QFileInfo::exists(f.dir().file(QStringLiteral("Lotto Home/Current_Set.ini"))));
    // The program is closed before the outside folder is looked at, so files written on closing
    // are covered by the check too.
    f.close();
    // Hidden entries are listed as well, so a lock or temporary file would also be noticed. The
    // one file there must be the planted one, with the contents it was given.
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Current_Set.ini")});
    EXPECT_EQ(ReadBytes(elsewhere + QStringLiteral("Current_Set.ini")), "[LotteryParam]\r\nkept=1\r\n");
}
