/*
 * Builds a help window around one QTextBrowser: a tool bar drives the browser's history and home
 * page, and link clicks go to LinkClicked instead of the browser's own link handling. ShowDocument
 * loads a Markdown file by its absolute path, and that path is the base against which later
 * relative links resolve. Each change of source retitles the window from the document's first
 * block.
 */
#include "HelpWindow.h"

#include "ProgramIdentity.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {

QString HelpTitle() { return QLatin1String(identity::kTitle) + HelpText::kTitleEnd; }

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), FBrowser(new QTextBrowser(this)) {
  setWindowTitle(HelpTitle());
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* back =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), HelpText::kBack, FBrowser, &QTextBrowser::backward);
  QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), HelpText::kForward, FBrowser,
                                    &QTextBrowser::forward);
  bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), HelpText::kContents, FBrowser, &QTextBrowser::home);
  // Both buttons start disabled because the browser has no history yet; the backwardAvailable and
  // forwardAvailable signals then keep them in step.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(FBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(FBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  // A page is named by its first heading (Markdown has no title of its own).
  connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = FBrowser->document()->firstBlock().text().trimmed();
    setWindowTitle(title.isEmpty() ? HelpTitle() : title + QStringLiteral(" - ") + HelpTitle());
  });
  // Links to other documents of the help open here; addresses on the web go to the browser.
  FBrowser->setOpenLinks(false);
  connect(FBrowser, &QTextBrowser::anchorClicked, this, &THelpWindow::LinkClicked);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(FBrowser);
  resize(900, 760);
}

void THelpWindow::ShowDocument(const QString& fileName) {
  FBrowser->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()), QTextDocument::MarkdownResource);
}

void THelpWindow::LinkClicked(const QUrl& link) {
  const QUrl target = FBrowser->source().resolved(link);
  if (!target.isLocalFile()) {
    QDesktopServices::openUrl(target);
    return;
  }
  // Only paths ending in .md are parsed as Markdown; the browser works out the type of any other
  // local file itself.
  const bool markdown = target.path().endsWith(QLatin1String(".md"));
  FBrowser->setSource(target, markdown ? QTextDocument::MarkdownResource : QTextDocument::UnknownResource);
}

}  // namespace velto::frontend
