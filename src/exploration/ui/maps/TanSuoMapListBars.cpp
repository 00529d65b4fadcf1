/*
 * Draws the rows of the map list and holds the rules for whether a map can be chosen. A row takes
 * its table record in Create, draws it in ShowView together with the player's state from the
 * models, and answers a click with tips or with the TanSuoMapListSelect event. Rows listen to that
 * same event, so a click does not mark the row directly: the mark moves when the event comes back.
 * Hell rows share the layout and the mark with normal rows, but swap the task and boss test for a
 * list of conditions.
 */
#include "exploration/ui/maps/TanSuoMapListBars.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IUIManager.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

namespace {

constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr Engine::Color kBlack{0, 0, 0, 1};

const TanSuoModel* Model() { return ModelOf(&ModelSet::tanSuoModel); }

const StaticTanSuoMapVo* MapRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

int32_t RoleLevel() {
  const ModelSet* models = ModelSet::Current();
  const RoleVo* role = models ? models->roleVo.get() : nullptr;
  return role ? role->level : 0;
}

std::shared_ptr<TanSuoMapVo> MapState(int32_t id) {
  const TanSuoModel* model = Model();
  return model ? model->GetMapVo(id) : nullptr;
}

// A progress pair is met once that map's degree reaches the value; a map never entered only
// meets a value of 0 or less.
bool ProgressMet(Tables::IntPair pair) {
  // With the pair {12, 50}, map 12 at a degree of 50 meets it and at 49 does not; without a state
  // the test is 50 <= 0, so it stays unmet.
  const std::shared_ptr<TanSuoMapVo> state = MapState(pair.x);
  return state ? state->totalJiFen >= pair.y : pair.y <= 0;
}

// Type 2 reads the first pair and any other value the second, so callers must have dealt with type
// 1, the rank, before asking.
Tables::IntPair ProgressPair(const StaticTanSuoMapVo& row, int32_t type) {
  return type == 2 ? row.mapProgress1 : row.mapProgress2;
}

// "地狱" + name of the map a pair names; empty (logged) for a map without a row.
std::string PairMapName(Tables::IntPair pair) {
  const StaticTanSuoMapVo* other = MapRow(pair.x);
  if (!other) {
    Engine::Debug::LogError("TanSuoMapList: progress condition names map " + std::to_string(pair.x) +
                            ", which has no row");
    return "";
  }
  return other->GetNanDuName() + other->mapName;
}

// The state's degree in decimal, "0" for a map never entered.
std::string ProgressText(int32_t id) {
  const std::shared_ptr<TanSuoMapVo> state = MapState(id);
  return state ? std::to_string(state->totalJiFen) : "0";
}

CallBackFunctionWithObject SelectListener(TanSuoMapListBar* bar) {
  return CallBackFunctionWithObject::Make(bar, &TanSuoMapListBar::OnTanSuoMapListSelect);
}

// Binds to fields of TanSuoMapListBar, which the hell row inherits, so both layouts can use it.
// Both callers add their script to the node first. The select, current map and red dot marks start
// inactive and wait for the row to be drawn.
Prefab::Node RowChildren(Prefab::Node row) {
  using namespace Prefab;
  using R = TanSuoMapListBar;
  return row.Children({
      Node("objUnSelect").Add(Sprite().Size(600, 150)).Bind(&R::objUnSelect),
      Node("objSelect").Add(Sprite().Size(600, 150)).Bind(&R::objSelect).Inactive(),
      Node("imgIcon").At(-200, 0).Add(Sprite().Size(120, 120), &R::imgIcon),
      Node("txtName").At(0, 30).Add(Label().Size(300, 36), &R::txtName),
      Node("txtProgress").At(0, -20).Add(Label().Size(200, 30), &R::txtProgress),
      Node("objNowMap").At(220, 40).Add(Sprite().Size(90, 36)).Bind(&R::objNowMap).Inactive(),
      Node("redpoint").At(280, 60).Add(Sprite().Size(30, 30)).Bind(&R::redpoint).Inactive(),
  });
}

}  // namespace

// ---- Rules.

int32_t TanSuoMapListRules::NowMapId() {
  const TanSuoModel* model = Model();
  return model ? model->nowMapId : 0;
}

bool TanSuoMapListRules::TaskFinished(int32_t taskId) {
  const TanSuoModel* model = Model();
  return model && std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), taskId) !=
                      model->finishedTaskIds.end();
}

bool TanSuoMapListRules::Unlocked(const StaticTanSuoMapVo& row) {
  const TanSuoModel* model = Model();
  // Both parts must hold. A row with taskId 0 and bossId 7 needs only boss 7 defeated; without a
  // model that boss counts as undefeated and the map stays locked.
  return (row.taskId == 0 || TaskFinished(row.taskId)) &&
         (row.bossId == 0 || (model && model->DefeatedEnemy(row.bossId)));
}

