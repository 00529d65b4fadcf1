#pragma once
// The table text format: UTF-8 text whose lines end with CR LF; line 0 is a header nobody
// reads; a line of two characters or fewer is no row; every CR left in a row is removed and
// the row is split into cells at "," (no quoting, no trimming; one cell more than commas).
//
// Outside text is cleaned first: a leading byte-order mark is dropped, invalid UTF-8 is
// replaced by U+FFFD and reported, and a text whose lines end with LF alone (one single line,
// so no rows) is reported too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Veyrun::Tables {

class TableReport;

// The lines of one table text. Views into the text it was split from, or into its own cleaned
// copy: the text must outlive the lines unless it had to be cleaned.
class TableLines {
 public:
  TableLines() = default;

  size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  std::string_view operator[](size_t i) const { return text_.substr(spans_[i].first, spans_[i].second); }
  // Where row problems go; null reports straight to the debug log.
  TableReport* report() const { return report_; }

  friend TableLines SplitTableText(std::string_view text, TableReport* report);

 private:
  std::unique_ptr<std::string> cleaned_;
  std::string_view text_;
  std::vector<std::pair<uint32_t, uint32_t>> spans_;
  TableReport* report_ = nullptr;
};

TableLines SplitTableText(std::string_view text, TableReport* report);

// Characters (code points) of valid UTF-8 text.
size_t CountCharacters(std::string_view utf8);
// Whether the text is valid UTF-8.
bool IsValidUtf8(std::string_view text);
// The text with every invalid sequence replaced by U+FFFD; `replaced` counts them, `firstLine`
// is the 1-based line (at LF) of the first.
std::string RepairUtf8(std::string_view text, size_t* replaced, int32_t* firstLine);

// The cells of one row line.
class RowCells {
 public:
  static constexpr size_t kMaxCells = 4096;

  // False (reported) when the line has more than kMaxCells cells.
  bool Split(std::string_view line, int32_t fileLine, TableReport* report);

  size_t size() const { return count_; }
  std::string_view operator[](size_t i) const { return cells_[i]; }
  int32_t fileLine() const { return fileLine_; }
  // Reports a problem of this row, naming the column (-1: the row as a whole).
  void Error(int32_t column, std::string reason) const;
  // Whether the row has that cell; reports it missing when not.
  bool Need(int32_t column) const { return (column >= 0 && static_cast<size_t>(column) < count_) || Missing(column); }

 private:
  bool Missing(int32_t column) const;
  enum class Cut { Done, HasCr, TooMany };
  Cut CutCells(std::string_view line);

  std::string scratch_;
  // Room for the widest row so far; the first count_ are this row's cells.
  std::vector<std::string_view> cells_;
  size_t count_ = 0;
  int32_t fileLine_ = 0;
  TableReport* report_ = nullptr;
};

}  // namespace Veyrun::Tables
