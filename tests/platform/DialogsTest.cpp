// Message boxes and file dialogs answered by a test responder; the handler guard.
#include "support/RealFileDialog.h"
#include "support/SmallScreen.h"
#include "support/TestProgramDir.h"

#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/StrToInt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Records every box and answers from a queue; restores the real boxes afterwards.
class DialogsTest : public ::testing::Test {
protected:
    // Both responders must be in place before a test opens anything: they answer in place of the
    // real windows, which would otherwise wait for a user. They capture the fixture itself, so
    // they may not outlive it.
    void SetUp() override {
        SetMessageResponder([this](const MessageRecord& record) {
            boxes.push_back(record);
            // With nothing queued the answer is mrNone, so a test that cares only about what was
            // shown need not fill the queue. The front is copied before it is erased; with {mrYes,
            // mrNo} queued, the first box gets mrYes and the second mrNo.
            int answer = answers.empty() ? int(mrNone) : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });
        // Unlike the answers, the chosen path is not used up: each request gets the same one until
        // the test changes it.
        SetFileDialogResponder([this](const FileDialogRequest& request) {
            requests.push_back(request);
            return chosen;
        });
    }
    // An empty responder brings the real dialogs back, which the RealMessageBox and RealSaveDialog
    // tests in this program need. It also drops the lambdas that point to this fixture before the
    // fixture is destroyed.
    void TearDown() override {
        SetMessageResponder({});
        SetFileDialogResponder({});
    }

    std::vector<MessageRecord> boxes;
    std::vector<int> answers;
    std::vector<FileDialogRequest> requests;
    // What the file dialog hands back; the default, a null string, stands for a cancelled dialog.
    QString chosen;
};

} // namespace

TEST_F(DialogsTest, AMessageBoxReturnsTheAnswerAndRecordsWhatItShowed) {
    // The same Yes/No box appears with both answers, so a fixed return value could not pass. The
    // first text holds a full-width question mark, which is why texts are decoded with fromUtf8
    // and not as Latin-1.
    struct Case {
        const char* text;
        const char* caption;
        MsgButtons buttons;
        MsgIcon icon;
        int answer;
    } cases[] = {
        {"File already exists, overwrite？", "Tip!", MsgButtons::YesNo, MsgIcon::Warning, mrNo},
        {"File already exists, overwrite？", "Tip!", MsgButtons::YesNo, MsgIcon::Warning, mrYes},
        {"Save changes?", "Ballcaster XP 2012", MsgButtons::YesNoCancel, MsgIcon::Question, mrCancel},
        {"Done", "Info", MsgButtons::OK, MsgIcon::Information, mrOk},
        {"Really?", "", MsgButtons::OKCancel, MsgIcon::Error, mrCancel},
    };
    for (const auto& c : cases) {
        boxes.clear();
        answers = {c.answer};
        EXPECT_EQ(MessageBox(QString::fromUtf8(c.text), QString::fromUtf8(c.caption), c.buttons, c.icon),
                  c.answer);
        // Has to be an ASSERT: it leaves the test when no box was recorded, before boxes[0] is
        // read below.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes[0].buttons, c.buttons);
        EXPECT_EQ(boxes[0].icon, c.icon);
    }
    // Answers travel as plain int, so the values themselves are pinned here and not only the
    // names.
    EXPECT_EQ(int(mrOk), 1);
    EXPECT_EQ(int(mrCancel), 2);
    EXPECT_EQ(int(mrYes), 6);
    EXPECT_EQ(int(mrNo), 7);
}

// The real box, answered with Return as a hurried user would: the default button answers.
TEST(RealMessageBox, ReturnPressesTheDefaultButton) {
    // YesNo is tried with each of its buttons as the default, to show that the argument decides
    // and not the position of a button.
    const struct {
        MsgButtons buttons;
        int defaultButton;
        int answer;
    } cases[] = {
        {MsgButtons::YesNo, mrNo, mrNo},
        {MsgButtons::YesNo, mrYes, mrYes},
        {MsgButtons::YesNoCancel, mrCancel, mrCancel},
        {MsgButtons::OKCancel, mrCancel, mrCancel},
    };
    for (const auto& c : cases) {
        // MessageBox blocks until it is answered, so the key press has to be queued before the
        // call. The timer fires once the box runs its own event loop, when it is the active modal
        // widget.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // The key goes to the box itself, not to a button. sendEvent delivers it before
            // returning, so an event on the stack is enough.
            QApplication::sendEvent(box, &press);
        });
        EXPECT_EQ(MessageBox(QStringLiteral("Abort filtering?"), QStringLiteral("Tip"), c.buttons,
                             MsgIcon::Question, c.defaultButton),
                  c.answer);
    }
}

