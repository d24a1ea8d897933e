#pragma once

#include "ColumnStream.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace velto::frontend {

class TColumn;
class TGridTable;

// What a column needs of the table that holds it: its rows, unit system and neighbouring
// columns, and where to report a changed cell. The grid table is that host.
class TColumnHost {
 public:
  // Number of rows that grouped columns and row-group commands treat as one.
  int RowGroup = 1;
  // True while the editor window is open: integer cells then check range and wholeness.
  bool EditorOpen = false;

  virtual int RowCount() const = 0;
  virtual int Units() const = 0;
  virtual int ColumnCount() const = 0;
  virtual TColumn& Column(int index) const = 0;
  virtual int IndexOf(const TColumn& column) const = 0;
  // Called by the columns after a value changed.
  virtual void CellChanged(int column, int row) = 0;

 protected:
  TColumnHost() = default;
  virtual ~TColumnHost() = default;
  TColumnHost(const TColumnHost&) = default;
  TColumnHost& operator=(const TColumnHost&) = default;
};

// Type codes of the column classes in a definition stream.
enum ColumnTypeCode : int {
  EnumColumnCode = 0,
  IntColumnCode = 1,
  FloatColumnCode = 2,
  TableColumnCode = 3,
  StringColumnCode = 4
};

// Texts of the assignment errors raised when a cell's text cannot be stored.
namespace CellMessages {
inline constexpr const char* Blank = "Entry cannot be blank.";
inline constexpr const char* NotANumber = " is not a valid number.";
inline constexpr const char* NotAnInteger = "Entry must be an integer.";
inline constexpr const char* OutOfRange = "Entry must be between %1 and %2.";
inline constexpr const char* ChoiceNotInteger = "Value must be an integer.";
inline constexpr const char* WrongType = "Data of wrong type";
}  // namespace CellMessages

// One column of a grid table: its captions and the values of all rows. Subclasses know how to
// show, parse and convert their values. A column's definition is the list of its fields, which
// the definition stream holds in that order after the column's type code.
class TColumn {
 public:
  explicit TColumn(TColumnHost& table) : FTable(table) {}
  virtual ~TColumn() = default;
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  virtual int TypeCode() const = 0;
  virtual void InsertRows(int at, int count) = 0;
  virtual void DeleteRow(int row) = 0;

  virtual TGridTable* GetTable(int row) const;
  virtual double GetFloat(int row) const;
  virtual void SetFloat(int row, double value);
  virtual int GetInt(int row) const;
  virtual void SetInt(int row, int value);
  virtual QString GetText(int row) const;
  virtual void SetText(int row, const QString& text);
  virtual bool IsModified() const { return false; }
  virtual void ResetModified() {}
  // Converts every cell from the table's current unit system into `units`.
  virtual void SetUnits(int units);
  virtual bool UsesEditors() const { return false; }
  // Heading lines as shown in the given unit system.
  virtual QStringList CaptionLines(int units) const;
  // Definition of this column (without its type code) in stream form, and back.
  virtual void WriteDefinition(TColumnStream& stream) const;
  virtual void ReadDefinition(TColumnStream& stream);

  QStringList Captions;
  bool Visible = true;
  bool Grouped = false;

 protected:
  TColumnHost& Table() const { return FTable; }
  int Index() const;
  // First and one-past-last row that a grouped assignment to `row` reaches.
  std::pair<int, int> GroupOf(int row) const;
  void Notify(int row) const;
  // Raises ETableError for a row outside the column's cells.
  template <typename Cells>
  static void CheckRow(const Cells& cells, int row) {
    if (row < 0 || row >= static_cast<int>(cells.size()))
      throw ETableError(QStringLiteral("Row %1 out of range 0..%2").arg(row).arg(static_cast<int>(cells.size()) - 1));
  }
  // Value of a cell's text as a number; raises EAssignError with the cell messages.
  static double EvaluateCellText(const QString& text);

 private:
  // The fields of the definition in stream order (each class lists its own after the common ones).
  template <typename Self>
  static auto DefinitionFields(Self& self);

  TColumnHost& FTable;
};

// Whole numbers with a default and a range that the editor enforces.
class TIntColumn : public TColumn {
 public:
  explicit TIntColumn(TColumnHost& table) : TColumn(table) {}
  int TypeCode() const override { return IntColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  int GetInt(int row) const override;
  void SetInt(int row, int value) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  void WriteDefinition(TColumnStream& stream) const override;
  void ReadDefinition(TColumnStream& stream) override;

  int Default = 0;
  int Minimum = 0;
  int Maximum = 0;

 protected:
  std::vector<int> FCells;

 private:
  template <typename Self>
  static auto DefinitionFields(Self& self);
};

// A choice from a list of item texts, stored as its 1-based number.
class TEnumColumn : public TIntColumn {
 public:
  explicit TEnumColumn(TColumnHost& table) : TIntColumn(table) {}
  int TypeCode() const override { return EnumColumnCode; }
  void InsertRows(int at, int count) override;
  void SetInt(int row, int value) override;
  void SetText(int row, const QString& text) override;
  bool UsesEditors() const override { return true; }
  void WriteDefinition(TColumnStream& stream) const override;
  void ReadDefinition(TColumnStream& stream) override;

  QStringList Items;

 private:
  template <typename Self>
  static auto DefinitionFields(Self& self);
};

// Real values with a unit token; converted when the table's unit system changes.
class TFloatColumn : public TColumn {
 public:
  explicit TFloatColumn(TColumnHost& table) : TColumn(table) {}
  int TypeCode() const override { return FloatColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  double GetFloat(int row) const override;
  void SetFloat(int row, double value) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  void SetUnits(int units) override;
  QStringList CaptionLines(int units) const override;
  void WriteDefinition(TColumnStream& stream) const override;
  void ReadDefinition(TColumnStream& stream) override;

  bool TopDepth = false;
  QString UnitToken;
  double Default = 0.0;

 private:
  template <typename Self>
  static auto DefinitionFields(Self& self);
  TFloatColumn* Neighbour(int offset) const;
  std::vector<double> FCells;
};

// Free text.
class TStringColumn : public TColumn {
 public:
  explicit TStringColumn(TColumnHost& table) : TColumn(table) {}
  int TypeCode() const override { return StringColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  void WriteDefinition(TColumnStream& stream) const override;
  void ReadDefinition(TColumnStream& stream) override;

  QString Default;
  double WidthInches = 1.0;

 private:
  template <typename Self>
  static auto DefinitionFields(Self& self);
  std::vector<QString> FCells;
};

// A new, empty column of the value class (choice, integer, real or text) with type `code`;
// nullptr for any other code.
std::unique_ptr<TColumn> NewValueColumn(int code, TColumnHost& table);

}  // namespace velto::frontend
