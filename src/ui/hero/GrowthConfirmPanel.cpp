/*
 * Carries the shared behaviour of several upgrade confirmation screens, each passing itself as
 * Self and supplying SendRequest and the kForm options. The static builders describe the common
 * parts of the prefab, and the Show methods fill them. A click on the confirm button sends one
 * request; then the form either closes at once or locks itself until the hero list arrives. If a
 * lost connection or the time-out comes first, Reopen lets the player close it again. The flags
 * sent_, closeable and subscribed_ hold that state.
 */
#include "ui/hero/GrowthConfirmPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/Settings.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/UIManager.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun {
namespace {

constexpr int32_t kSoundChannel = 1;

// The hero list closes a screen that waits for it; a lost connection matters only while a
// request is out.
template <class Self>
constexpr EventSubscription<GrowthConfirmPanel<Self>> kWaitEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &GrowthConfirmPanel<Self>::OnRoleHeroInfo},
    {GameEventTypeDefine::NetConnectError, &GrowthConfirmPanel<Self>::OnNetError},
};

}  // namespace

// The base of each form's description: the panel, the Self script with its ids, and a full-size
// background button that is registered among the close buttons. The forms add their own children
// to it.
template <class Self>
Prefab::Node GrowthConfirmPanel<Self>::Root(const char* name, int32_t intPanelId) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Root, name, intPanelId);
  using namespace Prefab;
  return std::move(
      Node(name)
          .Add(Panel(0))
          .Add(Script<Self>([name = std::string(name), intPanelId](Self& panel) {
            // The name is captured as a std::string, so the initializer doesn't depend on the
            // caller's pointer staying valid. Reopen later uses it to say which screen it logs
            // about.
            panel.panelIdString = name;
            panel.intPanelId = intPanelId;
          }))
          .Children(
              {Node("BtnCloseBg").Add(Prefab::Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs)}));
}

template <class Self>
Prefab::Node GrowthConfirmPanel<Self>::Step(int index, float iconSize, float nameY) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Step, index, iconSize, nameY);
  using namespace Prefab;
  using P = GrowthConfirmPanel;
  // Index 1 is the state before the upgrade, on the left at x -160; any other index is the state
  // after it, on the right at 160. ShowStep uses the same rule, so both must change together.
  const bool before = index == 1;
  const std::string s = std::to_string(index);
  return std::move(
      Node("weiJie" + s)
          .At(before ? -160 : 160, 200)
          .Children({
              Node("imgWeiJie" + s).Add(Sprite().Size(iconSize, iconSize), before ? &P::imgWeiJie1 : &P::imgWeiJie2),
              Node("txtWeiJie" + s)
                  .At(0, nameY)
                  .Add(Prefab::Label().Size(160, 30), before ? &P::txtWeiJie1 : &P::txtWeiJie2),
              Node("txtWeiJieLevel" + s)
                  .At(0, 10)
                  .Add(Prefab::Label().Size(40, 30), before ? &P::txtWeiJieLevel1 : &P::txtWeiJieLevel2),
          }));
}

// cellContainer is the parent of the gain rows, and fitWidget is the area ShowGainRows aligns them
// to once they exist.
template <class Self>
Prefab::Node GrowthConfirmPanel<Self>::Rows() {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Rows);
  using namespace Prefab;
  return std::move(Node("fitWidget")
                       .At(0, 80)
                       .Add(Prefab::Widget().Size(520, 240), &GrowthConfirmPanel::fitWidget)
                       .Children({Node("cellContainer").Bind(&GrowthConfirmPanel::cellContainer)}));
}

template <class Self>
Prefab::Node GrowthConfirmPanel<Self>::Cost() {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Cost);
  using namespace Prefab;
  return std::move(Node("needResource")
                       .At(0, -200)
                       .Add(Prefab::Widget().Size(300, 40), &CommonNeedResource::widget)
                       .Add(CommonNeedResource::WithStandardCells(), &GrowthConfirmPanel::needResource));
}

