#pragma once

class QPushButton;

// Makes `ok` the default button of its dialog, where Ok is the dialog's purpose: Return presses it
// wherever the focus stands, except on another push button of the dialog, which Return presses as
// Space does, and in a combo box with its list dropped down, where it chooses the item (a combo box
// that takes typing passes it on as a one-line field does). A multi-line text field keeps Return for
// its own new line; Escape closes the dialog. Called once the dialog's buttons and boxes are made.
void MakeOkTheDefault(QPushButton* ok);
