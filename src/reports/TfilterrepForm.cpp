/*
 * Shows the rows of table FilterReport in a read-only grid on a dialog of fixed height. The
 * constructor builds the widgets and ties the grid to the query held by DataMod; each time the
 * program shows the dialog, FormShow runs that query afresh, and FitColumns then measures the
 * loaded rows to set the column widths and the width of the window. The query is shared state:
 * opening the dialog replaces its SQL text and its rows.
 */
#include "TfilterrepForm.h"

#include "ResultGrids.h"
#include "app/WidgetNaming.h"
#include "data/DataMod.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"
#include "platform/QueryModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

QPointer<TfilterrepForm> filterrepForm;

namespace {

// A row of "=" only rules the totals off from the filters' rows; it may be cut at any width.
bool IsRule(const QString& text) {
    // The empty test matters: an empty text has 0 signs in 0 characters and would otherwise pass
    // as a rule. "====" is one (4 of 4), "=5" is not (1 of 2).
    return !text.isEmpty() && text.count(QLatin1Char('=')) == text.size();
}

} // namespace

TfilterrepForm::TfilterrepForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("filterrepForm"));
    setWindowTitle(QStringLiteral("Filters Report"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    RzPageControl1 = Named(new QTabWidget(this), QStringLiteral("RzPageControl1"));
    TabSheet1 = Named(new QWidget, QStringLiteral("TabSheet1"));
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Filters Report"));
    RzPageControl1->setFixedHeight(349);
    DBGridEhFBase = MakeResultGrid(TabSheet1, "DBGridEhFBase", QColor(255, 69, 0), true, false);
    tmpSource = new QueryModel(DataMod->filterrepQuery, this);
    tmpSource->setReadOnly(true);
    DBGridEhFBase->setModel(tmpSource);
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(DBGridEhFBase);
    editPopupMenu = AddGridSaveMenu(DBGridEhFBase);

    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("BitBtnCnacel"));
    // Its one button: Return presses it wherever the focus stands.
    MakeOkTheDefault(BitBtnCnacel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnCnacel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(RzPageControl1);
    layout->addLayout(buttons);
    // The tabs take 349 of the 382 pixels in height, which leaves 33 for the button row, the
    // spacing and the bottom margin of 4. The width holds until FitColumns sets its own.
    setFixedSize(369, 382);

    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
}

void TfilterrepForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // they neither rerun the query nor move the selected row.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TfilterrepForm::FormShow() {
    Query& query = DataMod->filterrepQuery;
    // Closed first, as an earlier showing may have left it open. Without "order by" SQLite
    // promises no row order, and the totals could leave their place below the rule.
    query.Close();
    query.SetSQL(QStringLiteral("select * from FilterReport order by rowid"));
    query.Open();
    query.First();
    if (tmpSource->rowCount() > 0)
        DBGridEhFBase->setCurrentIndex(tmpSource->index(0, 0));
    FitColumns();
}

// Every column is as wide as its title and its texts (the rules aside), and the window as wide as
// the columns, within the screen.
void TfilterrepForm::FitColumns() {
    QHeaderView* titles = DBGridEhFBase->horizontalHeader();
    const QFontMetrics metrics(DBGridEhFBase->font());
    const int padding = 3 * metrics.averageCharWidth();
    int columns = 0;
    for (int c = 0; c < tmpSource->columnCount(); ++c) {
        int width = std::max(titles->sectionSizeHint(c),
                             metrics.horizontalAdvance(tmpSource->headerData(c, Qt::Horizontal).toString()) +
                                 padding);
        for (int r = 0; r < tmpSource->rowCount(); ++r) {
            const QString text = tmpSource->index(r, c).data().toString();
            if (!IsRule(text))
                width = std::max(width, metrics.horizontalAdvance(text) + padding);
        }
        DBGridEhFBase->setColumnWidth(c, width);
        columns += width;
    }
    // Room for a vertical scroll bar is counted whether or not one is on view.
    const int frame = 2 * DBGridEhFBase->frameWidth() + DBGridEhFBase->verticalHeader()->sizeHint().width() +
                      DBGridEhFBase->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    const QScreen* screen = this->screen();
    const int widest = screen != nullptr ? screen->availableGeometry().width() : 1024;
    // The inner max keeps the upper bound from falling below 369, which std::clamp requires. On a
    // screen 1920 wide, a need of 300 gives 369 and one of 2500 gives 1920.
    setFixedSize(std::clamp(columns + frame, 369, std::max(369, widest)), 382);
}

void TfilterrepForm::BitBtnCnacelClick() {
    close();
}
