#pragma once
// The two title popups the reward display opens: a title just obtained (its badge at level 0)
// and a title that rose a level (its badge before and after). Their wear button sends nothing:
// it closes the popup and the achievement screens and opens the title screen on that title.

#include <cstdint>
#include <memory>

#include "framework/ui/BasePanel.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class ChengHaoVo;
struct StaticChengHaoVo;

class ChengHaoRewardPanel : public BasePanel, public IChengHaoRewardTarget {
 public:
  std::shared_ptr<const StaticChengHaoVo> staticChengHaoVo;

  // Authored.
  Engine::Ref<Engine::Transform> tsChengHao;
  Engine::Ref<Engine::GameObject> btnPeiDai;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  void Start() override;
  // A title without a row is logged and shows nothing.
  void Create(int32_t id) override;
  void BtnClick(Engine::GameObject* clicked);
};

class ChengHaoLevelUpPanel : public BasePanel, public IChengHaoLevelUpTarget {
 public:
  std::shared_ptr<ChengHaoVo> chengHaoVo;
  std::shared_ptr<const StaticChengHaoVo> staticChengHaoVo;

  // Authored.
  Engine::Ref<Engine::Transform> tsChengHao1;
  Engine::Ref<Engine::Transform> tsChengHao2;
  Engine::Ref<Engine::GameObject> btnPeiDai;
  CellAssets assetHandles1;
  CellAssets assetHandles2;

  static Prefab::Node Describe();
  void Start() override;
  // A record without a title row is logged and shows nothing.
  void Create(std::shared_ptr<ChengHaoVo> chengHaoVo) override;
  void BtnClick(Engine::GameObject* clicked);
};

// The wear button of both popups: the popup and the achievement screens close and the title
// screen opens in the popup's layer, on the title, in its group's tab.
void ShowChengHaoInTitleScreen(BasePanel& popup, const StaticChengHaoVo& title);

}  // namespace Veyrun
