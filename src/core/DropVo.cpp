#include "core/DropVo.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  text = Trim(text);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits "type|id|count"; false unless it is exactly three whole numbers in range.
bool ParseItem(std::string_view item, DropVo& vo) {
  size_t a = item.find('|');
  if (a == std::string_view::npos) return false;
  size_t b = item.find('|', a + 1);
  if (b == std::string_view::npos || item.find('|', b + 1) != std::string_view::npos) return false;
  return ParseWhole(item.substr(0, a), vo.itemType) && ParseWhole(item.substr(a + 1, b - a - 1), vo.itemId) &&
         ParseWhole(item.substr(b + 1), vo.itemNum);
}

// Counts from the server and tables can be anything; a sum saturates rather than overflow.
int64_t AddSaturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

std::vector<DropVo> DropVo::GetList(const std::string& str) {
  VEYRUN_HOTFIX(&DropVo::GetList, str);
  std::vector<DropVo> list;
  if (str.empty() || str == "0|0" || str == "0#0" || str == "0|0|0") return list;
  std::string_view rest = str;
  while (true) {
    size_t hash = rest.find('#');
    std::string_view item = rest.substr(0, hash);
    DropVo vo;
    if (ParseItem(item, vo)) {
      list.push_back(vo);
    } else {
      Engine::Debug::LogError("DropVo.GetList: skipped bad item \"" + std::string(item) + "\" of \"" + str + "\"");
    }
    if (hash == std::string_view::npos) break;
    rest.remove_prefix(hash + 1);
  }
  return list;
}

std::vector<DropVo> DropVo::CombineDropVos(const std::vector<DropVo>& origin) {
  VEYRUN_HOTFIX(&DropVo::CombineDropVos, origin);
  std::vector<DropVo> combined;
  for (const DropVo& vo : origin) {
    bool merged = false;
    for (DropVo& seen : combined) {
      if (seen.itemType == vo.itemType && seen.itemId == vo.itemId) {
        seen.itemNum = AddSaturated(seen.itemNum, vo.itemNum);
        merged = true;
        break;
      }
    }
    if (!merged) combined.push_back(vo);
  }
  return combined;
}

}  // namespace Veyrun
