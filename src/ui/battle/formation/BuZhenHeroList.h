#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class HeroVo;

// The hero list the formation places from.
class BuZhenHeroList : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<HeroVo>> heroList;
  int32_t limitZhongZu = -1;  // race filter; -1 none
  int32_t battleType = 0;
  int32_t views = 0;  // redraws so far
  bool sorted = false;

  // Takes the owned heroes when no mode gave a list; `sort` orders them by power.
  void UpdateView(bool sort);
};

}  // namespace Veyrun