// A box too tall for the screen, its details shown and hidden with the mouse, so that "Show
// Details..." holds the focus: Return still answers with the default button, and does not hide the
// details again.
TEST(RealMessageBox, ReturnOnTheDetailsButtonPressesTheDefaultButton) {
    // The text has to be too long to show whole, since only then does the box get details and a
    // button for them.
    QString text;
    for (int i = 1; i <= 400; ++i)
        text += QStringLiteral("Line %1: \"6/10/1989 10 12 17 33 36 40 502\" is not a drawing.\n").arg(i);
    // Both defaults are tried: a box that answered No whatever was asked would pass with mrNo
    // alone.
    for (const int defaultButton : {mrNo, mrYes}) {
        bool detailsFocused = false;
        QString details;
        // Capturing the locals by reference is sound because the callback runs inside the
        // MessageBox call below, while they are still alive.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            details = box->detailedText();
            for (QAbstractButton* button : box->buttons()) {
                // The details button is the one with the action role; Yes and No have roles of
                // their own and are passed over.
                if (box->buttonRole(button) != QMessageBox::ActionRole)
                    continue;
                button->click();
                // A click made from code does not move the focus as a real mouse click can, so the
                // focus is set by hand.
                button->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                detailsFocused = QApplication::focusWidget() == button;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Sent to the widget with the focus, as a keyboard would do, so the details button
            // gets the first chance to take Return. Sending it to the box would bypass the case
            // under test.
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            // A box still open here was not answered: close it so that the test ends.
            QTimer::singleShot(0, [box = QPointer<QMessageBox>(box)] {
                if (box && box->isVisible())
                    box->close();
            });
        });
        EXPECT_EQ(MessageBox(text, QStringLiteral("Drawings left out"), MsgButtons::YesNo, MsgIcon::Warning,
                             defaultButton),
                  defaultButton);
        // These two checks keep the test honest: without details, or without the focus on their
        // button, Return would reach the default button anyway and prove nothing.
        EXPECT_FALSE(details.isEmpty());
        EXPECT_TRUE(detailsFocused);
    }
}

// The real save dialog, a name typed and Return pressed: a plain name gets the filter's extension,
// also when a folder of that name stands beside it (a project's folder), instead of opening it;
// the name as given is the one typed.
TEST(RealSaveDialog, ATypedNameGetsTheFiltersExtension) {
    // The third row shows that a typed extension is matched without regard to case and kept as
    // typed: week1.PRJ becomes neither week1.prj nor week1.PRJ.prj.
    const struct {
        const char* typed;
        const char* filter;
        const char* saved;
        const char* given;
    } cases[] = {
        {"week1", "Project file(*.prj)", "week1.prj", "week1"},
        {"<dir>week1", "Project file(*.prj)", "week1.prj", "week1"}, // the whole path typed
        {"week1.PRJ", "Project file(*.prj)", "week1.PRJ", "week1.PRJ"},
        {"lines", "Txt file(*.Txt)", "lines.Txt", "lines"},
    };
    for (const auto& c : cases) {
        TestProgramDir dir;
        // Made for each row, so that a plain "week1" names an existing folder the dialog could
        // step into instead of returning.
        QDir().mkpath(dir.file(QStringLiteral("week1")));
        // Has to come before ChooseSaveFile, which blocks until its dialog is answered. The
        // folder's path ends in a slash, so it can be put straight in front of the name.
        TypeIntoNextFileDialog(QString::fromLatin1(c.typed).replace(QStringLiteral("<dir>"), dir.path()));
        // No argument but the filter holds an extension, so one that was not typed can only have
        // come from there.
        const SaveFileChoice chosen =
            ChooseSaveFile(QString(), dir.path(), QLatin1String(c.filter), QString(), false);
        EXPECT_EQ(chosen.path, dir.file(QLatin1String(c.saved))) << c.typed;
        EXPECT_EQ(chosen.given, dir.file(QLatin1String(c.given))) << c.typed;
    }
}

