#pragma once
// Start-up settings: built-in defaults, overridden by a "key = value" file read at start-up.
// Keys, secrets and server addresses live here and nowhere else in the code. Secret values are
// never written to the log: Describe() shows them as "<hidden>".

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

inline constexpr std::string_view kHiddenText = "<hidden>";

class Settings {
 public:
  struct Known {
    std::string_view key;
    std::string_view defaultValue;
    bool secret;
    std::string_view meaning;
  };
  static const std::vector<Known>& KnownSettings();

  static Settings& Current();

  // Lines "key = value"; "#" starts a comment. A malformed line or an unknown key is logged
  // with the file and line; the rest is kept. False when the file cannot be read.
  bool LoadFile(const std::string& path);
  void LoadText(std::string_view text, std::string_view source);

  // The value set, else the built-in default, else "".
  std::string Get(std::string_view key) const;
  int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  void Set(std::string_view key, std::string_view value);
  void Reset();

  static bool IsSecret(std::string_view key);
  // Every known setting with its value, one per line, secrets hidden.
  std::string Describe() const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Veyrun
