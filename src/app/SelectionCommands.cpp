// Main-window commands of the number selection.
#include "MainWindow.h"

#include "platform/HandlerGuard.h"

#include <QPushButton>

// Connects the number selection's buttons and menu items to their handlers. Random1 and
// InputNumbers1 run the same handlers as RzButton81 and RzButton82, so a change there affects both
// ways in. Button handlers are wrapped in Guarded here; menu handlers go to BindAction unwrapped.
void TfrmMaim::BindSelectionCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    click(RzButton81, [this] { RzButton81Click(); });
    BindAction(MenuItem(QStringLiteral("Random1")), [this] { RzButton81Click(); });
    click(RzButton82, [this] { RzButton82Click(); });
    BindAction(MenuItem(QStringLiteral("InputNumbers1")), [this] { RzButton82Click(); });
    BindAction(MenuItem(QStringLiteral("SelectAllNumbers1")), [this] { SelectAllNumbers1Click(); });
    BindAction(MenuItem(QStringLiteral("CopySelectedNumbers1")), [this] { CopySelectedNumbers1Click(); });
    click(arrangeButton, [this] { arrangeButtonClick(); });
}
