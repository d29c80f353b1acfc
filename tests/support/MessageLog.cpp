/*
 * Both responders record the request first and then take the front of their own queue, so a test
 * queues its answers before the boxes open, in the order they will appear.
 */
#include "MessageLog.h"

#include <QStringList>

MessageLog::MessageLog() {
    SetMessageResponder([this](const MessageRecord& record) {
        boxes_.push_back(record);
        const int first = (record.buttons == MsgButtons::YesNo || record.buttons == MsgButtons::YesNoCancel)
                              ? int(mrYes)
                              : int(mrOk);
        if (!answers_.empty()) {
            int answer = answers_.front();
            answers_.pop_front();
            // A YesNo box whose default is mrNo gives mrNo here; with mrNone it gives mrYes.
            if (answer == kReturn)
                return record.defaultButton != mrNone ? record.defaultButton : first;
            return answer;
        }
        return first;
    });
    SetFileDialogResponder([this](const FileDialogRequest& request) {
        fileDialogs_.push_back(request);
        if (files_.empty())
            return QString();
        QString path = files_.front();
        files_.pop_front();
        return path;
    });
}

MessageLog::~MessageLog() {
    // The responders hold this object's address, so they must go before its members do.
    SetMessageResponder({});
    SetFileDialogResponder({});
}

QString MessageLog::texts() const {
    QStringList out;
    for (const auto& box : boxes_)
        out << box.text;
    return out.join(QLatin1Char('\n'));
}

bool MessageLog::shown(const QString& text) const {
    // The whole text must match, case included; boxes dropped by clear() no longer count.
    for (const auto& box : boxes_)
        if (box.text == text)
            return true;
    return false;
}
