// A project typed in from nothing through the data dialogs and the table editor saves the same
// data file, byte for byte, as the example it was copied from.
#include "ChildWindows.h"
#include "CptFile.h"
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "Options.h"
#include "SoilLayers.h"
#include "TableForm.h"
#include "TableGrid.h"
#include "SoilText.h"
#include "TestHost.h"
#include "compmeth.h"
#include "cpilepro.h"
#include "pilemat.h"
#include "soils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velto::frontend;

namespace {

// What the engineer types for one soil layer; pairs are (top, bottom).
struct LayerInput {
  int type;
  const char* bottom;
  const char* maxSide;
  const char* maxTip;
  const char* unitWeight[2];
  const char* angle[2];      // sand
  const char* blows[2];      // sand
  const char* ko[2];         // sand
  const char* nq[2];         // sand
  const char* undrained[2];  // clay
  const char* remolded[2];   // clay
  const char* ysr[2];        // clay, offshore only
  const char* pi[2];         // clay, offshore only
};

struct ProjectInput {
  const char* example;
  bool offshore;
  const char* title;
  const char* designer;
  const char* job;
  const char* printEvery;
  const char* increment;
  std::vector<int> capacityMethods;  // besides API RP 2A, which is the load-transfer method
  const char* modulus;
  const char* od;
  const char* id;
  const char* length;
  const char* stickup;
  const char* area;
  std::vector<LayerInput> layers;
};

// clang-format off
const ProjectInput kPipeSandOverClay{
    "pipe_sand_over_clay_english", false, "Open-ended pipe pile, sand over stiff clay", "R. Engineer", "VX-2026-014",
    "5", "1", {}, "29000000", "24", "23", "85", "5", "36.91",
    {{Sand, "10", "1700", "100000", {"115", "115"}, {"30", "30"}, {"12", "12"}, {"0.8", "0.8"}, {"20", "20"}, {}, {}, {}, {}},
     {Sand, "40", "2000", "200000", {"62.6", "62.6"}, {"33", "33"}, {"25", "25"}, {"0.8", "0.8"}, {"40", "40"}, {}, {}, {}, {}},
     {Clay, "100", "0", "0", {"55", "55"}, {}, {}, {}, {}, {"1500", "2500"}, {"800", "1200"}, {}, {}}}};
// clang-format on

// clang-format off
const ProjectInput kOffshorePipe{
    "offshore_pipe_english", true,
    "Offshore open-ended pipe pile in dense sand with clay layers (offshore methods on)", "R. Engineer", "VX-2026-061",
    "5", "1", {6, 7, 8, 9}, "29000000", "72", "69.5", "130", "10", "277.83",
    {{Sand, "30", "0", "0", {"60", "60"}, {"36", "36"}, {"35", "35"}, {"0.8", "0.8"}, {"40", "40"}, {}, {}, {}, {}},
     {Clay, "55", "0", "0", {"55", "55"}, {}, {}, {}, {}, {"1500", "2200"}, {"600", "900"}, {"2.5", "2.5"}, {"35", "35"}},
     {Sand, "100", "0", "0", {"65", "65"}, {"38", "38"}, {"50", "50"}, {"0.8", "0.8"}, {"50", "50"}, {}, {}, {}, {}},
     {Clay, "150", "0", "0", {"58", "58"}, {}, {}, {}, {}, {"3000", "4000"}, {"1500", "2000"}, {"1.8", "1.8"}, {"25", "25"}}}};
// clang-format on

// Replaces the field's text by `text` as typed keys.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

void TypePair(const TSoilLine& line, const char* const (&values)[2]) {
  if (values[0] == nullptr) return;
  Type(line.Top, QString::fromLatin1(values[0]));
  Type(line.Bottom, QString::fromLatin1(values[1]));
}

// Types into a cell of the table editor and leaves it with Enter.
void TypeIntoCell(TTableGrid& grid, int row, int column, const QString& text) {
  const QModelIndex cell = grid.model()->index(row, column);
  grid.setCurrentIndex(cell);
  QTest::keyClicks(grid.viewport(), text.left(1));  // typing over a cell starts its editor
  auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
  QVERIFY(editor != nullptr);
  QTest::keyClicks(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
}

QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The main window as the dialogs see it, opening the table editor when a dialog asks for one.
class EditingHost : public TestHost {
 public:
  void EditTable(TGridTable& table) override {
    TestHost::EditTable(table);
    tableForm.reset(CreateTableForm(table, *this));
  }
  std::unique_ptr<QWidget> tableForm;
};

void FillLayerProperties(TDlgSoils& dialog, const LayerInput& layer, MessageRecorder& messages) {
  TypePair(dialog.SoilType() == Sand ? dialog.SandUnitWeight : dialog.ClayUnitWeight, layer.unitWeight);
  if (dialog.SoilType() == Sand) {
    dialog.SandAngleChoice->click();
    TypePair(dialog.SandAngle, layer.angle);
    dialog.SandBlowChoice->click();
    TypePair(dialog.SandBlowCount, layer.blows);
    TypePair(dialog.SandKo, layer.ko);
    TypePair(dialog.SandNq, layer.nq);
    // The layer keeps its friction angles beside the blow counts: the user answers No.
    messages.answers.push_back(MessageAnswer::No);
  } else {
    TypePair(dialog.ClayUndrained, layer.undrained);
    TypePair(dialog.ClayRemolded, layer.remolded);
    TypePair(dialog.ClayYsr, layer.ysr);
    TypePair(dialog.ClayPlasticity, layer.pi);
  }
  dialog.close();
}

}  // namespace

Q_DECLARE_METATYPE(const ProjectInput*)

class TypedProjectTest : public QObject {
  Q_OBJECT

