// The computation method dialog: display rules after each click, what leaving stores, the
// question before silt layers turn into sand, and the offshore methods.
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "SoilLayerEdits.h"
#include "TestHost.h"
#include "compmeth.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>

using namespace velto::frontend;

namespace {

// Clicks a control named in a test row: "LT n" load-transfer choice n, "C n" capacity check box
// n, "All", "Clear", "Tension", "Compression", "Crit n" critical-depth choice n.
void Click(TfrmWaterDepth& dialog, const QString& step) {
  // Splits a step such as "LT 3" at spaces; steps without a number ("All", "Clear", "Tension",
  // "Compression") get n = 0, and a non-numeric second part also gives 0 through toInt.
  const QStringList parts = step.split(' ');
  const int n = parts.size() > 1 ? parts[1].toInt() : 0;
  // Each branch clicks the control, so the dialog's own click handlers run as they would for a
  // user, in the order the steps are listed.
  if (parts[0] == "LT")
    dialog.LoadTransfer[n]->click();
  else if (parts[0] == "C")
    dialog.Capacity[n]->click();
  else if (parts[0] == "All")
    dialog.SelectAll->click();
  else if (parts[0] == "Clear")
    dialog.ClearSelections->click();
  else if (parts[0] == "Tension")
    dialog.Tension->click();
  else if (parts[0] == "Compression")
    dialog.Compression->click();
  else if (parts[0] == "Crit")
    dialog.CriticalDepth->button(n)->click();
  else
    QFAIL(qPrintable("unknown step " + step));
}

// The state after the clicks, in one text: checked capacity boxes, the method with the LS label,
// and E (enabled) or - for critical depth choices, critical depth edit, drained/undrained and
// the tension factor. Example: "checked 4 LS 4 crit - edit - clay - tension -".
QString State(TfrmWaterDepth& dialog) {
  // The checked codes are joined with commas, so checking codes 2 and 4 yields "2,4", and no
  // checked box yields an empty field.
  QStringList checked;
  int ls = 0;
  // Method codes run from 1 to 9, so index 0 of the LoadTransfer, Capacity and LS arrays is never
  // read here.
  for (int code = 1; code <= 9; ++code) {
    if (dialog.Capacity[code]->isChecked()) checked << QString::number(code);
    // ls stays 0 if no LS label is shown, becomes that code if exactly one is shown, and turns to
    // -1 once a second is visible (LS 3 then LS 4 gives 3, then -1).
    if (!dialog.LS[code]->isHidden()) ls = ls == 0 ? code : -1;
  }
  auto flag = [](bool on) { return on ? QStringLiteral("E") : QStringLiteral("-"); };
  // Only button 0 of the critical depth group is tested for the crit flag, on the expectation that
  // the whole group is enabled or disabled together.
  return QStringLiteral("checked %1 LS %2 crit %3 edit %4 clay %5 tension %6")
      .arg(checked.join(','))
      .arg(ls)
      .arg(flag(dialog.CriticalDepth->button(0)->isEnabled()), flag(dialog.CriticalDepthEdit->isEnabled()),
           flag(dialog.Drained->isEnabled()), flag(dialog.deREDUCT->isEnabled()));
}

}  // namespace

class MethodDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // clang-format off
  void displayRules_data() {
    // Each row gives the offshore switch, the clicks as steps joined by '|', and the expected
    // State text.
    QTest::addColumn<bool>("offshore");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("state");
    // A fresh project starts with API (code 4) as the load-transfer method, so its capacity box is
    // checked and LS sits on 4.
    QTest::newRow("new project") << false << "" << "checked 4 LS 4 crit - edit - clay - tension -";
    QTest::newRow("API load transfer, Clear Selections keeps API")
        << false << "All|Clear" << "checked 4 LS 4 crit - edit - clay - tension -";
    QTest::newRow("unchecking the load-transfer method checks it again")
        << false << "C 4" << "checked 4 LS 4 crit - edit - clay - tension -";
    QTest::newRow("Select All without offshore takes five methods")
        << false << "All" << "checked 1,2,3,4,5 LS 4 crit E edit - clay - tension -";
    QTest::newRow("Select All with offshore takes nine; ICP/MTD enables the clay condition")
        << true << "All" << "checked 1,2,3,4,5,6,7,8,9 LS 4 crit E edit - clay E tension -";
    // Checking USACE (2) enables the critical depth choices, and picking choice 2 then enables the
    // depth edit.
    QTest::newRow("USACE enables critical depth; user depth enables the edit")
        << false << "C 2|Crit 2" << "checked 2,4 LS 4 crit E edit E clay - tension -";
    QTest::newRow("unchecking USACE disables the edit again")
        << false << "C 2|Crit 2|C 2" << "checked 4 LS 4 crit - edit - clay - tension -";
    QTest::newRow("tension with API enables the factor") << false << "Tension" << "checked 4 LS 4 crit - edit - clay - tension E";
    // LT 1 moves load transfer to FHWA and C 4 unchecks API, so Tension leaves the factor
    // disabled.
    QTest::newRow("tension without API does not")
        << false << "LT 1|C 4|Tension" << "checked 1 LS 1 crit - edit - clay - tension -";
    // Choosing load transfer 3 checks capacity box 3 as well, while the API box checked at start
    // stays checked.
    QTest::newRow("new load-transfer method moves LS and checks its box")
        << false << "LT 3" << "checked 3,4 LS 3 crit - edit - clay - tension -";
    QTest::newRow("clear with FHWA load transfer") << false << "LT 1|All|Clear" << "checked 1 LS 1 crit - edit - clay - tension -";
    QTest::newRow("back to compression") << false << "Tension|Compression" << "checked 4 LS 4 crit - edit - clay - tension -";
  }
  // clang-format on

  void displayRules() {
    QFETCH(bool, offshore);
    QFETCH(QString, clicks);
    QFETCH(QString, state);
    TestHost host;
    // The offshore switch must be set before ReadProject, which decides from it whether codes 6 to
    // 9 are usable.
    host.offshoreMode = offshore;
    TfrmWaterDepth dialog(host);
    dialog.ReadProject();
    dialog.show();
    // SkipEmptyParts makes the empty clicks string of the "new project" row run no steps at all.
    for (const QString& step : clicks.split('|', Qt::SkipEmptyParts)) Click(dialog, step);
    QCOMPARE(State(dialog), state);
  }

  void offshoreChoicesFollowTheSwitch() {
    TestHost host;
    // Method 9 is marked as selected while the offshore switch is off, the state a file could
    // hold.
    host.project->METHOD[9] = 1;  // as read from a file
    TfrmWaterDepth dialog(host);
    dialog.ReadProject();
    for (int code = 6; code <= 9; ++code) {
      QVERIFY(!dialog.LoadTransfer[code]->isEnabled());
      QVERIFY(!dialog.Capacity[code]->isEnabled());
    }
    // WriteProject must not clear a method whose controls are disabled, and it records the
    // offshore flag as 0.
    dialog.WriteProject();
    QCOMPARE(host.project->METHOD[9], 1);  // stays as read
    QCOMPARE(host.project->IOFFSH, 0);

    // ReadProject also writes the switch into the project, turning IOFFSH to 1 and enabling the
    // offshore controls.
    host.offshoreMode = true;
    dialog.ReadProject();
    QCOMPARE(host.project->IOFFSH, 1);
    QVERIFY(dialog.LoadTransfer[9]->isEnabled());
    dialog.LoadTransfer[7]->click();
    dialog.WriteProject();
    QCOMPARE(host.project->ITZMETH, 7);
    QCOMPARE(host.project->METHOD[7], 1);
    // The offshore soil columns are shown for the offshore switch.
    QVERIFY(host.project->Tables().tblDataSand.Column(5).Visible);
  }

  // The captions of both pages, by method code, with the mark of the load-transfer curves' shape.
  void captionsFollowTheMethodCodes() {
    TestHost host;
    TfrmWaterDepth dialog(host);
    // Load-transfer captions end in (*) or (**) for the curve shape; entry code - 1 belongs to
    // method code.
    const QStringList transfer{"&FHWA (Federal Highway Administration) (*)",
                               "USACE (U.S. Army &Corps of Engineers) (*)",
                               "Revised &Lambda (*)",
                               "&API RP 2A (American Petroleum Institute) (**)",
                               "Load-transfer Units specified by &User (*)",
                               "&NGI (Norwegian Geotechnical Institute) (**)",
                               "&ICP/MTD (Imperial College of London) (**)",
                               "Fugro (Offshore Driven Piles in Sand) (**)",
                               "UWA (University of Western Australia) (**)"};
    // Capacity captions end with a trailing space, except the user-specified one, and have no
    // shape mark.
    const QStringList capacity{"&FHWA (Federal Highway Administration) ",
                               "USACE (U.S. Army &Corps of Engineers) ",
                               "Revised Lambda ",
                               "&API RP 2A (American Petroleum Institute) ",
                               "Load-transfer Units specified by &User",
                               "&NGI (Norwegian Geotechnical Institute) ",
                               "&ICP/MTD (Imperial College of London) ",
                               "Fugro (Offshore Driven Piles in Sand) ",
                               "UWA (University of Western Australia) "};
    for (int code = 1; code <= 9; ++code) {
      QCOMPARE(dialog.LoadTransfer[code]->text(), transfer[code - 1]);
      QCOMPARE(dialog.Capacity[code]->text(), capacity[code - 1]);
    }
  }

  void leavingStoresTheChoices() {
    TestHost host;
    // A nonzero taper angle is set so the test can check that leaving with a non-FHWA load
    // transfer resets it.
    host.project->TAPER = 2;
    TfrmWaterDepth dialog(host);
    dialog.ReadProject();
    dialog.LoadTransfer[5]->click();
    dialog.Capacity[2]->click();
    dialog.CriticalDepth->button(2)->click();
    dialog.CriticalDepthEdit->setText("35.5");
    dialog.Tension->click();
    dialog.deREDUCT->setText("0.7");
    dialog.Factors->button(1)->click();
    // The spy is attached after all clicks, so it counts only the signals sent by WriteProject.
    QSignalSpy changes(&host.project, &TProject::PartChanged);
    dialog.WriteProject();
    const TProgramData& p = *host.project;
    QCOMPARE(p.ITZMETH, 5);
    // Index 2 is USACE (clicked), 4 is API (checked at start) and 5 is the user-specified
    // load-transfer method, whose box is checked by choosing it.
    QCOMPARE(p.METHOD, (std::array<int, 10>{0, 0, 1, 0, 1, 1, 0, 0, 0, 0}));
    QCOMPARE(p.ICRIT, 2);
    QCOMPARE(p.CRITDEPTH, 35.5);
    QCOMPARE(p.ILOAD, 1);
    QCOMPARE(p.TENSFAC, 0.7);
    QCOMPARE(p.IREDUCE, 1);
    QCOMPARE(p.IDRAINED, 0);
    QCOMPARE(p.TAPER, 0.0);  // not FHWA
    // The soil tables and the pile material (whose taper angle went) hear of it.
    QCOMPARE(changes.size(), 2);
    // Load-transfer parts are signalled before method parts.
    QCOMPARE(changes[0][0].value<ProjectPart>(), ProjectPart::LoadTransfer);
    QCOMPARE(changes[1][0].value<ProjectPart>(), ProjectPart::Methods);
    QVERIFY(p.Tables().tblDataSand.Column(6).Visible);  // user-specified columns shown

    // After switching back to compression and to API, the tension factor is stored as 1.0 even
    // though the edit still shows 0.7.
    dialog.Compression->click();
    dialog.LoadTransfer[4]->click();
    dialog.WriteProject();
    QCOMPARE(p.TENSFAC, 1.0);  // whatever the edit shows
    QVERIFY(!p.Tables().tblDataSand.Column(6).Visible);
  }

  void siltLayersBecomeSandOnlyAfterTheUserAgrees() {
    MessageRecorder messages;
    TestHost host;
    TProgramData& p = *host.project;
    // Only USACE is selected for capacity and load transfer, a choice under which silt layers are
    // expected to stay as they are.
    p.METHOD = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    p.ITZMETH = 2;
    ProjectTables& t = p.Tables();
    // Row 0 of table D is typed Silt, with a friction angle and an undrained value so the
    // conversion can be checked.
    t.D.Cells(0, 0).SetInteger(Silt);
    t.LayerData(0).Cells(SiltColumn::FrictionAngle, 0).SetFloat(28);
    t.LayerData(0).Cells(SiltColumn::Undrained, 0).SetFloat(400);
    TfrmWaterDepth dialog(host);
    dialog.ReadProject();
    dialog.WriteProject();  // USACE alone keeps silt
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(SiltLayerCount(t), 1);

    // Adding FHWA makes WriteProject ask before converting; the queued No answer keeps the silt
    // layer.
    dialog.Capacity[1]->click();
    messages.answers = {MessageAnswer::No};
    dialog.WriteProject();
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.Last().startsWith("The soil profile has 1 silt layer(s)."));
    QCOMPARE(SiltLayerCount(t), 1);
    // Writing again with the same method set must not repeat the question.
    dialog.WriteProject();  // the same choice is not asked about again
    QCOMPARE(messages.texts.size(), 1);

    // Adding code 3 changes the method set, so the question is asked again, and Yes turns the
    // layer into sand, carrying the friction angle over and leaving Nq at 0.
    dialog.Capacity[3]->click();
    messages.answers = {MessageAnswer::Yes};
    dialog.WriteProject();
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(t.D.Cells(0, 0).AsInteger(), int(Sand));
    QCOMPARE(t.LayerData(0).Cells(SandColumn::FrictionAngle, 0).AsFloat(), 28.0);
    QCOMPARE(t.LayerData(0).Cells(SandColumn::Nq, 0).AsFloat(), 0.0);
  }
};

// QTEST_MAIN supplies the application object and main function that run every private slot as a
// test.
QTEST_MAIN(MethodDialogTest)
#include "method_dialog_test.moc"
