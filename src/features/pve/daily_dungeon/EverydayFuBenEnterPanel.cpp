/*
 * Shows the levels of one daily dungeon type and starts a fight or a sweep on them. Create sets
 * the type and runs ShowView, which loads the record and the table rows, picks the highest open
 * level and passes it to OnSelect; that fills in the boss, rewards, cost and buttons. Enter sends
 * the entry request, starts the battle and leaves a watcher whose result goes to the static
 * OnFightResult, which can run without the panel. Server responses and the closing of the win
 * panel bring the screen up to date. Two player preferences keep the last level announced and the
 * skip choice.
 */
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"
#include "features/common/FightReport.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinAttTool.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/common/widgets/SwitchGroup.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = EverydayFuBenEnterPanel;
using namespace FuBenSteps;

EverydayFuBenModel* Model() { return ModelOf(&ModelSet::everydayFuBenModel); }

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(180, 70).Depth(3))
                       .Add(BoxCollider({180, 70, 0}))
                       .Add(Button())
                       .Bind(field));
}

// Five buttons 90 apart around the middle: i = 0 lands at x -180, i = 2 at 0 and i = 4 at 180.
Prefab::Node SwitchButton(int i) {
  using namespace Prefab;
  return Node("Btn" + std::to_string(i))
      .At(static_cast<float>(i - 2) * 90.0f, 0)
      .Add(Widget().Size(80, 80))
      .Add(BoxCollider({80, 80, 0}))
      .Add(Script<SwitchBtn>())
      .Children({
          Node("groupEnable").Add(Sprite().Size(80, 80).Depth(3)).Bind(&SwitchBtn::groupEnable),
          Node("groupDisable").Add(Sprite().Size(80, 80).Depth(3)).Bind(&SwitchBtn::groupDisable),
          Node("txtIndex").Add(Label().Size(60, 30).FontSize(24).Depth(4), &SwitchBtn::txtIndex),
      });
}

// Lines up the widgets shown, centred on their parent's origin.
void CentreRow(const std::vector<Ui::Widget*>& shown, float spacing) {
  // Half the total span to the left of the origin: two widgets at spacing 240 go to -120 and 120,
  // and a single one to 0. A null entry draws nothing but still takes up its place. An empty list
  // moves nothing.
  const float first = -(static_cast<float>(shown.size()) - 1) * spacing * 0.5f;
  for (size_t i = 0; i < shown.size(); ++i)
    if (Ui::Widget* w = shown[i]) w->transform()->SetLocalPosition({first + static_cast<float>(i) * spacing, 0, 0});
}

// Null when the tables, this pool or the row is missing, so a non-null result also proves that the
// pool exists; Enter relies on that.
const StaticBattleEnemyVo* BattleRow(int32_t battleId) {
  const StaticDataPool* tables = TablePools();
  return tables && tables->staticBattleMeiRiPool ? tables->staticBattleMeiRiPool->GetStaticDataVoById(battleId)
                                                 : nullptr;
}

const std::vector<StaticEverydayFuBenEnemyVo>* EnemiesOf(int32_t fubenId) {
  const StaticDataPool* tables = TablePools();
  return tables && tables->staticEverydayFuBenEnemyPool
             ? tables->staticEverydayFuBenEnemyPool->GetStaticDataVoByFuBenId(fubenId)
             : nullptr;
}

const std::vector<StaticEverydayFuBenResourceVo>* BoxesOf(int32_t fubenId) {
  const StaticDataPool* tables = TablePools();
  return tables && tables->staticEverydayFuBenResourcePool
             ? tables->staticEverydayFuBenResourcePool->GetStaticDataVoById(fubenId)
             : nullptr;
}

}  // namespace

// Shared by all instances and set by Enter, so the enemy being fought stays reachable after the
// panel closes.
std::shared_ptr<const StaticEverydayFuBenEnemyVo> EverydayFuBenEnterPanel::nowBattleVo;

// One key for each account, server and dungeon type, so a level announced for one type does not
// silence another.
std::string EverydayFuBenEnterPanel::MaxLevelKey(int32_t type) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::MaxLevelKey, type);
  return GameMain::AccountServerKey() + kMaxLevelSuffix + std::to_string(type);
}

