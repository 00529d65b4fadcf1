#pragma once
// The game's string key-value store over the player preferences. It adds nothing to keys or
// values; a missing key reads as "", the same as a stored "".

#include <string>
#include <string_view>

namespace Veyrun {

class localStorage {
 public:
  static void setItem(std::string_view key, std::string_view data);
  static std::string getItem(std::string_view key);
};

}  // namespace Veyrun
