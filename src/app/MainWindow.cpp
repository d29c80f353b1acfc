#include "MainWindow.h"
#include "MainWindowPlacement.h"
#include "WidgetNaming.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/QueryModel.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMaim* frmMaim = nullptr;

TfrmMaim::TfrmMaim(QWidget* owner) : QMainWindow(owner) {
    setObjectName(QStringLiteral("frmMaim"));
    frmMaim = this;

    BuildToolBar();
    auto* central = Named(new QWidget(this), QStringLiteral("Body"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* body = new QHBoxLayout;
    body->setSpacing(1);
    BuildNumberPanel();
    body->addWidget(RzPanel4);
    RzSplitter = new QSplitter(Qt::Horizontal, central);
    RzSplitter->setObjectName(QStringLiteral("RzSplitter"));
    RzSplitter->setChildrenCollapsible(false);
    RzSplitter->addWidget(BuildFilterPanel());
    RzSplitter->addWidget(BuildTicketsPanel());
    body->addWidget(RzSplitter, 1);
    layout->addLayout(body, 1);
    BuildBottomPanel();
    layout->addWidget(RzPanel1);
    // On a screen too small for the whole body, the window keeps within the screen and the body
    // scrolls.
    setCentralWidget(NewScrollingBody(central, this));
    centralWidget()->setObjectName(QStringLiteral("BodyScroll"));
    // The tool bar's extension button comes after the last tool button in the tab order, as on
    // the screen. (Set once the body is built: set while the last tool button was the window's
    // last control, the order did not take.)
    setTabOrder(BtnExit, ToolBarExtension());
    BuildStatusBar();
    BuildMenus();
    LetButtonsShrinkToCaptions({RzPanel4, RzPanel5, RzPanel6, BitBtnPrior, BitBtnNext});
    KeepNarrowest(RzPanel4);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this,
            [this] { Timer->stop(); }); // switches itself off at its first tick
    Timer->start();

    // Every private member starts empty; paging starts at page 1.
    CurrentPage = 1;
    StatisticFormOpen = false;
    FormCreate();
    BindCommands();
}

TfrmMaim::~TfrmMaim() {
    if (frmMaim == this)
        frmMaim = nullptr;
}

void TfrmMaim::FormCreate() {
    AdvancedWheelShown = true;
}

void TfrmMaim::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TfrmMaim::FormShow() {
    workingStateRestored_ = false;
    if (DataMod == nullptr)
        throw DatabaseError(QStringLiteral("The main database is not open."));
    if (TicketsSource == nullptr)
        ConnectGrids();
    DataMod->QueTickets.Open();
    DataMod->QueFilters.Open();
    LoadLotteryParams();
    // Settings that name no lottery (or a drawings file outside its folder) are said at the start,
    // once, before a later step could cut the sequence short.
    if (!lotteryNoticeTold_) {
        lotteryNoticeTold_ = true;
        if (!lotteryNotice_.isEmpty())
            MessageBox(lotteryNotice_, ApplicationTitle(), MsgButtons::OK, MsgIcon::Warning);
    }
    RestoreWorkingState();
    PlaceMainWindow(*this);
    RzPageControl2Change();
    setWindowTitle(ProgramName);
    RzFieldStatus->setText(ProgramName);
    QApplication::setApplicationName(ProgramName);
    RestoreBonusModes();
    workingStateRestored_ = true;
    ShowAdvancedWheelControls(AdvancedWheelShown);
}

void TfrmMaim::closeEvent(QCloseEvent* event) {
    // The working state is written at every close; a file that cannot be written is reported,
    // and the program closes all the same. A show sequence cut short by an error left part of the
    // stored state unrestored on screen: writing that would replace the stored state with
    // defaults, so the file is left as it is. While no lottery is loaded there is no lottery's file
    // to write it to.
    try {
        if (workingStateRestored_ && LotteryLoaded())
            SaveCurrentSettings(true);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    event->accept();
}

bool TfrmMaim::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        ShowApplicationHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMaim::ShowApplicationHint(const QString& hint) {
    RzFieldStatus->setText(hint);
}

void TfrmMaim::BtnExitClick() {
    close();
}

void TfrmMaim::BindAction(QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this, Guarded(std::move(handler)));
    boundActions_.insert(action);
    action->setEnabled(true);
}

void TfrmMaim::BindCommands() {
    auto bind = [this](QAction* action, std::function<void()> handler) {
        BindAction(action, std::move(handler));
    };
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };

    bind(MenuItem(QStringLiteral("MnuExit")), [this] { BtnExitClick(); });
    click(BtnExit, [this] { BtnExitClick(); });

    for (QPushButton* button : NumberButtons())
        click(button, [this, button] { RzButton1Click(button); });
    click(RzButton83, [this] { RzButton83Click(); });
    bind(MenuItem(QStringLiteral("ClearNumbers1")), [this] { RzButton83Click(); });

    connect(RadFullWheels, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunGuarded([this] { RadFullWheelsClick(); });
    });
    connect(RadWheels, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RunGuarded([this] { RadWheelsClick(); });
    });
    bind(MenuItem(QStringLiteral("FullWheels1")), [this] { RadFullWheels->setChecked(true); });
    bind(MenuItem(QStringLiteral("Wheels1")), [this] { RadWheels->setChecked(true); });
    connect(ComFormula, &QComboBox::currentIndexChanged, this, Guarded([this] { ComFormulaChange(); }));
    connect(GenRzPageControl, &QTabWidget::currentChanged, this,
            Guarded([this] { GenRzPageControlChange(); }));
    connect(RzPageControl2, &QTabWidget::currentChanged, this, Guarded([this] { RzPageControl2Change(); }));
    connect(ComboDrawndata, &QComboBox::activated, this, Guarded([this] { ComboDrawndataChange(); }));
    connect(randomRzComboBox, &QComboBox::activated, this, Guarded([this] { ComboDrawndataChange(); }));

    BindLotteryCommands();
    BindSelectionCommands();
    BindTicketCommands();
    BindFilterCommands();
    BindFilterPageCommands();
    BindStatisticsCommands();
    BindReportCommands();
    BindBonusCommands();
    BindTicketFileCommands();
    BindProjectCommands();
    BindMenuRouting();

    // A menu item without a command is shown disabled until its command exists.
    for (QMenu* menu : findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu() != nullptr)
                continue;
            if (!boundActions_.contains(action))
                action->setEnabled(false);
            // Hidden items still run through their shortcuts.
            if (!action->isVisible() && !action->shortcut().isEmpty()) {
                auto* shortcut = new QShortcut(action->shortcut(), this);
                connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
            }
        }
    }
}
