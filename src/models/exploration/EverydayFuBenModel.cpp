/*
 * Merges the daily dungeon message into records keyed by type and points nowFuBenVo at the dungeon
 * under way. Update clears that pointer, merges the elements while noting which type has a stage
 * in progress, and finds the record through GetVo once the merge is done. The pointer and the list
 * then share one object, so a change made through either is seen by both.
 */
#include "models/exploration/EverydayFuBenModel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

const JsonLayout<EverydayFuBenVo>& Layout() {
  using V = EverydayFuBenVo;
  // "e" is left out here because its value is changed before it is stored; EverydayFuBenVo::Update
  // reads it separately.
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::type, JsonPresence::Id)
                                          .Int32("b", &V::nowId)
                                          .Int32List("c", &V::nowKillEnemys)
                                          .Int32List("d", &V::nowOpenBoxIds)
                                          .Int32("f", &V::saoDangTime);
  return layout;
}

}  // namespace

bool EverydayFuBenVo::Update(const Json& data, std::string* reason) {
  VEYRUN_HOTFIX(&EverydayFuBenVo::Update, this, data, reason);
  if (!Layout().Read(*this, data, reason)) return false;
  // The client keeps the server's progress plus 1, wrapping as the server's 32-bit counter
  // would; without a readable "e" the progress stays as it was.
  int32_t progress = 0;
  // A received 4 is stored as 5, and 2147483647 becomes -2147483648. The addition is done unsigned
  // because signed overflow is undefined.
  if (JsonFields::ReadKey(data, "e", progress, reason))
    nowProgress = static_cast<int32_t>(static_cast<uint32_t>(progress) + 1u);
  return true;
}

bool EverydayFuBenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayFuBenModel::Update, this, json);
  constexpr const char* kWhere = "EverydayFuBenModel.Update";
  if (!Models::IsMessage(json, kWhere, 1216)) return false;
  // Cleared only after the message check, so a rejected message keeps the former dungeon.
  nowFuBenVo = nullptr;
  const Json* list = Models::FindArray(json, "a", kWhere, 1216);
  if (!list) return true;
  // The last element with a stage in progress names the dungeon under way.
  std::optional<int32_t> inProgress;
  KeyedMerge::MergeEach(
      vos, *list, [](const EverydayFuBenVo& vo) { return vo.type; }, KeyedMerge::IdKey<int32_t>{"a"},
      [&inProgress](EverydayFuBenVo& vo, const Json& element, std::string* notes) {
        // An element that fails to read returns before the nowId test, so it cannot name the
        // dungeon under way.
        if (!vo.Update(element, notes)) return false;
        if (vo.nowId != 0) inProgress = vo.type;
        return true;
      },
      {kWhere, 1216, "dungeon"});
  // If types 1, 2 and 3 arrive with nowId 0, 5 and 7, type 3 is the last one noted and its record
  // is taken.
  if (inProgress) nowFuBenVo = GetVo(*inProgress);
  return true;
}

EverydayFuBenModel::Record EverydayFuBenModel::GetVo(int32_t type) const {
  VEYRUN_HOTFIX(&EverydayFuBenModel::GetVo, this, type);
  for (const Record& vo : vos)
    if (vo->type == type) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> EverydayFuBenModel::responseRows{
    {1216, {MSG(everydayFuBenModel, EverydayFuBenModel, Update)}},  // RESPONSE_FUBEN_EVERYDAY
};

}  // namespace Veyrun
