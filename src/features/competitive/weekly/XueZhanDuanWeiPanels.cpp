#include "features/competitive/weekly/XueZhanDuanWeiPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/competitive/XueZhanModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using C = XueZhanDuanWeiChangePanel;
using B = XueZhanDuanWeiInfoBar;
using I = XueZhanDuanWeiInfoPanel;
using namespace WeeklyParts;

constexpr int kRewardCells = 4;
constexpr int32_t kSoundChannel = 1;
constexpr float kSkipSpeed = 100;
constexpr const char* kSoundStem = "UI/173-xzwj-";

void Sound(const std::string& name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, kSoundChannel);
}

int32_t Points() {
  const XueZhanModel* model = Model();
  return model ? model->jifen : 0;
}

// The assist-slot notice, when a slot opens at exactly the battles fought so far.
void CheckSlotNotice() {
  const XueZhanModel* model = Model();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXueZhanZhuZhanOpenPool* slots = tables ? tables->staticXueZhanZhuZhanOpenPool.get() : nullptr;
  if (!model || !slots || !slots->GetStaticDataVoByBattleTime(model->totalBattleTime)) return;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanZhuZhanOpenPanel);
}

template <class Owner>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiChangePanel

Prefab::Node XueZhanDuanWeiChangePanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::Describe);
  using namespace Prefab;
  return Node("XueZhanDuanWeiChangePanel")
      .Add(Panel(0))
      .Add(Script<C>([](C& panel) {
        panel.panelIdString = "XueZhanDuanWeiChangePanel";
        panel.intPanelId = PANEL_ID::XueZhanDuanWeiChangePanel;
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
                  Text<C>("txtJiFen", 0, -160, &C::txtJiFen),
                  Text<C>("txtAdd", 160, -160, &C::txtAdd, 100),
              }),
          Node("groupDelayEft").At(0, 200).Inactive().Bind(&C::groupDelayEft),
      });
}

void XueZhanDuanWeiChangePanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::Start, this);
  BasePanel::Start();
  Engine::Ref<C> self(this);
  BindClick(btnSkip.Get(), [self](Engine::GameObject* clicked) {
    if (C* panel = self.Get()) panel->BtnClick(clicked);
  });
  ShowView();
}

void XueZhanDuanWeiChangePanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  CheckSlotNotice();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void XueZhanDuanWeiChangePanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::ShowView, this);
  ShowObject(groupDelay1, false);
  ShowObject(groupDelay2, false);
  const BattleVideoModel* video = Video();
  const int32_t winCamp = video ? video->winCamp : 0;
  ShowObject(objWin, winCamp == 1);
  ShowObject(objLose, winCamp == 2);
  const XueZhanModel* model = Model();
  const int32_t last = model ? model->lastJiFen : 0;
  const int32_t now = model ? model->jifen : 0;
  const StaticPVPVo* before = TierOf(last);
  const StaticPVPVo* after = TierOf(now);
  if (!before || !after) {
    Engine::Debug::LogError("XueZhanDuanWeiChangePanel: no tier table; the show has nothing to reveal");
    blSkip = true;
    return;
  }
  SetText(txtJiFen, std::to_string(now) + "/" + std::to_string(after->endJiFen));
  SetText(txtAdd, std::to_string(static_cast<int64_t>(now) - last));
  SetSprite(imgIconNow, after->icon + "_" + std::to_string(after->sLevel));
  SetSprite(imgIconLast, before->icon + "_" + std::to_string(before->sLevel));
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

void XueZhanDuanWeiChangePanel::ShowAnim1(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::ShowAnim1, this, unused);
  ShowObject(groupDelay1, true);
  blSkip = true;
}

void XueZhanDuanWeiChangePanel::ShowAnim2(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::ShowAnim2, this, unused);
  ShowObject(groupDelay2, true);
}

void XueZhanDuanWeiChangePanel::ShowAnimEft(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::ShowAnimEft, this, unused);
  ShowObject(groupDelayEft, true);
  Sound(std::string(kSoundStem) + "bh");
}

void XueZhanDuanWeiChangePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiChangePanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnSkip.Get()) return;
  if (blSkip) {
    ClosePanel(this);
    return;
  }
  ShowObject(groupDelay1, true);
  ShowObject(groupDelay2, true);
  ShowObject(groupDelayEft, true);
  blSkip = true;
  if (Engine::SkeletonAnimation* anim = rankAnim.Get())
    if (Engine::SkeletonAnimation::TrackEntry* entry = anim->GetCurrent(0)) entry->timeScale = kSkipSpeed;
}

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiInfoBar

