#include "models/role/RoleSimpleInfo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/hero/HeroVo.h"
#include "models/role/TeamLists.h"

namespace Veyrun {

namespace {

const JsonLayout<RoleSimpleInfo>& CardLayout() {
  using V = RoleSimpleInfo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::templateId)
                                          .Text("b", &V::roleId)
                                          .Text("c", &V::roleName)
                                          .Int32("d", &V::level)
                                          .Int32("e", &V::jjcJiFen)
                                          .Int32("f", &V::shenyuanId)
                                          .Text("g", &V::gonghuiName);
  return layout;
}

const JsonLayout<ChengHaoVo>& TitleLayout() {
  static const JsonLayout<ChengHaoVo> layout =
      JsonLayout<ChengHaoVo>().Int32("ch1", &ChengHaoVo::id).Int32("ch2", &ChengHaoVo::level);
  return layout;
}

const JsonLayout<SimpleHeroVo>& SimpleHeroLayout() {
  static const JsonLayout<SimpleHeroVo> layout =
      JsonLayout<SimpleHeroVo>().Int32("templateId", &SimpleHeroVo::templateId);
  return layout;
}

}  // namespace

RoleSimpleInfo::RoleSimpleInfo() : chengHao(std::make_shared<ChengHaoVo>()) {}
RoleSimpleInfo::~RoleSimpleInfo() = default;

bool RoleSimpleInfo::Update(const Json& json, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&RoleSimpleInfo::Update, this, json, reason, where);
  if (!CardLayout().Read(*this, json, reason)) return false;
  // The same title record is overwritten by each card.
  TitleLayout().Read(*chengHao, json, reason);
  if (const Json* heroes = Models::FindArray(json, "h", where, 0))
    maxZhanliHeros = TeamLists::ReadHeroes(*heroes, 0, where, "h");
  return true;
}

bool SimpleHeroVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&SimpleHeroVo::Update, this, json, reason);
  return SimpleHeroLayout().Read(*this, json, reason);
}

}  // namespace Veyrun
