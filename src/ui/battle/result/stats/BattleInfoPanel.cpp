/*
 * Shows one or two recorded fights: texts and skill icons on the panel, the line-up in a separate
 * 3D scene. Create copies the records it is given, fills the panel from the first and calls
 * ShowFight, which loads the scene if none is open and passes it the chosen fight through
 * ShowInScene; the tabs lead to ShowFight too. battleInfoVo and staticBattleEnemyVo point into the
 * panel's own copies. Between Start and removal, an event carrying a hero or an enemy drives the
 * detail drawer. The panel owns the scene, so RemovePanel destroys it.
 */
#include "ui/battle/result/stats/BattleInfoPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/MyDateTime.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/formation/BuZhenHeroInfo.h"
#include "ui/battle/result/stats/BattleInfoScene.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

using Engine::Debug;

constexpr int32_t kSkillLevel = 1;

// A hero may arrive as an engine reference or as a shared pointer. Any other payload gives null,
// as does a reference whose hero is gone, and ShowHeroInfo then tries the payload as an enemy.
HeroVo* HeroIn(const Payload& payload) {
  if (const auto* ref = payload.As<Engine::Ref<HeroVo>>()) return ref->Get();
  if (const auto* shared = payload.As<std::shared_ptr<HeroVo>>()) return shared->get();
  return nullptr;
}

// The skill's own level-1 row: the pool's look-up would fall back to another level.
const StaticSkillVo* LevelOneRow(const StaticMainSkillPool* pool, int32_t id) {
  const std::vector<StaticSkillVo>* rows = pool ? pool->GetStaticDataVoList(id) : nullptr;
  if (rows)
    for (const StaticSkillVo& row : *rows)
      if (row.level == kSkillLevel) return &row;
  return nullptr;
}

// Null becomes an empty optional, so the panel keeps none of the pointers its caller passed to
// Create.
template <class T>
std::optional<T> CopyOf(const T* value) {
  return value ? std::optional<T>(*value) : std::nullopt;
}

// The address lies inside the optional, so it must be taken again after the optional is reset or
// assigned; Create and ShowFight do so.
template <class T>
const T* AddressOf(const std::optional<T>& value) {
  return value ? &*value : nullptr;
}

}  // namespace

Prefab::Node BattleInfoPanel::Describe() {
  VEYRUN_HOTFIX(&BattleInfoPanel::Describe);
  using namespace Prefab;
  using P = BattleInfoPanel;
  Node tabs = Node("selectGroup").At(-200, 260).Add(Script<SelectGroup>(), &P::selectGroup);
  // The button's index is the fight number itself, which is what OnSelect tests for. The tabs
  // stand 140 apart, fight 1 at x 0 and fight 2 at x 140.
  for (int32_t fight = 1; fight <= 2; ++fight)
    tabs.Children({Node("tab" + std::to_string(fight))
                       .At(140.0f * static_cast<float>(fight - 1), 0)
                       .Add(Sprite().Size(120, 50))
                       .Add(Button())
                       .Add(Script<SelectBtn>([fight](SelectBtn& b) { b.index = fight; }), &SelectGroup::selects)
                       .Children({Node("Label").Add(Label(fight == 1 ? "第一场" : "第二场").Size(110, 40))})});
  Node skills = Node("skills").At(-80, -250);
  // ShowView pairs the slot at index i with the record's skill at index i, so the order in which
  // the slots are added matters.
  for (int i = 0; i < kSkillSlots; ++i)
    skills.Children({Node("imgSkill" + std::to_string(i))
                         .At(90.0f * static_cast<float>(i), 0)
                         .Add(Texture().Size(76, 76), &P::imgSkills)});
  return std::move(
      Node("BattleInfoPanel")
          .Add(Panel(0))
          .Add(Script<P>([](P& panel) {
            panel.panelIdString = "BattleInfoPanel";
            panel.intPanelId = PANEL_ID::BattleInfoPanel;
          }))
          .Children({
              Node("btnClose").At(330, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
              tabs,
              Node("txtTime").At(-200, -190).Add(Label().Size(200, 30), &P::txtTime),
              Node("txtZhanLi").At(100, -190).Add(Label().Size(200, 30), &P::txtZhanLi),
              skills,
              BuZhenHeroInfo::Describe(),
          })
          .BindAt("BuZhenHeroInfo", &P::buZhenHeroInfo));
}

std::string BattleInfoPanel::ClearTimeText(int32_t clearTime) {
  VEYRUN_HOTFIX(&BattleInfoPanel::ClearTimeText, clearTime);
  if (clearTime < 0) {
    Debug::LogError("BattleInfoPanel: clear time " + std::to_string(clearTime) + " is negative; shown as 0");
    clearTime = 0;
  }
  // The clear time is counted in frames, and the integer division drops a part second: frames
  // worth 125.5 seconds count as 125, which is minute 2 and second 5.
  const MyDateTime span(clearTime / kFramesPerSecond, kShownZone);
  return AITool::SetNumTo2Lenth(span._minute) + ":" + AITool::SetNumTo2Lenth(span._seconds);
}

void BattleInfoPanel::Awake() {
  VEYRUN_HOTFIX(&BattleInfoPanel::Awake, this);
  BasePanel::Awake();
  SelectGroup* group = selectGroup.Get();
  if (!group) return;
  // Hidden until the Create for two fights shows it; with a single fight there is nothing to
  // switch between.
  group->gameObject()->SetActive(false);
  // The callback holds a reference it must resolve first, so a selection made after the panel is
  // gone does nothing.
  Engine::Ref<BattleInfoPanel> self(this);
  group->callBack = [self](int32_t index) {
    if (BattleInfoPanel* panel = self.Get()) panel->OnSelect(index);
  };
  group->SetIndex(1);
}

void BattleInfoPanel::Start() {
  VEYRUN_HOTFIX(&BattleInfoPanel::Start, this);
  BasePanel::Start();
  if (BuZhenHeroInfo* drawer = buZhenHeroInfo.Get()) drawer->gameObject()->SetActive(true);
  Listen(true);
}

void BattleInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleInfoPanel::OnDestroy, this);
  // Repeats the unhooking done in RemovePanel, for a panel that is destroyed without it having
  // run.
  Listen(false);
  BasePanel::OnDestroy();
}

