#pragma once
// The season's tier rewards of the contest: one row per points band, claimable once the season's
// highest points reach its lower bound, claimed rows first. The server pays each once.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
struct StaticWeiMianZhanJiFenVo;

class WeiMianZhanChallengeRewardBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanChallengePanel/WeiMianZhanChallengeRewardPanel/WeiMianZhanChallengeRewardBar";
  static constexpr int kDropCells = 4;

  Engine::Ref<Ui::Sprite> imgIcon, txtDuanWei;
  Engine::Ref<Ui::Label> txtJiFen;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> objYiLingQu, objWeiWanCheng, btnLingQu;
  std::shared_ptr<const StaticWeiMianZhanJiFenVo> staticWeiMianZhanJiFenVo;

  static Prefab::Node Describe();

  void Start() override;
  // Takes the points row's copy; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView();
};

class WeiMianZhanChallengeRewardPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // Claimed rows before the others, each group by rising lower bound.
  static int32_t Sort(const StaticWeiMianZhanJiFenVo& first, const StaticWeiMianZhanJiFenVo& second);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
};

}  // namespace Veyrun
