#pragma once

class QWidget;

// The analyse button of a position (1 to 8) on the main window's position page or on the number
// panel: the filters assistant on the numbers standing at that position, its list locked. The
// main window captions it "Position: k Numbers Analyze", the number panel "Position k Numbers
// Analyze". Installed as ShowPositionAssistant, the hook both buttons call.
void OpenPositionAssistant(QWidget* owner, int position);
