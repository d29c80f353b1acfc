#include "OkButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace {

// Return in a combo box that takes typing goes to its dialog, as from a one-line text field: the
// box's own line would keep it when it completes what was typed. With the list dropped down
// Return still chooses the item.
class ReturnToDialog : public QObject {
public:
    explicit ReturnToDialog(QComboBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || box_->view()->isVisible())
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(box_->window(), event);
        return true;
    }

private:
    QComboBox* box_;
};

// Marks a button whose click turns a state on or off.
constexpr char kToggles[] = "togglesOnClick";

// Whether Return pressed on the button presses it: a command does, a toggle never.
bool TakesReturn(const QPushButton* button) {
    return !button->isCheckable() && !button->property(kToggles).toBool();
}

} // namespace

void MakeToggleButton(QPushButton* button) {
    button->setProperty(kToggles, true);
    button->setAutoDefault(false);
}

void MakeOkTheDefault(QPushButton* ok) {
    // Every command button of the dialog takes Return while it has the focus; Ok takes it
    // otherwise, on a toggle too: a button that is not auto-default passes Return to the dialog,
    // which presses its default button.
    QWidget* dialog = ok->window();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog)
            button->setAutoDefault(TakesReturn(button));
    ok->setDefault(true);
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        if (box->window() != dialog || !box->isEditable())
            continue;
        auto* filter = new ReturnToDialog(box);
        box->installEventFilter(filter);
        box->lineEdit()->installEventFilter(filter);
    }
}
