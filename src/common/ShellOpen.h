#pragma once

#include <QString>
#include <functional>

class QWidget;

// Opens a web address in the desktop's browser. Addresses come from settings files, so only an
// absolute http or https address is opened; anything else (a local path, a program, another
// scheme) is left alone. Returns whether the desktop took the address.
bool OpenWebAddress(const QString& text);

// Opens the desktop's mail program on "mailto:" + address. The address is kept as the path of the
// mail address, so a "?" in it cannot add headers or attachments.
bool OpenMailAddress(const QString& address);

// Hands a local file to the desktop's program for its kind of file (the shell's "open"). Returns
// whether the desktop took it: false when the desktop has no way to open files.
bool OpenDocument(const QString& path);

// Opens a local file with the desktop's program for its kind. When the desktop has no such
// program, says so in a message box naming the file. Returns whether the desktop took the file.
bool OpenLocalFile(const QString& path);

// Opens the program's manual, ProgramDir() + "Manual.html"; a manual that is not there, or that no
// program of the desktop opens, is named in a message box.
void OpenManual();

// Runs handler whenever widget is clicked with the left mouse button (labels have no click signal).
// The handler runs through the handler guard.
void ConnectClick(QWidget* widget, std::function<void()> handler);
