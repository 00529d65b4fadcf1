#pragma once
// General static helpers of the screens: date and remaining-time texts (UTC+8), and the plain
// text and byte file operations that the hot-fix scripts use.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class Tools {
 public:
  // Epoch seconds at UTC+8 as year "年" month "月" day "日 " hour ":" minute ":" second, unpadded.
  static std::string SecondsToString(int64_t seconds);
  // The hour (0–23) of epoch seconds at UTC+8.
  static int32_t GetHour(int64_t seconds);
  // Remaining seconds as "5:07", "01:02:05", "12:00:00" or "1天1:01:01".
  static std::string GetTimeString(int64_t cd);

  // `path` + "//" + name; see DataFiles.
  static bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
  static std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
  static bool DeleteFile(std::string_view path, std::string_view name);
  static bool CreateByteFile(std::string_view path, std::string_view name, std::span<const uint8_t> info,
                             int64_t length);
};

}  // namespace Veyrun
