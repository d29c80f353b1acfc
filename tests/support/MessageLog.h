#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <deque>
#include <vector>

// Installs itself as the message-box and file-dialog responder for its lifetime: records every
// box and answers it with the next queued answer (mrOk or mrYes when none is queued), and answers
// file dialogs with queued paths ("" when none is queued).
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Queued as an answer: the box is answered as Return answers it, with its default button (the
    // first button when it names none).
    static constexpr int kReturn = -1;

    void queueAnswer(int answer) { answers_.push_back(answer); }
    void queueFile(const QString& path) { files_.push_back(path); }

    const std::vector<MessageRecord>& boxes() const { return boxes_; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    // Texts of the boxes shown so far, joined by "\n" (handy in assertion messages).
    QString texts() const;
    bool shown(const QString& text) const;
    void clear() {
        boxes_.clear();
        fileDialogs_.clear();
    }

private:
    std::vector<MessageRecord> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    std::deque<int> answers_;
    std::deque<QString> files_;
};
