#pragma once
// Whole-file reads and atomic writes (temporary file in the same folder, then rename).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Assets::detail {

// At most `limit` bytes; nullopt when missing, unreadable or larger.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uintmax_t limit = uintmax_t{1} << 31);
// Writes `data` to a unique temporary beside `path`, flushes, renames over `path`.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error);

}  // namespace Veyrun::Assets::detail