// Has no type in it: the skip choice is shared by all daily dungeon types.
std::string EverydayFuBenEnterPanel::SkipKey() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::SkipKey);
  return GameMain::AccountServerKey() + kSkipSuffix;
}

Prefab::Node EverydayFuBenEnterPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Describe);
  using namespace Prefab;
  std::vector<Node> switches;
  Node group = Node("switchGroup").At(0, 330);
  for (int i = 0; i < 5; ++i) {
    switches.push_back(SwitchButton(i));
    // Bound in order from the left, with Btn2, the one at x 0, also bound below as the centre
    // button.
    group.BindAt("Btn" + std::to_string(i), &SwitchGroup::switchBtns);
  }
  switches.push_back(
      Node("btnLeft").At(-270, 0).Add(Sprite().Size(50, 60).Depth(3)).Add(BoxCollider({50, 60, 0})).Add(Button()));
  switches.push_back(
      Node("btnRight").At(270, 0).Add(Sprite().Size(50, 60).Depth(3)).Add(BoxCollider({50, 60, 0})).Add(Button()));
  group.Add(Script<SwitchGroup>(), &P::switchGroup)
      .BindAt("Btn2", &SwitchGroup::centerBtn)
      .BindAt("btnLeft", &SwitchGroup::btnLeft)
      .BindAt("btnRight", &SwitchGroup::btnRight)
      .Children(std::move(switches));

  Node items = Node("fitItem").At(0, -100).Add(Widget().Size(600, 120), &P::fitItem);
  std::vector<Node> cells;
  for (int i = 0; i < kPreviewCells; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    // Bound in order, so the first reward goes to the first cell; kPreviewCells limits how many
    // rewards the screen has cells for.
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));

  Node skills = Node("skillWidget").At(200, 120).Add(Widget().Size(500, 80), &P::skillWidget);
  std::vector<Node> textures;
  // The position in imgSkill is the skill's place in the boss's skill list. ShowEnemy reports a
  // skill beyond kSkillTextures and does not draw it.
  for (int i = 0; i < kSkillTextures; ++i)
    textures.push_back(Node("imgSkill" + std::to_string(i))
                           .Add(Texture().Size(70, 70).Depth(3), &P::imgSkill)
                           .Add(BoxCollider({70, 70, 0})));
  skills.Children(std::move(textures));

  return Node("EverydayFuBenEnterPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenEnterPanel";
        panel.intPanelId = PANEL_ID::EverydayFuBenEnterPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(560, 420)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          std::move(group),
          Node("txtName").At(0, 250).Add(Label().Size(300, 40).FontSize(30).Depth(3), &P::txtName),
          Node("imgIcon").At(-250, 120).Add(Sprite().Size(200, 200).Depth(2), &P::imgIcon),
          BattleResultParts::HeroIconNode("heroIcon", &P::heroIcon).At(60, 200),
          Node("txtWeiJie").At(200, 200).Add(Label().Size(200, 30).FontSize(22).Depth(3), &P::txtWeiJie),
          std::move(skills),
          std::move(items),
          Node("tili")
              .At(0, -220)
              .Add(Widget().Size(160, 40), &CommonNeedResource::widget)
              .Add(CommonNeedResource::WithStandardCells(), &P::tili),
          Node("txtSaoDang").At(-200, -220).Add(Label().Size(120, 30).FontSize(22).Depth(3), &P::txtSaoDang),
          Node("saoDangPt").At(-140, -205).Add(Sprite().Size(20, 20).Depth(4)).Bind(&P::saoDangPt),
          Node("container")
              .At(0, -320)
              .Add(Widget().Size(500, 80), &P::container)
              .Children({
                  Node("groupSaoDang")
                      .Add(Widget().Size(200, 80), &P::groupSaoDang)
                      .Children({ButtonNode("btnSaoDang", 0, 0, &P::btnSaoDang)}),
                  Node("groupEnter")
                      .Add(Widget().Size(200, 80), &P::groupEnter)
                      .Children({ButtonNode("btnEnter", 0, 0, &P::btnEnter)}),
              }),
          Node("checkSkipBuZhen")
              .At(-60, -400)
              .Add(Sprite().Size(40, 40))
              .Add(BoxCollider({40, 40, 0}))
              .Add(Script<SelfCheckBox>(), &P::checkSkipBuZhen)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40)).Bind(&SelfCheckBox::noSelect),
              }),
      });
}

