#include "core/DropVo.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "core/LogText.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Items reserved ahead at most: longer lists grow as they are read.
constexpr size_t kMaxReserve = 4096;

// The common cell in one pass: items "type|id|count" of plain numbers, "#" between them, read
// onto the stack and handed over with one allocation. False, with `out` untouched, at anything
// else: the general read then takes the cell (and gives the same items for these).
bool PlainList(std::string_view str, std::vector<DropVo>& out) {
  constexpr size_t kLocal = 16;
  struct Item {
    int32_t type, id;
    int64_t num;
  } local[kLocal];  // left uninitialised: only what was read is handed over
  size_t n = 0;
  const bool plain = TextScan::EachEntry(str, false, [&](const char*& p, const char* end) {
    if (n == kLocal) return false;
    Item& item = local[n++];
    return NumberParse::PlainWholeAt(p, end, item.type) && p != end && *p++ == '|' &&
           NumberParse::PlainWholeAt(p, end, item.id) && p != end && *p++ == '|' &&
           NumberParse::PlainWholeAt(p, end, item.num);
  });
  if (!plain) return false;
  out.reserve(out.size() + n);
  for (size_t i = 0; i < n; ++i) out.emplace_back(local[i].type, local[i].id, local[i].num);
  return true;
}

std::string_view Field(std::string_view item, size_t& start, bool& found) {
  size_t bar = TextScan::Find(item, '|', start);
  found = start <= item.size();
  std::string_view field = found ? item.substr(start, bar == std::string_view::npos ? item.npos : bar - start) : "";
  start = bar == std::string_view::npos ? item.size() + 1 : bar + 1;
  return field;
}

}  // namespace

bool DropVo::IsEmptyMarker(std::string_view str) {
  return str.empty() || str == "0|0" || str == "0#0" || str == "0|0|0";
}

bool DropVo::TryParse(std::string_view item, DropVo& out, std::string* reason) {
  size_t start = 0;
  bool found[3];
  std::string_view type = Field(item, start, found[0]);
  std::string_view id = Field(item, start, found[1]);
  std::string_view num = Field(item, start, found[2]);
  if (!found[1] || !found[2]) {
    if (reason) *reason = "reward item \"" + std::string(item) + "\" needs type|id|count";
    return false;
  }
  DropVo vo;
  std::string why;
  if (!NumberParse::Int32(type, vo.itemType, &why) || !NumberParse::Int32(id, vo.itemId, &why) ||
      !NumberParse::Int64(num, vo.itemNum, &why)) {
    if (reason) *reason = "reward item \"" + std::string(item) + "\": " + why;
    return false;
  }
  out = vo;
  return true;
}

bool DropVo::TryGetList(std::string_view str, std::vector<DropVo>& out, std::string* reason) {
  if (IsEmptyMarker(str) || PlainList(str, out)) return true;
  // One allocation for the whole list; a cell cannot make it ask for more than its pieces.
  out.reserve(out.size() + std::min<size_t>(TextScan::Count(str, '#') + 1, kMaxReserve));
  while (true) {
    size_t hash = TextScan::Find(str, '#');
    std::string_view item = str.substr(0, hash);
    if (!item.empty()) {
      DropVo vo;
      if (!TryParse(item, vo, reason)) return false;
      out.push_back(vo);
    }
    if (hash == std::string_view::npos) return true;
    str.remove_prefix(hash + 1);
  }
}

DropVo::DropVo(const std::string& str) {
  std::string reason;
  if (!TryParse(str, *this, &reason)) Engine::Debug::LogError("DropVo: " + EscapeForLog(reason));
}

std::vector<DropVo> DropVo::GetList(const std::string& str) {
  VEYRUN_HOTFIX(&DropVo::GetList, str);
  std::vector<DropVo> list;
  if (IsEmptyMarker(str)) return list;
  std::string_view rest = str;
  while (true) {
    size_t hash = rest.find('#');
    std::string_view item = rest.substr(0, hash);
    DropVo vo;
    std::string reason;
    if (item.empty()) {
      // An empty piece ("a##b", a final "#") stands for nothing.
    } else if (TryParse(item, vo, &reason)) {
      list.push_back(vo);
    } else {
      Engine::Debug::LogError("DropVo.GetList: skipped " + EscapeForLog(reason) + " of \"" + EscapeForLog(str) + "\"");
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
    DropVo* found = nullptr;
    for (DropVo& seen : combined) {
      if (seen.itemId == vo.itemId && seen.itemType == vo.itemType) {
        found = &seen;
        break;
      }
    }
    if (!found) found = &combined.emplace_back(vo.itemType, vo.itemId, 0);
    // Counts from the server and tables can be anything; a sum saturates rather than overflow.
    found->itemNum = IntMath::SaturatingAdd(found->itemNum, vo.itemNum);
  }
  return combined;
}

std::vector<Ui::Widget*> DropVo::InitDropItemList(const std::vector<DropVo>& dropVos,
                                                  const std::vector<IDropItem*>& dropItems) {
  VEYRUN_HOTFIX(&DropVo::InitDropItemList, dropVos, dropItems);
  std::vector<Ui::Widget*> shown;
  for (size_t i = 0; i < dropItems.size(); ++i) {
    IDropItem* item = dropItems[i];
    if (!item) continue;
    if (i >= dropVos.size()) {
      item->Create(nullptr);
      continue;
    }
    item->Create(&dropVos[i]);
    if (Ui::Widget* widget = item->widget()) shown.push_back(widget);
  }
  return shown;
}

}  // namespace Veyrun
