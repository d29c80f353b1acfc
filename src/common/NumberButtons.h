#pragma once

#include "platform/Colors.h"

#include <array>
#include <functional>
#include <span>

class QPushButton;

// The number buttons of the pickers (the main window's and the "Select Panel"): a picked number's
// button shows its number in this font colour.
constexpr TColor kPickedNumber = 17919;

// "Random" on a picker: clicks `count` buttons drawn from `buttons` by the shared random sequence,
// each one that pickable() accepts and that is not picked yet; fewer when fewer such buttons stand
// in the list.
void PickAtRandom(int count, std::span<QPushButton* const> buttons,
                  const std::function<bool(const QPushButton*)>& pickable,
                  const std::function<void(QPushButton*)>& click);

// The keys on the number buttons. Up and Down go to the button of the same column in the row above
// or below (the buttons stand 10 a row, number 1 first), passing over buttons that cannot take the
// focus; on the top or bottom row the focus stays. Left and Right keep their own meaning. Space picks
// or un-picks the number, Return never does: in a dialog whose Ok is the default it presses Ok.
void SetNumberButtonKeys(const std::array<QPushButton*, 80>& buttons);
