#pragma once
// The bonds of one owned hero (27): one cell per bond of the hero's bond row, in table order,
// redrawn on every 1212. The screen does not run the base start step, so it is never marked as
// started.

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroQingYiCell;
class HeroVo;
class QingYiVo;
struct StaticHeroQingYiVo;
struct StaticHeroVo;

class HeroQingYiPanel : public BasePanel, public IHeroQingYiTarget {
 public:
  static constexpr int kCells = 4;

  std::vector<Engine::Ref<HeroQingYiCell>> cells;
  Engine::Ref<HeroVo> heroVo;
  std::shared_ptr<QingYiVo> qingyiVo;
  const StaticHeroVo* staticHeroVo = nullptr;
  std::shared_ptr<const StaticHeroQingYiVo> staticHeroQingYiVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo) override;
  void ShowStatic();
  void ShowView(const Payload& unused);

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
