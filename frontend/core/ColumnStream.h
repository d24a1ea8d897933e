#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace velto::frontend {

// A programming error of the grid-table component (bad definition, bad index, wrong cell type).
class ETableError : public std::logic_error {
 public:
  explicit ETableError(const QString& message) : std::logic_error(message.toStdString()) {}
};

// The column-definition stream of a grid table: the typed values, in order, that describe its
// columns (count, then per column the type code and the column's data). The program's tables
// are kept as such streams, and a table writes its definition back into one.
class TColumnStream {
 public:
  using Value = std::variant<int, bool, double, QString, QStringList, std::vector<int>>;

  TColumnStream() = default;
  TColumnStream(std::initializer_list<Value> values) : FValues(values) {}

  void Write(Value value) { FValues.push_back(std::move(value)); }
  bool AtEnd() const { return FPosition >= FValues.size(); }
  // True when the next value is this string; the value is then consumed.
  bool ReadMarker(const QString& marker);
  // True when the next value holds a T.
  template <typename T>
  bool NextIs() const {
    return !AtEnd() && std::holds_alternative<T>(FValues[FPosition]);
  }

  template <typename T>
  T Read() {
    if (!NextIs<T>())
      throw ETableError(QStringLiteral("Error reading column definition at value %1").arg(FPosition + 1));
    return std::get<T>(FValues[FPosition++]);
  }

  bool operator==(const TColumnStream& other) const { return FValues == other.FValues; }

 private:
  std::vector<Value> FValues;
  std::size_t FPosition = 0;
};

inline bool TColumnStream::ReadMarker(const QString& marker) {
  if (NextIs<QString>() && std::get<QString>(FValues[FPosition]) == marker) {
    ++FPosition;
    return true;
  }
  return false;
}

// A text that a newer form of a column definition writes before the fields it added, so that a
// reader tells the newer form from the older one.
struct TColumnMarker {
  QString Text;
};

inline void WriteField(TColumnStream& stream, const TColumnMarker& marker) { stream.Write(marker.Text); }
template <typename T>
void WriteField(TColumnStream& stream, const T& value) {
  stream.Write(value);
}

inline bool ReadField(TColumnStream& stream, const TColumnMarker& marker) { return stream.ReadMarker(marker.Text); }
template <typename T>
bool ReadField(TColumnStream& stream, T& value) {
  value = stream.Read<T>();
  return true;
}

// Writes the fields of a definition in the order of their list (std::tie of a column's members).
template <typename Fields>
void WriteFields(TColumnStream& stream, const Fields& fields) {
  std::apply([&stream](const auto&... field) { (WriteField(stream, field), ...); }, fields);
}

// Reads the fields of a definition in the order of their list; false when a marker is missing
// (an older form), the fields after it then left unread.
template <typename Fields>
bool ReadFields(TColumnStream& stream, const Fields& fields) {
  return std::apply([&stream](auto&... field) { return (ReadField(stream, field) && ...); }, fields);
}

}  // namespace velto::frontend
