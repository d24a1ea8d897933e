// Control options, t-z print depths and title dialogs.
#include "DataEdit.h"
#include "MessageRecorder.h"
#include "Options.h"
#include "TestHost.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto::frontend;

// Each slot builds its own TestHost, so no project state carries over between tests; data-driven
// slots run once per row of their _data function.
class SmallDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows trace the rounding: an increment of 0 is shown and kept as 1, a print interval typed
  // as 2.6 is stored as 3, and 10/4 evaluates to 2.5 and is also stored as 3.
  void controlOptions_data() {
    QTest::addColumn<double>("increment");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printTyped");
    QTest::addColumn<double>("storedIncrement");
    QTest::addColumn<int>("storedPrint");
    QTest::newRow("increment 0 is shown and stored as 1") << 0.0 << "1"
                                                          << "1" << 1.0 << 1;
    QTest::newRow("print interval 2.6 is stored as 3") << 0.5 << "0.5"
                                                       << "2.6" << 0.5 << 3;
    QTest::newRow("print interval as an expression") << 2.0 << "2"
                                                     << "10/4" << 2.0 << 3;
  }

  void controlOptions() {
    QFETCH(double, increment);
    QFETCH(QString, shown);
    QFETCH(QString, printTyped);
    QFETCH(double, storedIncrement);
    QFETCH(int, storedPrint);
    TestHost host;
    host.project->DZ = increment;
    TDlgOptions dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.DataEdit3->text(), shown);
    // The word processor field starts at xdg-open, and after WriteProject the typed name lands on
    // the host, not on the project.
    QCOMPARE(dialog.EdtWord->text(), QStringLiteral("xdg-open"));
    dialog.DataEdit2->setText(printTyped);
    dialog.EdtWord->setText("kate");
    dialog.WriteProject();
    QCOMPARE(host.project->DZ, storedIncrement);
    QCOMPARE(host.project->NPRINT, storedPrint);
    QCOMPARE(host.wordProcessor, QStringLiteral("kate"));
  }

  void incrementLimit() {
    MessageRecorder messages;
    TestHost host;
    TDlgOptions dialog(host);
    dialog.ReadProject();
    dialog.show();
    dialog.DataEdit3->setText("600");
    // Either the dialog refuses to be left or the field's own check fails; the limit message for
    // 600 against 500 must be recorded in both cases.
    QVERIFY(!dialog.CanLeave() || !dialog.DataEdit3->CheckEntry());
    QCOMPARE(messages.Last(), QStringLiteral("Entry must be less than or equal to 500"));
  }

  void tzPrintCheckBoxEnablesEditDepths() {
    TestHost host;
    TDlgTZPrint dialog(host);
    dialog.ReadProject();
    QVERIFY(!dialog.PrintInternally->isChecked());
    QVERIFY(!dialog.EditDepths->isEnabled());
    dialog.PrintInternally->click();
    QVERIFY(dialog.EditDepths->isEnabled());
    dialog.EditDepths->click();
    // Pressing Edit Depths hands exactly one table, the project's t-z depth table, to the host's
    // table editor.
    QCOMPARE(host.editedTables.size(), std::size_t(1));
    QCOMPARE(host.editedTables[0], &host.project->Tables().TblTZDepth);
    dialog.WriteProject();
    // ITZPRINT follows the checkbox on each write: 1 while it is checked, 0 after unchecking.
    QCOMPARE(host.project->ITZPRINT, 1);
    dialog.PrintInternally->click();
    QVERIFY(!dialog.EditDepths->isEnabled());
    dialog.WriteProject();
    QCOMPARE(host.project->ITZPRINT, 0);
  }

  void titleMarksModifiedOnlyForTheDescription() {
    TestHost host;
    TdlgTitle dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.TitleMemo->text(), QStringLiteral("New Pile"));
    dialog.DataEdit2->setText("J-12");
    dialog.DataEdit1->setText("A. Designer");
    dialog.WriteProject();
    QCOMPARE(host.project->JOBNUMBER, QStringLiteral("J-12"));
    QCOMPARE(host.project->DESIGNER, QStringLiteral("A. Designer"));
    // Changing only the job number and the designer leaves the project unmodified.
    QVERIFY(!host.project->IsModified());
    dialog.TitleMemo->setText(QString(90, 'x'));
    // The title field caps input at 80 characters (90 typed, 80 kept), and only this change marks
    // the project modified.
    QCOMPARE(dialog.TitleMemo->text().size(), 80);
    dialog.WriteProject();
    QVERIFY(host.project->IsModified());
  }

  void titleLongerThanTheFieldFromAFileIsKeptWhole() {
    TestHost host;
    const QString longTitle =
        QStringLiteral("Offshore open-ended pipe pile in dense sand with clay layers (offshore methods on)");
    QCOMPARE(longTitle.size(), 82);
    host.project->TITLE = longTitle;
    host.project->SetModified(false);
    TdlgTitle dialog(host);
    dialog.ReadProject();
    QCOMPARE(dialog.TitleMemo->text(), longTitle);
    // Writing back the untouched 82-character title keeps it whole and leaves the project
    // unmodified.
    dialog.WriteProject();
    QCOMPARE(host.project->TITLE, longTitle);
    QVERIFY(!host.project->IsModified());
    // Typing xyz at the end leaves the text unchanged, because the loaded title is already past
    // the 80-character cap.
    dialog.TitleMemo->end(false);
    QTest::keyClicks(dialog.TitleMemo, "xyz");
    QCOMPARE(dialog.TitleMemo->text(), longTitle);
  }
};

QTEST_MAIN(SmallDialogsTest)
#include "small_dialogs_test.moc"
