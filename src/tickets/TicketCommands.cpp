// Main-window commands of generating tickets and of the tickets grid.
#include "app/MainWindow.h"
#include "platform/Controls.h"
#include "platform/HandlerGuard.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

void TfrmMaim::BindTicketCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    // A check box runs its handler whenever its state changes, by a click or from code.
    auto toggle = [this](QCheckBox* box, std::function<void()> handler) {
        connect(box, &QCheckBox::toggled, this, Guarded(std::move(handler)));
    };

    click(BitBtnBuild, [this] { BitBtnBuildClick(); });
    BindAction(MenuItem(QStringLiteral("buildTickets1")), [this] { BitBtnBuildClick(); });
    BindAction(MenuItem(QStringLiteral("BuildeTickets1")), [this] { BitBtnBuildClick(); });

    // The rows of the Position page share one Pick and one analyse handler; the row is in the Tag.
    for (QPushButton* button : selRzButton)
        click(button, [this, button] { selRzButton1Click(Tag(button) - 110); });
    for (QPushButton* button : statRzButton)
        click(button, [this, button] { statRzButton1Click(Tag(button) - 120); });
    toggle(bounRzCheckBox, [this] { bounRzCheckBoxClick(); });
    click(RzButton86, [this] { RzButton86Click(); });

    click(RzButton85, [this] { RzButton85Click(); });
    toggle(ranbouRzCheckBox, [this] { ranbouRzCheckBoxClick(); });

    toggle(advwheelCheckBox, [this] { advwheelCheckBoxClick(); });
    toggle(customwheelCheckBox, [this] { customwheelCheckBoxClick(); });
    BindAction(MenuItem(QStringLiteral("ConvertTicketstoWheel1")), [this] { ConvertTicketstoWheel1Click(); });

    click(BitBtnPrior, [this] { BitBtnPriorClick(); });
    click(BitBtnNext, [this] { BitBtnNextClick(); });
    BindAction(MenuItem(QStringLiteral("Goto1")), [this] { Goto1Click(); });
}
