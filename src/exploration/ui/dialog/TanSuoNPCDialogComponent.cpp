/*
 * Runs one speech box: a line goes into the label and the typing effect, the box slides in where
 * needed, the text types out, and a tap or a timer calls the owner's callback. Create resets the
 * state and chooses between sliding and typing in place, and OnAnimFinish starts the typing.
 * Normal completion and a completing tap both end in OnLineEnd, which sets ifEnd and, with
 * auto-play on, schedules OnAutoEnd. ifEnd decides whether the next tap completes the line or
 * leaves it.
 */
#include "exploration/ui/dialog/TanSuoNPCDialogComponent.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "exploration/ui/dialog/TanSuoDialogScript.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "platform/ui/Tween.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TypewriterEffect.h"

namespace Veyrun {
namespace {

using C = TanSuoNPCDialogComponent;

// The speaker name in the art rows that stands for the player; InitCharactor swaps it for the
// role's name.
constexpr const char* kMainCharactorName = "主角";

// Adding and removing both build the call here, so a removal names the same box and method as the
// pending event.
TimeLineCall AutoEndCall(C* box) { return TimeLineCall::Make(box, &C::OnAutoEnd); }

void RemoveAutoEnd(C* box) {
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(AutoEndCall(box));
}

const RoleVo* Role() {
  const DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->roleVo.get() : nullptr;
}

}  // namespace

// The tween is laid out paused, so the box rests at `from` until Create plays it.
Prefab::Node TanSuoNPCDialogComponent::Describe(const char* name, bool left, Engine::Vector3 from,
                                                Engine::Vector3 shown) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::Describe, name, left, from, shown);
  using namespace Prefab;
  // The player's name in the lines: a warm orange over the dark text colour.
  static constexpr Engine::Color kNameColor{0.929f, 0.553f, 0.157f, 1};
  return std::move(
      Node(name)
          .At(from)
          .Add(Widget().Size(700, 220))
          .Add(TweenPosition(from, shown).Duration(0.25f).Paused(), &C::tweenPosition)
          .Add(Script<C>([](C& c) { c.nameColor = kNameColor; }))
          .Children({
              Node("bg").Add(Sprite().Size(700, 220).Depth(2)),
              Node("txtName")
                  .At(left ? -220.f : 220.f, 80)
                  .Add(Label().Size(240, 36).FontSize(26).Depth(4), &C::txtName),
              Node("txtDesc")
                  .At(0, -10)
                  .Add(Label().Size(640, 120).FontSize(24).Depth(4), &C::txtDesc)
                  .Add(Script<TypewriterEffect>(), &C::typewriterEffect),
              Node("btnSkip").At(300, -80).Add(Sprite().Size(60, 60).Depth(5)).Add(Button()).Bind(&C::btnSkip),
          }));
}

void TanSuoNPCDialogComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::Start, this);
  BindNext();
}

void TanSuoNPCDialogComponent::BindNext() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::BindNext, this);
  // Start and Create both come here. The flag keeps one tap from reaching BtnClick twice, which
  // would complete a line and leave it at once. Without a button nothing is marked, so a later
  // call can still bind.
  if (nextBound_ || !btnSkip) return;
  nextBound_ = true;
  Engine::Ref<C> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (C* box = self.Get()) box->BtnClick(clicked);
  });
}

void TanSuoNPCDialogComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuoNPCDialogComponent::Create(const StaticTanSuoArtResourceVo* art, const std::string& talk,
                                      std::function<void()> onFinish_, int32_t talkIndex, bool playWord) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::Create, this, art, talk, onFinish_, talkIndex, playWord);
  // A box hidden before its first frame gets its first line before its Start.
  BindNext();
  TypewriterEffect* writer = typewriterEffect.Get();
  // The line still shown ends first; what its end step set is then reset for the new line.
  if (writer) writer->Finish(true);
  // Must follow the Finish above, whose OnLineEnd may just have scheduled an advance for the old
  // line.
  RemoveAutoEnd(this);
  ifEnd = false;
  gameObject()->SetActive(true);
  // Shown again only by the branches that start typing; with `playWord` false it stays hidden.
  ShowObject(btnSkip, false);
  nowTalk = TanSuoDialogScript::ShowText(talk, nameColor);
  if (Ui::Label* label = txtDesc.Get()) label->text = nowTalk;
  if (writer) {
    writer->onFinished.clear();
    // Reset while enabled, so the effect reads the new text; nothing types until the slide ends.
    writer->SetEnabled(true);
    writer->ResetToBeginning();
    writer->SetEnabled(false);
  }
  onFinish = std::move(onFinish_);
  const int32_t last = nowTalkIndex;
  nowIndex = 0;
  nowTalkIndex = talkIndex;
  Ui::TweenPosition* tween = tweenPosition.Get();
  if (tween) tween->onFinished.clear();
  if (talkIndex != last + 1) {
    if (tween) {
      if (playWord) {
        Engine::Ref<C> self(this);
        tween->onFinished.push_back([self] {
          if (C* box = self.Get()) {
            box->OnAnimFinish();
            ShowObject(box->btnSkip, true);
          }
        });
      }
      tween->ResetToBeginning();
      tween->PlayForward();
    } else if (playWord) {
      OnAnimFinish();
      ShowObject(btnSkip, true);
    }
  } else if (playWord) {
    // A slide still under way is brought to its end; its handlers were cleared above, so only the
    // next call starts the typing.
    if (tween) tween->Finish();
    OnAnimFinish();
    ShowObject(btnSkip, true);
  }
  if (art != staticTanSuoArtResourceVo) {
    staticTanSuoArtResourceVo = art;
    InitCharactor();
  }
}

