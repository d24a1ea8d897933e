#include "SaveAttb.h"

#include "DataEdit.h"
#include "SettingsFile.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::frontend {
namespace {

const QString kPixelsPerInchKey = QStringLiteral("Picture Pixels Per Inch");
constexpr int kDefaultPixelsPerInch = 72;
constexpr int kMinimumPixelsPerInch = 10;

// The pixels per inch chosen for the last saved picture, as kept in the settings; the default
// when none is kept or the kept value is not a whole number the dialog accepts.
int KeptPixelsPerInch() {
  QString note;
  const QVariant kept =
      TSettingsFile(TSettingsFile::UserFileName()).Read(kProgramSettingsGroup, note).value(kPixelsPerInchKey);
  bool whole = false;
  const int value = kept.toString().toInt(&whole);
  return whole && value >= kMinimumPixelsPerInch ? value : kDefaultPixelsPerInch;
}

// Keeps the chosen pixels per inch for the next picture. A settings file that cannot be written
// costs only that: the picture is saved all the same.
void KeepPixelsPerInch(int value) {
  QString note;
  TSettingsFile(TSettingsFile::UserFileName()).Write(kProgramSettingsGroup, {{kPixelsPerInchKey, value}}, note);
}

}  // namespace

QImage ReduceColors(const QImage& image, int colors) {
  const Qt::ImageConversionFlags flags = Qt::ThresholdDither | Qt::AvoidDither;
  switch (colors) {
    case BlackAndWhite: return image.convertToFormat(QImage::Format_Mono, flags);
    case Colors256: return image.convertToFormat(QImage::Format_Indexed8, flags);
    case HighColor16: return image.convertToFormat(QImage::Format_RGB16, flags);
    case Colors16: {
      // The sixteen standard colours; every colour of the curve palette is one of them, so the
      // curves keep their colours exactly.
      const QList<QRgb> table = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                                 qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
                                 qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                                 qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
      return image.convertToFormat(QImage::Format_Indexed8, table, flags);
    }
    default: return image.convertToFormat(QImage::Format_RGB888);
  }
}

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Save Attributes"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto field = [&](const QString& caption, double value, double minimum, bool integer) {
    auto* edit = new TDataEdit(this);
    edit->SetMinVal(minimum);
    edit->SetIntegerOnly(integer);
    edit->SetNumber(value);
    auto* label = new QLabel(caption, this);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
  };
  FHeight = field(tr("&Height (in)"), 4, 2, false);
  FWidth = field(tr("&Width (in)"), 6, 2, false);
  FPixelsPerInch = field(tr("&Pixels Per Inch"), KeptPixelsPerInch(), kMinimumPixelsPerInch, true);
  layout->addLayout(form);
  auto* group = new QGroupBox(tr("Colors"), this);
  auto* groupLayout = new QVBoxLayout(group);
  FColors = new QButtonGroup(this);
  const char* names[] = {"Black and White", "256 Colors", "High Color (16 bit)", "True Color (24 bit)", "16 Colors"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QRadioButton(tr(names[i]), group);
    FColors->addButton(button, i);
    groupLayout->addWidget(button);
  }
  FColors->button(Colors16)->setChecked(true);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (!FHeight->CheckEntry() || !FWidth->CheckEntry() || !FPixelsPerInch->CheckEntry()) return;
    KeepPixelsPerInch(PixelsPerInch());
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

double TdlgFormat::HeightInches() const { return static_cast<double>(FHeight->Number()); }
double TdlgFormat::WidthInches() const { return static_cast<double>(FWidth->Number()); }
int TdlgFormat::PixelsPerInch() const { return static_cast<int>(FPixelsPerInch->Number()); }
int TdlgFormat::Colors() const { return FColors->checkedId(); }

}  // namespace velto::frontend
