/*
 * Draws random unpicked buttons for a picker and moves the keyboard focus among its 80 number
 * buttons. PickAtRandom keeps no list of its picks: it relies on the click callback to turn a
 * button's font to kPickedNumber, the mark that rules it out of later draws. SetNumberButtonKeys
 * hangs one shared RowKeys filter on the buttons, and the filter treats array positions as a grid
 * of ten a row.
 */
#include "NumberButtons.h"

#include "SharedRandom.h"
#include "platform/Controls.h"
#include "platform/OkButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kRow = 10;

class RowKeys : public QObject {
public:
    RowKeys(const std::array<QPushButton*, 80>& buttons, QObject* parent)
        : QObject(parent), buttons_(buttons) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so that the arrows of the numeric pad count too; with
        // Shift, Ctrl or Alt the key goes on to the button.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
            return QObject::eventFilter(watched, event);
        const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
        if (at == buttons_.end())
            return QObject::eventFilter(watched, event);
        const int step = key->key() == Qt::Key_Up ? -kRow : kRow;
        // From index 34, Up tries 24, 14 and 4 and ends at -6; Down tries 44, 54, 64 and 74 and
        // ends at 84.
        for (int k = static_cast<int>(at - buttons_.begin()) + step; k >= 0 && k < 80; k += step) {
            QPushButton* button = buttons_[static_cast<std::size_t>(k)];
            if (button->isVisible() && button->isEnabled()) {
                button->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        // Consumed even when no button was found, or QPushButton would move the focus by its own
        // arrow rules.
        return true;
    }

private:
    std::array<QPushButton*, 80> buttons_;
};

} // namespace

void PickAtRandom(int count, std::span<QPushButton* const> buttons,
                  const std::function<bool(const QPushButton*)>& pickable,
                  const std::function<void(QPushButton*)>& click) {
    // An empty list leaves no candidates, so the loop does not run and nothing is divided by a
    // zero pool.
    const int pool = static_cast<int>(buttons.size());
    int candidates = 0;
    for (const QPushButton* button : buttons)
        candidates += pickable(button) ? 1 : 0;
    for (int picks = std::min(count, candidates); picks > 0;) {
        // Draws over the whole list and draws again after a miss, so a rejected button also uses
        // up a number of the shared sequence.
        QPushButton* button = buttons[static_cast<std::size_t>(NextSharedRandom() % pool)];
        if (pickable(button) && FontColor(button) != kPickedNumber) {
            click(button);
            --picks;
        }
    }
}

void SetNumberButtonKeys(const std::array<QPushButton*, 80>& buttons) {
    auto* keys = new RowKeys(buttons, buttons[0]->parent());
    for (QPushButton* button : buttons) {
        button->installEventFilter(keys);
        MakeToggleButton(button);
    }
}
