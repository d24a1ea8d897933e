#include "DataEdit.h"
#include "MessageRecorder.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace velto::frontend;

class DataEditTest : public QObject {
  Q_OBJECT

 private slots:
  void newFieldShowsZeroAndAcceptsAnything() {
    MessageRecorder messages;
    TDataEdit field;
    QCOMPARE(field.text(), QStringLiteral("0"));
    field.setText(QStringLiteral("-1e300"));
    QVERIFY(field.CheckEntry());
    QVERIFY(messages.texts.isEmpty());
  }

  void exitCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("integerOnly");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const double low = -1e300, high = 1e300;
    QTest::newRow("expression is kept as its value") << "2*(3+4)" << false << low << high << true << "14"
                                                     << "";
    QTest::newRow("blanks around a number") << "  3 " << false << low << high << true << "3"
                                            << "";
    QTest::newRow("below the minimum shows the minimum") << "-5" << false << 0.0 << high << false << "0"
                                                         << "Entry must be greater than or equal to 0";
    QTest::newRow("above the maximum shows the maximum") << "150" << true << 0.0 << 100.0 << false << "100"
                                                         << "Entry must be less than or equal to 100";
    QTest::newRow("fraction in an integer field") << "2.5" << true << low << high << false << "2.5"
                                                  << "Entry must be an integer.";
    QTest::newRow("text in an integer field") << "abc" << true << low << high << false << "abc"
                                              << "Entry must be a valid integer.";
    QTest::newRow("text in a real field gives the evaluator's message")
        << "abc" << false << low << high << false << "abc"
        << "Entry could not be evaluated:\ninvalid character(s) in expression";
    QTest::newRow("empty field") << "" << false << low << high << false << ""
                                 << "Entry could not be evaluated:\nentry cannot be blank";
    QTest::newRow("limit itself is accepted") << "0.25*4" << false << 1.0 << 1.0 << true << "1"
                                              << "";
  }

  void exitCheck() {
    QFETCH(QString, typed);
    QFETCH(bool, integerOnly);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(bool, valid);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    MessageRecorder messages;
    TDataEdit field;
    field.SetIntegerOnly(integerOnly);
    field.SetMinVal(minimum);
    field.SetMaxVal(maximum);
    field.setText(typed);
    QCOMPARE(field.CheckEntry(), valid);
    QCOMPARE(field.Valid(), valid);
    QCOMPARE(field.text(), shown);
    QCOMPARE(messages.Last(), message);
  }

  void dialogsAskTheFocusedFieldBeforeClosing() {
    MessageRecorder messages;
    TDataEdit field;
    field.setText(QStringLiteral("abc"));
    QVERIFY(!CheckDataEdit(&field));
    field.setText(QStringLiteral("1+1"));
    QVERIFY(CheckDataEdit(&field));
    QLineEdit plain(QStringLiteral("abc"));
    QVERIFY(CheckDataEdit(&plain));
    QVERIFY(CheckDataEdit(nullptr));
  }

  void limitsMoveTheValue() {
    TDataEdit field;
    field.setText(QStringLiteral("50"));
    field.SetMaxVal(20);
    QCOMPARE(field.text(), QStringLiteral("20"));
    field.SetMinVal(30);  // a minimum above the maximum is lowered to it
    QCOMPARE(field.MinVal(), 20.0L);
    field.SetMaxVal(1e30L);
    field.SetIntegerOnly(true);
    QCOMPARE(field.MaxVal(), 2147483647.0L);
    QCOMPARE(field.MinVal(), 20.0L);
    field.SetNumber(-7);
    QCOMPARE(field.text(), QStringLiteral("20"));
  }

  void labelShowsCaptionAndUnit_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("label");
    QTest::newRow("stress, English") << "F/L2^2" << 1 << "Cohesion (lbs/ft^2)";
    QTest::newRow("stress, S.I.") << "F/L2^2" << 2 << "Cohesion (kN/m^2)";
    QTest::newRow("stiffness, English") << "F1/L1" << 1 << "Cohesion (kips/in)";
    QTest::newRow("stiffness, S.I.") << "F1/L1" << 2 << "Cohesion (kN/mm)";
    QTest::newRow("depth, S.I.") << "L2" << 2 << "Cohesion (m)";
    QTest::newRow("as written") << "F/L2^2" << 3 << "Cohesion (F/L2^2)";
    QTest::newRow("no unit") << "" << 1 << "Cohesion";
  }

  void labelShowsCaptionAndUnit() {
    QFETCH(QString, pattern);
    QFETCH(int, units);
    QFETCH(QString, label);
    QLabel attached;
    TDataEdit field;
    field.SetEditLabel(&attached);
    field.SetCaption(QStringLiteral("Cohesion"));
    field.SetUnitsString(pattern);
    field.SetUnits(units);
    QCOMPARE(attached.text(), label);
    QCOMPARE(attached.buddy(), &field);
    field.setEnabled(false);
    QVERIFY(!attached.isEnabled());
  }

  void hexFormat() {
    TDataEdit field;
    field.SetHex(true);
    field.setText(QStringLiteral("$FF"));
    QVERIFY(field.CheckEntry());
    QCOMPARE(field.text(), QStringLiteral("$00FF"));
  }

  void enterChecksAndOperatorExtendsTheValue() {
    MessageRecorder messages;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* field = new TDataEdit;
    layout->addWidget(field);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    field->setFocus();
    field->setText(QStringLiteral("12.5"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("*2"));
    QCOMPARE(field->text(), QStringLiteral("12.5*2"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), QStringLiteral("25"));
    QCOMPARE(field->selectedText(), QStringLiteral("25"));
    QVERIFY(messages.texts.isEmpty());
  }

  void refusedEntryKeepsTheFocus() {
    MessageRecorder messages;
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* field = new TDataEdit;
    auto* other = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    field->SetMinVal(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    field->setFocus();
    field->setText(QStringLiteral("-5"));
    other->setFocus(Qt::TabFocusReason);
    QCOMPARE(messages.Last(), QStringLiteral("Entry must be greater than or equal to 0"));
    QCOMPARE(field->text(), QStringLiteral("0"));
    QVERIFY(field->hasFocus());
  }
};

QTEST_MAIN(DataEditTest)
#include "data_edit_test.moc"
