/*
 * Takes in the message of the tower's second mode, in the same two steps as WuJinModel: single
 * values as a whole, then the stage list through the shared merge. Its response row has no
 * follow-up step for other models.
 */
#include "models/exploration/WuJinModel2.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuJinModel2::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&WuJinModel2::Update, this, json);
  using W = WuJinModel2;
  static const JsonLayout<W> layout =
      JsonLayout<W>().Int32("a", &W::nowLevel).Int32("b", &W::jianBuff).Text("d", &W::reward);
  constexpr const char* where = "WuJinModel2.Update";
  // A rejected message returns here, before the stage records are touched.
  if (!Models::ReadWhole(layout, *this, json, where, 1227)) return false;
  if (const JsonView floors = Models::FindArray(json, "c", where, 1227))
    WuJinVo::MergeFloors(levels, floors, where, 1227);
  return true;
}

std::shared_ptr<WuJinVo> WuJinModel2::GetWuJinVo(int32_t level) const {
  VEYRUN_HOTFIX(&WuJinModel2::GetWuJinVo, this, level);
  return WuJinVo::Find(levels, level);
}

const std::vector<ResponseTable::Row> WuJinModel2::responseRows{
    {1227, {VIEW(wujinModel2, WuJinModel2, Update)}},  // RESPONSE_WUJING2
};

}  // namespace Veyrun
