/*
 * Builds the entry screen's node tree and fills it from the abyss model, the static tables and the
 * red-dot flags. Start hooks the buttons and two server replies, stores the visit day and draws;
 * from then on either reply redraws the screen through ShowView, which reads its sources anew on
 * each run. Update works apart from that and drives the countdown from targetTime. BtnClick leads
 * on to the challenge and reward screens. OnDestroy takes back the listeners that Start
 * registered, with listening_ telling whether there are some to remove.
 */
#include "features/pve/abyss/ShenYuanEnterPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/Opcodes.h"
#include "features/pve/abyss/ShenYuanPanel.h"
#include "features/pve/abyss/ShenYuanRankingComponent.h"
#include "features/pve/abyss/ShenYuanRewardInfoPanel.h"
#include "features/pve/abyss/ShenYuanRules.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/AccountMarks.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = ShenYuanEnterPanel;

// An empty reference is skipped, so callers can write to a label without testing it first.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
// An empty name is written like any other. ShowView relies on this to blank an icon when there is
// no level row.
void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, std::string name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = std::move(name);
}
// Gives 0 while there is no DataPool. Update then sees no target of 0 or more as past and leaves
// it alone.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Keeps an entry for an empty reference too, as null, so a cell's index here stays its slot
// number.
std::vector<IDropItem*> Cells(const std::vector<Engine::Ref<DropItem>>& refs) {
  std::vector<IDropItem*> out;
  for (const auto& ref : refs) out.push_back(ref.Get());
  return out;
}

// Builds one reward row: a widget with kRewardCells cells named by prefix and index, such as
// "dropItem0" to "dropItem3". The two member pointers let the same code serve the first-place row
// and the player's own row.
Prefab::Node Rewards(const char* name, const char* prefix, float x, float y,
                     Engine::Ref<Ui::Widget> P::*widget, std::vector<Engine::Ref<DropItem>> P::*items) {
  using namespace Prefab;
  Node node = Node(name).At(x, y).Add(Widget().Size(440, 110), widget);
  std::vector<Node> slots;
  for (int i = 0; i < P::kRewardCells; ++i) {
    const std::string slot = prefix + std::to_string(i);
    slots.push_back(DropItem::Describe(slot));
    // The bind goes by name and is made before the cells are attached, so the cell and its bind
    // must share this string.
    node.BindAt(slot, items);
  }
  node.Children(std::move(slots));
  return node;
}

// The collider has the sprite's size, so the touch area matches the drawn one. Extra children
// follow the label; the enter button uses this for its red dot, whose depth of 5 puts it above the
// label at 4 and the sprite at 3.
Prefab::Node ButtonNode(const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field,
                        std::vector<Prefab::Node> extra = {}) {
  using namespace Prefab;
  std::vector<Prefab::Node> children{Node("Label").Add(Label(text).Depth(4))};
  for (Prefab::Node& n : extra) children.push_back(std::move(n));
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64).Depth(3)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field).Children(
          std::move(children)));
}

}  // namespace

// Ties the tree to the panel's fields. The ranking component is bound by name, so the string in
// BindAt must equal the one given to ShenYuanRankingComponent::Describe further down.
Prefab::Node ShenYuanEnterPanel::Describe() {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::Describe);
  using namespace Prefab;
  return Node("ShenYuanEnterPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShenYuanEnterPanel";
        panel.intPanelId = PANEL_ID::ShenYuanEnterPanel;
      }))
      .BindAt("rankingComponent", &P::rankingComponent)
      .Children({
          Node("BtnClose").At(320, 600).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(720, 1280)),
          Node("imgLevel").At(-200, 480).Add(Sprite().Size(140, 140).Depth(2), &P::imgLevel),
          Node("imgNanDu").At(-40, 480).Add(Sprite().Size(120, 60).Depth(2), &P::imgNanDu),
          Node("txtUp").At(140, 500).Add(Label().Size(100, 30).Depth(2), &P::txtUp),
          Node("txtUpLevel").At(140, 460).Add(Label().Size(100, 30).Depth(2), &P::txtUpLevel),
          Node("groupOpen").Bind(&P::groupOpen).Children({
              Node("txtOpenTime").At(0, 390).Add(Label().Size(300, 30).Depth(2), &P::txtOpenTime),
          }),
          Node("groupClose").Bind(&P::groupClose).Children({
              Node("txtCloseTime").At(0, 390).Add(Label().Size(300, 30).Depth(2), &P::txtCloseTime),
          }),
          Rewards("widgetFirstItem", "firstDropItem", -150, 290, &P::widgetFirstItem, &P::firstDropItem),
          Rewards("widgetItem", "dropItem", 150, 290, &P::widgetItem, &P::dropItem),
          ShenYuanRankingComponent::Describe("rankingComponent").At(0, -60),
          ButtonNode("btnReward", "奖励", -200, -560, &P::btnReward),
          ButtonNode("btnEnter", "挑战", 200, -560, &P::btnEnter,
                     {Node("ptEnter").At(70, 25).Add(Sprite().Size(24, 24).Depth(5)).Bind(&P::ptEnter)}),
      });
}