Prefab::Node XueZhanDuanWeiInfoBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Describe);
  using namespace Prefab;
  Node drop = std::move(Node("drops").At(150, 0).Add(Widget().Size(300, 90)));
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string cell = "dropItem" + std::to_string(i);
    drop.BindAt(cell, &B::drops);
    cells.push_back(std::move(DropItem::Describe(cell).At(-110 + 75 * static_cast<float>(i), 0)));
  }
  drop.Children(std::move(cells));
  return Node("XueZhanDuanWeiInfoBar")
      .Add(Widget().Size(660, 120), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 120)),
          Text<B>("imgRankName", -220, 20, &B::imgRankName, 160),
          Text<B>("txtJiFen", -220, -20, &B::txtJiFen, 160),
          Node("groupYou").At(-60, 0).Add(Sprite().Size(60, 40).Depth(3)).Bind(&B::groupYou),
          std::move(drop),
      });
}

void XueZhanDuanWeiInfoBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<std::shared_ptr<const StaticPVPVo>>();
  if (!row || !*row) {
    Engine::Debug::LogError("XueZhanDuanWeiInfoBar: row data that is no tier row; the row is left as it was");
    return;
  }
  row_ = *row;
  staticVo = row_.get();
  Show();
}

void XueZhanDuanWeiInfoBar::Show() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoBar::Show, this);
  if (!row_) return;
  std::vector<IDropItem*> cells;
  for (const auto& ref : drops)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  DropVo::InitDropItemList(row_->saijiReward, cells);
  SetText(txtJiFen, std::to_string(row_->startJiFen) + "-" + std::to_string(row_->endJiFen));
  const int32_t points = Points();
  ShowObject(groupYou, row_->startJiFen < points && points < row_->endJiFen);
  SetText(imgRankName, row_->duanwei);
}

// ---------------------------------------------------------------------------------------------
// XueZhanDuanWeiInfoPanel

Prefab::Node XueZhanDuanWeiInfoPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::Describe);
  using namespace Prefab;
  // From tier 6 down to tier 1, so that position 6 - tier is the tab of that tier.
  std::vector<Node> tabs;
  for (int32_t tier = 6; tier >= 1; --tier)
    tabs.push_back(
        std::move(Node("tab" + std::to_string(tier))
                      .At(-275 + 110 * static_cast<float>(6 - tier), 0)
                      .Add(Sprite().Size(100, 60))
                      .Add(BoxCollider({100, 60, 0}))
                      .Add(Button())
                      .Add(Script<SelectBtn>([tier](SelectBtn& b) { b.index = tier; }), &SelectGroup::selects)));
  tabs.push_back(std::move(Node("imgNow").At(0, 40).Add(Sprite().Size(40, 40).Depth(3)).Bind(&I::imgNow)));
  return Node("XueZhanDuanWeiInfoPanel")
      .Add(Panel(0))
      .Add(Script<I>([](I& panel) {
        panel.panelIdString = "XueZhanDuanWeiInfoPanel";
        panel.intPanelId = PANEL_ID::XueZhanDuanWeiInfoPanel;
      }))
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 500).Add(Script<SelectGroup>(), &I::selectGroup).Children(std::move(tabs)),
          Node("scrollView")
              .At(0, -40)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 680, 900});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &I::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

void XueZhanDuanWeiInfoPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<I> self(this);
  if (SelectGroup* group = selectGroup.Get()) {
    group->callBack = [self](int32_t page) {
      if (I* panel = self.Get()) panel->OnSelect(page);
    };
    group->SetIndex(6);
  }
  OnSelect(6);
  ShowView();
}

void XueZhanDuanWeiInfoPanel::OnSelect(int32_t page) {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::OnSelect, this, page);
  nowType = page;
  ShowView();
}

void XueZhanDuanWeiInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&XueZhanDuanWeiInfoPanel::ShowView, this);
  const int32_t points = Points();
  if (points < 1) {
    ShowObject(imgNow, false);
  } else if (const StaticPVPVo* tier = TierOf(points)) {
    ShowObject(imgNow, true);
    SelectGroup* group = selectGroup.Get();
    const int32_t at = 6 - tier->lLevel;
    if (group && imgNow.Get() && at >= 0 && at < static_cast<int32_t>(group->selects.size()))
      if (SelectBtn* tab = group->selects[static_cast<size_t>(at)].Get())
        imgNow->transform()->SetLocalPosition(tab->transform()->localPosition());
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  list->Remove();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticPVPPool* pool = tables ? tables->staticXueZhanRewardPool.get() : nullptr;
  if (pool)
    for (const StaticPVPVo* row : pool->GetStaticDataVoByLevel(nowType))
      list->AddChild(B::kPrefabPath, Payload::Of(pool->Hold(row)));
  list->Init();
}

}  // namespace Veyrun
