#pragma once

#include "ColumnStream.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace velto::frontend {

class TGridTable;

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
// show, parse and convert their values.
class TColumn {
 public:
  explicit TColumn(TGridTable& table) : FTable(table) {}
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
  // Definition of this column (without its type code) in stream form.
  virtual void WriteDefinition(TColumnStream& stream) const;
  // A column of the same definition, without values, for another table.
  virtual std::unique_ptr<TColumn> Clone(TGridTable& table) const = 0;

  // Reads the data common to all columns: captions, Visible, Grouped.
  void ReadCommon(TColumnStream& stream);

  QStringList Captions;
  bool Visible = true;
  bool Grouped = false;

 protected:
  TGridTable& Table() const { return FTable; }
  int Index() const;
  // First and one-past-last row that a grouped assignment to `row` reaches.
  std::pair<int, int> GroupOf(int row) const;
  void Notify(int row) const;
  void CopyCommonTo(TColumn& other) const;
  // Value of a cell's text as a number; raises EAssignError with the cell messages.
  static double EvaluateCellText(const QString& text);

 private:
  TGridTable& FTable;
};

// Whole numbers with a default and a range that the editor enforces.
class TIntColumn : public TColumn {
 public:
  explicit TIntColumn(TGridTable& table) : TColumn(table) {}
  int TypeCode() const override { return IntColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  int GetInt(int row) const override;
  void SetInt(int row, int value) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  void WriteDefinition(TColumnStream& stream) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;
  void ReadData(TColumnStream& stream);

  int Default = 0;
  int Minimum = 0;
  int Maximum = 0;

 protected:
  std::vector<int> FCells;
};

// A choice from a list of item texts, stored as its 1-based number.
class TEnumColumn : public TIntColumn {
 public:
  explicit TEnumColumn(TGridTable& table) : TIntColumn(table) {}
  int TypeCode() const override { return EnumColumnCode; }
  void InsertRows(int at, int count) override;
  void SetInt(int row, int value) override;
  void SetText(int row, const QString& text) override;
  bool UsesEditors() const override { return true; }
  void WriteDefinition(TColumnStream& stream) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;
  void ReadData(TColumnStream& stream);

  QStringList Items;
};

// Real values with a unit token; converted when the table's unit system changes.
class TFloatColumn : public TColumn {
 public:
  explicit TFloatColumn(TGridTable& table) : TColumn(table) {}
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
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;
  void ReadData(TColumnStream& stream);

  bool TopDepth = false;
  QString UnitToken;
  double Default = 0.0;

 private:
  TFloatColumn* Neighbour(int offset) const;
  std::vector<double> FCells;
};

// Free text.
class TStringColumn : public TColumn {
 public:
  explicit TStringColumn(TGridTable& table) : TColumn(table) {}
  int TypeCode() const override { return StringColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  QString GetText(int row) const override;
  void SetText(int row, const QString& text) override;
  void WriteDefinition(TColumnStream& stream) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;
  void ReadData(TColumnStream& stream);

  QString Default;
  double WidthInches = 1.0;

 private:
  std::vector<QString> FCells;
};

// Each row owns a table of its own, made from the template that the row's first-column choice
// selects (the first template when the first column is not a choice).
class TTableColumn : public TColumn {
 public:
  explicit TTableColumn(TGridTable& table);
  ~TTableColumn() override;
  int TypeCode() const override { return TableColumnCode; }
  void InsertRows(int at, int count) override;
  void DeleteRow(int row) override;
  TGridTable* GetTable(int row) const override;
  bool IsModified() const override;
  void ResetModified() override;
  void SetUnits(int units) override;
  bool UsesEditors() const override { return true; }
  void WriteDefinition(TColumnStream& stream) const override;
  std::unique_ptr<TColumn> Clone(TGridTable& table) const override;
  void ReadData(TColumnStream& stream, const TColumn* firstColumn);

  // Replaces the sub-table of `row` by a fresh table from the template at `templatePosition`.
  void ReplaceSubTable(int row, int templatePosition);
  // Pads or cuts the template list to `count` entries.
  void ResizeTemplates(int count);

  // Template list: table identifiers, -1 for an empty entry.
  std::vector<int> Templates;

 private:
  std::unique_ptr<TGridTable> MakeSubTable(int row, int templatePosition) const;
  int TemplatePositionOfRow(int row) const;
  void Renumber(int fromRow);
  std::vector<std::unique_ptr<TGridTable>> FCells;
};

// Creates a column of the class registered under `code`, read from the stream.
std::unique_ptr<TColumn> CreateColumnFromStream(int code, TGridTable& table, TColumnStream& stream);

}  // namespace velto::frontend