void TanSuoNPCDialogComponent::SetSpeed(bool on) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::SetSpeed, this, on);
  blSpeed = on;
  // The default 20 becomes 40 at double speed; OnLineEnd reads blSpeed for the delay of lines that
  // complete later.
  if (TypewriterEffect* writer = typewriterEffect.Get()) writer->charsPerSecond = on ? playSpeed * 2 : playSpeed;
}

void TanSuoNPCDialogComponent::SetAuto(bool on) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::SetAuto, this, on);
  blAuto = on;
  // A line already complete gets no further OnLineEnd to schedule its advance, so switching
  // auto-play on moves ahead here.
  if (on && ifEnd && onFinish) onFinish();
}

void TanSuoNPCDialogComponent::StopAuto() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::StopAuto, this);
  RemoveAutoEnd(this);
}

void TanSuoNPCDialogComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::BtnClick, this, btn);
  if (!btn || btn != btnSkip.Get()) return;
  if (ifEnd) {
    // Cleared before the callback, so a further tap does not count the same line as complete
    // again.
    ifEnd = false;
    RemoveAutoEnd(this);
    if (onFinish) onFinish();
    return;
  }
  ifEnd = true;
  if (Ui::TweenPosition* tween = tweenPosition.Get()) {
    // The slide's own end step would start typing a line that is already complete.
    tween->onFinished.clear();
    tween->Finish();
  }
  if (TypewriterEffect* writer = typewriterEffect.Get()) {
    ArmLineEnd();
    writer->Finish(true);
  } else {
    OnLineEnd();
  }
}

// Without a typing effect there is nothing to wait for, and the line counts as complete as soon as
// the slide ends.
void TanSuoNPCDialogComponent::OnAnimFinish() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnAnimFinish, this);
  ArmLineEnd();
  if (TypewriterEffect* writer = typewriterEffect.Get()) {
    writer->SetEnabled(true);
    // Typing starts now, at its speed: the time the slide took is not caught up at once.
    writer->ResetToBeginning();
  } else {
    OnLineEnd();
  }
}

void TanSuoNPCDialogComponent::ArmLineEnd() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::ArmLineEnd, this);
  TypewriterEffect* writer = typewriterEffect.Get();
  if (!writer) return;
  Engine::Ref<C> self(this);
  // Assigned, not appended: a line armed by the slide and again by a tap still has one handler.
  writer->onFinished = {[self] {
    if (C* box = self.Get()) box->OnLineEnd();
  }};
}

void TanSuoNPCDialogComponent::OnLineEnd() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnLineEnd, this);
  ifEnd = true;
  if (!blAuto) return;
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) return;
  // Keeps at most one advance pending. The default delay of 2 becomes 1 at double speed.
  RemoveAutoEnd(this);
  timeLine->AddTimeEvent(AutoEndCall(this), blSpeed ? autoEndTime / 2 : autoEndTime, {}, gameObject());
}

void TanSuoNPCDialogComponent::OnAutoEnd(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::OnAutoEnd, this, obj);
  if (onFinish) onFinish();
}

void TanSuoNPCDialogComponent::InitCharactor() {
  VEYRUN_HOTFIX(&TanSuoNPCDialogComponent::InitCharactor, this);
  Ui::Label* label = txtName.Get();
  if (!label) return;
  const StaticTanSuoArtResourceVo* art = staticTanSuoArtResourceVo;
  std::string name = art ? art->name : std::string();
  const RoleVo* role = Role();
  // A role whose name equals its id has not been named yet, so the art row's own name stays.
  // Without an art row the label is emptied.
  if (name == kMainCharactorName && role && role->roleName != role->roleId) name = UITool::EscapeMarkup(role->roleName);
  label->text = name;
}

}  // namespace Veyrun
