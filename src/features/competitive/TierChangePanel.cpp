/*
 * Plays a timed reveal of a points change that a tap can cut short. Start binds the tap and calls
 * the subclass's ShowView, which is expected to call Begin and then Reveal with its own rows.
 * Reveal fills in texts and icons at once while their groups are hidden, starts the animation and
 * sound, and schedules three TimeLine calls that only switch groups on. The flag blSkip decides
 * what a tap does: reveal everything while false, close once true.
 */
#include "features/competitive/TierChangePanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = TierChangePanel;

constexpr int32_t kSoundChannel = 1;
// Time scale for a skipped animation: three seconds of it pass in 0.03.
constexpr float kSkipSpeed = 100;

void Sound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> C::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

}  // namespace

// The skip button covers the full 720 × 1280, so a tap anywhere counts. The two delay groups are
// created active and rely on Begin to hide them, while the effect group starts inactive.
Prefab::Node TierChangePanel::Layout(Prefab::Node root) {
  VEYRUN_HOTFIX(&TierChangePanel::Layout, root);
  using namespace Prefab;
  return std::move(root.Children({
      Node("btnSkip").Add(Sprite().Size(720, 1280)).Add(BoxCollider({720, 1280, 0})).Add(Button()).Bind(&C::btnSkip),
      Node("rankAnim").At(0, 200).Add(Script<Engine::SkeletonAnimation>(), &C::rankAnim),
      Node("objWin").At(0, 520).Inactive().Add(Sprite().Size(240, 80).Depth(3)).Bind(&C::objWin),
      Node("objLose").At(0, 520).Inactive().Add(Sprite().Size(240, 80).Depth(3)).Bind(&C::objLose),
      Node("groupDelay1")
          .Bind(&C::groupDelay1)
          .Children({
              Node("imgIconLast").At(-150, 0).Add(Sprite().Size(120, 120).Depth(3), &C::imgIconLast),
              Node("imgIconNow").At(150, 0).Add(Sprite().Size(120, 120).Depth(3), &C::imgIconNow),
          }),
      Node("groupDelay2")
          .Bind(&C::groupDelay2)
          .Children({
              Text("txtJiFen", 0, -160, &C::txtJiFen),
              Text("txtAdd", 160, -160, &C::txtAdd, 100),
          }),
      Node("groupDelayEft").At(0, 200).Inactive().Bind(&C::groupDelayEft),
  }));
}

void TierChangePanel::Start() {
  VEYRUN_HOTFIX(&TierChangePanel::Start, this);
  BasePanel::Start();
  // The click handler holds a tracked reference instead of a bare pointer, so a click after the
  // panel is gone does nothing.
  Engine::Ref<C> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (C* panel = self.Get()) panel->BtnClick(clicked);
  });
  ShowView();
}

void TierChangePanel::OnDestroy() {
  VEYRUN_HOTFIX(&TierChangePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The scheduled stages call methods on this object, so those still pending must go with it; they
  // are found by the game object given to AddTimeEvent.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TierChangePanel::Begin(int32_t winCamp) {
  VEYRUN_HOTFIX(&TierChangePanel::Begin, this, winCamp);
  ShowObject(groupDelay1, false);
  ShowObject(groupDelay2, false);
  // Any winCamp other than 1 or 2 leaves both marks hidden.
  ShowObject(objWin, winCamp == 1);
  ShowObject(objLose, winCamp == 2);
}

void TierChangePanel::Reveal(int32_t last, int32_t now, const Tier& before, const Tier& after) {
  VEYRUN_HOTFIX(&TierChangePanel::Reveal, this, last, now, before, after);
  SetText(txtJiFen, std::to_string(now) + "/" + std::to_string(after.endJiFen));
  // Widened to 64 bits so the difference cannot overflow. A loss shows its own minus sign, a gain
  // has no plus: 120 after 135 gives "-15", 135 after 120 gives "15".
  SetText(txtAdd, std::to_string(static_cast<int64_t>(now) - last));
  SetSprite(imgIconNow, after.icon + "_" + std::to_string(after.sLevel));
  SetSprite(imgIconLast, before.icon + "_" + std::to_string(before.sLevel));
  // Only lLevel counts: a move from step 1 to step 2 of one tier is still the small show, and a
  // drop across tiers gets the big one just as a rise does.
  const bool same = before.lLevel == after.lLevel;
  // Names both the sound and the animation, so each needs an entry per case: staying in tier 3
  // gives "3", going from 3 to 4 gives "3to4", falling back gives "4to3".
  const std::string change =
      same ? std::to_string(after.lLevel) : std::to_string(before.lLevel) + "to" + std::to_string(after.lLevel);
  Sound(kSoundStem + change);
  if (Engine::SkeletonAnimation* anim = rankAnim.Get()) anim->SetAnimation(0, change, false);
  const float d1 = same ? delay1small : delay1big;
  const float d2 = same ? delay2small : delay2big;
  const float d3 = same ? delayEftsmall : delayEftbig;
  // With the default delays the three stages fall due together, 1.3 seconds in within a tier and 3
  // across tiers; setting the fields apart staggers them.
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnim1), d1, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnim2), d2, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnimEft), d3, {}, gameObject());
  }
  Engine::GameObject* holder = groupDelayEft.Get();
  // Created right away under the inactive effect group, so it stays unseen until ShowAnimEft or a
  // tap switches that group on.
  effects_.Instantiate(same ? kSmallEffect : kBigEffect, holder ? holder->transform() : nullptr, nullptr);
}

void TierChangePanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&TierChangePanel::ShowAnim1, this, unused);
  ShowObject(groupDelay1, true);
  // From this stage on a tap closes the panel, even if later stages are still pending.
  blSkip = true;
}

void TierChangePanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&TierChangePanel::ShowAnim2, this, unused);
  ShowObject(groupDelay2, true);
}

void TierChangePanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&TierChangePanel::ShowAnimEft, this, unused);
  ShowObject(groupDelayEft, true);
  Sound(std::string(kSoundStem) + "bh");
}

void TierChangePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TierChangePanel::BtnClick, this, clicked);
  // The null test matters when btnSkip itself is gone, as two nulls would otherwise compare equal.
  if (!clicked || clicked != btnSkip.Get()) return;
  if (blSkip) {
    Close();
    return;
  }
  // The scheduled stages are not cancelled; if the panel is still open when they fire, they show
  // groups already visible, and ShowAnimEft plays its sound then.
  ShowObject(groupDelay1, true);
  ShowObject(groupDelay2, true);
  ShowObject(groupDelayEft, true);
  blSkip = true;
  // Speeds the animation up rather than stopping it, so it still ends on its final pose. Track 0
  // is the one Reveal started; it may have no current entry.
  if (Engine::SkeletonAnimation* anim = rankAnim.Get())
    if (Engine::SkeletonAnimation::TrackEntry* entry = anim->GetCurrent(0)) entry->timeScale = kSkipSpeed;
}

}  // namespace Veyrun
