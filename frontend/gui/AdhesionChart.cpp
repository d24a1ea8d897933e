#include "AdhesionChart.h"

#include "velto/DesignCharts.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <span>

namespace velto::frontend {
namespace {

using AdhesionFunction = double (*)(double su_ksf, double lengthOverDiameter);

struct Graph {
  const char* title;
  AdhesionFunction alpha;
  std::span<const float> lengthOverDiameter;  // the curves of the chart
};

Graph GraphOf(int graph) {
  using namespace charts;
  switch (graph) {
    case 1:
      return {"Tomlinson Graph A: sand over clay", [](double su, double ratio) { return ADHESION_A.at(ratio, su); },
              ADHESION_A.parameters};
    case 2:
      return {"Tomlinson Graph B: soft clay over clay",
              [](double su, double ratio) { return ADHESION_B.at(ratio, su); }, ADHESION_B.parameters};
    default:
      return {"Tomlinson Graph C: stiff clay", [](double su, double ratio) { return ADHESION_C.at(ratio, su); },
              ADHESION_C.parameters};
  }
}

// The chart's axes: undrained shear strength 0 .. 4.5 ksf, adhesion factor 0 .. 1.2.
constexpr double kMaxStrength_ksf = 4.5;
constexpr double kMaxFactor = 1.2;
constexpr double kKsfToKpa = 47.88;

class TAdhesionChart : public QWidget {
 public:
  TAdhesionChart(int graph, QWidget* parent) : QWidget(parent), FGraph(GraphOf(graph)) {
    setMinimumSize(1000, 400);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = QRectF(rect()).adjusted(80, 40, -160, -60);
    auto at = [&](double strength, double factor) {
      return QPointF(plot.left() + plot.width() * strength / kMaxStrength_ksf,
                     plot.bottom() - plot.height() * factor / kMaxFactor);
    };
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    for (int tick = 0; tick <= 9; ++tick) painter.drawLine(at(tick * 0.5, 0), at(tick * 0.5, kMaxFactor));
    for (int tick = 0; tick <= 6; ++tick) painter.drawLine(at(0, tick * 0.2), at(kMaxStrength_ksf, tick * 0.2));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int tick = 0; tick <= 9; ++tick) {
      const QString text = QString::number(tick * 0.5);
      const QPointF point = at(tick * 0.5, 0);
      painter.drawText(QPointF(point.x() - metrics.horizontalAdvance(text) / 2.0, point.y() + metrics.height()), text);
    }
    for (int tick = 0; tick <= 6; ++tick) {
      const QString text = QString::number(tick * 0.2, 'f', 1);
      const QPointF point = at(0, tick * 0.2);
      painter.drawText(QPointF(point.x() - metrics.horizontalAdvance(text) - 6, point.y() + metrics.ascent() / 2.0),
                       text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + metrics.height() + 4, plot.width(), metrics.height()),
                     Qt::AlignCenter,
                     QStringLiteral("Undrained shear strength, su (ksf; x %1 for kPa)").arg(kKsfToKpa));
    painter.save();
    painter.translate(plot.left() - 55, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -metrics.height(), plot.height(), metrics.height()), Qt::AlignCenter,
                     QStringLiteral("Adhesion factor, alpha"));
    painter.restore();
    painter.drawText(QRectF(plot.left(), 8, plot.width(), metrics.height()), Qt::AlignCenter,
                     QString::fromUtf8(FGraph.title));

    static const std::array<QColor, 3> colours{QColor(0, 0, 200), QColor(200, 0, 0), QColor(0, 140, 0)};
    for (std::size_t curve = 0; curve < FGraph.lengthOverDiameter.size(); ++curve) {
      const double ratio = FGraph.lengthOverDiameter[curve];
      QPainterPath path(at(0, FGraph.alpha(0, ratio)));
      constexpr int steps = 90;
      for (int step = 1; step <= steps; ++step) {
        const double strength = kMaxStrength_ksf * step / steps;
        path.lineTo(at(strength, FGraph.alpha(strength, ratio)));
      }
      painter.setPen(QPen(colours[curve % colours.size()], 2));
      painter.drawPath(path);
      const QPointF end = at(kMaxStrength_ksf, FGraph.alpha(kMaxStrength_ksf, ratio));
      painter.drawText(QPointF(end.x() + 8, end.y() + metrics.ascent() / 2.0), QStringLiteral("L/D = %1").arg(ratio));
    }
  }

 private:
  Graph FGraph;
};

}  // namespace

void ShowAdhesionChart(QWidget* parent, int graph) {
  QDialog window(parent);
  window.setWindowTitle(QStringLiteral("Tomlinson Graph %1").arg(QChar('A' + std::clamp(graph, 1, 3) - 1)));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new TAdhesionChart(graph, &window), 1);
  auto* close = new QPushButton(QObject::tr("Close"), &window);
  QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignHCenter);
  window.exec();
}

}  // namespace velto::frontend
