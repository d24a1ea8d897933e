#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace velto::frontend {

namespace HelpText {
inline const QString kTitleEnd = QStringLiteral(" Help");  // after the product's title
inline const QString kBack = QStringLiteral("Back");
inline const QString kForward = QStringLiteral("Forward");
inline const QString kContents = QStringLiteral("Contents");
}  // namespace HelpText

// The program's help: a window that shows the Markdown documents of the user guide and the
// technical manual, follows the links between them and shows their pictures.
class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // Shows a Markdown document (links and pictures are found relative to it).
  void ShowDocument(const QString& fileName);
  QTextBrowser* Browser() const { return FBrowser; }

 private:
  void LinkClicked(const QUrl& link);

  QTextBrowser* FBrowser;
};

}  // namespace velto::frontend