void EverydayFuBenEnterPanel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Start, this);
  BasePanel::Start();
  // Each handler below holds this tracked reference and checks it, so a callback that comes after
  // the panel is destroyed does nothing.
  Engine::Ref<P> self(this);
  if (SwitchGroup* group = switchGroup.Get()) {
    group->callBack = [self](int32_t level) {
      if (P* p = self.Get()) p->OnSelect(level);
    };
    group->callBackDisable = [self](int32_t level) {
      if (P* p = self.Get()) p->OnSelectDisable(level);
    };
  }
  if (SelfCheckBox* box = checkSkipBuZhen.Get())
    box->callback = [self](SelfCheckBox* changed) {
      if (P* p = self.Get()) p->OnCheck(changed);
    };
  // A button missing from the layout comes through as null here and is passed on to BindClick as
  // it is.
  for (Engine::GameObject* button : {btnEnter.Get(), btnSaoDang.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  // The textures are reused for every level, so they are bound once here and SkillClick looks up
  // which skill each one shows at the time.
  for (const auto& ref : imgSkill)
    if (Ui::Texture* texture = ref.Get())
      BindClick(texture->gameObject(), [self](Engine::GameObject* clicked) {
        if (P* p = self.Get()) p->SkillClick(clicked);
      });
  Listen(true);
  // Announced after the handlers and listeners are in place, so whatever reacts to the event finds
  // the panel ready for clicks.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  ShowCheckBox();
}

void EverydayFuBenEnterPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnDestroy, this);
  // Removed before the base class tears down, so no event reaches a panel that is half destroyed.
  Listen(false);
  BasePanel::OnDestroy();
}

void EverydayFuBenEnterPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Listen, this, on);
  // Calls that do not change the state are ignored, which keeps each listener from being added
  // twice. A listener added in one branch below needs its matching removal in the other.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  const auto fuBen = CallBackFunctionWithObject::Make(this, &P::OnFuBen);
  const auto role = CallBackFunctionWithObject::Make(this, &P::OnRoleInfo);
  const auto close = CallBackFunctionWithObject::Make(this, &P::OnPnClose);
  if (on) {
    events.AddListener(Opcodes::RESPONSE_FUBEN_EVERYDAY, fuBen);
    events.AddListener(Opcodes::RESPONSE_ROLE_INFO, role);
    events.AddListener(GameEventTypeDefine::PnClose, close);
  } else {
    events.RemoveListener(Opcodes::RESPONSE_FUBEN_EVERYDAY, fuBen);
    events.RemoveListener(Opcodes::RESPONSE_ROLE_INFO, role);
    events.RemoveListener(GameEventTypeDefine::PnClose, close);
  }
}

void EverydayFuBenEnterPanel::Create(int32_t type_) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Create, this, type_);
  type = type_;
  // Read before ShowView, because ShowOpen compares against it. The default of 1 means that a new
  // player gets no announcement for level 1.
  storedMaxLevel = Store::PlayerPrefs::GetInt(MaxLevelKey(type), 1);
  ShowView();
}

// Without a record the first level counts as the current one. ShowView and OnSelect can then still
// show it, while OnSelect keeps its buttons hidden.
int32_t EverydayFuBenEnterPanel::Progress() const {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Progress, this);
  return everydayFuBenVo ? everydayFuBenVo->nowProgress : 1;
}