// The collider matters beyond layout: BtnClick disables it on forms that wait for an answer, so
// that the button takes no more presses.
template <class Self>
Prefab::Node GrowthConfirmPanel<Self>::ConfirmButton() {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::ConfirmButton);
  using namespace Prefab;
  return std::move(Node("btnTuPo")
                       .At(0, -270)
                       .Add(Prefab::Widget().Size(200, 64))
                       .Add(BoxCollider({200, 64, 0}))
                       .Add(Button())
                       .Bind(&GrowthConfirmPanel::btnTuPo));
}

template <class Self>
void GrowthConfirmPanel<Self>::Start() {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Start, this);
  // A form can opt out of the base start step through kForm.
  if (Self::kForm.baseStart) BasePanel::Start();
  Engine::Ref<GrowthConfirmPanel> form(this);
  BindClick(btnTuPo.Get(), [form](Engine::GameObject* clicked) {
    if (GrowthConfirmPanel* panel = form.Get()) panel->BtnClick(clicked);
  });
  // Forms that close on sending have nothing to wait for and never subscribe. For the others
  // subscribed_ guards against a second subscription and tells OnDestroy whether there is one to
  // undo.
  if (!Self::kForm.closesOnSend && !subscribed_) SubscribeAll(this, kWaitEvents<Self>, true);
  subscribed_ = !Self::kForm.closesOnSend;
}

template <class Self>
void GrowthConfirmPanel<Self>::OnDestroy() {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kWaitEvents<Self>, false);
  subscribed_ = false;
  // The time-out may still be pending when the answer has closed the panel, so it is withdrawn
  // before the panel goes away.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &GrowthConfirmPanel::OnSendTimeout));
  BasePanel::OnDestroy();
}

template <class Self>
void GrowthConfirmPanel<Self>::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::BtnClick, this, btn);
  // sent_ is never set back, so each opened panel sends at most one request.
  if (!btn || btn != btnTuPo.Get() || sent_) return;
  // When the form declines to send, nothing has changed yet: the button stays live, no sound plays
  // and the player can try again.
  if (!self().SendRequest()) return;
  sent_ = true;
  // A form whose sound is 0 stays silent.
  if (Self::kForm.sound)
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(Self::kForm.sound, kSoundChannel);
  // The forms part here: these close without waiting for an answer, while the rest stay open and
  // locked.
  if (Self::kForm.closesOnSend) {
    ClosePanel(this);
    return;
  }
  if (auto* area = btn->GetComponent<Engine::BoxCollider>()) area->enabled = false;
  // From here the panel counts as not closeable until Reopen, which reads this same flag to tell
  // whether the wait is still on.
  closeable = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // The wait comes from the settings, with the built-in default when none is given. Without a
    // TimeLine there is no time-out, and only the hero list or a connection error ends the wait.
    const int64_t seconds = Settings::Current().GetInt(kTimeoutSetting, kDefaultTimeoutSeconds);
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &GrowthConfirmPanel::OnSendTimeout), static_cast<float>(seconds),
                           {}, gameObject());
  }
}

template <class Self>
void GrowthConfirmPanel<Self>::OnRoleHeroInfo(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::OnRoleHeroInfo, this, unused);
  // The normal end of the wait. Nothing needs resetting, because the panel is destroyed and
  // OnDestroy removes the subscriptions and the pending time-out.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(panelId);
}

template <class Self>
void GrowthConfirmPanel<Self>::Reopen(const char* why) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::Reopen, this, why);
  // Does nothing before a request is out, or once the panel is closeable again, so a time-out that
  // follows a connection error logs no second warning. The button stays disabled and sent_ stays
  // set: the server may have handled the request, so the player can leave but not send it again
  // from here.
  if (!sent_ || closeable) return;
  Engine::Debug::LogWarning(panelIdString + ": request unanswered (" + why + "), the screen can be closed again");
  closeable = true;
}

template <class Self>
void GrowthConfirmPanel<Self>::OnNetError(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::OnNetError, this, unused);
  Reopen("connection lost");
}