 private slots:
  void typedProjectSavesAsTheExample_data() {
    QTest::addColumn<const ProjectInput*>("input");
    QTest::newRow("onshore pipe pile, sand over clay") << &kPipeSandOverClay;
    QTest::newRow("offshore pipe pile with the offshore methods") << &kOffshorePipe;
  }

  void typedProjectSavesAsTheExample() {
    QFETCH(const ProjectInput*, input);
    MessageRecorder messages;
    EditingHost host;
    host.offshoreMode = input->offshore;
    TProgramData& project = *host.project;
    const QString example = QStringLiteral(VELTO_SOURCE_DIR "/examples/") + QString::fromLatin1(input->example);

    TdlgTitle title(host);
    title.ReadProject();
    title.show();
    Type(title.TitleMemo, QString::fromLatin1(input->title));
    Type(title.DataEdit1, QString::fromLatin1(input->designer));
    Type(title.DataEdit2, QString::fromLatin1(input->job));
    QVERIFY(title.close());

    TDlgOptions options(host);
    options.ReadProject();
    options.show();
    Type(options.DataEdit3, QString::fromLatin1(input->increment));
    Type(options.DataEdit2, QString::fromLatin1(input->printEvery));
    QVERIFY(options.close());

    TfrmWaterDepth methods(host);
    methods.ReadProject();
    methods.show();
    methods.LoadTransfer[4]->click();
    for (int code : input->capacityMethods) methods.Capacity[code]->click();
    QVERIFY(methods.close());

    // Pile material: steel pipe, open end; the area table is typed in the table editor.
    TfrmMaterial material(host);
    material.ReadProject();
    material.show();
    material.PileType()->button(1)->click();
    material.SteelEnd()->button(0)->click();
    Type(material.deModulus, QString::fromLatin1(input->modulus));
    material.AreaSource()->button(2)->click();
    material.DataButton->click();
    auto* areaEditor = qobject_cast<TTableForm*>(host.tableForm.get());
    QVERIFY(areaEditor != nullptr);
    areaEditor->show();
    TypeIntoCell(*areaEditor->Grid, 0, 0, "0");
    TypeIntoCell(*areaEditor->Grid, 1, 0, QString::fromLatin1(input->length));
    TypeIntoCell(*areaEditor->Grid, 0, 1, QString::fromLatin1(input->area));
    TypeIntoCell(*areaEditor->Grid, 1, 1, QString::fromLatin1(input->area));
    QVERIFY(areaEditor->close());
    material.AreaSource()->button(0)->click();
    QVERIFY(material.close());

    TfrmShaftpeneta section(host);
    section.ReadProject();
    section.show();
    Type(section.DataEdit8, QString::fromLatin1(input->od));
    Type(section.DataEdit9, QString::fromLatin1(input->id));
    Type(section.DataEdit10, QString::fromLatin1(input->length));
    Type(section.DataEdit1, QString::fromLatin1(input->stickup));
    QVERIFY(section.close());

    TDlgSoilLayers soil(host);
    soil.ReadProject();
    soil.show();
    for (std::size_t layer = 1; layer < input->layers.size(); ++layer) soil.ButtonAdd->click();
    for (int row = 0; row < static_cast<int>(input->layers.size()); ++row) {
      const LayerInput& layer = input->layers[static_cast<std::size_t>(row)];
      QComboBox* type = soil.SoilType(row);
      type->setCurrentIndex(type->findData(layer.type));
      emit type->activated(type->currentIndex());
      Type(soil.Field(row, TDlgSoilLayers::ColBottom), QString::fromLatin1(layer.bottom));
      Type(soil.Field(row, TDlgSoilLayers::ColMaxSide), QString::fromLatin1(layer.maxSide));
      Type(soil.Field(row, TDlgSoilLayers::ColMaxTip), QString::fromLatin1(layer.maxTip));
      QTimer::singleShot(0, [&] {
        auto* properties = qobject_cast<TDlgSoils*>(QApplication::activeModalWidget());
        QVERIFY(properties != nullptr);
        FillLayerProperties(*properties, layer, messages);
      });
      soil.EditLayer(row)->click();
      QVERIFY(!QApplication::activeModalWidget());
    }
    soil.Button1->click();
    QVERIFY(!soil.isVisible());

    // The CPT points come from the example's CPT data file through the project's own reader.
    ReadCptFile(project, example + QStringLiteral(".cpt"));

    QTemporaryDir folder;
    project.DATAFILE = folder.filePath(QString::fromLatin1(input->example) + QStringLiteral(".vt7d"));
    project.SaveToFile();
    QByteArray expected = FileBytes(example + QStringLiteral(".vt7d"));
    if (!input->offshore) {
      // With the offshore switch off the clay's yield stress ratio and plasticity index are not
      // offered; the onshore example holds values there, so they are expected as 0 here.
      expected.replace("0 0 1500 800 1.5 25 ", "0 0 1500 800 0 0 ");
      expected.replace("0 0 2500 1200 1.2 25 ", "0 0 2500 1200 0 0 ");
    }
    // The title dialog takes one line of at most 80 characters.
    const qsizetype titleEnd = expected.indexOf("\r\n");
    if (titleEnd > 80) expected.remove(80, titleEnd - 80);
    const QByteArray saved = FileBytes(project.DATAFILE);
    QCOMPARE(QString::fromLatin1(saved).split(QStringLiteral("\r\n")),
             QString::fromLatin1(expected).split(QStringLiteral("\r\n")));
    QCOMPARE(saved, expected);
    QCOMPARE(FileBytes(WithExtension(project.DATAFILE, QStringLiteral(".cpt"))),
             FileBytes(example + QStringLiteral(".cpt")));
    // The only boxes were the questions about keeping the friction angles, one per sand layer.
    const auto sandLayers = std::count_if(input->layers.begin(), input->layers.end(),
                                          [](const LayerInput& layer) { return layer.type == Sand; });
    QCOMPARE(messages.texts.size(), static_cast<qsizetype>(sandLayers));
    for (const QString& text : messages.texts)
      QVERIFY2(text.contains(SoilText::kFrictionAngles + " to 0?"), qPrintable(text));
  }
};

QTEST_MAIN(TypedProjectTest)
#include "typed_project_test.moc"