// Reloads everything and moves the selection back to the highest open level, whatever the player
// had picked. OnFuBen therefore avoids it for ordinary responses.
void EverydayFuBenEnterPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::ShowView, this, unused);
  const EverydayFuBenModel* model = Model();
  everydayFuBenVo = model ? model->GetVo(type) : nullptr;
  const StaticDataPool* tables = TablePools();
  const std::vector<StaticEverydayFuBenVo>* rows = tables && tables->staticEverydayFuBenPool
                                                       ? tables->staticEverydayFuBenPool->GetStaticDataVoByType(type)
                                                       : nullptr;
  // A copy of the rows, so a later search does not depend on the table pool.
  voList = rows ? *rows : std::vector<StaticEverydayFuBenVo>{};
  if (voList.empty()) {
    Debug::LogError("EverydayFuBenEnterPanel: Config/FuBen has no level of type " + std::to_string(type) +
                    "; nothing is shown");
    // Hides both buttons, so that no action is offered for a level that could not be loaded.
    LayoutGroups(false, false);
    return;
  }
  if (!everydayFuBenVo)
    Debug::Log("EverydayFuBenEnterPanel: no record of type " + std::to_string(type) +
               " yet; level 1 is shown without enter or sweep");
  const int32_t progress = Progress();
  const int32_t roleLevel = RoleLevel();
  // The last row that meets both the progress and the role level wins, counted from 1. With
  // progress 4 and a role level that is enough for level 3 but not for level 4, lockIndex is 3. It
  // stays 1 when no row qualifies.
  int32_t lockIndex = 1;
  for (size_t i = 0; i < voList.size(); ++i)
    if (progress >= voList[i].level && roleLevel >= voList[i].needLevel) lockIndex = static_cast<int32_t>(i) + 1;
  // Up to two locked levels are shown after the open one: lockIndex 3 of 10 rows gives 5,
  // lockIndex 9 gives 10.
  const int32_t last = std::min(static_cast<int32_t>(voList.size()), lockIndex + 2);
  // The position in the list is used as the level from here on, so the rows have to be in order
  // and numbered from 1 without gaps.
  nowLevel = lockIndex;
  if (SwitchGroup* group = switchGroup.Get()) {
    group->Init(1, last, lockIndex);
    group->SetIndex(nowLevel);
  }
  // Called directly as well, so the level is drawn even when the layout has no switch group.
  OnSelect(nowLevel);
  ShowOpen();
  UpdateSaoDang();
}

// Draws one level. With progress 4, level 3 offers the sweep alone, level 4 offers enter and
// sweep, and level 5 is a preview with neither.
void EverydayFuBenEnterPanel::OnSelect(int32_t level) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnSelect, this, level);
  nowLevel = level;
  auto it = std::find_if(voList.begin(), voList.end(), [level](const auto& r) { return r.level == level; });
  if (it == voList.end()) {
    Debug::LogError("EverydayFuBenEnterPanel: type " + std::to_string(type) + " has no level " + std::to_string(level));
    return;
  }
  // Its own copy of the row, which stays valid when ShowView replaces voList.
  staticFuBenVo = std::make_shared<const StaticEverydayFuBenVo>(*it);
  const StaticEverydayFuBenVo& row = *staticFuBenVo;
  if (Ui::Sprite* icon = imgIcon.Get()) icon->spriteName = row.icon + "_03";
  SetText(txtName, row.levelName);
  // Draws the stamina cost, which belongs to the level and so needs staticFuBenVo set first.
  OnRoleInfo();
  ShowEnemy();
  const int32_t progress = Progress();
  std::vector<DropVo> preview;
  bool sweep = false;
  bool enter = false;
  if (level < progress) {
    // A cleared level previews what a sweep gives; the others preview their boxes.
    preview = ChenLiePinAttTool::GetDrops(row.saodangreward, AttributeDefine::FuBen_Reward);
    sweep = true;
  } else {
    std::vector<DropVo> all;
    if (const auto* boxes = BoxesOf(row.id))
      for (const StaticEverydayFuBenResourceVo& box : *boxes)
        all.insert(all.end(), box.reward.begin(), box.reward.end());
    // The boxes' rewards are joined into one list before they are combined, so a reward found in
    // several boxes is handled across all of them and not box by box.
    preview = ChenLiePinAttTool::GetDrops(DropVo::CombineDropVos(all), AttributeDefine::FuBen_Reward);
    if (level == progress) {
      enter = true;
      // At progress 1 no level has been cleared yet, so there is nothing to sweep.
      sweep = progress != 1;
    }
  }
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  // Centres the widgets that the list reports back, so a short reward list does not hang to the
  // left.
  CentreRow(DropVo::InitDropItemList(preview, cells), kCellSpacing);
  // Progress gives 1 when there is no record, which would offer enter on level 1; this takes it
  // back until the server has sent the record.
  if (!everydayFuBenVo) sweep = enter = false;
  LayoutGroups(sweep, enter);
}

