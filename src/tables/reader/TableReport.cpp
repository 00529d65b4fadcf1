/*
 * Collects the problems of one asset and writes them to the error log on request. Add counts every
 * problem but stores only the first `cap_`, and Log derives the number left out from the
 * difference.
 */
#include "tables/reader/TableReport.h"

#include "platform/engine/Debug.h"

namespace Veyrun::Tables {

TableReport::TableReport(std::string asset, size_t cap) : asset_(std::move(asset)), cap_(cap) {}

void TableReport::Add(int32_t line, int32_t column, std::string reason) {
  ++total_;
  if (issues_.size() < cap_) issues_.push_back({line, column, std::move(reason)});
}

std::string TableReport::Describe(const TableIssue& issue) const {
  std::string text = asset_.empty() ? std::string("table text") : asset_;
  if (issue.line > 0) text += " line " + std::to_string(issue.line);
  if (issue.column >= 0) text += " column " + std::to_string(issue.column);
  return text + ": " + issue.reason;
}

void TableReport::Log() const {
  for (const TableIssue& issue : issues_) Engine::Debug::LogError(Describe(issue));
  // With a cap of 20 and 25 problems, this adds a 21st line saying 5 more.
  if (total_ > issues_.size())
    Engine::Debug::LogError((asset_.empty() ? std::string("table text") : asset_) + ": " +
                            std::to_string(total_ - issues_.size()) + " more problems not shown");
}

}  // namespace Veyrun::Tables
