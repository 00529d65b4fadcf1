#pragma once
// The one form of the growth confirm screens (rank 34, equipment grade 80, deification stage 81,
// artifact step 82, main-skill breakthrough 84): a close backdrop, the step before and after
// ("weiJie1", "weiJie2": icon, name, step number), the attribute rows fitted in "fitWidget", the
// cost list "needResource" and the confirm button "btnTuPo". The confirm sends the screen's
// request once; then the screen either closes at once, or cannot be closed and closes itself on
// the next hero list (1025).
//
// Beyond the plain rules: a request that gets no answer must not trap the player, so a screen that
// waits for the hero list becomes closeable again when the connection drops or after
// "hero.rankConfirmTimeoutSeconds" (default 15 s); a late hero list still closes it.
//
// A screen derives as `class X : public GrowthConfirmPanel<X>`, states what differs in a
// `static constexpr Form kForm` and gives `bool SendRequest()` (false sends nothing); the hot-fix
// slots of the shared steps carry each screen's own name.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;

// What tells the screens apart.
struct GrowthConfirmForm {
  bool baseStart = false;       // the base start step runs (the screen counts as started)
  bool closesOnSend = false;    // closes as soon as the request is out
  const char* sound = nullptr;  // played by the confirm, on channel 1
};

template <class Self>
class GrowthConfirmPanel : public BasePanel {
 public:
  static constexpr int64_t kDefaultTimeoutSeconds = 15;
  static constexpr const char* kTimeoutSetting = "hero.rankConfirmTimeoutSeconds";

  Engine::Ref<Engine::GameObject> btnTuPo;
  Engine::Ref<CommonNeedResource> needResource;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Engine::Transform> cellContainer;
  Engine::Ref<Ui::Sprite> imgWeiJie1, imgWeiJie2;
  Engine::Ref<Ui::Label> txtWeiJie1, txtWeiJie2, txtWeiJieLevel1, txtWeiJieLevel2;

  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn);
  void OnRoleHeroInfo(const Payload& unused);
  void OnNetError(const Payload& unused);
  void OnSendTimeout(const Payload& unused);
  bool Sent() const { return sent_; }

  // The parts of the layout, bound to this form's fields.
  static Prefab::Node Root(const char* name, int32_t intPanelId);
  // The step before ("1", at x −160) or after ("2", at x 160): an icon of `iconSize`, its name
  // `nameY` below the step's centre and the step number.
  static Prefab::Node Step(int index, float iconSize = 120, float nameY = -80);
  static Prefab::Node Rows();
  static Prefab::Node Cost();
  static Prefab::Node ConfirmButton();

 protected:
  // Tier icon, name and step number of the step before (1) or after (2).
  void ShowStep(int index, std::string icon, std::string name, std::string step);
  // The attribute rows, one per gain, configured for `hero` and fitted to the top of the box.
  void ShowGainRows(HeroVo* hero, const std::vector<AttributeVo>& gains);
  // The cost list shows `costs`; null hides it.
  void ShowCost(const std::vector<DropVo>* costs);
  // For each attribute of `next`, what it adds over the first of its code in `now`.
  static std::vector<AttributeVo> StepGains(const std::vector<AttributeVo>& now, const std::vector<AttributeVo>& next);

 private:
  Self& self() { return static_cast<Self&>(*this); }
  void Reopen(const char* why);

  bool subscribed_ = false;
  bool sent_ = false;
  CellAssets rowLoads_;
};

}  // namespace Veyrun
