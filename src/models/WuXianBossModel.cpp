/*
 * Turns message 1017 into a ladder of levels, each holding its number and one recorded clear. The
 * model's Update parses into a copy and moves it over itself at the end, so a message rejected on
 * the way leaves the held state untouched. List elements go through WuXianBossVo::Update, which
 * reads the nested clear through ActBossInfoVo, and GetWuXianBossVo searches the resulting list.
 */
#include "models/WuXianBossModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuXianBossVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&WuXianBossVo::Update, this, json, reason);
  static const JsonLayout<WuXianBossVo> layout = JsonLayout<WuXianBossVo>().Int32("a", &WuXianBossVo::level);
  // Starting from an empty value means that a failed read changes nothing in this object and that
  // no old clear lingers.
  WuXianBossVo next;
  if (!layout.Read(next, json, reason)) return false;
  const bool read = Models::ReadNested(json, "b", true, reason, [&](const Json& value, std::string* why) {
    auto clear = std::make_shared<ActBossInfoVo>();
    if (!clear->Update(value, why)) return false;
    next.zuiJiaInfoVo = std::move(clear);
    return true;
  });
  if (!read) return false;
  *this = std::move(next);
  return true;
}

bool WuXianBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuXianBossModel::Update, this, json);
  using M = WuXianBossModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::nowLevel)
                                          .Int32("b", &M::hadAtkNum)
                                          .Int64("d", &M::startTime)
                                          .Int64("e", &M::endTime)
                                          .Int64("f", &M::hadloseHp);
  constexpr const char* where = "WuXianBossModel.Update";
  const Json* list = Models::FindArray(json, "c", where, 1017);
  if (!list) return false;
  WuXianBossModel next = *this;
  if (!Models::ReadWhole(layout, next, json, where, 1017)) return false;
  // The copy still holds the previous ladder, which the push_back below would otherwise extend.
  next.levels.clear();
  Models::ForEachElement(*list, where, 1017, "level", [&](const Json& element, std::string& reason) {
    auto level = std::make_shared<WuXianBossVo>();
    if (!level->Update(element, &reason)) return false;
    next.levels.push_back(std::move(level));
    return true;
  });
  *this = std::move(next);
  return true;
}

std::shared_ptr<WuXianBossVo> WuXianBossModel::GetWuXianBossVo(int32_t level) const {
  VEYRUN_HOTFIX(&WuXianBossModel::GetWuXianBossVo, this, level);
  // Level numbers are not checked for duplicates, so the first match in message order wins.
  for (const std::shared_ptr<WuXianBossVo>& vo : levels)
    if (vo->level == level) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> WuXianBossModel::responseRows{
    {1017, {MSG(wuXianBossModel, WuXianBossModel, Update)}},  // RESPONSE_WUXIANBOSS
};

}  // namespace Veyrun
