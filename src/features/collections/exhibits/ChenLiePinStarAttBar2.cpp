/*
 * Shows which tiers of an exhibit set are switched on, as bars and as a popup for a single tier. A
 * bar keeps two states: active for what the set reaches now, lastActive for what was last settled.
 * Created with setLastState true, it draws the old look first; PlayAnim then compares the two,
 * plays the effect and lets ShowActive switch the look after eftTime. Created with false, it
 * settles at once and PlayAnim has nothing to play.
 */
#include "features/collections/exhibits/ChenLiePinStarAttBar2.h"

#include <utility>

#include "base/BoundCallback.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/AttributeDefine.h"
#include "features/collections/exhibits/ExhibitParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/collections/ChenLiePinModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/collections/ExhibitTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

std::string TierBonusText(const StaticChenLiePinTaoZhuangVo& tier, bool plusFor110) {
  std::string text;
  for (size_t i = 0; i < tier.atts.size(); ++i) {
    const AttributeVo& att = tier.atts[i];
    // LoginReward goes without a sign in both places, while PVP_Week_Reward_Up loses it only when
    // plusFor110 is false.
    const bool unsigned_ = att.attLogic == AttributeDefine::LoginReward ||
                           (!plusFor110 && att.attLogic == AttributeDefine::PVP_Week_Reward_Up);
    if (i > 0) text += "，";
    text += AITool::GetAttribute(att.attLogic, static_cast<float>(att.attValue), unsigned_ ? "" : "+");
  }
  return text;
}

// ---- ChenLiePinStarAttBar2 ----

Prefab::Node ChenLiePinStarAttBar2::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::Describe, name);
  using namespace Prefab;
  using B = ChenLiePinStarAttBar2;
  return std::move(Node(name)
                       .Add(Widget().Size(560, 40), &B::widget)
                       .Children({
                           Node("txtAtt").At(20, 0).Add(Label().Size(480, 30), &B::txtAtt),
                           Node("objActive").At(-250, 0).Add(Sprite().Size(30, 30)).Bind(&B::objActive),
                           Node("objInActive").At(-250, 0).Add(Sprite().Size(30, 30)).Bind(&B::objInActive),
                           Node("tsEft").Bind(&B::tsEft),
                       }));
}

void ChenLiePinStarAttBar2::Create(std::shared_ptr<ChenLiePinTaoZhuangData> set,
                                   std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier, bool setLastState) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::Create, this, set, tier, setLastState);
  taozhuangData = std::move(set);
  staticChenLiePinTaoZhuangVo = std::move(tier);
  setLast = setLastState;
  ShowView();
}

void ChenLiePinStarAttBar2::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::ShowView, this);
  if (!taozhuangData || !staticChenLiePinTaoZhuangVo) return;
  const StaticChenLiePinTaoZhuangVo& tier = *staticChenLiePinTaoZhuangVo;
  const ChenLiePinTaoZhuangData& set = *taozhuangData;
  std::string text;
  int32_t have = 0, need = 0;
  // A tier with xingLevel below 1 asks for the complete set, a higher one for a lowest star of at
  // least xingLevel. With five ids and four owned, 4 >= 5 leaves the first kind inactive;
  // xingLevel 3 with minStar 3 is active.
  if (tier.xingLevel < 1) {
    text = "套装集齐：";
    have = set.ownNum;
    need = static_cast<int32_t>(set.staticTaozhuangVo ? set.staticTaozhuangVo->ids.size() : set.vos.size());
  } else {
    text = std::to_string(tier.xing) + "星套装：";
    have = set.minStar;
    need = tier.xingLevel;
  }
  active = have >= need;
  // A tier's own text replaces the whole line, including the requirement in front.
  text = tier.specAttDesc.empty() ? text + TierBonusText(tier, false) : tier.specAttDesc;
  // With setLast, a tier that has just become active is still drawn inactive, and lastActive keeps
  // its old value so that PlayAnim can see the change.
  const bool look = setLast ? lastActive : active;
  if (!setLast) lastActive = active;
  if (Ui::Label* label = txtAtt.Get()) {
    label->text = text;
    label->color = look ? colorActive : colorInactive;
  }
  ShowObject(objActive, look);
  ShowObject(objInActive, !look);
}

