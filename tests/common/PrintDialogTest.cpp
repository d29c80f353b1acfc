// The print dialog's Print button with "Print to File (PDF)": the name is judged as the print's
// writer takes it (through a link, a relative name in the folder the print goes to) before the
// dialog's own check, which still asks before an existing file is replaced.
#include "common/CheckedPrint.h"

#include "common/DriveModal.h"
#include "support/MessageLog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What became of one run of the dialog.
struct Outcome {
    bool accepted = false;
    QString question; // the dialog's own question before a file is replaced ("" when none)
    QString output;   // the printer's file once accepted
};

// Runs the print dialog with "Print to File (PDF)" and `typed` in its name line, presses Print and
// answers the dialog's own question with `replace`; a dialog still open is cancelled.
Outcome RunDialog(const QString& typed, bool replace = true) {
    QPrinter printer;
    Outcome outcome;
    PrintDialog dialog(&printer, nullptr);
    WhenModal(
        [&](QWidget* shown) {
            if (auto* printers = Child<QComboBox>(shown, "printers"))
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            if (auto* name = Child<QLineEdit>(shown, "filename"))
                name->setText(typed);
            WhenModal(
                [&](QWidget* question) {
                    auto* box = qobject_cast<QMessageBox*>(question);
                    if (box == nullptr)
                        return;
                    outcome.question = box->text();
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                },
                "the question before replacing the file");
            shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (shown->isVisible()) {
                EXPECT_EQ(Child<QLineEdit>(shown, "filename")->text(), typed) << "the name as typed";
                dialog.reject();
            }
        },
        "the print dialog");
    outcome.accepted = dialog.exec() == QDialog::Accepted;
    if (outcome.accepted)
        outcome.output = printer.outputFileName();
    return outcome;
}

void PrintOnePage(const QString& file) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintChecked(
        printer, [](QPainter& painter, QPagedPaintDevice&) { painter.drawText(10, 10, "1 2 3"); },
        QStringLiteral("the page"));
}

QString LinkTarget(const QString& link) {
    return QFileInfo(link).symLinkTarget();
}

bool IsLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A link to a file not yet there stays a link: the dialog's check makes and removes no file of its
// own, and the print is written into the file the link names, as every save writes it.
TEST(PrintDialog, ALinkToAFileNotYetThereStaysALinkAndThePrintGoesWhereItLeads) {
    QTemporaryDir dir;
    MessageLog log;
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    const QString target = dir.filePath(QStringLiteral("prints/out.pdf"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("prints"))));
    ASSERT_TRUE(QFile::link(target, link));

    const Outcome outcome = RunDialog(link);
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.question, QString()) << "nothing there to replace";
    EXPECT_EQ(outcome.output, link) << "the name the user chose";
    EXPECT_TRUE(IsLink(link));
    EXPECT_FALSE(QFileInfo::exists(target)) << "the check leaves no file behind";
    EXPECT_EQ(log.texts(), QString());

    PrintOnePage(outcome.output);
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(LinkTarget(link), target);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
}

// A live link: the dialog asks its own question about replacing the file; No keeps the dialog open
// and the file as it was, Yes prints into the file the link names.
TEST(PrintDialog, AnExistingFileIsReplacedOnlyAfterTheDialogsOwnQuestion) {
    QTemporaryDir dir;
    MessageLog log;
    const QString target = dir.filePath(QStringLiteral("out.pdf"));
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    QFile older(target);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    ASSERT_TRUE(QFile::link(target, link));
    for (const QString& name : {target, link}) {
        SCOPED_TRACE(name.toStdString());
        const Outcome refused = RunDialog(name, false);
        EXPECT_FALSE(refused.accepted) << "No keeps the dialog open";
        EXPECT_TRUE(refused.question.contains(QStringLiteral("overwrite"))) << refused.question.toStdString();

        const Outcome outcome = RunDialog(name, true);
        EXPECT_TRUE(outcome.accepted);
        EXPECT_TRUE(outcome.question.contains(name)) << outcome.question.toStdString();
        EXPECT_EQ(outcome.output, name);
        EXPECT_TRUE(QFileInfo(target).isFile());
        EXPECT_EQ(QFileInfo(target).size(), 5) << "the dialog's check changes nothing";
    }
    EXPECT_TRUE(IsLink(link));
    EXPECT_EQ(log.texts(), QString());
}

// A relative name is judged where the print goes, the home folder, not the working folder: there a
// FIFO is refused without waiting, a link to a file not yet there stays a link.
TEST(PrintDialog, ARelativeNameIsJudgedInTheFolderThePrintGoesTo) {
    QTemporaryDir home;
    QTemporaryDir work;
    // The home and working folders of the test, given back however it ends.
    struct Folders {
        QByteArray home = qgetenv("HOME");
        QString work = QDir::currentPath();
        ~Folders() {
            qputenv("HOME", home);
            QDir::setCurrent(work);
        }
    } kept;
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir::setCurrent(work.path());
    ASSERT_EQ(PrintFilePath(QStringLiteral("a.pdf")), home.filePath(QStringLiteral("a.pdf")));

    const QString fifo = home.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString link = home.filePath(QStringLiteral("link.pdf"));
    const QString target = home.filePath(QStringLiteral("new.pdf"));
    ASSERT_TRUE(QFile::link(target, link));
    {
        MessageLog log;
        const Outcome refused = RunDialog(QStringLiteral("pipe.pdf"));
        EXPECT_FALSE(refused.accepted);
        ASSERT_EQ(log.boxes().size(), 1u) << log.texts().toStdString();
        EXPECT_EQ(
            log.boxes()[0].text,
            QStringLiteral("%1 is a pipe or a device, not a file: the print to \"pipe.pdf\" could not be "
                           "saved. It was left as it is.")
                .arg(fifo));
    }
    {
        MessageLog log;
        const Outcome outcome = RunDialog(QStringLiteral("link.pdf"));
        EXPECT_TRUE(outcome.accepted);
        EXPECT_EQ(outcome.output, link);
        EXPECT_TRUE(IsLink(link));
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(log.texts(), QString());
    }
    EXPECT_EQ(
        QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        QStringList())
        << "nothing made in the working folder";
}

// A folder, or a link to one, is refused in the words of every save.
TEST(PrintDialog, AFolderIsRefusedInTheWritersWords) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(folder, link));
    for (const QString& name : {folder, link}) {
        MessageLog log;
        EXPECT_FALSE(RunDialog(name).accepted);
        ASSERT_EQ(log.boxes().size(), 1u) << log.texts().toStdString();
        EXPECT_EQ(log.boxes()[0].text,
                  QStringLiteral("%1 is a folder, not a file: the print to \"%2\" could not be saved. It was "
                                 "left as it is.")
                      .arg(name, QFileInfo(name).fileName()));
    }
    EXPECT_TRUE(IsLink(link));
}

} // namespace
