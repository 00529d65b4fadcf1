#include "features/competitive/contest/preliminary/WeiMianZhanDuanWeiChangePanel.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "features/competitive/arena/ArenaParts.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using C = WeiMianZhanDuanWeiChangePanel;
using ArenaParts::SetText;

constexpr int32_t kSoundChannel = 1;
constexpr float kSkipSpeed = 100;

void Sound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> C::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

}  // namespace

Prefab::Node WeiMianZhanDuanWeiChangePanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanDuanWeiChangePanel")
      .Add(Panel(0))
      .Add(Script<C>([](C& panel) {
        panel.panelIdString = "WeiMianZhanDuanWeiChangePanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanDuanWeiChangePanel;
      }))
      .Children({
          Node("btnSkip")
              .Add(Sprite().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&C::btnSkip),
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
      });
}

void WeiMianZhanDuanWeiChangePanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<C> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (C* panel = self.Get()) panel->BtnClick(clicked);
  });
  ShowView();
}

void WeiMianZhanDuanWeiChangePanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void WeiMianZhanDuanWeiChangePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::ShowView, this, unused);
  ShowObject(groupDelay1, false);
  ShowObject(groupDelay2, false);
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  const int32_t winCamp = video ? video->winCamp : 0;
  ShowObject(objWin, winCamp == 1);
  ShowObject(objLose, winCamp == 2);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  const int32_t last = model ? model->lastJiFen : 0;
  const int32_t now = model ? model->saijiJiFen : 0;
  const StaticWeiMianZhanJiFenVo* before = WeiMianZhanChallengePanel::TierOf(last);
  const StaticWeiMianZhanJiFenVo* after = WeiMianZhanChallengePanel::TierOf(now);
  if (!before || !after) {
    Engine::Debug::LogError("WeiMianZhanDuanWeiChangePanel: no points table; the show has nothing to reveal");
    blSkip = true;
    return;
  }
  SetText(txtJiFen, std::to_string(now) + "/" + std::to_string(after->endJiFen));
  SetText(txtAdd, std::to_string(static_cast<int64_t>(now) - last));
  ArenaParts::SetSprite(imgIconNow, after->icon + "_" + std::to_string(after->sLevel), false);
  ArenaParts::SetSprite(imgIconLast, before->icon + "_" + std::to_string(before->sLevel), false);
  const bool same = before->lLevel == after->lLevel;
  const std::string change =
      same ? std::to_string(after->lLevel) : std::to_string(before->lLevel) + "to" + std::to_string(after->lLevel);
  Sound(kSoundStem + change);
  if (Engine::SkeletonAnimation* anim = rankAnim.Get()) anim->SetAnimation(0, change, false);
  const float d1 = same ? delay1small : delay1big;
  const float d2 = same ? delay2small : delay2big;
  const float d3 = same ? delayEftsmall : delayEftbig;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnim1), d1, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnim2), d2, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::ShowAnimEft), d3, {}, gameObject());
  }
  Engine::GameObject* holder = groupDelayEft.Get();
  effects_.Instantiate(same ? kSmallEffect : kBigEffect, holder ? holder->transform() : nullptr, nullptr);
}

void WeiMianZhanDuanWeiChangePanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::ShowAnim1, this, unused);
  ShowObject(groupDelay1, true);
  blSkip = true;
}

void WeiMianZhanDuanWeiChangePanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::ShowAnim2, this, unused);
  ShowObject(groupDelay2, true);
}

void WeiMianZhanDuanWeiChangePanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::ShowAnimEft, this, unused);
  ShowObject(groupDelayEft, true);
  Sound(std::string(kSoundStem) + "bh");
}

void WeiMianZhanDuanWeiChangePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanDuanWeiChangePanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnSkip.Get()) return;
  if (blSkip) {
    if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::WeiMianZhanDuanWeiChangePanel);
    return;
  }
  ShowObject(groupDelay1, true);
  ShowObject(groupDelay2, true);
  ShowObject(groupDelayEft, true);
  blSkip = true;
  if (Engine::SkeletonAnimation* anim = rankAnim.Get())
    if (Engine::SkeletonAnimation::TrackEntry* entry = anim->GetCurrent(0)) entry->timeScale = kSkipSpeed;
}

}  // namespace Veyrun