// A box asked to stand on top (one with no window of its own program under it) stays over every
// window, also over another window that was active when it opened; any other box is an ordinary
// window of its program.
TEST(RealMessageBox, ABoxOnTopStaysOverEveryWindow) {
    QWidget other;
    other.show();
    other.activateWindow();
    for (const MsgStacking stacking : {MsgStacking::OnTop, MsgStacking::Normal}) {
        bool onTop = false;
        // The flag is read while the box is open, since the widget is not available to the test
        // after MessageBox returns. Closing the box is what lets that call return.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->close();
        });
        // mrNone names no default button; it is passed only to reach the stacking argument after
        // it.
        MessageBox(QStringLiteral("Already running."), QStringLiteral("Ballcaster XP 2012"), MsgButtons::OK,
                   MsgIcon::Information, mrNone, stacking);
        EXPECT_EQ(onTop, stacking == MsgStacking::OnTop);
    }
}

// A box whose text is short is still wide enough for its whole caption and the title bar's buttons.
TEST(RealMessageBox, IsWideEnoughForItsCaption) {
    for (const char* caption :
         {"Ballcaster XP 2012", "Tip!", "A caption much longer than the text of its box"}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->close();
        });
        MessageBox(QStringLiteral("Ok"), QString::fromUtf8(caption), MsgButtons::OK, MsgIcon::None);
        // Bold text is wider than regular text in most fonts, so measuring with it allows for
        // title bars that draw the caption in bold.
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(caption)) + 150) << caption;
    }
}

// Every box stands within a screen of 800x600, its buttons too, however long its text: a text
// that does not fit is shown in part and whole in the box's scrolling details; a short one is
// shown whole, without details. The text is shown as it is, never as markup.
TEST(RealMessageBox, ALongTextKeepsTheBoxWithinASmallScreen) {
    // When this is false, nothing below runs in this process and the test ends without a check of
    // its own.
    if (!OnASmallScreen())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString lines;
    for (int i = 1; i <= 150; ++i)
        lines +=
            QStringLiteral("Line %1: \"1/%2/2015 03 11 19 27 72 14\" is not a drawing of this lottery: 72 is "
                           "above 70, the highest number of this lottery.\n")
                .arg(i)
                .arg(i % 28 + 1);
    // The paragraph is 20000 letters with each run of seven turned into "word ", which gives 2857
    // words and one letter over, 14286 characters without a line break. It tests wrapping, where
    // the first row tests the number of lines.
    const struct {
        const char* name;
        QString text;
        bool inDetails;
    } cases[] = {
        {"many lines", lines, true},
        {"one long paragraph",
         QString(20000, QLatin1Char('x')).replace(QStringLiteral("xxxxxxx"), QStringLiteral("word ")), true},
        {"a short text", QStringLiteral("Update completed!"), false},
        {"markup", QStringLiteral("<b>1/3/2012</b> <img src=x>"), false},
    };
    for (const auto& c : cases) {
        for (const MsgButtons buttons : {MsgButtons::OK, MsgButtons::YesNoCancel}) {
            QRect closed, opened;
            QList<QRect> buttonsAt;
            QString shown, details;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                closed = box->frameGeometry();
                shown = box->text();
                details = box->detailedText();
                for (QAbstractButton* button : box->buttons()) {
                    // Mapped to global coordinates because the screen's rectangle, which it is
                    // compared with, is global too.
                    buttonsAt << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                    if (box->buttonRole(button) == QMessageBox::ActionRole)
                        button->click(); // "Show Details..."
                }
                // Lets the box lay itself out with its details open; its geometry read before that
                // could still be the old one.
                QApplication::processEvents();
                opened = box->frameGeometry();
                EXPECT_EQ(box->textFormat(), Qt::PlainText) << c.name;
                box->close();
            });
            MessageBox(c.text, QStringLiteral("Drawings left out"), buttons, MsgIcon::Warning);
            const int titleBar = 30; // what a window manager adds above
            // The limit holds with the details folded and unfolded. With 600 pixels available, the
            // box itself may be at most 570 high.
            for (const QRect& at : {closed, opened}) {
                EXPECT_LE(at.height() + titleBar, screen.height()) << c.name << " " << at.height();
                EXPECT_LE(at.width(), screen.width()) << c.name;
            }
            for (const QRect& at : buttonsAt) {
                EXPECT_TRUE(screen.contains(at)) << c.name << " " << at.y();
            }
            // The details hold the complete text, not just the part left out above. Without
            // details the string is empty, which Qt treats as equal to a null QString.
            EXPECT_EQ(details, c.inDetails ? c.text : QString()) << c.name;
            // Compares two truths: the text is shown unchanged exactly when there are no details.
            // For the markup row this also means that the tags appear as typed.
            EXPECT_EQ(shown == c.text, !c.inDetails) << c.name;
            if (c.inDetails) {
                EXPECT_TRUE(shown.endsWith(QStringLiteral("(The whole text is under Show Details.)")))
                    << c.name;
            }
        }
    }
}

