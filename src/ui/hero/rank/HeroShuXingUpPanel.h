#pragma once
// The attribute gain popup (panel 1007): one rising row per gained attribute. Rows of later
// calls join those still on screen in the lowest free of eight slots; the oldest rising rows
// give way so that at most eight rise at once (one batch of more is shown whole, the extra rows
// in slot 0). The popup closes itself when its last row is gone.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class HeroShuXingUpBar;

class HeroShuXingUpPanel : public BasePanel, public IHeroShuXingUpTarget {
 public:
  static constexpr int32_t kSlots = 8;
  static constexpr const char* kSound = "UI/32-jh-sx";

  // The row layout rows are built from; part of the popup's layout.
  std::shared_ptr<const Prefab::Node> barPrefab;
  float height = 50;
  Engine::Ref<Engine::Transform> tsContainer;
  int32_t nowPlayingNum = 0;
  int32_t nowShowNum = 0;
  std::array<Engine::Ref<HeroShuXingUpBar>, kSlots> barIndexs;
  std::vector<Engine::Ref<HeroShuXingUpBar>> bars;

  static Prefab::Node Describe();

  void Create(const std::vector<AttributeVo>& deltaAtts, const std::string& strAdd) override;

 private:
  int32_t FreeSlot() const;
  void OnBarDisappear(HeroShuXingUpBar* bar);
  void OnBarDestroy();

  int32_t madeRows_ = 0;  // names rows apart
};

}  // namespace Veyrun
