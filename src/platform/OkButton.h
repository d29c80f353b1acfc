#pragma once

class QPushButton;

// Makes `ok` the default button of its dialog, where Ok is the dialog's purpose: Return presses it
// wherever the focus stands, except on another command button of the dialog, which Return presses
// as Space does, and in a combo box with its list dropped down, where it chooses the item (a combo
// box that takes typing passes it on as a one-line field does). A button that turns a state on or
// off (a checkable one, or one made by MakeToggleButton) never takes Return: on it Return presses Ok
// too. A multi-line text field keeps Return for its own new line; Escape closes the dialog. Called
// once the dialog's buttons and boxes are made.
void MakeOkTheDefault(QPushButton* ok);

// Marks a push button whose click turns a state on or off, as a check box does (a number button
// picks or un-picks its number): Return never presses it, whether or not its dialog makes Ok the
// default before or after.
void MakeToggleButton(QPushButton* button);
