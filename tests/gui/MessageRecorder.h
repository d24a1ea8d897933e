#pragma once

#include "MessageBox.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace velto::frontend {

// Records every message box and question while it lives, and answers the questions with the
// answers queued in `answers` (Yes when the queue is empty).
class MessageRecorder {
 public:
  MessageRecorder() {
    SetMessageHandler([this](MessageKind kind, const QString& text) {
      texts << text;
      kinds.push_back(kind);
      if (answers.empty()) return kind == MessageKind::Question ? MessageAnswer::Yes : MessageAnswer::Ok;
      const MessageAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~MessageRecorder() { SetMessageHandler({}); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  QString Last() const { return texts.isEmpty() ? QString() : texts.back(); }

  QStringList texts;
  std::deque<MessageKind> kinds;
  std::deque<MessageAnswer> answers;
};

}  // namespace velto::frontend
