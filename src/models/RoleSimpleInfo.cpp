/*
 * Fills a role's summary card and a small hero record from JSON, using static layouts that tie
 * each key to a field. RoleSimpleInfo::Update checks the object and its "h" array, reads the title
 * into a scratch value, then the card's own fields, and stores the heroes and title only after all
 * of that has passed. A refusal returns false and puts the cause in `reason` when the caller
 * passed one.
 */
#include "models/RoleSimpleInfo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/HeroVo.h"
#include "models/TeamLists.h"

namespace Veyrun {

namespace {

// Scratch holder for "ch1" and "ch2", so that chengHao is written only once the card has been
// accepted too.
struct Title {
  int32_t id = 0;
  int32_t level = 0;
};

// The layout is a function-local static: it is built on the first call and shared by later ones.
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

const JsonLayout<Title>& TitleLayout() {
  static const JsonLayout<Title> layout = JsonLayout<Title>().Int32("ch1", &Title::id).Int32("ch2", &Title::level);
  return layout;
}

const JsonLayout<SimpleHeroVo>& SimpleHeroLayout() {
  static const JsonLayout<SimpleHeroVo> layout =
      JsonLayout<SimpleHeroVo>().Int32("templateId", &SimpleHeroVo::templateId);
  return layout;
}

}  // namespace

// Update writes through chengHao, so it has to point to an object from construction on.
RoleSimpleInfo::RoleSimpleInfo() : chengHao(std::make_shared<ChengHaoVo>()) {}
RoleSimpleInfo::~RoleSimpleInfo() = default;

bool RoleSimpleInfo::Update(const Json& json, std::string* reason, const std::string& where) {
  VEYRUN_HOTFIX(&RoleSimpleInfo::Update, this, json, reason, where);
  if (!JsonFields::IsObject(json)) {
    if (reason) *reason = "not a JSON object";
    return false;
  }
  const Json* heroes = JsonFields::Find(json, "h");
  if (!heroes || !heroes->is_array()) {
    // The pointer tells the two cases apart: null means the key is missing, non-null means it
    // holds something other than an array.
    if (reason) *reason = std::string("key \"h\" ") + (heroes ? "is not an array" : "missing");
    return false;
  }
  Title title;
  if (!TitleLayout().Read(title, json, reason)) return false;
  // The title is checked first, so the card's own keys are the last thing that can refuse it.
  if (!CardLayout().Read(*this, json, reason)) return false;
  maxZhanliHeros = TeamLists::ReadHeroes(*heroes, 0, where, "h");
  chengHao->id = title.id;
  chengHao->level = title.level;
  return true;
}

bool SimpleHeroVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&SimpleHeroVo::Update, this, json, reason);
  return SimpleHeroLayout().Read(*this, json, reason);
}

}  // namespace Veyrun
