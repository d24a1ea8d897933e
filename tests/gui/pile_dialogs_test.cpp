// The pile material and pile section dialogs: what they show, enable and store.
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "PileText.h"
#include "TestHost.h"
#include "cpilepro.h"
#include "nPilePro.h"
#include "pilemat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace velto::frontend;

class PileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row sets the unit system (1 or 2), the pile type code, the outer and inner diameters, the
  // area the dialog should show, and how far the shown text may stray from it.
  void computedSectionArea_data() {
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pileType");
    QTest::addColumn<double>("od");
    QTest::addColumn<double>("id");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("tolerance");
    // 3.1416 (OD^2 - ID^2) / 4 for pipes, 3.1416 OD^2 / 4 for full sections, tip area for H-piles.
    QTest::newRow("steel pipe 24 in x 23 in") << 1 << 1 << 24.0 << 23.0 << 36.9138 << 1e-9;
    // The same pipe in millimetres shows square metres: (609.6^2 - 584.2^2) = 30322.52 mm^2, times
    // 3.1416 / 4 gives 23815.3 mm^2, shown as 0.0238153.
    QTest::newRow("same pipe in S.I.") << 2 << 1 << 609.6 << 584.2 << 0.0238153 << 1e-6;
    // Type 2 counts as a full circle, so ID 11 is ignored: 3.1416 x 144 / 4 = 113.0976.
    QTest::newRow("timber 12 in is a full circle") << 1 << 2 << 12.0 << 11.0 << 113.0976 << 1e-9;
    // Type 6 takes no diameters; the shown value is the TIPAREA of 15.5 that computedSectionArea
    // sets, so the tolerance can be near zero.
    QTest::newRow("H-pile shows the tip area") << 1 << 6 << 0.0 << 0.0 << 15.5 << 1e-12;
  }

  // Each row fills the project, builds the dialog and reads it; the shown area must match, and the
  // user must not be able to type into it.
  void computedSectionArea() {
    QFETCH(int, units);
    QFETCH(int, pileType);
    QFETCH(double, od);
    QFETCH(double, id);
    QFETCH(double, area);
    QFETCH(double, tolerance);
    TestHost host;
    host.project->SetUnits(units);
    host.project->IPILE = pileType;
    host.project->OD = od;
    host.project->ID = id;
    // Set for every row, but only the H-pile row shows it.
    host.project->TIPAREA = 15.5;
    TfrmMaterial dialog(host);
    // The dialog takes its values at ReadProject, so this call must follow the project setup.
    dialog.ReadProject();
    QVERIFY2(std::abs(dialog.DeAutoSection->text().toDouble() - area) <= tolerance,
             qPrintable(dialog.DeAutoSection->text()));
    // Either form of locking passes: disabled, or enabled but read-only.
    QVERIFY(!dialog.DeAutoSection->isEnabled() || dialog.DeAutoSection->isReadOnly());
  }

  // In the main window, Alt+T and Alt+H also open the Data and Help menus; in a dialog that has
  // those access keys the dialog's own controls take them.
  void accessKeysReachTheDialogBeforeTheMenus() {
    // Two dialogs sit as MDI sub-windows under a menu bar whose menus use the same Alt letters, T
    // and H.
    TestHost host;
    QMainWindow window;
    QMenu* data = window.menuBar()->addMenu(QStringLiteral("Da&ta"));
    data->addAction(QStringLiteral("&Title"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Contents"));
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* circular = new TfrmShaftpeneta(host);
    auto* material = new TfrmMaterial(host);
    circular->ReadProject();
    material->ReadProject();
    QMdiSubWindow* circularWindow = area->addSubWindow(circular);
    QMdiSubWindow* materialWindow = area->addSubWindow(material);
    window.show();
    // Key clicks only reach the shortcut handling once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    area->setActiveSubWindow(circularWindow);
    circular->DataEdit8->setFocus();
    // With a field of the circular dialog focused, Alt+T must move focus to its own labelled field
    // and leave the Data menu closed.
    QTest::keyClick(circular->DataEdit8, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), circular->DataEdit10);  // "&Total Length"
    QVERIFY(!data->isVisible());

    area->setActiveSubWindow(materialWindow);
    // Focus starts on pile type 1 so the later checks show that Alt+H and Alt+T move both the
    // check and the focus.
    material->PileType()->button(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);  // "&H-Piles/Steel Piles"
    QCOMPARE(material->PileType()->checkedId(), 6);
    QCOMPARE(QApplication::focusWidget(), material->PileType()->button(6));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);  // "&Timber piles"
    QCOMPARE(material->PileType()->checkedId(), 2);
  }

  // Choosing type 6 disables the steel end group, and writing stores a noncircular pile and
  // announces the change once.
  void hPileBecomesNoncircular() {
    TestHost host;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    // The spy starts after ReadProject, so the single change it records comes from WriteProject.
    QSignalSpy changes(&host.project, &TProject::PartChanged);
    // The group holding the end buttons is their parent, so its enabled state stands for the whole
    // group.
    QVERIFY(dialog.SteelEnd()->button(0)->parentWidget()->isEnabled());
    dialog.PileType()->button(6)->click();
    QVERIFY(!dialog.SteelEnd()->button(0)->parentWidget()->isEnabled());
    dialog.WriteProject();
    QCOMPARE(host.project->IPILE, 6);
    QCOMPARE(host.project->ICIRCULAR, false);
    // The main window hears of it and offers the noncircular section.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<ProjectPart>(), ProjectPart::Pile);
  }

  // ICLOSED is set before the dialog reads the project; picking shape button 1 disables the end
  // group, yet writing keeps the closed end and stores ICIRCULAR false.
  void squarePrecastPileKeepsItsEndAndShape() {
    TestHost host;
    host.project->ICLOSED = true;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    dialog.PileType()->button(3)->click();
    QVERIFY(dialog.ConcreteEnd()->button(0)->parentWidget()->isEnabled());
    dialog.ConcreteShape()->button(1)->click();
    QVERIFY(!dialog.ConcreteEnd()->button(0)->parentWidget()->isEnabled());
    dialog.WriteProject();
    QCOMPARE(host.project->IPILE, 3);
    QCOMPARE(host.project->ICIRCULAR, false);
    QCOMPARE(host.project->ICLOSED, true);
  }

  // fhwa goes into METHOD[1]; the angle is enabled only with it on and type 2 or 7, and the TAPER
  // of 1.5 survives a write only while enabled.
  void taperAngleNeedsFhwaAndATaperedPile_data() {
    QTest::addColumn<int>("fhwa");
    QTest::addColumn<int>("pileType");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("stored");
    QTest::newRow("FHWA, timber") << 1 << 2 << true << 1.5;
    QTest::newRow("FHWA, tapered monotube") << 1 << 7 << true << 1.5;
    QTest::newRow("FHWA, steel pipe: disabled, shown 0, stored 0") << 1 << 1 << false << 0.0;
    QTest::newRow("no FHWA, timber: stored 0") << 0 << 2 << false << 0.0;
  }

  void taperAngleNeedsFhwaAndATaperedPile() {
    QFETCH(int, fhwa);
    QFETCH(int, pileType);
    QFETCH(bool, enabled);
    QFETCH(double, stored);
    TestHost host;
    host.project->METHOD[1] = fhwa;
    host.project->IPILE = pileType;
    host.project->TAPER = 1.5;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.deAngle->isEnabled(), enabled);
    // A disabled angle is written as 0, which replaces the 1.5 in the project.
    dialog.WriteProject();
    QCOMPARE(host.project->TAPER, stored);
  }

  // Another dialog turning FHWA off reaches an open pile material dialog through the project.
  void taperAngleFollowsAChangeOfMethods() {
    // The dialog is not read again; it must react to Changed(ProjectPart::Methods) alone.
    TestHost host;
    host.project->METHOD[1] = 1;
    host.project->IPILE = 2;
    host.project->TAPER = 1.5;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    QVERIFY(dialog.deAngle->isEnabled());
    QCOMPARE(dialog.deAngle->text(), QStringLiteral("1.5"));
    // Changing METHOD without calling Changed would leave the dialog as it was; the notification
    // is what updates it.
    host.project->METHOD[1] = 0;
    host.project.Changed(ProjectPart::Methods);
    QVERIFY(!dialog.deAngle->isEnabled());
    QCOMPARE(dialog.deAngle->text(), QStringLiteral("0"));
  }

  // With the default area source the constant area and the Data button are off; buttons 1 and 2
  // turn each on, and the written ISECT is the id of the checked button.
  void areaSourceEnablesItsControls() {
    TestHost host;
    host.project->AREA = 20;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    QVERIFY(!dialog.DeSection->isEnabled());
    QCOMPARE(dialog.DeSection->text(), QStringLiteral("0"));  // a disabled constant area shows 0
    QVERIFY(!dialog.DataButton->isEnabled());
    dialog.AreaSource()->button(1)->click();
    QVERIFY(dialog.DeSection->isEnabled());
    dialog.AreaSource()->button(2)->click();
    QVERIFY(dialog.DataButton->isEnabled());
    dialog.DataButton->click();
    // The host records each table it is asked to edit, so one click gives exactly one entry.
    QCOMPARE(host.editedTables.size(), std::size_t(1));
    QCOMPARE(host.editedTables[0], &host.project->Tables().Sectionaldata);
    dialog.WriteProject();
    QCOMPARE(host.project->ISECT, 2);
  }

  // With the project's default modulus, Close shows a message and keeps the dialog open; once a
  // positive modulus is typed, Close hides it and writes EMOD.
  void closingWithoutModulusIsRefused() {
    MessageRecorder messages;
    TestHost host;
    TfrmMaterial dialog(host);
    dialog.ReadProject();
    dialog.show();
    // The button is found by its caption; if several read "Close", the last one found is used.
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Close") close = button;
    }
    QVERIFY(close);
    close->click();
    QCOMPARE(messages.Last(), PileText::kModulusNotPositive);
    QVERIFY(dialog.isVisible());
    dialog.deModulus->setText("29000000");
    close->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(host.project->EMOD, 29000000.0);
  }

  // Each row gives the pile's type, shape and end, then whether the inner diameter and the end
  // section fields should be enabled.
  void circularSectionEnabling_data() {
    QTest::addColumn<int>("pileType");
    QTest::addColumn<bool>("circular");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("innerDiameter");
    QTest::addColumn<bool>("endSection");
    // A closed pipe keeps its inner diameter but has no end section, so the two end fields and the
    // plug box are off.
    QTest::newRow("closed steel pipe: ID only, no plug group") << 1 << true << true << true << false;
    QTest::newRow("open steel pipe: all and the plug group") << 1 << true << false << true << true;
    QTest::newRow("open circular precast: plug group") << 3 << true << false << true << true;
    QTest::newRow("timber: no inner diameter") << 2 << true << false << false << false;
  }

  // The project holds nonzero ID, ESL and EID; a field the dialog disables is written back as 0.
  void circularSectionEnabling() {
    QFETCH(int, pileType);
    QFETCH(bool, circular);
    QFETCH(bool, closed);
    QFETCH(bool, innerDiameter);
    QFETCH(bool, endSection);
    TestHost host;
    TProgramData& p = *host.project;
    p.IPILE = pileType;
    p.ICIRCULAR = circular;
    p.ICLOSED = closed;
    p.OD = 24;
    p.ID = 23;
    p.ESL = 5;
    p.EID = 22;
    p.IPLUG = 1;
    TfrmShaftpeneta dialog(host);
    dialog.ReadProject();
    // isVisible is only true once the dialog itself is shown.
    dialog.show();
    QCOMPARE(dialog.DataEdit9->isEnabled(), innerDiameter);
    QCOMPARE(dialog.DataEdit11->isEnabled(), endSection);
    QCOMPARE(dialog.DataEdit12->isEnabled(), endSection);
    QCOMPARE(dialog.PlugBox->isVisible(), endSection);
    dialog.WriteProject();
    // For the closed pipe the end fields are disabled yet ESL and EID keep 5 and 22; only the
    // timber row, without an inner diameter, zeroes all three.
    QCOMPARE(p.ID, innerDiameter ? 23.0 : 0.0);
    QCOMPARE(p.ESL, innerDiameter ? 5.0 : 0.0);
    QCOMPARE(p.EID, innerDiameter ? 22.0 : 0.0);
    QCOMPARE(p.IPLUG, 1);
    // Only the values the dialog set to 0 are changes.
    QCOMPARE(p.IsModified(), !innerDiameter);
  }

  // Both dialogs use DataEdit1 for the stick-up; each pass clears the recorded messages, so Last()
  // reports that pass only.
  void negativeStickupIsSetToZero() {
    MessageRecorder messages;
    TestHost host;
    TfrmShaftpeneta circular(host);
    TfrmNCsection noncircular(host);
    for (TDataEdit* field : {circular.DataEdit1, noncircular.DataEdit1}) {
      messages.texts.clear();
      // Neither dialog has a parent, so the field's window() is the dialog itself.
      auto* dialog = static_cast<TDataDialog*>(field->window());
      dialog->ReadProject();
      dialog->show();
      field->setFocus();
      field->setText("-5");
      // Return commits the typed -5, which gives the message and resets the field to 0 before
      // anything is written.
      QTest::keyClick(field, Qt::Key_Return);
      QCOMPARE(messages.Last(), PileText::kNegativeStickup);
      QCOMPARE(field->text(), QStringLiteral("0"));
      dialog->WriteProject();
      QCOMPARE(host.project->PSL, 0.0);
    }
  }

  // A value converted between unit systems shows six significant digits; left as it is, the
  // project keeps it to the last digit. A typed value shows as typed.
  void convertedValuesShowSixDigits_data() {
    // converted chooses whether PSL is changed by SetUnits(2) or typed in metres afterwards; shown
    // is the text the stick-up field must hold.
    QTest::addColumn<bool>("converted");
    QTest::addColumn<double>("stickup");
    QTest::addColumn<QString>("shown");
    // 5.123456 ft x 0.3048 = 1.5616293888 m
    QTest::newRow("stick-up converted from feet") << true << 5.123456 << "1.56163";
    QTest::newRow("stick-up typed in metres") << false << 1.2345678 << "1.2345678";
  }

  // Writing back an unchanged field must keep the stored value to the last digit and leave the
  // project unmodified; only a typed value replaces it.
  void convertedValuesShowSixDigits() {
    QFETCH(bool, converted);
    QFETCH(double, stickup);
    QFETCH(QString, shown);
    TestHost host;
    host.project->PSL = stickup;
    host.project->SetUnits(2);
    // Setting PSL again after the switch to units 2 leaves the typed metres value as it is.
    if (!converted) host.project->PSL = stickup;
    const double stored = host.project->PSL;
    // Clearing the flag here lets the later check show that the first WriteProject changed
    // nothing.
    host.project->SetModified(false);
    TfrmShaftpeneta dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.DataEdit1->text(), shown);
    dialog.WriteProject();
    QCOMPARE(host.project->PSL, stored);
    QVERIFY(!host.project->IsModified());
    dialog.DataEdit1->setText("1.5");
    dialog.WriteProject();
    QCOMPARE(host.project->PSL, 1.5);
  }

  // In units 2 the area label ends in (m^2); the perimeter field takes the expression 4*350 and
  // stores 1400.
  void noncircularSectionStoresItsFields() {
    TestHost host;
    host.project->SetUnits(2);
    TfrmNCsection dialog(host);
    dialog.ReadProject();
    QVERIFY(dialog.DataEdit4->LabelText().endsWith("(m^2)"));
    dialog.DataEdit3->setText("4*350");
    dialog.DataEdit4->setText("0.1225");
    dialog.DataEdit5->setText("20");
    dialog.DataEdit6->setText("1.5");
    dialog.WriteProject();
    QCOMPARE(host.project->PERIM, 1400.0);
    QCOMPARE(host.project->TIPAREA, 0.1225);
    QCOMPARE(host.project->TL, 20.0);
    QCOMPARE(host.project->ZFL, 1.5);
    QVERIFY(host.project->IsModified());
  }
};

// QTEST_MAIN starts the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(PileDialogsTest)
#include "pile_dialogs_test.moc"
