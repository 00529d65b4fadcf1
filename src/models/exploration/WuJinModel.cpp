/*
 * Takes in the endless tower's message and answers floor lookups. The single values are read first
 * as a whole, then the floor list is merged into `levels`, and the response row afterwards lets
 * other models react to the new state.
 */
#include "models/exploration/WuJinModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/SystemOpenModel.h"

namespace Veyrun {

bool WuJinModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&WuJinModel::Update, this, json);
  using W = WuJinModel;
  static const JsonLayout<W> layout = JsonLayout<W>()
                                          .Int32("a", &W::nowLevel)
                                          .Int32("b", &W::jianBuff)
                                          .Int32("d", &W::challengeNum)
                                          .FloatNumber("e", &W::guajiExp)
                                          .FloatNumber("f", &W::guajiGold)
                                          .FloatNumber("g", &W::guajiChenLiePinYuanShi)
                                          .Int64("h", &W::lastGuaJiTime)
                                          .Int32("i", &W::guajiOverSecond)
                                          .Int32("j", &W::saodangNum);
  constexpr const char* where = "WuJinModel.Update";
  if (!Models::ReadWhole(layout, *this, json, where, 1008)) return false;
  // Records of floors still listed are updated in place, so a pointer from GetWuJinVo shows the
  // new clears; floors no longer listed drop out of `levels`.
  if (const JsonView floors = Models::FindArray(json, "c", where, 1008))
    WuJinVo::MergeFloors(levels, floors, where, 1008);
  return true;
}

std::shared_ptr<WuJinVo> WuJinModel::GetWuJinVo(int32_t level) const {
  VEYRUN_HOTFIX(&WuJinModel::GetWuJinVo, this, level);
  return WuJinVo::Find(levels, level);
}

// Update has to run first: the exploration task check reads nowLevel for its tower floor
// conditions and would otherwise judge them by the old floor.
const std::vector<ResponseTable::Row> WuJinModel::responseRows{
    {1008,
     {VIEW(wujinModel, WuJinModel, Update), REFRESH(tanSuoModel, TanSuoModel, CheckTaskFinish),
      REFRESH(systemOpenModel, SystemOpenModel, Update)}},  // RESPONSE_WUJING
};

}  // namespace Veyrun
