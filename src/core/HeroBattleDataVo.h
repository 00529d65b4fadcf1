#pragma once
// One hero's carried battle state: what the abyss messages and request carry per hero ("a"
// template, "b" hit points, "c" anger), and what the end of a battle records per fighter with
// its level, stars, attributes, skills and power.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonView.h"

namespace Veyrun {

class AttributeVo;
class SkillLevelVo;

struct HeroBattleDataVo {
  int32_t templateId = 0;
  int32_t hp = 0;
  int32_t nuqi = 0;
  int32_t level = 1;
  int32_t starLv = 0;
  std::vector<std::shared_ptr<const AttributeVo>> atts{};
  std::vector<std::shared_ptr<SkillLevelVo>> skills{};
  int32_t zhanLi = 0;

  // "a" (the template, its id), "b", "c"; false, record unchanged, when it is no object or "a"
  // cannot be read; "b" or "c" that cannot be read keeps its value, noted in `reason`.
  bool Update(const JsonView& json, std::string* reason = nullptr);
};

}  // namespace Veyrun
