/*
 * Keeps a list of player cards that grows by role id. A message passes through the model's Update,
 * which checks the id, finds or appends the record and lets that record read the whole message.
 * The record in turn fills its own fields through a layout and leaves heroes, formations and
 * skills to the inherited ReadTeams.
 */
#include "models/contest/WeiMianZhanOtherDataModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {
namespace {

constexpr int32_t kCode = 1144;
constexpr const char* kWhere = "WeiMianZhanOtherDataModel.Update";

}  // namespace

bool WeiMianZhanRoleVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WeiMianZhanRoleVo::Update, this, json, reason);
  using R = WeiMianZhanRoleVo;
  static const JsonLayout<R> layout = JsonLayout<R>()
                                          .Int32("a", &R::templateId)
                                          .Text("b", &R::roleName)
                                          .Int32("c", &R::level)
                                          .Text("d", &R::roleId, JsonPresence::Id)
                                          .Int32("f", &R::saijiJiFen);
  // The team part is read after the card's own keys and is skipped when the layout read fails, so
  // a refused card leaves its heroes and skills alone.
  return layout.Read(*this, json, reason) && ReadTeams(json, reason);
}

bool WeiMianZhanOtherDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanOtherDataModel::Update, this, json);
  // The card merges by its role id "d".
  std::string roleId;
  std::string notes;
  if (!KeyedMerge::IdKey<std::string>{"d"}(json, roleId, &notes)) return Models::Refuse(kWhere, kCode, notes);
  std::shared_ptr<WeiMianZhanRoleVo> held = GetRoleVo(roleId);
  if (!held) {
    // The record joins the list with an empty role id. The Update call below fills it from "d",
    // and from then on GetRoleVo finds it.
    held = std::make_shared<WeiMianZhanRoleVo>();
    weiMianZhanRoleVos.push_back(held);
  }
  held->Update(json, &notes);
  Models::LogKept(kWhere, kCode, notes);
  return true;
}

std::shared_ptr<WeiMianZhanRoleVo> WeiMianZhanOtherDataModel::GetRoleVo(std::string_view roleId) const {
  VEYRUN_HOTFIX(&WeiMianZhanOtherDataModel::GetRoleVo, this, roleId);
  // Linear scan that returns the first match; the null after it is what tells Update to append a
  // new record.
  for (const auto& vo : weiMianZhanRoleVos)
    if (vo->roleId == roleId) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> WeiMianZhanOtherDataModel::responseRows{
    {1144, {MSG(weiMianZhanOtherDataModel, WeiMianZhanOtherDataModel, Update)}},  // RESPONSE_WEIMIANZHAN_OTHER_DATA
};

}  // namespace Veyrun
