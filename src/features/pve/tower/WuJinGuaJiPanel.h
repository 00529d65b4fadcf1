#pragma once
// The tower's hang-up income (435): the time gathered (capped at 18 hours), the three incomes
// of the floor's rates with what the server banked, the chest in its state, the claim with the
// chest's opening, and the speed-up panel (459), which grants two hours for a ticket or, a
// limited number of times a day, for diamonds (the first free).

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DropItem;
struct StaticWuJinVo;

class WuJinGuaJiPanel : public BasePanel {
 public:
  static constexpr const char* kOpenEffect = "Effects/UIFX/Fx_guajibaoxiangOpen";
  // A claim with no reward panel by then gives the buttons back.
  static constexpr float kClaimTimeOut = 10;

  float delayingPlayAnim = 1;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<Ui::Label> txtDanChouQuan;
  Engine::Ref<Engine::Transform> tsEft;
  Engine::Ref<Ui::Label> txtZhuJueJingYan, txtJingBi, txtChenLiePinYuanShi, txtTime;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> itemWidget;
  Engine::Ref<Engine::GameObject> btnRule, objRule, btnLingQu, btnJiaSu, objFree;
  const StaticWuJinVo* staticWuJinVo = nullptr;
  std::vector<DropVo> dropVos;
  int32_t maxGuaDuration = 64800;
  int32_t maxSaoDang = 2;
  DropVo dropZhuJueJingYan, dropChenLiePinYuanShi, dropJingBi;
  bool force = false;
  int32_t lastState = 1;
  int32_t nowState = 1;
  bool playing = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void ChangeState();
  void OnPnClose(const Payload& closed);
  void InitForce();
  // The income update of one frame.
  void UpdateIncome();

 private:
  void OnNotice(const Payload& unused);
  void OnNetError(const Payload& unused);
  // Ends the opening: the chest closes and the close buttons come back.
  void Release(const char* why);
  void ShowCloseButtons(bool shown);
  bool listening_ = false;
  bool claimSent_ = false;
  int32_t claimToken_ = 0;
};

class WuJinJiaSuPanel : public BasePanel {
 public:
  static constexpr int32_t kTicket = 10038;
  static constexpr int32_t kPrice = 100;

  Engine::Ref<Engine::GameObject> btnItem, btnZuanShi, objZuanShi, objFree;
  Engine::Ref<Ui::Label> txtJiaSu;
  Engine::Ref<CommonNeedResource> needJiaSuQuan;
  int32_t maxSaoDang = 2;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