void BattleInfoPanel::RemovePanel() {
  VEYRUN_HOTFIX(&BattleInfoPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // The Destroy below deals with a scene that is already open, the flag with one still loading.
  // The reference held by the load can still resolve after removal, so it alone would not tell
  // that the panel was closed.
  closed_ = true;
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleInfoScene);
  Listen(false);
}

void BattleInfoPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&BattleInfoPanel::Listen, this, on);
  // Made anew on each call, so removal depends on two handlers for the same object and method
  // comparing equal.
  const auto handler = CallBackFunctionWithObject::Make(this, &BattleInfoPanel::ShowHeroInfo);
  EventCenter& bus = EventCenter::instance();
  // Removed first: Start and a late second call never listen twice.
  bus.RemoveListener(GameEventTypeDefine::BuZhenShowHeroInfo, handler);
  if (on) bus.AddListener(GameEventTypeDefine::BuZhenShowHeroInfo, handler);
}

void BattleInfoPanel::Create(const BattleInfoVo* battleInfo, const StaticBattleEnemyVo* staticBattleEnemy) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (BattleInfoPanel::*)(const BattleInfoVo*, const StaticBattleEnemyVo*)>(&BattleInfoPanel::Create),
      "BattleInfoPanel.Create", this, battleInfo, staticBattleEnemy);
  battleInfoVo1 = CopyOf(battleInfo);
  // Both second-fight copies are emptied so that data from an earlier call for two fights does not
  // stay behind.
  battleInfoVo2.reset();
  staticBattleEnemyVo1 = CopyOf(staticBattleEnemy);
  staticBattleEnemyVo2.reset();
  // Points at the panel's copy, not at the argument. It is null when no record was given, a case
  // ShowView handles.
  battleInfoVo = AddressOf(battleInfoVo1);
  ShowView();
  ShowFight(1);
}

void BattleInfoPanel::Create(const BattleInfoVo* battleInfo1, const BattleInfoVo* battleInfo2,
                             const StaticBattleEnemyVo* staticBattleEnemy1,
                             const StaticBattleEnemyVo* staticBattleEnemy2) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (BattleInfoPanel::*)(const BattleInfoVo*, const BattleInfoVo*, const StaticBattleEnemyVo*,
                                            const StaticBattleEnemyVo*)>(&BattleInfoPanel::Create),
      "BattleInfoPanel.Create", this, battleInfo1, battleInfo2, staticBattleEnemy1, staticBattleEnemy2);
  battleInfoVo1 = CopyOf(battleInfo1);
  battleInfoVo2 = CopyOf(battleInfo2);
  staticBattleEnemyVo1 = CopyOf(staticBattleEnemy1);
  staticBattleEnemyVo2 = CopyOf(staticBattleEnemy2);
  battleInfoVo = AddressOf(battleInfoVo1);
  ShowView();
  if (SelectGroup* group = selectGroup.Get()) {
    // The selection goes back to the first tab before the group appears, in step with the
    // ShowFight(1) that ends this method.
    group->SetIndex(1);
    group->gameObject()->SetActive(true);
  }
  ShowFight(1);
}

void BattleInfoPanel::OnSelect(int32_t index) {
  VEYRUN_HOTFIX(&BattleInfoPanel::OnSelect, this, index);
  // Index 1 means the first fight; any other value shows the second.
  ShowFight(index == 1 ? 1 : 2);
}

