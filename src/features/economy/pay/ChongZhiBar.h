#pragma once
// One diamond pack of the recharge screen's diamond tab: the diamonds it gives, shown doubled
// with the first-purchase mark while the pack has never been bought (the server grants the
// double; the bar only shows it), plain with the repeat mark afterwards, and its price in plane
// crystals. A tap buys it with crystals; nothing changes here until the server answers.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ChongZhiBar : public Engine::Behaviour {
 public:
  // The recharge items that are diamond packs.
  static constexpr int32_t kFirstPackId = 11;
  static constexpr int32_t kLastPackId = 16;
  static bool IsDiamondPack(const StaticChongZhiVo& vo) { return vo.id >= kFirstPackId && vo.id <= kLastPackId; }

  // Authored.
  Engine::Ref<Engine::GameObject> objShuangBei;  // bought before
  Engine::Ref<Engine::GameObject> objSiBei;      // first purchase, doubled
  Engine::Ref<Ui::Label> txtPrice;
  Engine::Ref<Ui::Label> txtName;

  std::optional<StaticChongZhiVo> staticChongZhiVo;

  // The objects of one bar named `name`; the caller adds the bar's script.
  static Prefab::Node Body(const std::string& name);

  void Start() override;
  void Create(const StaticChongZhiVo& vo);
  void Show();
  void BtnClick(Engine::GameObject* clicked);
};

}  // namespace Veyrun
