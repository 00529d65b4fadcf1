#pragma once
// The abyss group ranking screen (39), for the current or the last week: a list of member rows
// with the player's own row fixed below it.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class ShenYuanMemberVo;

// One row's data: the rank kind, then the member.
struct ShenYuanRankingRow {
  int32_t kind = 0;
  std::shared_ptr<ShenYuanMemberVo> member;
};

class ShenYuanRankingBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShenYuanPanel/ShenYuanRankingBar";

  Engine::Ref<Engine::GameObject> objMe, objCanZhan, objWeiCanZhan, objSheng, objWeiSheng;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Label> txtName, txtRank, txtClearNum, txtDamage;
  std::shared_ptr<ShenYuanMemberVo> shenYuanMemberVo;
  int32_t rankType = 0;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name = "ShenYuanRankingBar");

  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

class ShenYuanRankingPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<ShenYuanRankingBar> meRankBar;
  bool lastRank = false;

  static Prefab::Node Describe();

  // Runs in place of the base start, and does nothing else.
  void Start() override;
  void Create(bool lastRank);
  void ShowView();
};

}  // namespace Veyrun
