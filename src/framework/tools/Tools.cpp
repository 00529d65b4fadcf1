/*
 * Gives callers one static entry point for date texts, remaining-time texts and file operations,
 * and leaves the work to MyDateTime, RemainingTimeText and DataFiles. Each method passes its
 * arguments through the hot-fix hook first and then forwards them unchanged, so results and
 * failure values are those of the helper it calls. No state is kept between calls.
 */
#include "framework/tools/Tools.h"

#include "base/DataFiles.h"
#include "base/HotFix.h"
#include "core/MyDateTime.h"
#include "framework/tools/text/TimeText.h"

namespace Veyrun {

// Fields are joined without padding: 0 seconds is 08:00:00 on 1 January 1970 at UTC+8 and reads
// "1970年1月1日 8:0:0".
std::string Tools::SecondsToString(int64_t seconds) {
  VEYRUN_HOTFIX(&Tools::SecondsToString, seconds);
  MyDateTime date(seconds, 8);
  return std::to_string(date._year) + "年" + std::to_string(date._month) + "月" + std::to_string(date._day) + "日 " +
         std::to_string(date._hour) + ":" + std::to_string(date._minute) + ":" + std::to_string(date._seconds);
}

// The 8 shifts the day boundary as well: 57600 seconds, 16:00 UTC, gives hour 0 of the next day.
int32_t Tools::GetHour(int64_t seconds) {
  VEYRUN_HOTFIX(&Tools::GetHour, seconds);
  return MyDateTime(seconds, 8)._hour;
}

std::string Tools::GetTimeString(int64_t cd) {
  VEYRUN_HOTFIX(&Tools::GetTimeString, cd);
  return RemainingTimeText(cd, true);
}

bool Tools::CreateFile(std::string_view path, std::string_view filename, std::string_view info) {
  VEYRUN_HOTFIX(&Tools::CreateFile, path, filename, info);
  return DataFiles::CreateFile(path, filename, info);
}

std::vector<std::string> Tools::LoadFile(std::string_view path, std::string_view name) {
  VEYRUN_HOTFIX(&Tools::LoadFile, path, name);
  return DataFiles::LoadFile(path, name);
}

bool Tools::DeleteFile(std::string_view path, std::string_view name) {
  VEYRUN_HOTFIX(&Tools::DeleteFile, path, name);
  return DataFiles::DeleteFile(path, name);
}

bool Tools::CreateByteFile(std::string_view path, std::string_view name, std::span<const uint8_t> info,
                           int64_t length) {
  VEYRUN_HOTFIX(&Tools::CreateByteFile, path, name, info, length);
  return DataFiles::CreateByteFile(path, name, info, length);
}

}  // namespace Veyrun