void ShenYuanEnterPanel::Start() {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a tracked reference instead of a bare this, so a click that comes
  // after the panel is gone finds null and does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnEnter.Get(), btnReward.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  EventCenter& bus = EventCenter::instance();
  // Both replies lead to the same redraw: the group data feeds the forecast and the player's place
  // in it, the player's own data feeds the level row and the points.
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  bus.AddListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  // The key and its integer day number are what installed clients and the red dot read.
  Store::PlayerPrefs::SetInt(AccountMarks::Key(kVisitSuffix), ShenYuanRules::DayNumber(Now()));
  // Every listener of the mode data runs again with no payload; none of them reads one.
  bus.CallEvent(Opcodes::RESPONSE_SHENYUAN_MEDATA, Payload());
  ShowView({});
  // Without a model the target stays 0, and Update asks again once the server clock is past 0.
  if (ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel)) targetTime = model->GetTargetTime();
}

// The callbacks are built again from the same object and method as in Start, so a change to one
// pair needs the same change here. Clearing the flag keeps a second run from removing them twice.
void ShenYuanEnterPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::OnDestroy, this);
  if (listening_) {
    EventCenter& bus = EventCenter::instance();
    bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_GROUPDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
    bus.RemoveListener(Opcodes::RESPONSE_SHENYUAN_MEDATA, CallBackFunctionWithObject::Make(this, &P::ShowView));
    listening_ = false;
  }
  BasePanel::OnDestroy();
}

void ShenYuanEnterPanel::Update() {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::Update, this);
  // The text is written before the target is renewed, so a new target shows from the next run on.
  SetText(txtCloseTime, AITool::GetCountDownString4(targetTime));
  // The test is strict: a target of 1000 is kept at 1000 and replaced at 1001. If the model still
  // answers with a past time, the next run asks again.
  if (targetTime < Now())
    if (ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel)) targetTime = model->GetTargetTime();
}

// Without a model the screen keeps what it shows. Missing tables or a missing role don't stop the
// redraw; they pass on as null pools, level 0 and an empty id.
void ShenYuanEnterPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::ShowView, this, unused);
  ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
  if (!model) return;
  ShenYuanGroup& group = model->shenYuanGroup;
  // The group is a reference, so this sorts the model's own list in place, ahead of the forecast
  // that takes it.
  group.SortList();
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  const int32_t roleLevel = role ? role->level : 0;
  const std::string roleId = role ? role->roleId : std::string();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenYuanPool* levels = tables ? tables->staticShenYuanPool.get() : nullptr;
  const StaticShenYuanRewardPool* rewards = tables ? tables->staticShenYuanRewardPool.get() : nullptr;
  const StaticShenYuanVo* row = ShenYuanRules::LevelRow(levels, model->shenYuanData, roleLevel);
  SetSprite(imgLevel, row ? ShenYuanPanel::GetShenYuanLevelIcon(row->level) : "");
  SetSprite(imgNanDu, row ? ShenYuanPanel::GetShenYuanNanDuIcon(row->nandu) : "");
  // Both lists stay empty unless the forecast fills them, and both go to their cells either way.
  std::vector<DropVo> first;
  std::vector<DropVo> own;
  if (row) {
    const ShenYuanRules::Forecast forecast =
        ShenYuanRules::MakeForecast(*row, levels, rewards, group, roleId, model->shenYuanData.jifen, roleLevel);
    // Without a forecast row both labels keep their text.
    if (forecast.row) {
      SetText(txtUp, forecast.up);
      // A difficulty without a name leaves this label's text alone, though txtUp has already
      // changed.
      if (auto name = ShenYuanRules::NanDuName(forecast.row->nandu)) SetText(txtUpLevel, *name);
    }
    if (forecast.first) first = forecast.first->reward;
    const auto me = ShenYuanRules::FindMember(group, roleId);
    // The player must be in the group with a progress of at least 2. At progress 1 the own list
    // stays empty even when the forecast holds a reward; at 2 it is filled.
    if (me && me->progress >= 2 && forecast.reward) own = forecast.reward->reward;
  }
  UITool::SetWidgetLeft(widgetFirstItem.Get(), DropVo::InitDropItemList(first, Cells(firstDropItem)), 0);
  UITool::SetWidgetCenter(widgetItem.Get(), DropVo::InitDropItemList(own, Cells(dropItem)), true, 0);
  const RedPointManager& dots = RedPointManager::Instance();
  // One dot stands for two reasons, so it goes out once both flags are false.
  ShowObject(ptEnter, dots.blShenYuanCanZhan || dots.blShenYuanEveryday);
}

void ShenYuanEnterPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShenYuanEnterPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  // Null is refused before the comparisons, because an empty button reference also gives null and
  // would match it.
  if (!button || !ui) return;
  if (button == btnEnter.Get()) {
    ui->CreateAsync(PANEL_ID::ShenYuanChallengePanel);
  } else if (button == btnReward.Get()) {
    const ShenYuanModel* model = ModelOf(&ModelSet::shenYuanModel);
    // The id is copied now, since the callback runs when the panel has been created and the model
    // may have changed by then. Without a model it is 0.
    const int32_t id = model ? model->shenYuanData.shenYuanId : 0;
    ui->CreateAsync(PANEL_ID::ShenYuanRewardInfoPanel, [id](Engine::GameObject* go) {
      if (auto* rewards = go ? go->GetComponent<ShenYuanRewardInfoPanel>() : nullptr) rewards->Create(id);
    });
  }
}

}  // namespace Veyrun
