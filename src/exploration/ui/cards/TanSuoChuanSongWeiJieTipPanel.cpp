/*
 * Tells the player which rank or tower floor is needed before the way ahead opens, and leads them
 * towards it. Create stores the task row and its conditions and writes the text at once through
 * ShowView; the go button rereads the same two fields in BtnClick. Both split on whether the row
 * is a gate task: its text lists the first two conditions untested and its button only closes the
 * tip. Otherwise only unmet conditions are told, and the button may open a goal guide before
 * closing. RankMet and TowerMet serve both text and button, so the two agree on what is unmet.
 */
#include "exploration/ui/cards/TanSuoChuanSongWeiJieTipPanel.h"

#include <limits>
#include <utility>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {

using P = TanSuoChuanSongWeiJieTipPanel;

void TanSuoChuanSongWeiJieTipPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::Start, this);
  BasePanel::Start();
  // The handler keeps a tracked reference instead of a raw this, so a click that arrives after the
  // panel is gone finds null and does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnGo.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void TanSuoChuanSongWeiJieTipPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoChuanSongWeiJieTipPanel::Create(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_,
                                           std::vector<StaticTanSuoTaskCondition> conditions_) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::Create, this, staticTanSuoTaskVo_, conditions_);
  // The moves come after the hotfix line, which still reads both parameters.
  staticTanSuoTaskVo = std::move(staticTanSuoTaskVo_);
  conditions = std::move(conditions_);
  ShowView();
}

std::string TanSuoChuanSongWeiJieTipPanel::RankText(int64_t num) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::RankText, num);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJiePool* pool = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  // A condition's number is 64-bit but the pool's key is 32-bit. Without this check 4294967297
  // would be narrowed to 1 and name an unrelated rank.
  const bool inRange = num >= std::numeric_limits<int32_t>::min() && num <= std::numeric_limits<int32_t>::max();
  const StaticZhuJueWeiJieVo* rank = pool && inRange ? pool->GetStaticDataVo(static_cast<int32_t>(num)) : nullptr;
  // Missing tables, a number out of range and an absent row all end here. The empty result lets
  // the gate branch of ShowView leave the rank out.
  if (!rank) {
    Engine::Debug::LogError("TanSuoChuanSongWeiJieTipPanel: no main-character rank row " + std::to_string(num) +
                            "; the rank is not told");
    return {};
  }
  return "主角" + AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶";
}

bool TanSuoChuanSongWeiJieTipPanel::RankMet(int64_t num) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::RankMet, num);
  // Without a role the rank counts as unmet, so the condition is still told.
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return role && role->level >= num;
}

bool TanSuoChuanSongWeiJieTipPanel::TowerMet(int64_t num) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::TowerMet, num);
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  // The last cleared floor is taken as one below nowLevel: with nowLevel 11, floor 10 is met (10
  // >= 10) and floor 11 is not. The cast comes before the subtraction, so it cannot overflow 32
  // bits.
  return tower && static_cast<int64_t>(tower->nowLevel) - 1 >= num;
}

void TanSuoChuanSongWeiJieTipPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::ShowView, this);
  std::string text = "前方过于危险，";
  if (staticTanSuoTaskVo && staticTanSuoTaskVo->finishType == kGateTask) {
    // A gate task's conditions are read by position, not by type: the first gives the rank row,
    // the second the tower floor, and later ones are ignored.
    if (!conditions.empty()) {
      const std::string rank = RankText(conditions[0].num);
      if (!rank.empty()) text += rank + "，";
    }
    if (conditions.size() >= 2) text += "蛮荒试炼通过第" + std::to_string(conditions[1].num) + "关";
  } else {
    // Met conditions and other types are skipped. With a rank and tower floor 30 both unmet, the
    // rank text, "，" and "蛮荒试炼通过第30关" follow one another before "开启".
    for (size_t i = 0; i < conditions.size(); ++i) {
      const StaticTanSuoTaskCondition& c = conditions[i];
      std::string part;
      if (c.type == kConditionRank && !RankMet(c.num))
        part = RankText(c.num);
      else if (c.type == kConditionTower && !TowerMet(c.num))
        part = "蛮荒试炼通过第" + std::to_string(c.num) + "关";
      else
        continue;
      text += part;
      if (i + 1 < conditions.size()) text += "，";
    }
  }
  text += "开启";
  if (Ui::Label* desc = txtDesc.Get()) desc->text = text;
}

