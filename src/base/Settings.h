#pragma once
// Start-up settings: built-in defaults, overridden by a "key = value" file read at start-up.
// Keys, secrets and server addresses live here and nowhere else in the code. Secret values are
// never written to the log: Describe() shows them as "<hidden>".
//
// A value a setting does not accept is logged and not taken: the value before it stays (else the
// default). For a number outside its range that is a sound reading and the run goes on. A scheme,
// a file or a key that is wrong has none (ws for a mistyped wss drops the encryption asked for, a
// missing authority file the trust asked for, a wrong key signs every request wrongly): such a
// refusal is also listed in Refusals(), and the program refuses to start on it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

inline constexpr std::string_view kHiddenText = "<hidden>";

class Settings {
 public:
  // The whole numbers a numeric setting accepts, both ends included.
  struct Range {
    int64_t min;
    int64_t max;
  };
  // What a text setting accepts. A secret one is a key, password or token: at most kMaxKeyBytes.
  enum class Accepts { AnyText, WebSocketScheme, ReadableFile };
  static constexpr size_t kMaxKeyBytes = 256;
  struct Known {
    std::string_view key;
    std::string_view defaultValue;
    bool secret;
    std::string_view meaning;
    // Set for a numeric setting.
    std::optional<Range> range = std::nullopt;
    // WebSocketScheme: "ws" or "wss"; ReadableFile: empty, or a file that can be read.
    Accepts accepts = Accepts::AnyText;
  };
  static const std::vector<Known>& KnownSettings();

  static Settings& Current();

  // A text file (UTF-8, no control characters but tab, CR and LF; a leading byte-order mark is
  // skipped) of "key = value" lines. False, logged, when the path is not a readable text file;
  // nothing is taken from it then.
  bool LoadFile(const std::string& path);
  // A line whose first non-blank character is "#" is a comment; otherwise a line is blank or
  // "key = value", the value being the rest of the line, trimmed ("#" included). Other lines
  // and unknown keys are logged with the source and line; the rest is kept.
  void LoadText(std::string_view text, std::string_view source);

  // The value set, else the built-in default, else "".
  std::string Get(std::string_view key) const;
  // Whether a value was set (by a file or Set), rather than the default read.
  bool Has(std::string_view key) const;
  // A numeric setting always reads inside its range; other keys give `fallback` when their
  // value is not a whole number.
  int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  // A value the setting does not accept is logged and not taken (the value before it stays);
  // false then.
  bool Set(std::string_view key, std::string_view value);
  // The values refused without a sound reading since the last Reset, each as the log names it
  // ("t.conf line 3: net.logicScheme: …").
  const std::vector<std::string>& Refusals() const { return refusals_; }
  void Reset();

  static bool IsSecret(std::string_view key);
  // Every known setting with its value, one per line, secrets hidden.
  std::string Describe() const;

 private:
  bool Take(std::string_view key, std::string_view value, std::string_view where);

  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> refusals_;
};

}  // namespace Veyrun