// Hides what is off and centres the rest: both groups go to x -120 and 120, a single one to 0. A
// group missing from the layout is skipped and leaves no gap.
void EverydayFuBenEnterPanel::LayoutGroups(bool sweep, bool enter) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::LayoutGroups, this, sweep, enter);
  std::vector<Ui::Widget*> shown;
  for (auto [group, on] : {std::pair{groupSaoDang.Get(), sweep}, std::pair{groupEnter.Get(), enter}}) {
    if (!group) continue;
    group->gameObject()->SetActive(on);
    if (on) shown.push_back(group);
  }
  CentreRow(shown, 240);
}

void EverydayFuBenEnterPanel::OnRoleInfo(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnRoleInfo, this, unused);
  // Also runs on every role info response, which may come before a level is selected; until then
  // there is no cost to draw.
  if (CommonNeedResource* cost = tili.Get(); cost && staticFuBenVo)
    cost->Create({DropVo(ResourceType::DROP_TILI, 0, staticFuBenVo->saodangtili)}, true);
}

void EverydayFuBenEnterPanel::ShowEnemy() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::ShowEnemy, this);
  // Everything from the level before is cleared first, because the early returns below would
  // otherwise leave its skills on screen and clickable.
  shownSkillIds.clear();
  showedSkillVo.clear();
  showedSkillIcon.clear();
  staticEnemyShuXingVo = nullptr;
  for (const auto& ref : imgSkill)
    if (Ui::Texture* t = ref.Get()) t->gameObject()->SetActive(false);
  SetText(txtWeiJie, "");
  if (!staticFuBenVo) return;
  const auto* enemies = EnemiesOf(staticFuBenVo->id);
  // The boss shown is the first unit in the formation of the level's last enemy row.
  const StaticBattleEnemyVo* battle = enemies && !enemies->empty() ? BattleRow(enemies->back().battleId) : nullptr;
  if (!battle || battle->buZhenVos.empty()) {
    Debug::LogError("EverydayFuBenEnterPanel: level " + std::to_string(staticFuBenVo->id) +
                    " has no boss in Config/FuBenEnemy and Config/BattleMeiRi; no boss is shown");
    return;
  }
  const EnemyBuZhenVo& boss = battle->buZhenVos.front();
  if (HeroIcon* icon = heroIcon.Get()) icon->CreateEnemy(&boss);
  const StaticDataPool* tables = TablePools();
  if (const StaticHeroWeiJieVo* rank =
          tables && tables->staticHeroWeiJiePool ? tables->staticHeroWeiJiePool->GetStaticDataVo(boss.weijie) : nullptr)
    SetText(txtWeiJie, AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶");
  const StaticEnemyShuXingVo* stats = tables && tables->staticEnemyShuXingPool
                                          ? tables->staticEnemyShuXingPool->GetStaticDataVo(boss.enemyHeroId)
                                          : nullptr;
  // Without a stats row there are no skill ids; the icon and rank set above remain.
  if (!stats) return;
  staticEnemyShuXingVo = stats;
  for (size_t i = 0; i < stats->skillIds.size(); ++i) {
    const int32_t id = stats->skillIds[i];
    if (id == 0) continue;
    // Checked here because ShowSkill uses the index and the texture without testing them.
    if (i >= imgSkill.size() || !imgSkill[i].Get()) {
      Debug::LogError("EverydayFuBenEnterPanel: boss " + std::to_string(boss.enemyHeroId) + " has skill " +
                      std::to_string(id) + " at place " + std::to_string(i) +
                      " beyond the screen's skill textures; it is not drawn");
      continue;
    }
    // The basic attack is looked up at level 1, the other skills at the boss's skill level. The
    // index stays the place in the list, so ids {11, 0, 12} use textures 0 and 2.
    ShowSkill(static_cast<int32_t>(i), id, id == stats->pugongSkillId ? 1 : boss.jiNengLv);
  }
  // Only the textures in use are centred, so the gap left by a zero id closes up.
  std::vector<Ui::Widget*> shown;
  for (const auto& ref : showedSkillIcon) shown.push_back(ref.Get());
  CentreRow(shown, kSkillWidth + kSkillSpacing);
}

