// The soil-layers dialog and the soil properties dialog: what they show, enable, ask and store.
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "SoilLayers.h"
#include "SoilText.h"
#include "TestHost.h"
#include "soils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace velto::frontend;

namespace {

using Methods = std::array<int, 10>;

// Chooses `type` for a layer of the dialog as the user does with its drop-down list.
void ChooseSoilType(TDlgSoilLayers& dialog, int row, int type) {
  // findData looks the type up by its item data rather than by position, since the list's items
  // depend on the methods; a missing type fails the test and returns early.
  QComboBox* list = dialog.SoilType(row);
  const int item = list->findData(type);
  QVERIFY(item >= 0);
  list->setCurrentIndex(item);
  // setCurrentIndex alone does not emit QComboBox::activated, which Qt sends only for user
  // choices, so the signal is emitted here by hand.
  emit list->activated(item);
}

// A project whose soil table holds the given layers (type, depth at bottom).
void SetLayers(TProgramData& project, std::initializer_list<std::pair<int, double>> layers) {
  // Rows are sized first and then filled in order, so {{Sand, 10}, {Clay, 20}} gives Sand down to
  // 10 in row 0 and Clay down to 20 in row 1.
  TGridTable& D = project.Tables().D;
  D.SetRowCount(static_cast<int>(layers.size()));
  int row = 0;
  for (const auto& [type, bottom] : layers) {
    D.Cells(SoilColumn::Type, row).SetInteger(type);
    D.Cells(SoilColumn::Bottom, row).SetFloat(bottom);
    ++row;
  }
  // The project is marked unmodified afterwards, so the tests can check that only the dialog's own
  // actions set the modified flag.
  project.SetModified(false);
}

}  // namespace

// Registering std::array<int, 10> as a metatype lets QTest::addColumn and QFETCH carry the method
// switches through the data rows.
Q_DECLARE_METATYPE(Methods)

class SoilDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Silt is a third item only when USACE is the sole method switched on; with API alone, USACE
  // with FHWA, or all switches zero, the list holds just Sand and Clay.
  void siltOfferedOnlyForUsaceAlone_data() {
    QTest::addColumn<Methods>("methods");
    QTest::addColumn<int>("items");
    QTest::newRow("USACE alone") << Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0} << 3;
    QTest::newRow("API alone") << Methods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0} << 2;
    QTest::newRow("USACE and FHWA") << Methods{0, 1, 1, 0, 0, 0, 0, 0, 0, 0} << 2;
    QTest::newRow("no method") << Methods{} << 2;
  }

  void siltOfferedOnlyForUsaceAlone() {
    QFETCH(Methods, methods);
    QFETCH(int, items);
    TestHost host;
    host.project->METHOD = methods;
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.windowTitle(), SoilText::kLayersTitle);
    // A fresh project holds one layer, and whatever the methods, Sand and Clay come first in its
    // type list.
    QCOMPARE(dialog.LayerCount(), 1);
    QCOMPARE(dialog.SoilType(0)->count(), items);
    QCOMPARE(dialog.SoilType(0)->itemText(0), QStringLiteral("Sand"));
    QCOMPARE(dialog.SoilType(0)->itemText(1), QStringLiteral("Clay"));
  }

  // Unit system 1 gives feet and lb/ft^2 in the headings and 2 gives metres and kN/m^2; the
  // headings keep their exact spacing and line break.
  void headingsFollowTheUnitSystem_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("friction");
    QTest::newRow("English") << 1 << " Depth at Bottom * \n of each layer (ft) "
                             << " Max. Side Friction ** \n       (lb/ft^2)    ";
    QTest::newRow("S.I.") << 2 << " Depth at Bottom * \n of each layer (m) "
                          << " Max. Side Friction ** \n       (kN/m^2)    ";
  }

  void headingsFollowTheUnitSystem() {
    QFETCH(int, units);
    QFETCH(QString, depth);
    QFETCH(QString, friction);
    TestHost host;
    host.project->SetUnits(units);
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.LayerGrid->horizontalHeaderItem(TDlgSoilLayers::ColBottom)->text(), depth);
    QCOMPARE(dialog.LayerGrid->horizontalHeaderItem(TDlgSoilLayers::ColMaxSide)->text(), friction);
    // The end-bearing factor heading and the Edit Layer caption do not depend on units, and the
    // caption numbers layers from 1.
    QCOMPARE(dialog.LayerGrid->horizontalHeaderItem(TDlgSoilLayers::ColTipFactor)->text(),
             QStringLiteral(" Reduction/Resistance *** \n  Factors on End Bearing "));
    QCOMPARE(dialog.EditLayer(0)->text(), QStringLiteral("Edit Layer 1"));
  }

  void typedValuesReachTheSoilTable() {
    TestHost host;
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    // A new layer's side factor starts at 1.
    QCOMPARE(dialog.Field(0, TDlgSoilLayers::ColSideFactor)->text(), QStringLiteral("1"));
    dialog.WriteProject();
    QVERIFY2(!host.project->IsModified(), "leaving without a change keeps the project unmodified");
    // Fields accept expressions: 20*1.5 is evaluated and stored as 30 in the soil table's bottom
    // column.
    dialog.Field(0, TDlgSoilLayers::ColBottom)->setText("20*1.5");
    dialog.Field(0, TDlgSoilLayers::ColMaxSide)->setText("1700");
    dialog.Field(0, TDlgSoilLayers::ColMaxTip)->setText("100000");
    dialog.Field(0, TDlgSoilLayers::ColSideFactor)->setText("0.9");
    dialog.Field(0, TDlgSoilLayers::ColTipFactor)->setText("0.8");
    dialog.WriteProject();
    const TGridTable& D = host.project->Tables().D;
    QCOMPARE(D.Cells(SoilColumn::Bottom, 0).AsFloat(), 30.0);
    QCOMPARE(D.Cells(SoilColumn::MaxSideFriction, 0).AsFloat(), 1700.0);
    QCOMPARE(D.Cells(SoilColumn::MaxEndBearing, 0).AsFloat(), 100000.0);
    QCOMPARE(D.Cells(SoilColumn::SideFactor, 0).AsFloat(), 0.9);
    QCOMPARE(D.Cells(SoilColumn::TipFactor, 0).AsFloat(), 0.8);
    QVERIFY(host.project->IsModified());
  }

  // Tabbing into a cell of the layer grid and typing replaces its value; leaving the cell runs the
  // column's check. Every numeric column, entered by Tab from the cell before it.
  void tabAndTypeReplacesTheCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The refusal text is the below-minimum message followed by the minimum, here 0, for both the
    // depth column and the side factor column.
    const QString belowZero = QString::fromLatin1(DataEditMessages::BelowMinimum) + "0";
    QTest::newRow("depth at bottom") << int(TDlgSoilLayers::ColBottom) << "0.9"
                                     << "0.9"
                                     << "";
    QTest::newRow("max. side friction") << int(TDlgSoilLayers::ColMaxSide) << "7"
                                        << "7"
                                        << "";
    QTest::newRow("max. end bearing") << int(TDlgSoilLayers::ColMaxTip) << "0.9"
                                      << "0.9"
                                      << "";
    QTest::newRow("factor on side friction") << int(TDlgSoilLayers::ColSideFactor) << "0.9"
                                             << "0.9"
                                             << "";
    QTest::newRow("factor on end bearing") << int(TDlgSoilLayers::ColTipFactor) << "0.9"
                                           << "0.9"
                                           << "";
    // A leading minus sign would extend the selected value (1-2); a digit first replaces it.
    QTest::newRow("negative depth is refused") << int(TDlgSoilLayers::ColBottom) << "0-2"
                                               << "0" << belowZero;
    QTest::newRow("negative factor is refused") << int(TDlgSoilLayers::ColSideFactor) << "0-0.5"
                                                << "0" << belowZero;
  }

  void tabAndTypeReplacesTheCell() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    MessageRecorder messages;
    TestHost host;
    TGridTable& layers = host.project->Tables().D;
    // The nonzero starting values give the depth, friction and bearing cells text that entering by
    // Tab selects and that the typing must replace.
    layers.Cells(SoilColumn::Bottom, 0).SetFloat(1);
    layers.Cells(SoilColumn::MaxSideFriction, 0).SetFloat(10);
    layers.Cells(SoilColumn::MaxEndBearing, 0).SetFloat(20);
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    dialog.show();
    // The dialog has to be the active window for focus changes and key clicks to reach its cell
    // editors.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The cell to the left of the tested column is focused first so that the tested cell is
    // entered by Tab; focus moves asynchronously, hence QTRY_VERIFY.
    QWidget* before = dialog.LayerGrid->cellWidget(0, column - 1);
    before->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    TDataEdit* cell = dialog.Field(0, column);
    QTRY_VERIFY(cell->hasFocus());
    // Entering by Tab must select the whole old value, which is what lets the keystrokes replace
    // it.
    QTRY_COMPARE(cell->selectedText(), cell->text());
    QTest::keyClicks(cell, typed);
    // Before leaving, the cell holds exactly the typed text, for example 0-2 in the depth cell
    // after the 0 replaced the selected 1.
    QCOMPARE(cell->text(), typed);
    QTest::keyClick(cell, Qt::Key_Tab);
    // When a refusal is expected the focus may stay in the cell, so the loss of focus is awaited
    // only for accepted values.
    QTRY_VERIFY(!cell->hasFocus() || !message.isEmpty());
    // A refused entry leaves 0 in the cell and records exactly one message; accepted entries
    // record none.
    QCOMPARE(cell->text(), shown);
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
  }

  void addInsertDelete() {
    MessageRecorder messages;
    TestHost host;
    host.project->METHOD = Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0};  // USACE alone: silt may be chosen
    SetLayers(*host.project, {{Sand, 10}, {Silt, 20}});
    // LayerData(1) is the detail table of row 1, the silt layer; its blow counts 7 and 9 sit in
    // its rows 0 and 1 and must travel with the layer.
    TGridTable& siltTable = host.project->Tables().LayerData(1);
    siltTable.Cells(SiltColumn::BlowCount, 0).SetInteger(7);
    siltTable.Cells(SiltColumn::BlowCount, 1).SetInteger(9);
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();

    // Insert above the silt layer: it moves down with its blow counts, a new sand layer takes its place.
    dialog.SetCurrentRow(1);
    dialog.ButtonIns->click();
    const ProjectTables& tables = host.project->Tables();
    // Inserting at current row 1 gives three layers: a new sand layer in row 1 with bottom 0 and
    // tip factor 1, and the silt layer in row 2, which keeps bottom 20, its detail table, the
    // caption Edit Layer 3 and its Silt choice.
    QCOMPARE(dialog.LayerCount(), 3);
    QCOMPARE(tables.D.Cells(SoilColumn::Type, 1).AsInteger(), int(Sand));
    QCOMPARE(tables.D.Cells(SoilColumn::Bottom, 1).AsFloat(), 0.0);
    QCOMPARE(tables.D.Cells(SoilColumn::TipFactor, 1).AsFloat(), 1.0);
    QCOMPARE(tables.D.Cells(SoilColumn::Type, 2).AsInteger(), int(Silt));
    QCOMPARE(tables.D.Cells(SoilColumn::Bottom, 2).AsFloat(), 20.0);
    QCOMPARE(tables.LayerData(2).Cells(SiltColumn::BlowCount, 0).AsInteger(), 7);
    QCOMPARE(tables.LayerData(2).Cells(SiltColumn::BlowCount, 1).AsInteger(), 9);
    QCOMPARE(dialog.EditLayer(2)->text(), QStringLiteral("Edit Layer 3"));
    QCOMPARE(dialog.SoilType(2)->currentText(), QStringLiteral("Silt"));
    QVERIFY(host.project->IsModified());

    // Deleting asks first; No keeps the layer.
    messages.answers = {MessageAnswer::No};
    dialog.SetCurrentRow(0);
    dialog.ButtonDel->click();
    // The question ends with the 1-based layer number, here 1 for row 0, and the queued No leaves
    // all three layers.
    QCOMPARE(messages.Last(), SoilText::kConfirmDeletionQuestion + "1");
    QCOMPARE(dialog.LayerCount(), 3);
    // With the queued answer used up, the next question lets the deletion go ahead; row 0 goes and
    // the silt layer moves up to row 1.
    dialog.ButtonDel->click();
    QCOMPARE(dialog.LayerCount(), 2);
    QCOMPARE(tables.D.Cells(SoilColumn::Type, 1).AsInteger(), int(Silt));

    // Without confirmation every layer can go; Add starts again with a sand layer.
    dialog.ConfirmDeletion->setChecked(false);
    // The message count is saved so the two further deletions can be shown to ask nothing.
    const qsizetype questions = messages.texts.size();
    dialog.ButtonDel->click();
    dialog.ButtonDel->click();
    QCOMPARE(messages.texts.size(), questions);
    // With no rows left, Delete and Insert are disabled; Add then creates a sand layer with side
    // factor 1.
    QCOMPARE(tables.D.RowCount(), 0);
    QVERIFY(!dialog.ButtonDel->isEnabled());
    QVERIFY(!dialog.ButtonIns->isEnabled());
    dialog.ButtonAdd->click();
    QCOMPARE(tables.D.RowCount(), 1);
    QCOMPARE(tables.D.Cells(SoilColumn::Type, 0).AsInteger(), int(Sand));
    QCOMPARE(tables.D.Cells(SoilColumn::SideFactor, 0).AsFloat(), 1.0);
  }

  // Activating the dialog again shows the project's values in the controls it already has.
  void activationKeepsTheControlsOfExistingLayers() {
    TestHost host;
    host.project->METHOD = Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    SetLayers(*host.project, {{Sand, 10}, {Clay, 20}});
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    // QPointer turns null if the field is deleted, so comparing it after the second ReadProject
    // shows the same widget was reused rather than rebuilt.
    QPointer<QWidget> field = dialog.Field(1, TDlgSoilLayers::ColBottom);
    QCOMPARE(dialog.SoilType(1)->count(), 3);
    // Switching to API alone while the dialog exists drops Silt from the row's list, down to 2
    // items, yet Clay stays selected and the new bottom depth 25 is shown.
    host.project->METHOD = Methods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    host.project->Tables().D.Cells(SoilColumn::Bottom, 1).SetFloat(25);
    dialog.ReadProject();
    QCOMPARE(dialog.Field(1, TDlgSoilLayers::ColBottom), field.data());
    QCOMPARE(dialog.Field(1, TDlgSoilLayers::ColBottom)->text(), QStringLiteral("25"));
    QCOMPARE(dialog.SoilType(1)->count(), 2);
    QCOMPARE(dialog.SoilType(1)->currentText(), QStringLiteral("Clay"));
  }

  void fortyLayersAtMost() {
    TestHost host;
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    // One layer exists from the start, so kMaxLayers - 1 clicks reach the 40-row limit; after that
    // Add and Insert are disabled and a further click adds nothing.
    for (int layer = 1; layer < TDlgSoilLayers::kMaxLayers; ++layer) dialog.ButtonAdd->click();
    QCOMPARE(host.project->Tables().D.RowCount(), 40);
    QVERIFY(!dialog.ButtonAdd->isEnabled());
    QVERIFY(!dialog.ButtonIns->isEnabled());
    dialog.ButtonAdd->click();
    QCOMPARE(host.project->Tables().D.RowCount(), 40);
  }

  // Clay with undrained strengths 500 and 800 becomes silt and back: the strengths stay, the
  // rest takes the defaults of the new type.
  void soilTypeChangeCarriesSharedValues() {
    TestHost host;
    host.project->METHOD = Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    SetLayers(*host.project, {{Clay, 10}});
    const ProjectTables& tables = host.project->Tables();
    // Clay detail rows: unit weight 110 in row 0, undrained strengths 500 and 800 in rows 0 and 1,
    // and remolded strength 300 in row 0.
    TGridTable& clay = tables.LayerData(0);
    clay.Cells(ClayColumn::UnitWeight, 0).SetFloat(110);
    clay.Cells(ClayColumn::Undrained, 0).SetFloat(500);
    clay.Cells(ClayColumn::Undrained, 1).SetFloat(800);
    clay.Cells(ClayColumn::Remolded, 0).SetFloat(300);
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    // Going to silt keeps the strengths and the unit weight, renames the detail table and gives
    // the silt friction angle its default 0.
    ChooseSoilType(dialog, 0, Silt);
    QCOMPARE(tables.D.Cells(SoilColumn::Type, 0).AsInteger(), int(Silt));
    QCOMPARE(tables.LayerData(0).Caption, QStringLiteral("Silt Layer Data"));
    QCOMPARE(tables.LayerData(0).Cells(SiltColumn::Undrained, 0).AsFloat(), 500.0);
    QCOMPARE(tables.LayerData(0).Cells(SiltColumn::Undrained, 1).AsFloat(), 800.0);
    QCOMPARE(tables.LayerData(0).Cells(SiltColumn::UnitWeight, 0).AsFloat(), 110.0);
    QCOMPARE(tables.LayerData(0).Cells(SiltColumn::FrictionAngle, 0).AsFloat(), 0.0);
    // Back on clay the strengths are still 500 and 800, while the remolded strength takes the clay
    // default 0 instead of the earlier 300.
    ChooseSoilType(dialog, 0, Clay);
    QCOMPARE(tables.LayerData(0).Cells(ClayColumn::Undrained, 0).AsFloat(), 500.0);
    QCOMPARE(tables.LayerData(0).Cells(ClayColumn::Undrained, 1).AsFloat(), 800.0);
    QCOMPARE(tables.LayerData(0).Cells(ClayColumn::Remolded, 0).AsFloat(), 0.0);
    QVERIFY(host.project->IsModified());
  }

  void closeChecksTheEndBearingFactors_data() {
    QTest::addColumn<QString>("secondFactor");
    QTest::addColumn<QString>("message");
    // The message names the 1-based layer, 2 for the clay row; zero and negative factors are
    // refused alike, and 0.01 is accepted.
    QTest::newRow("factor 0 keeps the dialog open") << "0" << SoilText::kTipFactorNotPositive.arg(2);
    QTest::newRow("negative factor as well") << "-0.5" << SoilText::kTipFactorNotPositive.arg(2);
    QTest::newRow("small positive factor closes") << "0.01"
                                                  << "";
  }

  void closeChecksTheEndBearingFactors() {
    QFETCH(QString, secondFactor);
    QFETCH(QString, message);
    MessageRecorder messages;
    TestHost host;
    SetLayers(*host.project, {{Sand, 10}, {Clay, 20}});
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    dialog.show();
    dialog.Field(1, TDlgSoilLayers::ColTipFactor)->setText(secondFactor);
    // Clicking Button1 with a refused factor keeps the dialog visible with the message as the last
    // text; an accepted factor lets it close and stores 0.01 in the soil table's row 1.
    dialog.Button1->click();
    QCOMPARE(messages.Last(), message);
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    if (message.isEmpty()) QCOMPARE(host.project->Tables().D.Cells(SoilColumn::TipFactor, 1).AsFloat(), 0.01);
  }

  void editLayerOpensThePropertiesOfThatLayer() {
    TestHost host;
    SetLayers(*host.project, {{Sand, 10}, {Clay, 20}});
    TDlgSoilLayers dialog(host);
    dialog.ReadProject();
    dialog.show();
    QString title;
    int visiblePage = -1;
    // Edit Layer opens a modal properties dialog whose event loop blocks the click, so this
    // zero-delay timer runs inside that loop to inspect and fill the dialog and then close it.
    QTimer::singleShot(0, [&] {
      auto* properties = qobject_cast<TDlgSoils*>(QApplication::activeModalWidget());
      QVERIFY(properties != nullptr);
      title = properties->windowTitle();
      visiblePage = properties->PageControl->currentIndex();
      properties->ClayUndrained.Top->setText("1500");
      properties->close();
    });
    // For row 1 the title reads Data for Layer 2, the clay page (index 1) is showing, the grid's
    // current row follows the pressed button, and the typed 1500 reaches the clay table on close.
    dialog.EditLayer(1)->click();
    QCOMPARE(title, QStringLiteral("Data for Layer 2"));
    QCOMPARE(visiblePage, 1);
    QCOMPARE(dialog.CurrentRow(), 1);
    QCOMPARE(host.project->Tables().LayerData(1).Cells(ClayColumn::Undrained, 0).AsFloat(), 1500.0);
  }

  // Which lines of the sand page are enabled, by methods and offshore switch.
  // clang-format off
  void sandPageEnabling_data() {
    // In these rows the block 3 heading names API whenever API is on, even beside USACE, and keeps
    // the API text when neither API, USACE nor Revised Lambda is on; Ko is enabled with any of
    // those three, Nq only with API, the user lines only with the user-specified switch, and the
    // Qc line is shown only with the offshore switch and enabled only with UWA.
    QTest::addColumn<Methods>("methods");
    QTest::addColumn<int>("offshore");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("ko");
    QTest::addColumn<bool>("nq");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("qcVisible");
    QTest::addColumn<bool>("qc");
    QTest::newRow("API and USACE: API block") << Methods{0, 0, 1, 0, 1, 0, 0, 0, 0, 0} << 0
        << "3. Data for API Computation Method" << true << true << false << false << false;
    QTest::newRow("USACE alone") << Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0} << 0
        << "3. Data for USACE Computation Method" << true << false << false << false << false;
    QTest::newRow("Revised Lambda alone") << Methods{0, 0, 0, 1, 0, 0, 0, 0, 0, 0} << 0
        << "3. Data for Revised Lambda Computation Method" << true << false << false << false << false;
    QTest::newRow("FHWA alone: block 3 off") << Methods{0, 1, 0, 0, 0, 0, 0, 0, 0, 0} << 0
        << "3. Data for API Computation Method" << false << false << false << false << false;
    QTest::newRow("user-specified") << Methods{0, 0, 0, 0, 0, 1, 0, 0, 0, 0} << 0
        << "3. Data for API Computation Method" << false << false << true << false << false;
    QTest::newRow("offshore switch, API only: Qc shown, disabled") << Methods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0} << 1
        << "3. Data for API Computation Method" << true << true << false << true << false;
    QTest::newRow("offshore switch with UWA: Qc enabled") << Methods{0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 1
        << "3. Data for API Computation Method" << false << false << false << true << true;
  }
  // clang-format on

  void sandPageEnabling() {
    QFETCH(Methods, methods);
    QFETCH(int, offshore);
    QFETCH(QString, heading);
    QFETCH(bool, ko);
    QFETCH(bool, nq);
    QFETCH(bool, user);
    QFETCH(bool, qcVisible);
    QFETCH(bool, qc);
    TestHost host;
    host.project->METHOD = methods;
    host.project->IOFFSH = offshore;
    // TDlgSoils is built for layer 1 of the given type; a sand layer shows only the first of the
    // three pages, and the unit weight line is enabled in every row.
    TDlgSoils dialog(host, 1, Sand);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Data for Layer 1"));
    QVERIFY(dialog.PageControl->isTabVisible(0));
    QVERIFY(!dialog.PageControl->isTabVisible(1));
    QVERIFY(!dialog.PageControl->isTabVisible(2));
    QCOMPARE(dialog.SandBlock3Heading->text(), heading);
    QCOMPARE(dialog.SandKo.Top->isEnabled(), ko);
    QCOMPARE(dialog.SandNq.Bottom->isEnabled(), nq);
    QCOMPARE(dialog.SandUserSkin.Top->isEnabled(), user);
    QCOMPARE(dialog.SandUserTip.Bottom->isEnabled(), user);
    QCOMPARE(dialog.SandQc.Top->isVisible(), qcVisible);
    QCOMPARE(dialog.SandQc.Top->isEnabled(), qc);
    QVERIFY(dialog.SandUnitWeight.Top->isEnabled());
  }

  // clang-format off
  void clayPageEnabling_data() {
    // In these rows pile type 1 is the steel pipe and 2 the timber pile: remolded strength is
    // disabled only for the timber pile without the offshore switch, the plasticity and Qc lines
    // appear with the offshore switch, the YSR line is enabled with ICP/MTD, and the adhesion
    // choice with its graph button appears in the FHWA row.
    QTest::addColumn<Methods>("methods");
    QTest::addColumn<int>("pileType");
    QTest::addColumn<int>("offshore");
    QTest::addColumn<bool>("remolded");
    QTest::addColumn<bool>("offshoreLines");
    QTest::addColumn<bool>("icp");
    QTest::addColumn<bool>("adhesion");
    QTest::newRow("steel pipe, FHWA alone") << Methods{0, 1, 0, 0, 0, 0, 0, 0, 0, 0} << 1 << 0 << true << false << false << true;
    QTest::newRow("timber pile, API") << Methods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0} << 2 << 0 << false << false << false << false;
    QTest::newRow("timber pile with offshore switch") << Methods{0, 0, 0, 0, 1, 0, 0, 0, 0, 0} << 2 << 1 << true << true << false << false;
    QTest::newRow("offshore switch with ICP/MTD") << Methods{0, 0, 0, 0, 0, 0, 0, 1, 0, 0} << 1 << 1 << true << true << true << false;
  }
  // clang-format on

  void clayPageEnabling() {
    QFETCH(Methods, methods);
    QFETCH(int, pileType);
    QFETCH(int, offshore);
    QFETCH(bool, remolded);
    QFETCH(bool, offshoreLines);
    QFETCH(bool, icp);
    QFETCH(bool, adhesion);
    TestHost host;
    host.project->METHOD = methods;
    host.project->IPILE = pileType;
    host.project->IOFFSH = offshore;
    SetLayers(*host.project, {{Clay, 10}});
    TDlgSoils dialog(host, 1, Clay);
    dialog.show();
    // A clay layer shows page 1 and hides the sand page, and the undrained strength line is
    // enabled in every row.
    QVERIFY(dialog.PageControl->isTabVisible(1));
    QVERIFY(!dialog.PageControl->isTabVisible(0));
    QVERIFY(dialog.ClayUndrained.Top->isEnabled());
    QCOMPARE(dialog.ClayRemolded.Top->isEnabled(), remolded);
    QCOMPARE(dialog.ClayPlasticity.Top->isVisible(), offshoreLines);
    QCOMPARE(dialog.ClayQc.Bottom->isVisible(), offshoreLines);
    QCOMPARE(dialog.ClayYsr.Top->isEnabled(), icp);
    QCOMPARE(dialog.Adhesion->isVisible(), adhesion);
    QCOMPARE(dialog.ShowGraph->isVisible(), adhesion);
  }

  void adhesionChoiceAndGraphButton() {
    TestHost host;
    host.project->METHOD = Methods{0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    SetLayers(*host.project, {{Clay, 10}});
    // Detail row 1 holds adhesion choice 2, which the combo box shows as its item 2, Tomlinson
    // Graph B.
    host.project->Tables().LayerData(0).Cells(ClayColumn::Adhesion, 1).SetInteger(2);
    TDlgSoils dialog(host, 1, Clay);
    QCOMPARE(dialog.Adhesion->currentIndex(), 2);
    QCOMPARE(dialog.Adhesion->itemText(2), QStringLiteral("2 - Using Tomlinson Graph B"));
    const struct {
      int item;
      const char* caption;
      bool enabled;
    } cases[] = {{0, "Show Graph", false}, {1, "Show Graph A", true}, {3, "Show Graph C", true}};
    // Each choice retitles the graph button after its graph; choice 0 has no graph, so the button
    // is disabled.
    for (const auto& c : cases) {
      dialog.Adhesion->setCurrentIndex(c.item);
      QCOMPARE(dialog.ShowGraph->text(), QString::fromLatin1(c.caption));
      QCOMPARE(dialog.ShowGraph->isEnabled(), c.enabled);
    }
    // WriteProject stores the last choice, 3, in both detail rows.
    dialog.WriteProject();
    const TGridTable& clay = host.project->Tables().LayerData(0);
    QCOMPARE(clay.Cells(ClayColumn::Adhesion, 0).AsInteger(), 3);
    QCOMPARE(clay.Cells(ClayColumn::Adhesion, 1).AsInteger(), 3);
  }

  void adhesionGraphWindowCloses() {
    TestHost host;
    host.project->METHOD = Methods{0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    SetLayers(*host.project, {{Clay, 10}});
    TDlgSoils dialog(host, 1, Clay);
    dialog.Adhesion->setCurrentIndex(3);
    QString title;
    // The graph window is modal and blocks ShowGraph's click, so the timer reads its title and
    // presses a push button found in it, letting the click return.
    QTimer::singleShot(0, [&] {
      QWidget* window = QApplication::activeModalWidget();
      QVERIFY(window != nullptr);
      title = window->windowTitle();
      window->findChild<QPushButton*>()->click();
    });
    dialog.ShowGraph->click();
    QCOMPARE(title, QStringLiteral("Tomlinson Graph C"));
  }

  // The angle / blow-count choice: how a layer opens, and what leaving stores.
  void frictionAngleOrBlowCounts_data() {
    // Each row starts from an angle at the top and a blow count at the bottom, and a nonzero blow
    // count opens the layer on the blow-count choice; when both values are set, closing asks once,
    // where Yes clears the values of the line not chosen (the angles, or the blow counts after
    // switching to the angle) and No keeps both.
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("angleTop");
    QTest::addColumn<int>("blowsBottom");
    QTest::addColumn<bool>("opensWithBlowCounts");
    QTest::addColumn<bool>("switchChoice");
    QTest::addColumn<int>("answer");  // 0 no question expected, 1 Yes, 2 No
    QTest::addColumn<double>("storedAngle");
    QTest::addColumn<int>("storedBlows");
    QTest::newRow("sand with blow counts 0 and 12") << int(Sand) << 0.0 << 12 << true << false << 0 << 0.0 << 12;
    QTest::newRow("sand switched to the angle: blow counts 0")
        << int(Sand) << 30.0 << 12 << true << true << 1 << 30.0 << 0;
    QTest::newRow("sand with both, user agrees: angles 0")
        << int(Sand) << 30.0 << 12 << true << false << 1 << 0.0 << 12;
    QTest::newRow("sand with both, user keeps them") << int(Sand) << 30.0 << 12 << true << false << 2 << 30.0 << 12;
    QTest::newRow("silt with an angle only") << int(Silt) << 28.0 << 0 << false << false << 0 << 28.0 << 0;
    QTest::newRow("silt with both, user keeps the angle")
        << int(Silt) << 28.0 << 10 << true << false << 2 << 28.0 << 10;
  }

  void frictionAngleOrBlowCounts() {
    QFETCH(int, type);
    QFETCH(double, angleTop);
    QFETCH(int, blowsBottom);
    QFETCH(bool, opensWithBlowCounts);
    QFETCH(bool, switchChoice);
    QFETCH(int, answer);
    QFETCH(double, storedAngle);
    QFETCH(int, storedBlows);
    MessageRecorder messages;
    // Only a No is queued; rows with answer 1 queue nothing and expect the recorder's default
    // reply to act as Yes.
    if (answer == 2) messages.answers = {MessageAnswer::No};
    TestHost host;
    host.project->METHOD = Methods{0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    SetLayers(*host.project, {{type, 10}});
    TGridTable& table = host.project->Tables().LayerData(0);
    // Sand and silt keep the angle and the blow count in different columns, so both indexes are
    // picked by type; the angle goes in detail row 0 and the blow count in row 1.
    const int angleColumn = type == Sand ? int(SandColumn::FrictionAngle) : int(SiltColumn::FrictionAngle);
    const int blowColumn = type == Sand ? int(SandColumn::BlowCount) : int(SiltColumn::BlowCount);
    table.Cells(angleColumn, 0).SetFloat(angleTop);
    table.Cells(blowColumn, 1).SetInteger(blowsBottom);
    TDlgSoils dialog(host, 1, type);
    dialog.show();
    QRadioButton* angleChoice = type == Sand ? dialog.SandAngleChoice : dialog.SiltAngleChoice;
    QRadioButton* blowChoice = type == Sand ? dialog.SandBlowChoice : dialog.SiltBlowChoice;
    const TSoilLine& angle = type == Sand ? dialog.SandAngle : dialog.SiltAngle;
    const TSoilLine& blows = type == Sand ? dialog.SandBlowCount : dialog.SiltBlowCount;
    // The radio choice decides which line is enabled: the blow counts when that choice is checked,
    // the angle otherwise.
    QCOMPARE(blowChoice->isChecked(), opensWithBlowCounts);
    QCOMPARE(blows.Top->isEnabled(), opensWithBlowCounts);
    QCOMPARE(angle.Top->isEnabled(), !opensWithBlowCounts);
    if (switchChoice) {
      // Clicking the angle choice swaps the enabled lines at once, checked here on the bottom
      // fields.
      angleChoice->click();
      QVERIFY(angle.Bottom->isEnabled());
      QVERIFY(!blows.Bottom->isEnabled());
    }
    // Closing runs the checks and stores the values; afterwards the dialog must be hidden and must
    // have asked exactly one question or none, as the row says.
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(messages.texts.size(), answer == 0 ? 0 : 1);
    QCOMPARE(table.Cells(angleColumn, 0).AsFloat(), storedAngle);
    QCOMPARE(table.Cells(blowColumn, 1).AsInteger(), storedBlows);
  }

  void labelsAndChecksOfTheFields() {
    MessageRecorder messages;
    TestHost host;
    host.project->SetUnits(2);
    SetLayers(*host.project, {{Sand, 10}});
    TDlgSoils dialog(host, 1, Sand);
    dialog.show();
    // With S.I. units, set by 2, the field labels carry kN/m^3 and kN/m^2.
    QCOMPARE(dialog.SandUnitWeight.Label->text(), QStringLiteral("1. Effective Unit Weight (kN/m^3)"));
    QCOMPARE(dialog.SandUserSkin.Label->text(), QStringLiteral("4a. Unit Skin Friction (kN/m^2)"));
    dialog.SandBlowChoice->click();
    dialog.SandBlowCount.Top->setFocus();
    // A blow count above 100 keeps the dialog open on close and records the limit message.
    dialog.SandBlowCount.Top->setText("150");
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(messages.Last(), QStringLiteral("Entry must be less than or equal to 100"));
    dialog.SandBlowCount.Top->setText("2.5");
    QVERIFY(!dialog.SandBlowCount.Top->CheckEntry());
    QCOMPARE(messages.Last(), QStringLiteral("Entry must be an integer."));
    // With valid values the close goes through and stores 15 in detail row 0 and 18.5 in row 1.
    dialog.SandBlowCount.Top->setText("15");
    dialog.SandUnitWeight.Bottom->setText("18.5");
    dialog.close();
    QVERIFY(!dialog.isVisible());
    const TGridTable& sand = host.project->Tables().LayerData(0);
    QCOMPARE(sand.Cells(SandColumn::BlowCount, 0).AsInteger(), 15);
    QCOMPARE(sand.Cells(SandColumn::UnitWeight, 1).AsFloat(), 18.5);
  }
};

QTEST_MAIN(SoilDialogsTest)
#include "soil_dialogs_test.moc"
