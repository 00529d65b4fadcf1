/*
 * Shows an icon with a text, flies it to a target on screen and then runs the caller's follow-up.
 * A Create overload must come first, as it only stores what to show; Start fills the widgets, sets
 * the closing timer and launches the flight. The timer, not the end of the flight, closes the
 * panel and runs the follow-up, so a missing target does not hold up the caller. Every way out
 * through Close passes one flag that lets it act once.
 */
#include "tutorial/mask/GuideIconFlyPanel.h"

#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Atlases.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/systems/GuideTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/rewards/IGuideTargets.h"

namespace Veyrun {

namespace {
using ByStep = void (GuideIconFlyPanel::*)(const StaticGuideStepVo&, std::function<void()>);
using ByGuide = void (GuideIconFlyPanel::*)(const StaticGuideVo&, std::function<void()>);
using BySystem = void (GuideIconFlyPanel::*)(const StaticSystemOpenVo&, std::function<void()>);
}  // namespace

Prefab::Node GuideIconFlyPanel::Describe() {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::Describe);
  using namespace Prefab;
  using P = GuideIconFlyPanel;
  // Both tweens are built paused, because the flight's end points are known only once Fly has
  // found the target.
  return Node("GuideIconFlyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "GuideIconFlyPanel";
        panel.intPanelId = PANEL_ID::GuideIconFlyPanel;
        panel.useDestroyTween = false;
        panel.closeable = false;
        // Longer than the 0.8 of the tweens, so the icon has arrived before the timer closes the
        // panel.
        panel.destroyDelay = 1.5f;
      }))
      .Children({
          Node("imgIcon")
              .Add(Sprite().Size(100, 100), &P::imgIcon)
              .Add(TweenPosition().Duration(0.8f).Paused(), &P::twp)
              .Add(TweenScale({1, 1, 1}, {0.5f, 0.5f, 0.5f}).Duration(0.8f).Paused(), &P::tws),
          Node("txtDesc").At(0, -120).Add(Label().Size(500, 60), &P::txtDesc),
      });
}

void GuideIconFlyPanel::Create(const StaticGuideStepVo& vo, std::function<void()> onClosed) {
  // Create is overloaded, so the cast picks which overload's address is meant; the three share one
  // hotfix name.
  VEYRUN_HOTFIX_AS(static_cast<ByStep>(&GuideIconFlyPanel::Create), "GuideIconFlyPanel.Create", this, vo, onClosed);
  guideId = vo.id;
  Show(vo.flyIcon, vo.flyId, vo.flyDesc, std::move(onClosed));
}

void GuideIconFlyPanel::Create(const StaticGuideVo& vo, std::function<void()> onClosed) {
  VEYRUN_HOTFIX_AS(static_cast<ByGuide>(&GuideIconFlyPanel::Create), "GuideIconFlyPanel.Create", this, vo, onClosed);
  guideId = vo.id;
  Show(vo.flyIcon, vo.flyId, vo.flyDesc, std::move(onClosed));
}

void GuideIconFlyPanel::Create(const StaticSystemOpenVo& vo, std::function<void()> onClosed) {
  VEYRUN_HOTFIX_AS(static_cast<BySystem>(&GuideIconFlyPanel::Create), "GuideIconFlyPanel.Create", this, vo, onClosed);
  // A system opening fills systemOpenId and leaves guideId alone, unlike the two overloads above.
  systemOpenId = vo.id;
  Show(vo.icon, vo.flyId, vo.desc, std::move(onClosed));
}

void GuideIconFlyPanel::Show(std::string icon, int32_t id, std::string desc, std::function<void()> onClosed) {
  flyIcon = std::move(icon);
  flyId = id;
  flyDesc = std::move(desc);
  action = std::move(onClosed);
}

void GuideIconFlyPanel::Start() {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::Start, this);
  BasePanel::Start();
  // Set before the target is looked up, so the panel also closes when the icon cannot fly. The
  // event is tied to the game object, which is how Close and OnDestroy find and remove it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &GuideIconFlyPanel::OnTimeUp), destroyDelay, {}, gameObject());
  if (Ui::Sprite* icon = imgIcon.Get()) {
    // The sprite name goes in first, because the pixel-perfect size depends on the sprite it
    // names.
    icon->spriteName = flyIcon;
    Ui::Atlases::MakePixelPerfect(*icon);
  }
  if (Ui::Label* label = txtDesc.Get()) label->text = flyDesc;
  if (flyId < 0) {
    // Nowhere to fly: gone at once, its action with it.
    action = nullptr;
    Close();
    return;
  }
  Fly();
}

void GuideIconFlyPanel::Fly() {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::Fly, this);
  Ui::TweenPosition* tp = twp.Get();
  Engine::Transform* target = GuideTargetsSeam::Get().GetMuBiaoTrasnform(flyId, 0);
  if (!target) {
    // The icon stays put; the timer still closes the panel and the guide goes on.
    Engine::Debug::LogWarning("GuideIconFlyPanel: target " + std::to_string(flyId) +
                              " is not on screen; the icon does not fly");
    return;
  }
  if (tp) {
    Engine::Transform* moved = tp->transform();
    Engine::Transform* space = moved->parent();
    tp->from = moved->localPosition();
    // The tween moves the local position, so the target's world position is brought into the
    // icon's parent space. With an unscaled, unrotated parent at (100, 0, 0), a target at (300,
    // 50, 0) becomes (200, 50, 0).
    tp->to = space ? space->InverseTransformPoint(target->position()) : target->position();
    // Rewinding comes after both end points are set, so the flight begins from the new start.
    tp->ResetToBeginning();
    tp->PlayForward();
  }
  if (Ui::TweenScale* scale = tws.Get()) {
    scale->ResetToBeginning();
    scale->PlayForward();
  }
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kFlySound, 1);
}

void GuideIconFlyPanel::OnTimeUp(const Payload&) {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::OnTimeUp, this, Payload());
  // The follow-up is moved to a local before Close, since closing gives up the panel that owns it.
  // It runs last, so it may open another panel or start the next step with this one already
  // closed.
  std::function<void()> then = std::move(action);
  action = nullptr;
  Close();
  if (then) then();
}

void GuideIconFlyPanel::Close() {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::Close, this);
  if (closed_) return;
  closed_ = true;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  UIManager* ui = UIManager::Instance();
  // Destroying by id removes whichever panel is registered under it, so that route is taken only
  // if it is this one. Otherwise the object is destroyed directly and the registered panel stays.
  if (ui && ui->GetPanelByIntId(PANEL_ID::GuideIconFlyPanel) == gameObject())
    ui->Destroy(PANEL_ID::GuideIconFlyPanel);
  else
    Engine::Object::Destroy(gameObject());
}

// Covers a panel destroyed without Close: its timer goes too, so OnTimeUp is not called on a dead
// object and the follow-up does not run.
void GuideIconFlyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&GuideIconFlyPanel::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
