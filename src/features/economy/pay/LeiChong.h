#pragma once
// The cumulative-recharge tab of the recharge screen: reward tiers that open as the player's
// cumulative recharge total grows, in stages of 15. The list shows the reached tiers of the
// current stage and the next two, with a progress bar toward the next threshold; a reached tier
// is claimed from its row. Every recharge answer (1054) rebuilds the list, keeping the scroll
// place within a stage and jumping to the end when a new stage opens.
//
// A claim disables its button's collider until the row is redrawn, the server refuses the claim
// (an error notice, 1004), or 10 s have passed, so an unanswered claim never leaves it dead.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;

class LeiChongBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/LeiChongBar";
  static constexpr int kDropCells = 4;
  static constexpr float kClaimTimeoutSeconds = 10;

  // Authored.
  Engine::Ref<Ui::Label> txtTarget;
  Engine::Ref<Ui::Label> txtNow;
  Engine::Ref<Ui::Label> txtDangwei;
  Engine::Ref<Engine::GameObject> btnLingqu;
  Engine::Ref<Engine::GameObject> objYiLingQu;     // claimed
  Engine::Ref<Engine::GameObject> objWeiWanCheng;  // threshold still ahead
  Engine::Ref<Engine::GameObject> redpoint;
  std::vector<Engine::Ref<DropItem>> drops;
  Engine::Color colorGray{174 / 255.0f, 174 / 255.0f, 174 / 255.0f, 1};
  Engine::Color colorActive1{108 / 255.0f, 1, 170 / 255.0f, 1};
  Engine::Color colorActive2{246 / 255.0f, 232 / 255.0f, 1, 1};

  std::optional<StaticChongZhiActiveVo> staticVo;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Takes a tier (StaticChongZhiActiveVo); anything else is logged and leaves the row blank.
  void Create(const Payload& data) override;
  void Show();
  void BtnClick(Engine::GameObject* clicked) override;
  void OnNotice(const Payload& unused);
  void OnClaimTimeout(const Payload& unused);
  // The claim is lost with the link: nothing more will answer it.
  void OnNetDrop(const Payload& unused);
  // A claim of this row is waiting for its answer.
  bool Claiming() const { return claiming_; }

 private:
  void EndClaim();
  void SetClaimable(bool on);
  bool claiming_ = false;
};

class LeiChongComponent : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> btmPoint;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t lastDangCi = 0;  // stage at the last redraw

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // Fits the list between the two anchors.
  void Fit();
  void ShowView(const Payload& unused = {});

  // The tier ids of the last redraw, in list order.
  const std::vector<int32_t>& shownTiers() const { return shownTiers_; }

 private:
  void Listen(bool on);
  bool listening_ = false;
  std::vector<int32_t> shownTiers_;
};

}  // namespace Veyrun