// Precondition: index lies within imgSkill and its texture is bound.
void EverydayFuBenEnterPanel::ShowSkill(int32_t index, int32_t skillId, int32_t level) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::ShowSkill, this, index, skillId, level);
  Ui::Texture* texture = imgSkill[static_cast<size_t>(index)].Get();
  texture->gameObject()->SetActive(true);
  shownSkillIds.push_back(skillId);
  showedSkillIcon.push_back(imgSkill[static_cast<size_t>(index)]);
  const StaticDataPool* tables = TablePools();
  const StaticSkillVo* row =
      tables && tables->staticSkillPool ? tables->staticSkillPool->GetStaticDataVo(skillId, level) : nullptr;
  if (!row)
    Debug::LogError("EverydayFuBenEnterPanel: skill " + std::to_string(skillId) + " level " + std::to_string(level) +
                    " has no row; its texture stays blank");
  // Pushed even when null, so that showedSkillVo and showedSkillIcon keep the same positions;
  // SkillClick pairs them by index and passes over the null.
  showedSkillVo.push_back(row);
  texture->mainTexture = row ? ResourcePathStartDefine::GetSkillIcon(row->icon) : std::string();
}

// Finds the clicked texture among those shown now and opens the info panel for its skill. A
// texture whose skill had no row does not respond.
void EverydayFuBenEnterPanel::SkillClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::SkillClick, this, button);
  for (size_t i = 0; i < showedSkillIcon.size() && i < showedSkillVo.size(); ++i) {
    Ui::Texture* texture = showedSkillIcon[i].Get();
    if (!texture || texture->gameObject() != button || !showedSkillVo[i]) continue;
    // The values are copied out for the callback, which runs later and does not touch this panel,
    // so a change of level in the meantime does not alter what opens.
    const StaticSkillVo* skill = showedSkillVo[i];
    const StaticEnemyShuXingVo* stats = staticEnemyShuXingVo;
    const float y = button->transform()->position().y;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::HeroSingleSkillInfoPanel, [skill, stats, y](Engine::GameObject* go) {
        auto* info = go ? go->GetComponent<HeroSingleSkillInfoPanel>() : nullptr;
        if (!info) return;
        info->CreateEnemy(skill, stats);
        Engine::Vector3 at = go->transform()->position();
        at.y = y;
        // Only the height is taken from the clicked icon; the info panel keeps its own x and z.
        go->transform()->SetPosition(at);
      });
    return;
  }
}

// Explains why a level is locked by joining the conditions not yet met. When both the role level
// and the progress fall short, the rank part comes first and 并且 links it to the part about
// clearing the level before.
void EverydayFuBenEnterPanel::OnSelectDisable(int32_t level) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnSelectDisable, this, level);
  auto it = std::find_if(voList.begin(), voList.end(), [level](const auto& r) { return r.level == level; });
  if (it == voList.end()) return;
  std::string text = "下一关在";
  bool rank = false;
  if (RoleLevel() < it->needLevel) {
    text += "主角位阶达到" + ZhuJueRank(it->needLevel);
    rank = true;
  }
  if (Progress() < it->level) text += std::string(rank ? "并且" : "") + "通关上一关";
  text += "后解锁";
  Tip(text);
}

