#pragma once
// What went wrong while one table asset was read: each problem names the asset, the file line
// (1-based, as an editor shows it; 0 for the text as a whole), the column (0-based, as the row
// records number their cells; -1 for the line as a whole) and the reason. Only the first
// `cap` problems are kept; the rest are counted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun::Tables {

struct TableIssue {
  int32_t line = 0;
  int32_t column = -1;
  std::string reason;
};

class TableReport {
 public:
  static constexpr size_t kDefaultCap = 20;

  explicit TableReport(std::string asset = {}, size_t cap = kDefaultCap);

  void Add(int32_t line, int32_t column, std::string reason);

  const std::string& asset() const { return asset_; }
  const std::vector<TableIssue>& issues() const { return issues_; }
  size_t total() const { return total_; }
  bool empty() const { return total_ == 0; }

  // "Config/Hero line 4 column 2: not a whole number \"x1\""
  std::string Describe(const TableIssue& issue) const;
  // One error line per kept problem, then one with the count of the others.
  void Log() const;

 private:
  std::string asset_;
  size_t cap_;
  size_t total_ = 0;
  std::vector<TableIssue> issues_;
};

}  // namespace Veyrun::Tables
