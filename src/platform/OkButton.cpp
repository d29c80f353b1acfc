#include "OkButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

void MakeOkTheDefault(QPushButton* ok) {
    // Every push button of the dialog takes Return while it has the focus; Ok takes it otherwise.
    QWidget* dialog = ok->window();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog)
            button->setAutoDefault(true);
    ok->setDefault(true);
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        if (box->window() != dialog || !box->isEditable())
            continue;
        auto* filter = new ReturnToDialog(box);
        box->installEventFilter(filter);
        box->lineEdit()->installEventFilter(filter);
    }
}
