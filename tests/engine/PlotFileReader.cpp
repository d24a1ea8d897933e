/*
 * Parses plot data text into a PlotFile. Tokens splits the whole text at whitespace once, and
 * number and integer then hand out tokens in order, so line breaks carry no meaning. readBlocks
 * reads the header counts, the capacity groups, the t-z curves, nine load-distribution curves,
 * nine load-settlement points and, if asked, a second t-z block. readPlotFile returns the result
 * with the number of tokens left over, or the first error.
 */
#include "PlotFileReader.h"

#include <charconv>
#include <sstream>

namespace velto::engine::test {
namespace {

// The tokens of the file in order, with the position of the next one to read.
class Tokens {
 public:
  explicit Tokens(const std::string& text) {
    std::istringstream in(text);
    // operator>> skips all whitespace, carriage returns included.
    for (std::string token; in >> token;) tokens_.push_back(token);
  }
  bool number(double& value, const char* what) {
    // Each call consumes a token even when that token then fails to parse.
    if (next_ >= tokens_.size()) return fail(std::string("the data end before ") + what);
    const std::string& token = tokens_[next_++];
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // from_chars must consume the whole token, so "1.5x" fails; it also ignores the locale.
    if (ec != std::errc() || ptr != end) return fail(what + std::string(" is not a number: ") + token);
    return true;
  }
  bool integer(int& value, const char* what) {
    double number_ = 0;
    if (!number(number_, what)) return false;
    // Integers are read as doubles and accepted only when whole and not negative. "3" and "3.0"
    // give 3, while "2.5" and "-1" fail.
    value = static_cast<int>(number_);
    if (value != number_ || value < 0) return fail(what + std::string(" is not a count"));
    return true;
  }
  // readPlotFile stores this count so a test can detect data after the last block.
  size_t left() const { return tokens_.size() - next_; }
  std::string error;

 private:
  bool fail(std::string message) {
    // Only the first failure is kept. Its number is the token count when the data run out;
    // otherwise it is the failing token's index plus one, because next_ has already moved past it.
    if (error.empty()) error = message + " (token " + std::to_string(next_) + ")";
    return false;
  }
  std::vector<std::string> tokens_;
  size_t next_ = 0;
};

// The block holds a curve count, then for each curve its number, point count and depth, followed
// by that many t,z pairs.
bool readCurves(Tokens& in, std::vector<PlotTzCurve>& curves) {
  int count = 0;
  if (!in.integer(count, "the t-z curve count")) return false;
  for (int c = 0; c < count; ++c) {
    PlotTzCurve curve;
    int points = 0;
    if (!in.integer(curve.number, "a t-z curve number") || !in.integer(points, "a t-z point count") ||
        !in.number(curve.depth, "a t-z curve depth"))
      return false;
    // The vectors are sized first so the points are read in place. On failure the partial curve is
    // dropped, but earlier curves stay in the vector.
    curve.t.resize(static_cast<size_t>(points));
    curve.z.resize(static_cast<size_t>(points));
    for (int k = 0; k < points; ++k)
      if (!in.number(curve.t[static_cast<size_t>(k)], "a t-z point") ||
          !in.number(curve.z[static_cast<size_t>(k)], "a t-z point"))
        return false;
    curves.push_back(curve);
  }
  return true;
}

bool readBlocks(Tokens& in, bool withExtraCurves, PlotFile& file) {
  // The header order is methods, rows, unit, then load-transfer method. rows sizes each capacity
  // group and each load-distribution curve.
  if (!in.integer(file.methods, "the method count") || !in.integer(file.rows, "the row count") ||
      !in.integer(file.unit, "the unit system") || !in.integer(file.loadTransferMethod, "the load-transfer method"))
    return false;
  for (int m = 0; m < file.methods; ++m) {
    auto& group = file.capacityGroups.emplace_back();
    for (int r = 0; r < file.rows; ++r) {
      PlotCapacityRow row{};
      if (!in.number(row.penetration, "a capacity row") || !in.number(row.skinFriction, "a capacity row") ||
          !in.number(row.tip, "a capacity row") || !in.number(row.ultimate, "a capacity row") ||
          !in.number(row.unitSkinFriction, "a capacity row"))
        return false;
      group.push_back(row);
    }
  }
  if (!readCurves(in, file.tzCurves)) return false;
  // The nine load-distribution curves and nine load-settlement points are fixed counts that the
  // file does not carry.
  for (int i = 0; i < 9; ++i) {
    auto& curve = file.loadDistribution.emplace_back();
    for (int r = 0; r < file.rows; ++r) {
      PlotElement element{};
      if (!in.number(element.depth, "a load-distribution line") ||
          !in.number(element.averageLoad, "a load-distribution line") ||
          !in.number(element.movement, "a load-distribution line"))
        return false;
      curve.push_back(element);
    }
  }
  for (int i = 0; i < 9; ++i) {
    PlotSettlementPoint point{};
    if (!in.number(point.topLoad, "a load-settlement line") ||
        !in.number(point.topMovement, "a load-settlement line") ||
        !in.number(point.tipLoad, "a load-settlement line") || !in.number(point.tipMovement, "a load-settlement line"))
      return false;
    file.loadSettlement.push_back(point);
  }
  // When the extra block is not requested, its tokens stay unread and are counted in unreadTokens.
  return !withExtraCurves || readCurves(in, file.extraTzCurves);
}

}  // namespace

std::optional<PlotFile> readPlotFile(const std::string& text, bool withExtraCurves, std::string& error) {
  Tokens in(text);
  PlotFile file;
  // On failure the partly filled file is discarded and error receives the first message; on
  // success error is not touched.
  if (!readBlocks(in, withExtraCurves, file)) {
    error = in.error;
    return std::nullopt;
  }
  file.unreadTokens = in.left();
  return file;
}

}  // namespace velto::engine::test