void TanSuoChuanSongWeiJieTipPanel::OpenGuide(int32_t guideId, int32_t param1) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::OpenGuide, guideId, param1);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback captures only the two numbers, never the tip, because BtnClick destroys the tip
  // right after asking for the guide.
  ui->CreateAsync(PANEL_ID::MuBiaoGuidePanel, [guideId, param1](Engine::GameObject* go) {
    if (MuBiaoGuidePanel* guide = go ? go->GetComponent<MuBiaoGuidePanel>() : nullptr)
      guide->Create(guideId, param1, 0);
    else
      Engine::Debug::LogError("TanSuoChuanSongWeiJieTipPanel: screen 4005 holds no goal guide; guide " +
                              std::to_string(guideId) + " is not shown");
  });
}

void TanSuoChuanSongWeiJieTipPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::BtnClick, this, btn);
  if (!btn || btn != btnGo.Get()) return;
  // The same split as in ShowView: a missing row counts as an ordinary task, and a gate task goes
  // straight to closing.
  if (!staticTanSuoTaskVo || staticTanSuoTaskVo->finishType != kGateTask) {
    // Both flags are gathered over the whole list first, so an unmet tower floor wins over an
    // unmet rank whatever their order.
    bool towerUnmet = false;
    bool rankUnmet = false;
    for (const StaticTanSuoTaskCondition& c : conditions) {
      if (c.type == kConditionTower && !TowerMet(c.num)) towerUnmet = true;
      if (c.type == kConditionRank && !RankMet(c.num)) rankUnmet = true;
    }
    if (towerUnmet) {
      OpenGuide(kTowerGuide, 0);
    } else if (rankUnmet) {
      _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
      auto* world = scenes ? dynamic_cast<TanSuo3DScene*>(scenes->Get3DScene(Scenes::TanSuo3DScene)) : nullptr;
      if (!world) {
        Engine::Debug::LogError("TanSuoChuanSongWeiJieTipPanel: no exploration scene to look for enemies in");
      } else if (const int32_t mapId = world->GetRemainEnemyMap(); mapId < 1) {
        const SystemOpenModel* unlocks = ModelOf(&ModelSet::systemOpenModel);
        if (unlocks && unlocks->CheckOpen(PANEL_ID::EverydayFuBenListPanel)) OpenGuide(kDungeonGuide, 0);
      } else {
        const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
        // With mapId 7 and nowMapId 7 the guide for this map opens without a parameter; with
        // nowMapId 5, or no model, the other-map guide gets 7.
        if (model && mapId == model->nowMapId)
          OpenGuide(kThisMapGuide, 0);
        else
          OpenGuide(kOtherMapGuide, mapId);
      }
    }
  }
  // Reached on each path past the button check, also when no guide could be opened, so the tip
  // does not stay up after a tap.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoChuanSongWeiJieTipPanel);
}

Prefab::Node TanSuoChuanSongWeiJieTipPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoChuanSongWeiJieTipPanel::Describe);
  using namespace Prefab;
  // The bindings fill the fields that Start and ShowView use. The screen-sized BtnClose0 joins the
  // base's close buttons and is listed before the background and the go button.
  return Node("TanSuoChuanSongWeiJieTipPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoChuanSongWeiJieTipPanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnClose0").Add(Widget().Size(1280, 720)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(560, 320)),
          Node("txtDesc").At(0, 40).Add(Label().Size(480, 120), &P::txtDesc),
          Node("btnGo").At(0, -100).Add(Sprite().Size(200, 64)).Add(Button()).Bind(&P::btnGo),
      });
}

}  // namespace Veyrun
