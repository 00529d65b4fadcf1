#pragma once
// The weekly arena's tiers: the animated show of a tier change after a battle (points before
// against points now) and the tier table, one tab per tier and one row per tier step.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class SelectGroup;
struct StaticPVPVo;

class XueZhanDuanWeiChangePanel : public BasePanel {
 public:
  static constexpr const char* kSmallEffect = "Effects/UIFX/Fx_xuezhanUpxiao";
  static constexpr const char* kBigEffect = "Effects/UIFX/Fx_xuezhanUp";

  float delay1small = 1.3f, delay2small = 1.3f, delayEftsmall = 1.3f;
  float delay1big = 3, delay2big = 3, delayEftbig = 3;
  Engine::Ref<Engine::SkeletonAnimation> rankAnim;
  Engine::Ref<Ui::Sprite> imgIconLast, imgIconNow;
  Engine::Ref<Engine::GameObject> groupDelay1, groupDelay2, groupDelayEft;
  Engine::Ref<Engine::GameObject> objWin, objLose, btnSkip;
  Engine::Ref<Ui::Label> txtJiFen, txtAdd;
  bool blSkip = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  void ShowAnim1(const Payload& unused = {});
  void ShowAnim2(const Payload& unused = {});
  void ShowAnimEft(const Payload& unused = {});

 private:
  CellAssets effects_;
};

class XueZhanDuanWeiInfoBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/XueZhanPanel/XueZhanChallengePanel/XueZhanDuanWeiInfoPanel/XueZhanDuanWeiInfoBar";

  const StaticPVPVo* staticVo = nullptr;
  std::vector<Engine::Ref<DropItem>> drops;
  Engine::Ref<Ui::Label> txtJiFen, imgRankName;
  Engine::Ref<Engine::GameObject> groupYou;

  static Prefab::Node Describe();
  // Takes the tier row's copy; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void Show();

 private:
  std::shared_ptr<const StaticPVPVo> row_;
};

class XueZhanDuanWeiInfoPanel : public BasePanel {
 public:
  int32_t nowType = 6;
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<Engine::GameObject> imgNow;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  void Start() override;
  void OnSelect(int32_t page);
  void ShowView();
};

}  // namespace Veyrun
