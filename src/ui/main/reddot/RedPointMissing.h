#pragma once
// A row or record the data is expected to hold and does not: the predicate that needs it is
// false, and says so once per predicate, what and key of that holder (a table pool or a model),
// not on every recompute. Another holder (a reloaded table, another login's models) says it again.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Veyrun::RedPointMissing {

// Logs "RedPointTool.<predicate>: <what> <key> is missing; the dot stays off" the first time;
// always false, the predicate's answer.
bool Report(std::string_view predicate, std::string_view what, const std::shared_ptr<const void>& holder,
            std::string_view key);
inline bool Report(std::string_view predicate, std::string_view what, const std::shared_ptr<const void>& holder,
                   int64_t key) {
  return Report(predicate, what, holder, std::to_string(key));
}

}  // namespace Veyrun::RedPointMissing
