#pragma once
// One amount of something the player gains or pays (type, id, count) and the reward string
// that lists them: items of "type|id|count" joined by "#"; "", "0|0", "0#0" and "0|0|0" stand
// for no reward.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

namespace Ui {
class Widget;
}

class DropVo;

// An item widget as a reward row fills it; the common item widget implements it.
class IDropItem {
 public:
  virtual ~IDropItem() = default;
  // Shows the item, or hides the widget when there is none.
  virtual void Create(const DropVo* dropVo) = 0;
  // The UI widget that screens lay out.
  virtual Ui::Widget* widget() = 0;
};

class DropVo {
 public:
  int32_t itemType = 0;  // a ResourceType code
  int32_t itemId = 0;    // the id within its kind (item template, hero template, gem row…)
  int64_t itemNum = 0;
  // itemId names an owned gem by its index in the player's gems, not a gem template.
  bool idByIndex = false;

  DropVo() = default;
  DropVo(int32_t type, int32_t id, int64_t num, bool byIndex = false)
      : itemType(type), itemId(id), itemNum(num), idByIndex(byIndex) {}
  // "type|id|count"; fields after the third are ignored. A malformed item is logged and stays empty.
  explicit DropVo(const std::string& str);

  // A malformed item is skipped with a log line; empty pieces between "#" are skipped.
  static std::vector<DropVo> GetList(const std::string& str);
  // One item per (type, id) in order of first appearance, counts summed; `origin` is untouched.
  static std::vector<DropVo> CombineDropVos(const std::vector<DropVo>& origin);
  // Item widget i shows reward i, or is hidden past the end of the rewards; the widgets that
  // show one are returned, for the caller to lay out. Rewards beyond the widgets are not shown.
  static std::vector<Ui::Widget*> InitDropItemList(const std::vector<DropVo>& dropVos,
                                                   const std::vector<IDropItem*>& dropItems);

  // The strict form for table cells: false at the first malformed item, `reason` saying why;
  // `out` then holds the items before it.
  static bool TryGetList(std::string_view str, std::vector<DropVo>& out, std::string* reason);
  static bool TryParse(std::string_view item, DropVo& out, std::string* reason);
  static bool IsEmptyMarker(std::string_view str);
};

}  // namespace Veyrun
