#include "MessageBox.h"

#include "ProgramIdentity.h"

#include <QMessageBox>
#include <QPushButton>

namespace velto::frontend {
namespace {

// The application title is the caption of every message box. It is not made the application's
// display name, which the window system would append to every window caption.

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

QString Shown(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text) {
  if (Handler()) {
    Handler()(kind, text);
    return;
  }
  const QString title = QString::fromLatin1(identity::kApplicationTitle);
  if (kind == MessageKind::Warning)
    QMessageBox::warning(parent, title, Shown(text));
  else
    QMessageBox::information(parent, title, Shown(text));
}

MessageAnswer AskQuestion(QWidget* parent, const QString& text, QuestionButtons buttons) {
  if (Handler()) return Handler()(MessageKind::Question, text);
  if (buttons == QuestionButtons::RunAnywayCancel) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(identity::kApplicationTitle), Shown(text),
                    QMessageBox::NoButton, parent);
    QPushButton* run = box.addButton(QStringLiteral("Run anyway"), QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    return box.clickedButton() == run ? MessageAnswer::Yes : MessageAnswer::Cancel;
  }
  QMessageBox::StandardButtons choice = QMessageBox::Yes | QMessageBox::No;
  if (buttons == QuestionButtons::YesNoCancel) choice |= QMessageBox::Cancel;
  switch (QMessageBox::question(parent, QString::fromLatin1(identity::kApplicationTitle), Shown(text), choice)) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
  }
}

}  // namespace velto::frontend