template <class Self>
void GrowthConfirmPanel<Self>::OnSendTimeout(const Payload& unused) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::OnSendTimeout, this, unused);
  Reopen("time-out");
}

// The strings are taken by value and moved into the widgets. A form that leaves out one of the
// widgets can still call this, because unbound ones are skipped.
template <class Self>
void GrowthConfirmPanel<Self>::ShowStep(int index, std::string icon, std::string name, std::string step) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::ShowStep, this, index, icon, name, step);
  const bool before = index == 1;
  if (Ui::Sprite* s = (before ? imgWeiJie1 : imgWeiJie2).Get()) s->spriteName = std::move(icon);
  if (Ui::Label* l = (before ? txtWeiJie1 : txtWeiJie2).Get()) l->text = std::move(name);
  if (Ui::Label* l = (before ? txtWeiJieLevel1 : txtWeiJieLevel2).Get()) l->text = std::move(step);
}

template <class Self>
void GrowthConfirmPanel<Self>::ShowGainRows(HeroVo* hero, const std::vector<AttributeVo>& gains) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::ShowGainRows, this, hero, gains);
  // Rows can be finished after this method returns, so the callbacks hold tracked Refs to the
  // panel and the hero. A row that arrives after the panel is gone is not filled, and the final
  // alignment is skipped.
  Engine::Ref<GrowthConfirmPanel> form(this);
  Engine::Ref<HeroVo> heldHero(hero);
  HeroShengXingConfirmShuXingBar::ShowRows(
      rowLoads_, cellContainer.Get(), gains,
      [form, heldHero](HeroShengXingConfirmShuXingBar& bar, const AttributeVo& gain) {
        if (form.Get()) bar.Create(heldHero.Get(), gain, ":");
      },
      [form](const std::vector<Ui::Widget*>& widgets) {
        if (GrowthConfirmPanel* panel = form.Get()) UITool::SetWidgetTop(panel->fitWidget.Get(), widgets, 0);
      });
}

template <class Self>
void GrowthConfirmPanel<Self>::ShowCost(const std::vector<DropVo>* costs) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::ShowCost, this, costs);
  CommonNeedResource* cost = needResource.Get();
  if (!cost) return;
  // Null means there is no cost to show and hides the block; an empty list is still a cost and
  // keeps it visible.
  cost->gameObject()->SetActive(costs != nullptr);
  if (costs) cost->Create(*costs, true);
}

// Gives one gain per entry of next, in the same order. With attribute 1 at 100 now, and next
// holding 1 at 130 and 2 at 20, the result is 30 for 1 and 20 for 2, since an attribute missing
// from now counts in full. Attributes found only in now are dropped, and unchanged ones stay with
// a gain of 0.
template <class Self>
std::vector<AttributeVo> GrowthConfirmPanel<Self>::StepGains(const std::vector<AttributeVo>& now,
                                                             const std::vector<AttributeVo>& next) {
  VEYRUN_HOTFIX_OF(Self, &GrowthConfirmPanel::StepGains, now, next);
  std::vector<AttributeVo> gains;
  gains.reserve(next.size());
  for (const AttributeVo& to : next) {
    const AttributeVo* from = nullptr;
    for (const AttributeVo& att : now)
      if (att.attLogic == to.attLogic) {
        from = &att;
        // The first entry of a code counts, as in CommonShuXingDeltaComponent::ShowView.
        break;
      }
    gains.emplace_back(to.attLogic, from ? to.attValue - from->attValue : to.attValue);
  }
  return gains;
}

// The template's members are defined in this .cpp, so other sources can link only against the
// forms instantiated here. A new form needs its header included above and a line of its own in
// this list.
template class GrowthConfirmPanel<HeroJinJieConfirmPanel>;
template class GrowthConfirmPanel<HeroEquipJinJieConfirmPanel>;
template class GrowthConfirmPanel<HeroShenHuaJinJieConfirmPanel>;
template class GrowthConfirmPanel<HeroShenQiJinJieConfirmPanel>;
template class GrowthConfirmPanel<MainSkillUpConfirmPanel>;

}  // namespace Veyrun