TEST_F(DialogsTest, ShowMessageIsAPlainBoxCaptionedWithTheApplicationsTitle) {
    // Takes the same path as MessageBox, so the fixture's responder records it; the queue is empty
    // and the answer is mrNone.
    ShowMessage(QStringLiteral("Read File Error!"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Read File Error!"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Ballcaster XP 2012"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Ballcaster XP 2012"));
    EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
}

TEST_F(DialogsTest, TheOpenDialogReturnsTheChoiceAsItIs) {
    // "noext" must come back without .Txt although the filter names it: only the save dialog
    // completes names. The null string is a cancelled dialog.
    for (const QString& choice : {QStringLiteral("/d/Lotto649.Txt"), QStringLiteral("/d/noext"), QString()}) {
        requests.clear();
        chosen = choice;
        EXPECT_EQ(
            GetOpenFileName(QStringLiteral("Open"), QStringLiteral("/d/"), QStringLiteral("Text (*.Txt)")),
            choice);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, FileDialogRequest::Open);
        EXPECT_EQ(requests[0].caption, QStringLiteral("Open"));
        EXPECT_EQ(requests[0].fileName, QStringLiteral("/d/"));
        EXPECT_EQ(requests[0].filter, QStringLiteral("Text (*.Txt)"));
    }
    // Boxes are not cleared between the rounds, so this covers all three choices, the cancelled
    // one included.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsTest, TheSaveDialogAddsAMissingExtensionAndAsksBeforeReplacing) {
    TestProgramDir dir(false);
    const QString d = dir.path();
    QDir().mkpath(d + "Lotto 6.49");
    // Both names exist on disk, so the rows can tell which one is looked up: "taken" with the
    // default extension Txt must ask about taken.Txt, and with no default extension about "taken"
    // itself.
    WriteBytes(d + "taken.Txt", "old");
    WriteBytes(d + "taken", "old");
    // An extension counts only in the last part of the path: "Lotto 6.49/Tickets" has its dot in
    // the folder and still gets .Txt. A No to the replace question gives the same null result as a
    // cancelled dialog.
    struct Case {
        const char* name;
        QString choice;
        const char* defaultExt;
        int answer;       // to the replace question; mrNone: no question expected
        QString expected; // what the dialog returns
    } cases[] = {
        {"no extension", d + "new", "Txt", mrNone, d + "new.Txt"},
        {"own extension", d + "new.csv", "Txt", mrNone, d + "new.csv"},
        {"dot in a folder only", d + "Lotto 6.49/Tickets", "Txt", mrNone, d + "Lotto 6.49/Tickets.Txt"},
        {"no default extension", d + "new", "", mrNone, d + "new"},
        {"cancelled", QString(), "Txt", mrNone, QString()},
        {"replace: yes", d + "taken.Txt", "Txt", mrYes, d + "taken.Txt"},
        {"replace: no", d + "taken.Txt", "Txt", mrNo, QString()},
        {"replace after the extension is added: no", d + "taken", "Txt", mrNo, QString()},
        {"replace after the extension is added: yes", d + "taken", "Txt", mrYes, d + "taken.Txt"},
        {"replace without extension: yes", d + "taken", "", mrYes, d + "taken"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        requests.clear();
        chosen = c.choice;
        // In rows that expect no question the mrNone stays in the queue; assigning anew each round
        // keeps it from answering a later box.
        answers = {c.answer};
        EXPECT_EQ(GetSaveFileName(QStringLiteral("Save as"), QStringLiteral("Tickets"),
                                  QStringLiteral("Text (*.Txt)"), QString::fromLatin1(c.defaultExt)),
                  c.expected)
            << c.name;
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].kind, FileDialogRequest::Save) << c.name;
        EXPECT_EQ(requests[0].defaultExt, QString::fromLatin1(c.defaultExt)) << c.name;
        if (c.answer == mrNone) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Save as")) << c.name;
        EXPECT_EQ(boxes[0].buttons, MsgButtons::YesNo) << c.name;
        // When an extension was added, the question must name the completed file, taken.Txt, and
        // not the name that was chosen. In the other rows it is enough that "taken" appears.
        EXPECT_TRUE(
            boxes[0].text.contains(c.choice.endsWith("taken") && *c.defaultExt ? "taken.Txt" : "taken"))
            << c.name;
    }
    EXPECT_EQ(ReadBytes(d + "taken.Txt"), "old") << "the dialog itself never writes";

    // Without asking, an existing file is simply returned.
    boxes.clear();
    // The extension is still added although no question is asked: "taken" becomes taken.Txt, which
    // exists.
    chosen = d + "taken";
    EXPECT_EQ(GetSaveFileName(QStringLiteral("Save"), QString(), QString(), QStringLiteral("Txt"), false),
              d + "taken.Txt");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DialogsTest, AnErrorIsCaptionedErrorWithTheErrorIconAndOneButton) {
    // The stacking is handed through to the box as given, and everything else about the box stays
    // the same.
    for (MsgStacking stacking : {MsgStacking::Normal, MsgStacking::OnTop}) {
        boxes.clear();
        ShowError(QStringLiteral("Cannot create file x"), stacking);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Cannot create file x"));
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes[0].buttons, MsgButtons::OK);
        EXPECT_EQ(boxes[0].icon, MsgIcon::Error);
        EXPECT_EQ(boxes[0].stacking, stacking);
    }
}