// Opens the level-up popup once for each newly reached level. With 3 stored and progress 4, it
// stores 4 and shows the popup for 4; the next ShowView finds 4 stored and stops.
void EverydayFuBenEnterPanel::ShowOpen() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::ShowOpen, this);
  if (voList.empty() || !everydayFuBenVo) return;
  const int32_t progress = Progress();
  auto it = std::find_if(voList.begin(), voList.end(), [progress](const auto& r) { return r.level == progress; });
  // Progress can run past the last level once all are cleared. The last row then stands in so that
  // the reference is valid, and the check below ends the method.
  const StaticEverydayFuBenVo& next = it != voList.end() ? *it : voList.back();
  // When only the role level is too low nothing is stored, so the popup still appears on a later
  // ShowView after the player has levelled up.
  if (storedMaxLevel >= progress || RoleLevel() < next.needLevel || voList.back().level < progress) return;
  // Both the member and the preference are written: the member stops a repeat on this screen, the
  // preference one in a later session.
  storedMaxLevel = progress;
  Store::PlayerPrefs::SetInt(MaxLevelKey(type), progress);
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::EverydayFuBenLevelUpPanel, [progress](Engine::GameObject* go) {
      if (auto* popup = go ? go->GetComponent<EverydayFuBenLevelUpPanel>() : nullptr) popup->Create(progress);
    });
}

// Shows the sweeps left out of the maximum: 1 used of 3 reads 2/3, and the dot stays on until none
// are left. Without a model the maximum is taken as 3, without a record none count as used.
void EverydayFuBenEnterPanel::UpdateSaoDang(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::UpdateSaoDang, this, unused);
  const EverydayFuBenModel* model = Model();
  const int32_t max = model ? model->maxSaoDangTime : 3;
  const int32_t used = everydayFuBenVo ? everydayFuBenVo->saoDangTime : 0;
  SetText(txtSaoDang, std::to_string(max - used) + "/" + std::to_string(max));
  ShowObject(saoDangPt, used < max);
}

void EverydayFuBenEnterPanel::OnFuBen(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnFuBen, this, obj);
  const EverydayFuBenModel* model = Model();
  if (!everydayFuBenVo && model && model->GetVo(type)) {
    ShowView();  // the first record of the type: enter and sweep come on
    return;
  }
  // With a record already held only the sweep count is redrawn, which leaves the level the player
  // has selected alone.
  UpdateSaoDang();
}

void EverydayFuBenEnterPanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnPnClose, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // Any panel's closing arrives here. The win panel is the one that matters, since progress may
  // have moved on and a new level may be open. A payload of another type or an empty reference is
  // ignored.
  if (ref && dynamic_cast<const BattleWinPanel*>(ref->Get())) ShowView();
}

void EverydayFuBenEnterPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::BtnClick, this, button);
  // Without a record neither action is possible, in line with the buttons that OnSelect hides.
  if (!button || !everydayFuBenVo) return;
  if (button == btnEnter.Get()) {
    Enter();
  } else if (button == btnSaoDang.Get()) {
    const EverydayFuBenModel* model = Model();
    if (!model) return;
    // Checked before the dialog opens, so a player with no sweeps left gets the tip and no confirm
    // screen.
    if (everydayFuBenVo->saoDangTime >= model->maxSaoDangTime) {
      Tip("扫荡次数不足");
      return;
    }
    // The callback shares ownership of the record, so the dialog can still be filled if this panel
    // closes while it loads.
    std::shared_ptr<EverydayFuBenVo> vo = everydayFuBenVo;
    if (UIManager* ui = UIManager::Instance())
      ui->CreateAsync(PANEL_ID::EverydayFuBenSaoDangConfirmPanel, [vo](Engine::GameObject* go) {
        if (auto* dialog = go ? go->GetComponent<EverydayFuBenSaoDangConfirmPanel>() : nullptr) dialog->Create(vo);
      });
  }
}