void BattleInfoPanel::ShowFight(int32_t fight) {
  VEYRUN_HOTFIX(&BattleInfoPanel::ShowFight, this, fight);
  // Stored before the scene is looked for, because a load ends later and ShowInScene reads the
  // fields at that moment. If fight 2 is chosen while the scene for fight 1 is loading, the scene
  // shows fight 2 when it arrives.
  sceneFight_ = fight;
  staticBattleEnemyVo = AddressOf(fight == 1 ? staticBattleEnemyVo1 : staticBattleEnemyVo2);
  // An open scene is reused and only given new content; the load below is for the case where there
  // is none.
  if (battleInfoScene.Get()) {
    ShowInScene();
    return;
  }
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("BattleInfoPanel: no 3D scene manager; the line-up is not shown");
    return;
  }
  Engine::Ref<BattleInfoPanel> self(this);
  scenes->CreateAsync(Scenes::BattleInfoScene, [self](Engine::GameObject* root) {
    BattleInfoPanel* panel = self.Get();
    if (!panel || panel->closed_) {
      // Closed while the scene loaded: the scene is the panel's and goes too.
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
        manager->Destroy(Scenes::BattleInfoScene);
      return;
    }
    BattleInfoScene* scene = root ? root->GetComponent<BattleInfoScene>() : nullptr;
    // A null root and a root without the scene component end here. battleInfoScene stays unset, so
    // the next ShowFight asks for the scene again.
    if (!scene) {
      Debug::LogError("BattleInfoPanel: the battle-info scene did not open; the line-up is not shown");
      return;
    }
    panel->battleInfoScene = scene;
    panel->ShowInScene();
  });
}

void BattleInfoPanel::ShowInScene() {
  VEYRUN_HOTFIX(&BattleInfoPanel::ShowInScene, this);
  // Either argument may be null when Create was given no such record; it is passed on as it is.
  if (BattleInfoScene* scene = battleInfoScene.Get())
    scene->Create(AddressOf(sceneFight_ == 1 ? battleInfoVo1 : battleInfoVo2), staticBattleEnemyVo);
}

void BattleInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&BattleInfoPanel::ShowView, this);
  if (!battleInfoVo) {
    Debug::LogError("BattleInfoPanel: no recorded clear; the texts stay empty");
    // Without a record there are no skill ids to look up, so the icon slots are hidden.
    for (const Engine::Ref<Ui::Texture>& slot : imgSkills)
      if (Ui::Texture* icon = slot.Get()) icon->gameObject()->SetActive(false);
    return;
  }
  const BattleInfoVo& info = *battleInfoVo;
  BattleLog::SetText(txtTime, ClearTimeText(info.clearTime));
  BattleLog::SetText(txtZhanLi, std::to_string(info.zhanli));
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticMainSkillPool* mainSkills = tables ? tables->staticMainSkillPool.get() : nullptr;
  for (size_t i = 0; i < imgSkills.size(); ++i) {
    Ui::Texture* icon = imgSkills[i].Get();
    if (!icon) continue;
    // A slot beyond the recorded skills gets no row, and neither does a skill without a level 1
    // row. With two skills recorded, slots 0 and 1 are looked up and a slot at index 2 or above is
    // hidden.
    const StaticSkillVo* row = i < info.skillId.size() ? LevelOneRow(mainSkills, info.skillId[i]) : nullptr;
    // Set in both directions, so a slot hidden by an earlier record comes back when this one has a
    // skill for it.
    icon->gameObject()->SetActive(row != nullptr);
    if (row) BattleLog::LoadPanelTexture(this, ResourcePathStartDefine::GetSkillIcon(row->icon), imgSkills[i]);
  }
}

void BattleInfoPanel::ShowHeroInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleInfoPanel::ShowHeroInfo, this, obj);
  BuZhenHeroInfo* drawer = buZhenHeroInfo.Get();
  if (!drawer) return;
  HeroVo* hero = HeroIn(obj);
  // Tried only when the payload holds no hero, so at most one of the two pointers is set and the
  // choices below can test hero alone.
  const EnemyBuZhenVo* enemy = hero ? nullptr : BuZhenHeroInfo::EnemyOf(obj);
  // A payload with neither is a request to close: it shuts an open drawer and leaves a closed one
  // alone.
  if (!hero && !enemy) {
    if (drawer->blOpen) drawer->PlayTween(false);
    return;
  }
  // When CheckOpen answers false for this unit, the drawer is closed and its content is not filled
  // again.
  if (!(hero ? drawer->CheckOpen(hero) : drawer->CheckOpen(enemy))) {
    drawer->PlayTween(false);
    return;
  }
  drawer->PlayTween(true);
  // The battle type comes from the first fight's record, whichever tab is chosen, and is 0 when
  // there is no record.
  if (hero)
    drawer->Create(hero, battleInfoVo ? battleInfoVo->battleType : 0);
  else
    drawer->Create(enemy);
}

}  // namespace Veyrun