void ChenLiePinStarAttBar2::PlayAnim() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::PlayAnim, this);
  // Plays only on the step from inactive to active; lastActive catches up at the end, so a second
  // call without a new change plays nothing.
  if (active && active != lastActive) {
    assetHandles.Instantiate(kEffect, tsEft.Get(), nullptr);
    if (TimeLine* timeLine = TimeLine::GetInstance()) {
      // Drops a switch still pending for this object before queuing the new one. Without a time
      // line the active look comes at once instead of staying off.
      timeLine->RemoveTimeEventByGameobject(gameObject());
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &ChenLiePinStarAttBar2::ShowActive), eftTime, {}, gameObject());
    } else {
      ShowActive({});
    }
  }
  lastActive = active;
}

void ChenLiePinStarAttBar2::ShowActive(const Payload& unused) {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::ShowActive, this, unused);
  ShowObject(objActive, true);
  ShowObject(objInActive, false);
  if (Ui::Label* label = txtAtt.Get()) label->color = colorActive;
}

// Cuts the effect short without switching the look: the pending ShowActive is removed too, so the
// bar keeps the look it has.
void ChenLiePinStarAttBar2::FinishEft() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::FinishEft, this);
  if (Engine::Transform* parent = tsEft.Get())
    for (int i = 0; i < parent->childCount(); ++i) Engine::Object::Destroy(parent->GetChild(i)->gameObject());
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// Forgets the settled state, so the next ShowView with setLast draws the inactive look and
// PlayAnim runs the effect again if the tier is active. Nothing is redrawn here.
void ChenLiePinStarAttBar2::HandZhiKong() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::HandZhiKong, this);
  lastActive = false;
}

void ChenLiePinStarAttBar2::OnDestroy() {
  VEYRUN_HOTFIX(&ChenLiePinStarAttBar2::OnDestroy, this);
  // The queued call targets this bar, so it must not stay in the time line after the bar is gone.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// ---- ChenLiePinTaoZhuangJiHuoPanel ----

Prefab::Node ChenLiePinTaoZhuangJiHuoPanel::Describe() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangJiHuoPanel::Describe);
  using namespace Prefab;
  using P = ChenLiePinTaoZhuangJiHuoPanel;
  // Both captions sit at (0, 120), so ShowView must show exactly one of them.
  return std::move(Node("ChenLiePinTaoZhuangJiHuoPanel")
                       .Add(Panel(0))
                       .Add(Script<P>([](P& panel) {
                         panel.panelIdString = "ChenLiePinTaoZhuangJiHuoPanel";
                         panel.intPanelId = PANEL_ID::ChenLiePinTaoZhuangJiHuoPanel;
                       }))
                       .Children({
                           Node("BtnCloseBg")
                               .Add(Widget().Size(720, 1280))
                               .Add(BoxCollider({720, 1280, 0}))
                               .Add(Button())
                               .Bind(&BasePanel::btnCloseBgs),
                           Node("objKaiQi").At(0, 120).Add(Label("套装开启").Size(300, 40)).Bind(&P::objKaiQi),
                           Node("objJiHuo").At(0, 120).Add(Label("套装激活").Size(300, 40)).Bind(&P::objJiHuo),
                           Node("txtAtt").Add(Label().Size(560, 60), &P::txtAtt),
                       }));
}

void ChenLiePinTaoZhuangJiHuoPanel::Create(std::shared_ptr<ChenLiePinTaoZhuangData> set,
                                           std::shared_ptr<const StaticChenLiePinTaoZhuangVo> tier) {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangJiHuoPanel::Create, this, set, tier);
  taozhuangData = std::move(set);
  staticChenLiePinTaoZhuangVo = std::move(tier);
  ShowView();
}

// Splits the tiers at xingLevel 1 as the bar does: 0 shows objKaiQi, 1 and up shows objJiHuo. Only
// the tier is read here, not the set.
void ChenLiePinTaoZhuangJiHuoPanel::ShowView() {
  VEYRUN_HOTFIX(&ChenLiePinTaoZhuangJiHuoPanel::ShowView, this);
  if (!staticChenLiePinTaoZhuangVo) return;
  const StaticChenLiePinTaoZhuangVo& tier = *staticChenLiePinTaoZhuangVo;
  ShowObject(objKaiQi, tier.xingLevel < 1);
  ShowObject(objJiHuo, tier.xingLevel >= 1);
  ExhibitParts::SetText(txtAtt, tier.specAttDesc.empty() ? TierBonusText(tier, true) : tier.specAttDesc);
}

}  // namespace Veyrun
