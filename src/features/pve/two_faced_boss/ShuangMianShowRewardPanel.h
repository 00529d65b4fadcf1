#pragma once
// The two-faced boss's damage tiers (173): up to five tiers around the first one not yet
// rewarded, each with its damage, the player's damage against the face of the day and the
// rewards. The client only shows them: the server rewards the tiers and lists them in 1130.
// The list shows the model as it was when the screen opened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "tables/exploration/TowerTables.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
class EndlessScrollView;

class ShuangMianShowRewardBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShuangMianBossPanel/ShuangMianShowRewardBar";
  static constexpr int kRewardCells = 4;

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtDamage;
  std::vector<Engine::Ref<DropItem>> dropItem;
  Engine::Ref<Engine::GameObject> groupWeiWanCheng;
  Engine::Ref<Engine::GameObject> groupYiWanCheng;

  std::optional<StaticShuangMianBossDamageVo> staticShuangMianBossDamageVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes the tier (StaticShuangMianBossDamageVo); anything else leaves the row blank.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

class ShuangMianShowRewardPanel : public BasePanel {
 public:
  static constexpr size_t kShown = 5;

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused);

  // The indexes (table order) of the tiers to list: the last rewarded one before the first
  // open one and the four after it, the last five near the end, the first five when all are
  // rewarded.
  static std::vector<size_t> ChooseTiers(const std::vector<int32_t>& tierIds, const std::vector<int32_t>& rewardIds);
};

}  // namespace Veyrun
