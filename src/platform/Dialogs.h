#pragma once

#include <QString>
#include <functional>

class QWidget;

// Message boxes and file dialogs. Every box of the program goes through these functions, so that
// tests can install a responder that records each box and answers it instead of a person.

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
// Results carry the platform's numbers.
enum MsgResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
// Where a box stands: over the program's own active window, or over every window of the desktop
// and activated, for a box with no window of its own program under it that another program's
// window would cover (such as the first copy's main window over a second copy's box).
enum class MsgStacking { Normal, OnTop };

struct MessageRecord {
    QString text;
    QString caption;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    // The button that Return presses (mrNone: the platform's choice, the first button).
    int defaultButton = mrNone;
    MsgStacking stacking = MsgStacking::Normal;
};

// Shows a modal box and returns the button pressed. The box fits the screen (800x600 too): a text
// too long for it is shown in part, and whole in the box's scrolling details. defaultButton (mrYes, mrNo,
// ...) is the button that Return presses; mrNone leaves the platform's choice.
int MessageBox(const QString& text, const QString& caption, MsgButtons buttons = MsgButtons::OK,
               MsgIcon icon = MsgIcon::None, int defaultButton = mrNone,
               MsgStacking stacking = MsgStacking::Normal);
// The platform's plain box: captioned with the application's title, one OK button.
void ShowMessage(const QString& text);
// The box of every error, whether a check refused the user's input or a command failed (the default
// error display of a handler included): captioned "Error", with the error icon and one OK button.
void ShowError(const QString& text, MsgStacking stacking = MsgStacking::Normal);
// The application's title ("Ballcaster XP 2012" once start-up has set it).
QString ApplicationTitle();

struct FileDialogRequest {
    enum Kind { Open, Save } kind = Open;
    QString caption;
    QString fileName;   // proposed name or folder
    QString filter;     // Qt filter text, such as "Text files (*.Txt)"
    QString defaultExt; // without the dot
};

// The chosen path, or "" when cancelled. The save dialog adds a missing default extension and,
// when the file exists, asks through MessageBox before replacing it ("" when the answer is no).
QString GetOpenFileName(const QString& caption, const QString& fileName, const QString& filter);
QString GetSaveFileName(const QString& caption, const QString& fileName, const QString& filter,
                        const QString& defaultExt, bool askBeforeReplacing = true);
// GetSaveFileName's path together with the name as the user gave it: without the extension that
// the dialog added to a name typed without one. Both are "" when cancelled.
struct SaveFileChoice {
    QString path;
    QString given;
};
SaveFileChoice ChooseSaveFile(const QString& caption, const QString& fileName, const QString& filter,
                              const QString& defaultExt, bool askBeforeReplacing = true);

using MessageResponder = std::function<int(const MessageRecord&)>;
using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;
// Installs responders (tests); an empty function restores the real boxes.
void SetMessageResponder(MessageResponder responder);
void SetFileDialogResponder(FileDialogResponder responder);
