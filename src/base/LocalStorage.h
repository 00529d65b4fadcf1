#pragma once
// The game's string key-value store over the player preferences. It adds nothing to keys or
// values; a missing key reads as "", the same as a stored "". The player preferences save on
// their own schedule and at quit. The file operations are those of DataFiles, for the hot-fix
// scripts.

#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class localStorage {
 public:
  static void setItem(std::string_view key, std::string_view data);
  static std::string getItem(std::string_view key);

  static bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
  static std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
  static bool DeleteFile(std::string_view path, std::string_view name);
};

}  // namespace Veyrun
