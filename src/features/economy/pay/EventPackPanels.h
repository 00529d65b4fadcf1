#pragma once
// The event screens selling limited recharge items for plane crystals beside one or two goods of
// the event's own shop: the exhibit packs (117), the limited recruitment's packs (116) and the
// limited forging's packs (450). Each redraws its bars on every recharge answer and its shop
// cells on every shop answer; which items, goods and red dot a screen shows is one table.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChongZhiShopCell;
class ChongZhiXianGouBar;
struct StaticShopVo;

// What the three screens share; `Self` names each screen's hot-fix slots.
template <class Self>
class ChongZhiEventPackPanel : public BasePanel {
 public:
  // Authored.
  std::vector<Engine::Ref<ChongZhiXianGouBar>> chongZhiBars;

  void Start() override;
  void OnDestroy() override;
  // The recharge items of the screen's id range, in table order, to the bars.
  void ShowView(const Payload& unused = {});
  // The red dot, and the screen's shop goods to its cells.
  void ShowShop(const Payload& unused = {});

 protected:
  // The limited-recruitment event whose items the screen sells (its own ModelId where the
  // screen has one); 0 for the other events.
  int32_t EventOf();

 private:
  bool listening_ = false;
};

class ChongZhiChenLiePinPanel final : public ChongZhiEventPackPanel<ChongZhiChenLiePinPanel> {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ChongZhiChenLiePinPanel;

  // Authored.
  Engine::Ref<ChongZhiShopCell> shopCell;

  std::shared_ptr<const StaticShopVo> staticShopVo;

  static Prefab::Node Describe();
};

class ChongZhiXianDingZhaoMuPanel final : public ChongZhiEventPackPanel<ChongZhiXianDingZhaoMuPanel> {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ChongZhiXianDingZhaoMuPanel;

  // Authored.
  Engine::Ref<ChongZhiShopCell> shopCell1, shopCell2;
  Engine::Ref<Engine::GameObject> redpoint;

  std::shared_ptr<const StaticShopVo> staticShopVo1, staticShopVo2;

  static Prefab::Node Describe();
  // The current limited-recruitment screen's event (1 or 2); with none (the screen was opened
  // by a jump, or after a logout) the first event's, logged once.
  int32_t ModelId();

 private:
  bool noModelLogged_ = false;
};

class ChongZhiXianShiDaZaoPanel final : public ChongZhiEventPackPanel<ChongZhiXianShiDaZaoPanel> {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ChongZhiXianShiDaZaoPanel;

  // Authored.
  Engine::Ref<ChongZhiShopCell> shopCell1, shopCell2;
  Engine::Ref<Engine::GameObject> redpoint;

  std::shared_ptr<const StaticShopVo> staticShopVo1, staticShopVo2;

  static Prefab::Node Describe();
};

extern template class ChongZhiEventPackPanel<ChongZhiChenLiePinPanel>;
extern template class ChongZhiEventPackPanel<ChongZhiXianDingZhaoMuPanel>;
extern template class ChongZhiEventPackPanel<ChongZhiXianShiDaZaoPanel>;

}  // namespace Veyrun