// Starts a fight on the selected level: checks the data, ends a run still open, asks to enter,
// starts the battle and watches for its result. The checks come first so that a level with missing
// rows sends nothing at all.
void EverydayFuBenEnterPanel::Enter() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::Enter, this);
  EverydayFuBenModel* model = Model();
  if (!model || !staticFuBenVo) return;
  const auto* enemies = EnemiesOf(staticFuBenVo->id);
  const StaticBattleEnemyVo* battle = enemies && !enemies->empty() ? BattleRow(enemies->front().battleId) : nullptr;
  if (!battle) {
    Debug::LogError("EverydayFuBenEnterPanel: level " + std::to_string(staticFuBenVo->id) +
                    " has no first enemy with a Config/BattleMeiRi row; nothing is sent");
    return;
  }
  // A nonzero nowId is a run not yet ended; it is quit before the new one is entered, so the order
  // of the two sends matters.
  if (model->nowFuBenVo && model->nowFuBenVo->nowId != 0) {
    EverydayFuBenPacket quit;
    quit.operate = EverydayFuBenPacket::Quit;
    quit.id = model->nowFuBenVo->nowId;
    Send(quit);
  }
  EverydayFuBenPacket enter;
  enter.operate = EverydayFuBenPacket::Enter;
  enter.id = staticFuBenVo->id;
  Send(enter);
  model->remberBattleFuBenType = type;
  const StaticDataPool* tables = TablePools();
  // tables and the pools used below are not tested again, because battle and enemies could not
  // have been found without them. Hold gives the callback a share in the row, which it needs after
  // this method returns.
  auto enemy = tables->staticEverydayFuBenEnemyPool->Hold(&enemies->front());
  nowBattleVo = enemy;
  const auto* boxes = BoxesOf(staticFuBenVo->id);
  // 0 stands for no box; OnFightResult then leaves out the box request.
  const int32_t boxId = boxes && !boxes->empty() ? boxes->front().id : 0;
  std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::EVERYDAY_FUBEN,
                                            tables->staticBattleMeiRiPool->Hold(battle), nullptr, nullptr, false);
  // The fight may outlast the panel, so the watcher carries its own data and a tracked reference,
  // not this.
  Engine::Ref<P> self(this);
  FightReport::Watch(
      [enemy, boxId, self](const BattleEndReport& report) {
        P::OnFightResult(report, enemy, boxId, self);
        return true;  // one report per fight, won or lost
      });
}

// Static because the panel may be gone when the fight ends. A win needs just the enemy row and the
// box id; the panel is used on a loss alone, to redraw its check box.
void EverydayFuBenEnterPanel::OnFightResult(const BattleEndReport& report,
                                            std::shared_ptr<const StaticEverydayFuBenEnemyVo> enemy, int32_t boxId,
                                            Engine::Ref<EverydayFuBenEnterPanel> panel) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnFightResult, report, enemy, boxId, panel);
  // Any result but 1 is treated as not won: the skip choice is switched off for all types and no
  // request is sent.
  if (report.jieJuType != 1) {
    Store::PlayerPrefs::SetInt(SkipKey(), 0);
    if (P* p = panel.Get()) p->ShowCheckBox();
    return;
  }
  if (!enemy) return;
  // A win sends up to three requests in this order: the battle with its report, the box, then the
  // reward. Their ids differ in kind: the enemy row, the box row and the level. All three are
  // marked offlineSave.
  EverydayFuBenPacket battle;
  battle.operate = EverydayFuBenPacket::Battle;
  battle.id = enemy->id;
  CopyReportIntoPacket(report, battle);
  battle.offlineSave = true;
  Send(battle);
  if (boxId != 0) {
    EverydayFuBenPacket box;
    box.operate = EverydayFuBenPacket::Box;
    box.id = boxId;
    box.offlineSave = true;
    Send(box);
  } else {
    Debug::LogWarning("EverydayFuBenEnterPanel: level " + std::to_string(enemy->fubenId) +
                      " has no box row; no box request is sent");
  }
  EverydayFuBenPacket claim;
  claim.operate = EverydayFuBenPacket::GetReward;
  claim.id = enemy->fubenId;
  claim.offlineSave = true;
  Send(claim);
}

void EverydayFuBenEnterPanel::ShowCheckBox() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::ShowCheckBox, this);
  // The preference is 1 for on; a player who has never set it reads 0 and sees the box unticked.
  if (SelfCheckBox* box = checkSkipBuZhen.Get()) box->SetSelected(Store::PlayerPrefs::GetInt(SkipKey(), 0) == 1);
}

// Saved at once on each change, so the choice carries over to the other dungeon types and to the
// next opening.
void EverydayFuBenEnterPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterPanel::OnCheck, this, box);
  if (box) Store::PlayerPrefs::SetInt(SkipKey(), box->Selected() ? 1 : 0);
}

}  // namespace Veyrun