const StaticZhuJueWeiJieVo* TanSuoMapListRules::RankRow(int32_t openWeiJie) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJiePool* pool = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  const StaticZhuJueWeiJieVo* rank = pool ? pool->GetStaticDataVo(openWeiJie) : nullptr;
  if (!rank)
    Engine::Debug::LogError("TanSuoMapList: rank " + std::to_string(openWeiJie) +
                            " has no row of Config/ZhuJueWeiJieUp; the rank condition counts as unmet");
  return rank;
}

std::string TanSuoMapListRules::RankText(const StaticZhuJueWeiJieVo& rank) {
  return AITool::GetWeiJie(rank.lLevel) + std::to_string(rank.sLevel);
}

bool TanSuoMapListRules::ConditionMet(const StaticTanSuoMapVo& row, int32_t type) {
  if (type == 1) {
    // Rank rows are keyed by their level; a rank id without its row is never met.
    return RankRow(row.openWeiJie) && RoleLevel() >= row.openWeiJie;
  }
  return ProgressMet(ProgressPair(row, type));
}

// An unset condition is marked by 0 in openWeiJie or in the x of a pair. With openWeiJie 0,
// mapProgress1 {12, 50} and mapProgress2 {0, 0} the result is just {2}. At most three types come
// back, which matches the hell row's kConditionSlots; a fourth condition would need another slot
// to be shown.
std::vector<int32_t> TanSuoMapListRules::Conditions(const StaticTanSuoMapVo& row) {
  std::vector<int32_t> types;
  if (row.openWeiJie != 0) types.push_back(1);
  if (row.mapProgress1.x != 0) types.push_back(2);
  if (row.mapProgress2.x != 0) types.push_back(3);
  return types;
}

void TanSuoMapListRules::Tip(const std::string& text) { UIManagerSeam::Get().CreateTipsPanel(text); }

// ---- Normal row.

Prefab::Node TanSuoMapListBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::Describe);
  using namespace Prefab;
  return RowChildren(Node("TanSuoMapListBar")
                         .Add(Widget().Size(600, 150), &EndlessScrollBar::widget)
                         .Add(Script<TanSuoMapListBar>())
                         .Add(BoxCollider({600, 150, 0})));
}

void TanSuoMapListBar::Start() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::Start, this);
  EndlessScrollBar::Start();
}

void TanSuoMapListBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoMapListSelect, SelectListener(this));
}

// Can run again on the same row with a new record: listening_ keeps the listener from being added
// twice, and the last step redraws through the virtual ShowView, so a hell row draws its own form.
void TanSuoMapListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoMapListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  if (!listening_) {
    // Listens from its first record: the panel announces the current map right after the build.
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoMapListSelect, SelectListener(this));
    listening_ = true;
  }
  const auto* row = data.As<std::shared_ptr<const StaticTanSuoMapVo>>();
  if (!row || !*row) {
    Engine::Debug::LogError("TanSuoMapListBar: a row without a map; it keeps what it shows");
    return;
  }
  staticTanSuoMapVo = *row;
  // Rows arrive after the list announced its choice: they start from the list's.
  if (const UIManager* ui = UIManager::Instance())
    if (const auto* list = ui->GetPanelComponentById<TanSuoMapListPanel>(PANEL_ID::TanSuoMapListPanel))
      nowSelectId = list->nowSelectIndex;
  ShowView();
}

void TanSuoMapListBar::OnTanSuoMapListSelect(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoMapListBar::OnTanSuoMapListSelect, this, obj);
  nowSelectId = static_cast<int32_t>(obj.AsInt(-1));
  ChangeSelect();
}

void TanSuoMapListBar::ChangeSelect() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::ChangeSelect, this);
  const bool chosen = staticTanSuoMapVo && nowSelectId == staticTanSuoMapVo->id;
  ShowObject(objSelect, chosen);
  ShowObject(objUnSelect, !chosen);
}

// Reads the map without a check, so callers test staticTanSuoMapVo first, as both ShowView methods
// do. It also refreshes the mark, which is why neither of them calls ChangeSelect itself.
void TanSuoMapListBar::ShowProgress() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::ShowProgress, this);
  ChangeSelect();
  if (Ui::Label* label = txtProgress.Get()) label->text = ProgressText(staticTanSuoMapVo->id);
}

void TanSuoMapListBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoMapListBar::ShowView, this);
  if (!staticTanSuoMapVo) return;
  const StaticTanSuoMapVo& row = *staticTanSuoMapVo;
  const bool current = row.id == TanSuoMapListRules::NowMapId();
  if (Ui::Label* label = txtName.Get()) label->text = row.mapName;
  ShowObject(objNowMap, current);
  const std::shared_ptr<TanSuoMapVo> state = MapState(row.id);
  ShowObject(redpoint, !current && state && state->tip);
  if (Ui::Sprite* icon = imgIcon.Get()) {
    icon->spriteName = row.fileName;
    // The tint is set both ways, because a row that is drawn again may have been locked before.
    icon->color = TanSuoMapListRules::Unlocked(row) ? kWhite : kBlack;
  }
  ShowProgress();
}

void TanSuoMapListBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoMapListBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!staticTanSuoMapVo) return;
  const StaticTanSuoMapVo& row = *staticTanSuoMapVo;
  const TanSuoModel* model = Model();
  // The lock is tested before the current map, so a locked map gives the locked tip in either
  // case. The test has to agree with Unlocked, which picks the icon's tint: a change to one rule
  // needs the same change in the other.
  if ((row.taskId != 0 && !TanSuoMapListRules::TaskFinished(row.taskId)) ||
      (row.bossId != 0 && !(model && model->DefeatedEnemy(row.bossId)))) {
    TanSuoMapListRules::Tip(TanSuoMapListRules::kLockedTip);
    return;
  }
  if (row.id == TanSuoMapListRules::NowMapId()) {
    TanSuoMapListRules::Tip(TanSuoMapListRules::kCurrentMapTip);
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapListSelect, Payload(row.id));
}

// ---- Condition row.

Prefab::Node TanSuoMapListDiYuConditionBar::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuConditionBar::Describe, name);
  using namespace Prefab;
  using C = TanSuoMapListDiYuConditionBar;
  return Node(name)
      .Add(Script<C>())
      .Add(Widget().Size(400, 30), &C::fitWidget)
      .Children({
          Node("txtCondition").Add(Label().Size(340, 30), &C::txtCondition),
          Node("objOpen").Add(Sprite().Size(30, 30), &C::objOpen),
          Node("objLock").Add(Sprite().Size(30, 30), &C::objLock),
      });
}

void TanSuoMapListDiYuConditionBar::Create(std::shared_ptr<const StaticTanSuoMapVo> row, int32_t conditionType) {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuConditionBar::Create, this, row, conditionType);
  staticTanSuoMapVo = std::move(row);
  type = conditionType;
  ShowView();
}

void TanSuoMapListDiYuConditionBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuConditionBar::ShowView, this);
  if (!staticTanSuoMapVo) return;
  const StaticTanSuoMapVo& row = *staticTanSuoMapVo;
  std::string text;
  bool met = false;
  // For the pair {12, 50} the text is the difficulty name and the name of map 12, followed by
  // 探索度50%. If map 12 has no row, the name is left out but the condition is still judged.
  if (type == 2 || type == 3) {
    const Tables::IntPair pair = ProgressPair(row, type);
    text = PairMapName(pair) + "探索度" + std::to_string(pair.y) + "%";
    met = ProgressMet(pair);
  } else if (const StaticZhuJueWeiJieVo* rank = TanSuoMapListRules::RankRow(row.openWeiJie)) {
    // A type other than 2 and 3 is read as the rank. Without a rank row neither branch runs: the
    // text stays empty, met stays false and the lock is shown, in line with ConditionMet.
    text = "主角位阶 " + TanSuoMapListRules::RankText(*rank) + "阶";
    met = RoleLevel() >= rank->level;
  }
  auto show = [](const Engine::Ref<Ui::Widget>& widget, bool shown) {
    if (Ui::Widget* w = widget.Get()) w->gameObject()->SetActive(shown);
  };
  show(objOpen, met);
  show(objLock, !met);
  Ui::Label* label = txtCondition.Get();
  if (label) {
    label->text = text;
    label->color = met ? colorFinish : colorUnfinish;
  }
  // Only the mark that is shown joins the line, so the hidden one takes up no place. Empty
  // references are left out, so the list holds no null.
  UITool::Widgets laid;
  if (label) laid.push_back(label);
  if (Ui::Widget* mark = (met ? objOpen : objLock).Get()) laid.push_back(mark);
  UITool::SetWidgetLeft(fitWidget.Get(), laid, 0);
}

// ---- Hell row.

Prefab::Node TanSuoMapListDiYuBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuBar::Describe);
  using namespace Prefab;
  using D = TanSuoMapListDiYuBar;
  Node fit = Node("fitWidget");
  fit.Add(Widget().Size(400, 90), &D::fitWidget);
  std::vector<Node> slots;
  // Each slot is built and bound in the same turn of the loop, so conditionBar follows the names
  // condition0 to condition2 and ShowView can match slot i with condition i.
  for (int i = 0; i < kConditionSlots; ++i) {
    const std::string name = "condition" + std::to_string(i);
    slots.push_back(TanSuoMapListDiYuConditionBar::Describe(name));
    fit.BindAt(name, &D::conditionBar);
  }
  fit.Children(std::move(slots));
  Node row = RowChildren(Node("TanSuoMapListDiYuBar")
                             .Add(Widget().Size(600, 150), &EndlessScrollBar::widget)
                             .Add(Script<D>())
                             .Add(BoxCollider({600, 150, 0})));
  return row.Children({Node("objCondition").At(0, -50).Bind(&D::objCondition).Inactive().Children({std::move(fit)})});
}

void TanSuoMapListDiYuBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuBar::ShowView, this);
  if (!staticTanSuoMapVo) return;
  const StaticTanSuoMapVo& row = *staticTanSuoMapVo;
  const bool current = row.id == TanSuoMapListRules::NowMapId();
  if (Ui::Label* label = txtName.Get()) label->text = row.mapName;
  ShowObject(objNowMap, current);
  bool dot = false;
  if (!current) {
    const std::shared_ptr<TanSuoMapVo> state = MapState(row.id);
    // The whole expression before the question mark is the test: a normal map with a state uses
    // that state's tip, and the other cases, hell maps among them, ask RedPointTool.
    dot = state && row.nandu == 0 ? state->tip : RedPointTool::TanSuoDiYuMode(row);
  }
  ShowObject(redpoint, dot);
  const std::vector<int32_t> conditions = TanSuoMapListRules::Conditions(row);
  // all_of is true for an empty list, so a map with no conditions hides the block and counts as
  // open.
  const bool allMet = std::all_of(conditions.begin(), conditions.end(),
                                  [&row](int32_t type) { return TanSuoMapListRules::ConditionMet(row, type); });
  // BtnClick reads this object's active state to decide whether the map may be chosen, so showing
  // or hiding it is more than a matter of looks.
  ShowObject(objCondition, !allMet);
  if (!allMet) {
    UITool::Widgets filled;
    for (size_t i = 0; i < conditionBar.size(); ++i) {
      TanSuoMapListDiYuConditionBar* slot = conditionBar[i].Get();
      if (!slot) continue;
      const bool used = i < conditions.size();
      // Slots past the end of conditions are switched off, as an earlier draw may have left them
      // on. Met conditions keep their slot with the open mark, so a block with one unmet condition
      // out of two still shows both.
      slot->gameObject()->SetActive(used);
      if (!used) continue;
      slot->Create(staticTanSuoMapVo, conditions[i]);
      if (Ui::Widget* w = slot->fitWidget.Get()) filled.push_back(w);
    }
    UITool::SetWidgetTop(fitWidget.Get(), filled, 0);
  }
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = row.fileName;
  ShowProgress();
}

void TanSuoMapListDiYuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&TanSuoMapListDiYuBar::BtnClick, this, clicked);
  // Goes past TanSuoMapListBar to EndlessScrollBar: the parent's click would apply the task and
  // boss test and announce the map on its own.
  EndlessScrollBar::BtnClick(clicked);
  if (!staticTanSuoMapVo) return;
  const StaticTanSuoMapVo& row = *staticTanSuoMapVo;
  // Each unmet condition raises a tip of its own, in the order rank, first pair, second pair; the
  // loop does not stop at the first one.
  for (int32_t type : TanSuoMapListRules::Conditions(row)) {
    if (TanSuoMapListRules::ConditionMet(row, type)) continue;
    if (type == 1) {
      const StaticZhuJueWeiJieVo* rank = TanSuoMapListRules::RankRow(row.openWeiJie);
      TanSuoMapListRules::Tip("主角位阶达到 " + (rank ? TanSuoMapListRules::RankText(*rank) : std::string()) +
                              "阶后开启");
    } else {
      const Tables::IntPair pair = ProgressPair(row, type);
      TanSuoMapListRules::Tip(PairMapName(pair) + "探索度达到" + std::to_string(pair.y) + "%后开启");
    }
  }
  // The block as last drawn by ShowView decides here, not the loop above; while it is visible the
  // click ends with the tips.
  if (objCondition && objCondition->activeSelf()) return;
  if (row.id == TanSuoMapListRules::NowMapId()) {
    TanSuoMapListRules::Tip(TanSuoMapListRules::kCurrentMapTip);
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapListSelect, Payload(row.id));
}

}  // namespace Veyrun
