#pragma once
// The crystal packs of the recharge screen's crystal tab: one bar per pack with id 1 to 6, in
// table order, redrawn on every recharge answer. A tap on a bar starts the pack's payment: the
// minors' cap check, the order, then the build's road (the method screen, the store or the
// channel SDK). Nothing is credited here: the server answers with 1054 and 1001.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ChongZhiJieJingBar : public Engine::Behaviour {
 public:
  // The bar's own objects, below a node that carries the bar (Repeat for a list).
  static std::vector<Prefab::Node> Parts();
  // One bar named "ChongZhiJieJingBar".
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> txtPrice;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Ui::Label> txtZengSong;
  // None until Create.
  std::optional<StaticChongZhiJieJingVo> staticChongZhiJieJingVo;

  void Start() override;
  void Create(const StaticChongZhiJieJingVo& vo);
  void BtnClick(Engine::GameObject* clicked);
};

class ChongZhiJieJingComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/ChongZhiJieJingComponent";
  static constexpr int kBars = 6;
  // Packs shown: ids 1 to 6.
  static constexpr int32_t kFirstPack = 1;
  static constexpr int32_t kLastPack = 6;

  static Prefab::Node Describe();

  std::vector<Engine::Ref<ChongZhiJieJingBar>> chongZhiJieJingBar;

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
