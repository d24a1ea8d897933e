#pragma once

#include "DataDialog.h"
#include "SoilPileProfile.h"

#include <QPageLayout>
#include <optional>

class QPrinter;

namespace velto::frontend {

namespace SideViewText {
inline const QString kNoSections = QStringLiteral("One or more Pile Types does not have any sections");
}

// "Elevation View": the soil layers, the water table and the pile with its stick-up and tip,
// drawn to scale; the depth under the mouse pointer goes into the caption. It edits nothing; it
// prints the drawing and saves it as a PNG or SVG picture.
class TDlgSideView : public TDataDialog {
  Q_OBJECT

 public:
  explicit TDlgSideView(TProjectHost& host, QWidget* parent = nullptr);
  // Rebuilds the profile from the project; a pile without section data is said and the window
  // closes.
  void ReadProject() override;
  void WriteProject() override {}

  const TSoilPileProfile& Profile() const { return FProfile; }
  QWidget* Canvas() const { return FCanvas; }
  // Prints the drawing on one landscape page titled "Soil-Pile Profile", on the paper last chosen
  // in the print dialog (at first the default paper), with the title block of the project under
  // the drawing.
  void PrintTo(QPrinter& printer) const;
  // Saves the drawing at that size as PNG, or SVG when the name ends in ".svg"; false with the
  // reason in `error` when the file cannot be written.
  bool SaveImage(const QString& fileName, const QSize& size, QString* error = nullptr) const;

 private:
  friend class TProfileCanvas;
  void ShowDepthAt(const QPoint& pixel);
  void PrintClick();
  void SaveClick();

  TSoilPileProfile FProfile;
  QWidget* FCanvas = nullptr;
  // The view window of the last painting; none while drawing is disabled.
  std::optional<TWorldWindow> FView;
  QPageLayout FPageLayout;
};

}  // namespace velto::frontend
