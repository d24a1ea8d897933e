#pragma once

#include <QDialog>
#include <QImage>

class QButtonGroup;

namespace velto::frontend {

class TDataEdit;

// Colour choices of a saved picture, in the order the dialog lists them.
enum SaveColors : int { BlackAndWhite = 0, Colors256, HighColor16, TrueColor24, Colors16 };

// The picture with its colours reduced to the choice (true colour leaves it as it is).
QImage ReduceColors(const QImage& image, int colors);

// "Save Attributes": size of a saved picture in inches, its resolution and colours.
class TdlgFormat : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgFormat(QWidget* parent = nullptr);
  double HeightInches() const;
  double WidthInches() const;
  int PixelsPerInch() const;
  int Colors() const;

 private:
  TDataEdit* FHeight;
  TDataEdit* FWidth;
  TDataEdit* FPixelsPerInch;
  QButtonGroup* FColors;
};

}  // namespace velto::frontend