TEST_F(DialogsTest, TheGuardShowsAnErrorsMessageAndSwallowsIt) {
    // The rows cover the ways a handler can end: a standard exception, one raised by a failed
    // conversion, a message outside ASCII that must be read as UTF-8, a thrown int that carries no
    // message, and no error at all.
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* shown; // nullptr: no box
    } cases[] = {
        {"runtime error", [] { throw std::runtime_error("Read File Error!"); }, "Read File Error!"},
        {"conversion error", [] { StrToInt("4a"); }, "'4a' is not a valid integer value"},
        {"UTF-8 message", [] { throw std::runtime_error("创建映射文件失败!"); }, "创建映射文件失败!"},
        {"not an exception class", [] { throw 42; }, "Unknown error."},
        {"no error", [] {}, nullptr},
    };
    for (const auto& c : cases) {
        boxes.clear();
        // The guard must let nothing through, not even the thrown int, which a handler for
        // std::exception alone would miss.
        EXPECT_NO_THROW(RunGuarded(c.handler)) << c.name;
        if (!c.shown) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.shown)) << c.name;
        // Captioned as every error box of the program is.
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Error")) << c.name;
        EXPECT_EQ(boxes[0].buttons, MsgButtons::OK) << c.name;
        EXPECT_EQ(boxes[0].icon, MsgIcon::Error) << c.name;
    }
}

TEST_F(DialogsTest, AGuardedHandlerStopsAtTheErrorAndTheNextRunsNormally) {
    QStringList steps;
    // Guarded only wraps the handler; nothing runs until the result is called. The wrapper takes
    // any arguments and drops them, so a handler without parameters can be connected to signals
    // that pass some.
    auto handler = Guarded([&] {
        steps << QStringLiteral("before");
        throw std::runtime_error("File error!");
        steps << QStringLiteral("after");
    });
    handler();
    handler(true, 3); // whatever the signal passes
    // Two "before" and no "after": the throw ended each run at once, and the first error did not
    // keep the second call from running.
    EXPECT_EQ(steps, (QStringList{"before", "before"}));
    // Each failed run shows a box of its own, so the second error is not swallowed silently.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("File error!"));
}
