/*
 * Shows one level-up as a before and after pair and then reveals it in steps. Create stores the
 * cost row and the skill row, and Show finds the cost row one level lower, fills the labels and
 * passes both tier numbers through ShowIcon to TierReveal. Awake has hidden the three layers by
 * then, and ShowAnim1, ShowAnim2 and ShowAnimEft are the timed steps that bring them back.
 * OnDestroy takes those steps off the TimeLine again, and a tap goes to TierReveal before it may
 * close the screen.
 */
#include "ui/hero/mainskill/MainSkillUpResultPanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/SkillDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/hero/TierReveal.h"
#include "ui/hero/mainskill/MainSkillTierText.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = MainSkillUpResultPanel;

// A label that is unbound or already destroyed gives null here and the text is dropped, so callers
// pass their refs unchecked.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

Prefab::Node MainSkillUpResultPanel::Describe() {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::Describe);
  using namespace Prefab;
  return Node("MainSkillUpResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MainSkillUpResultPanel";
        panel.intPanelId = PANEL_ID::MainSkillUpResultPanel;
        // Both effect delays are 0 in the class, so their working values come from this layout
        // step. The other delays keep their class defaults.
        panel.delayEftsmall = 0.3f;
        panel.delayEftbig = 0.8f;
      }))
      .Children({
          Node("btnSkip").Add(Prefab::Widget().Size(1280, 720)).Add(BoxCollider({1280, 720, 0})).Add(Button()).Bind(&P::btnSkip),
          Node("spineWeiJie").At(0, 200).Add(Prefab::Widget().Size(300, 300)).Add(Script<Engine::SkeletonAnimation>(),
                                                                                   &P::spineWeiJie),
          Node("objDelayEft").At(0, 200).Bind(&P::objDelayEft),
          Node("objDelay1")
              .Bind(&P::objDelay1)
              .Children({
                  Node("txtWeiJie2").At(-160, 40).Add(Prefab::Label().Size(160, 30), &P::txtWeiJie2),
                  Node("txtWeiJieLevel2").At(-160, 80).Add(Prefab::Label().Size(40, 30), &P::txtWeiJieLevel2),
                  Node("txtWeiJie").At(160, 40).Add(Prefab::Label().Size(160, 30), &P::txtWeiJie),
                  Node("txtWeiJieLevel").At(160, 80).Add(Prefab::Label().Size(40, 30), &P::txtWeiJieLevel),
              }),
          Node("objDelay2")
              .At(0, -120)
              .Bind(&P::objDelay2)
              .Children({
                  Node("imgIcon").At(-220, 0).Add(Texture().Size(100, 100), &P::imgIcon),
                  Node("txtSkillName").At(0, 40).Add(Prefab::Label().Size(240, 36), &P::txtSkillName),
                  Node("labSkillDesc").At(0, -40).Add(Prefab::Label().Size(480, 120), &P::labSkillDesc),
              }),
      });
}

void MainSkillUpResultPanel::Awake() {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::Awake, this);
  // Describe places these layers without hiding them, so they would be visible from the start if
  // this step were missing.
  for (auto* layer : {&objDelay1, &objDelay2, &objDelayEft}) ShowObject(*layer, false);
  BasePanel::Awake();
}

void MainSkillUpResultPanel::Start() {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::Start, this);
  // Only the button: this screen skips the base start step and raises no open event.
  Engine::Ref<P> self(this);
  // The handler holds a tracked ref and not a bare pointer, so a tap that arrives after the panel
  // is destroyed finds null and does nothing.
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void MainSkillUpResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // A pending event is bound to this object, and firing after destruction would call into a dead
    // panel. The call is rebuilt from the same object and method to name the event to remove, so a
    // new timed step needs its own line here.
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnim1));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnim2));
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::ShowAnimEft));
  }
}

// Both rows are copied into the panel, so the caller's rows need not outlive this call.
void MainSkillUpResultPanel::Create(const StaticMainSkillCostVo& cost, const StaticSkillVo& row) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::Create, this, cost, row);
  staticMainSkillCostVo = cost;
  staticMainSkillVo = row;
  Show();
}

void MainSkillUpResultPanel::Show() {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::Show, this);
  // Covers a Show that runs before Create has supplied the rows.
  if (!staticMainSkillCostVo || !staticMainSkillVo) return;
  const StaticMainSkillCostVo& now = *staticMainSkillCostVo;
  const StaticDataPool* tables = StaticDataPool::instance;
  // The comparison row has the same id and the level just below: a row for level 11 is set against
  // the one for level 10. Missing tables give null too and end in the same early close as a
  // missing row.
  const StaticMainSkillCostVo* before =
      tables && tables->staticMainSkillCostPool
          ? tables->staticMainSkillCostPool->GetStaticDataVoByLevel(now.id, now.level - 1)
          : nullptr;
  // This test stands ahead of the label writes and the animation, so a panel that closes here has
  // started nothing.
  if (!before) {
    Debug::LogError("MainSkillUpResultPanel: main skill " + std::to_string(now.id) + " has no cost row for level " +
                    std::to_string(now.level - 1) + "; closed");
    ClosePanel(this);
    return;
  }
  SetText(txtWeiJieLevel, std::to_string(now.sLevel));
  SetText(txtWeiJie, MainSkillTierText::Text(now.lLevel, now.sLevel));
  // Labels ending in 2 sit on the left and take the earlier row, while those without the digit sit
  // on the right and take the new one.
  SetText(txtWeiJieLevel2, std::to_string(before->sLevel));
  SetText(txtWeiJie2, MainSkillTierText::Text(before->lLevel, before->sLevel));
  SetText(labSkillDesc,
          SkillDefine::GetSkillDesc(*staticMainSkillVo, true, UITool::ColorHex(color1), UITool::ColorHex(color2)));
  assets_.LoadTexture(ResourcePathStartDefine::GetSkillIcon(staticMainSkillVo->icon), imgIcon);
  SetText(txtSkillName, staticMainSkillVo->name);
  // Only lLevel decides the look. Rows that differ just in sLevel pass equal numbers, such as 3
  // and 3, and count as the same tier, while 2 and 3 count as a tier change.
  ShowIcon(before->lLevel, now.lLevel);
}

void MainSkillUpResultPanel::ShowIcon(int32_t lastLevel, int32_t nowLevel) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::ShowIcon, this, lastLevel, nowLevel);
  TierReveal::Play(*this, assets_, lastLevel, nowLevel);
}

void MainSkillUpResultPanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::ShowAnim1, this, unused);
  // The first step goes through TierReveal, unlike the next two, which just switch a layer on. The
  // payload is part of the timed-call signature and is not read.
  TierReveal::ShowFirst(*this);
}

void MainSkillUpResultPanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::ShowAnim2, this, unused);
  ShowObject(objDelay2, true);
}

void MainSkillUpResultPanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::ShowAnimEft, this, unused);
  ShowObject(objDelayEft, true);
}

void MainSkillUpResultPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MainSkillUpResultPanel::BtnClick, this, clicked);
  // The null test is needed besides the comparison: a lost btnSkip also yields null, and a null
  // click would then match it.
  if (!clicked || clicked != btnSkip.Get()) return;
  // Skip returns true when it has used the tap to reveal the remaining parts, so the panel closes
  // only on a tap that finds nothing left to skip.
  if (!TierReveal::Skip(*this)) ClosePanel(this);
}

}  // namespace Veyrun
