#include "NumberButtons.h"

#include "SharedRandom.h"
#include "platform/Controls.h"

#include <QPushButton>
#include <algorithm>

void PickAtRandom(int count, std::span<QPushButton* const> buttons,
                  const std::function<bool(const QPushButton*)>& pickable,
                  const std::function<void(QPushButton*)>& click) {
    const int pool = static_cast<int>(buttons.size());
    int candidates = 0;
    for (const QPushButton* button : buttons)
        candidates += pickable(button) ? 1 : 0;
    for (int picks = std::min(count, candidates); picks > 0;) {
        QPushButton* button = buttons[static_cast<std::size_t>(NextSharedRandom() % pool)];
        if (pickable(button) && FontColor(button) != kPickedNumber) {
            click(button);
            --picks;
        }
    }
}
