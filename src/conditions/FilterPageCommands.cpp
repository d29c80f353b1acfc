// The commands of the filter menu on the filter pages: select all, unselect all, clear all
// conditions, and saving and loading whole filter sets.
#include "app/MainWindow.h"

#include "common/TnumPanelForm.h"
#include "conditions/AssistantCallers.h"
#include "conditions/FilterSetNames.h"
#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ReadOnlyFile.h"
#include "platform/safefiles/SafeFileSet.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <cerrno>
#include <stdexcept>

namespace {

// Qt's file dialog matches the pattern in any letter case, so ".flt" and ".Flt" markers show too.
const QString kFilterSetFilter = QStringLiteral("Filters (*.FLT)");

// The rows of the page on view, as a condition on Condition_Type; "" for the hidden third page.
QString PageRows(const TfrmMaim& window) {
    const QWidget* page = window.RzPageControl2->currentWidget();
    if (page == window.TabSheet4)
        return QStringLiteral("Condition_Type = '1'");
    if (page == window.TabSheet5)
        return QStringLiteral("(Condition_Type = '2' or Condition_Type = '3')");
    return {};
}

// The "..." of the condition editor's button, in the editor's own font and text colour.
QIcon EllipsisIcon(const QLineEdit& editor) {
    const int side = editor.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &editor);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(editor.font());
    painter.setPen(editor.palette().color(QPalette::Text));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return QIcon(pixmap);
}

} // namespace

void TfrmMaim::MarkPageRows(const QString& checked) {
    const QString rows = PageRows(*this);
    if (rows.isEmpty())
        return;
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Checked = ? where ") + rows, {checked});
    RzPageControl2Change();
}

void TfrmMaim::BindFilterPageCommands() {
    ShowPositionAssistant = OpenPositionAssistant;
    auto bind = [this](const char* name, std::function<void()> handler) {
        BindAction(MenuItem(QLatin1String(name)), std::move(handler));
    };
    for (const char* name : {"SelectAllFilters1", "SelectAllFilters2"})
        bind(name, [this] { SelectAllFilters1Click(); });
    for (const char* name : {"UnselectAllFilters1", "UnselectAllFilters2"})
        bind(name, [this] { UnselectAllFilters1Click(); });
    for (const char* name : {"ClearFiltersValue1", "ClearFiltersValue2"})
        bind(name, [this] { ClearFiltersValue1Click(); });
    for (const char* name : {"SaveFilters1", "SaveFilters2"})
        bind(name, [this] { SaveFilters1Click(); });
    for (const char* name : {"LoadFilters1", "LoadFilters2"})
        bind(name, [this] { LoadFilters1Click(); });

    connect(RzPageControl2, &QTabWidget::currentChanged, this, Guarded([this] {
                QWidget* page = RzPageControl2->currentWidget();
                if (page == TabSheet4)
                    TabSheet4Enter();
                else if (page == TabSheet5)
                    TabSheet5Enter();
                else if (page == TabSheet6)
                    TabSheet6Enter();
            }));
    // A line edit shows its actions by their icons only: the button draws its "..." itself.
    auto* ellipsis = condDBEditEh->addAction(EllipsisIcon(*condDBEditEh), QLineEdit::TrailingPosition);
    ellipsis->setObjectName(QStringLiteral("condDBEditEhEditButtons0"));
    ellipsis->setText(QStringLiteral("..."));
    connect(ellipsis, &QAction::triggered, this, Guarded([this] { condDBEditEhEditButtons0Click(); }));
}

void TfrmMaim::SelectAllFilters1Click() {
    MarkPageRows(QStringLiteral("1"));
}

void TfrmMaim::UnselectAllFilters1Click() {
    MarkPageRows(QStringLiteral("0"));
}

void TfrmMaim::ClearFiltersValue1Click() {
    if (MessageBox(QStringLiteral("Really clear all filters sets ?"), QStringLiteral("Clear ?"),
                   MsgButtons::YesNo, MsgIcon::Information) != mrYes)
        return;
    const QString rows = PageRows(*this);
    if (rows.isEmpty())
        return;
    if (RzPageControl2->currentWidget() == TabSheet4)
        DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = ?, IncludePos = ? where ") +
                                    rows,
                                {QStringLiteral(""), QStringLiteral(" ")});
    else
        DataMod->daConnect.Exec(
            QStringLiteral("update Filters set Condition = ?, IncludePos = ?, Condition_Memo = ? where ") +
                rows,
            {QStringLiteral(""), QStringLiteral(" "), QStringLiteral("")});
    RzPageControl2Change();
}

void TfrmMaim::SaveFilters1Click() {
    const QString chosen = GetSaveFileName(QString(), QString(), kFilterSetFilter, QString(), false);
    if (chosen.isEmpty())
        return;
    // The set folder and its database first, the marker last: a marker always has its set.
    const QString marker = FilterSetMarkerName(chosen);
    const QString folder = FilterSetFolder(marker);
    const QString database = FilterSetDatabase(marker);
    // On a full disk the words name the folder and the set as the user chose them, and whether one was
    // there before.
    const QString what = QStringLiteral("the filter set %1").arg(QFileInfo(marker).fileName());
    QString outcome = QFileInfo::exists(marker)
                          ? QStringLiteral("The filter set that was there is as it was.")
                          : QStringLiteral("No filter set was made.");
    // The database and the marker are replaced together or not at all; a folder the save made goes
    // again when they are not.
    // A full disk is said of the set's folder as the user chose it; another failure of its file.
    auto fail = [&](const QString& file, int error, const QString& lead = {}) {
        ThrowWriteFailure(IsDiskFull(error) ? marker : file, error, lead, what, outcome);
    };
    SafeFileSet set;
    if (!set.makeFolder(QFile::encodeName(folder).toStdString()))
        throw std::runtime_error(
            FolderFailureText(folder, errno, QStringLiteral("Cannot create ") + folder, what, outcome)
                .toStdString());
    // A file of the set the user protected: neither is replaced.
    for (const QString& file : {database, marker})
        if (IsReadOnlyFile(file))
            fail(file, EACCES);
    FillFilterTemplate(*DataMod, FilterTemplatePath());
    SafeFileWriter& copy = set.add(QFile::encodeName(database).toStdString());
    if (!WriteFileCopy(FilterTemplatePath(), copy))
        fail(database, copy.error() != 0 ? copy.error() : errno);
    set.add(QFile::encodeName(marker).toStdString());
    if (const std::string failed = set.commit(); !failed.empty()) {
        // Said only when true: a set whose old files could not all be put back says what is where.
        if (!set.notSettled().empty())
            outcome = QFile::decodeName(QByteArray::fromStdString(set.notSettled()));
        fail(QFile::decodeName(failed.c_str()), set.error());
    }
}

void TfrmMaim::LoadFilters1Click() {
    const QString chosen = GetOpenFileName(QString(), QString(), kFilterSetFilter);
    if (chosen.isEmpty())
        return;
    try {
        LoadFilterSet(FilterSetDatabase(chosen));
    } catch (const FilterSetError& e) {
        throw e.For(chosen); // the user knows the set by the marker chosen
    }
}
