/*
 * Takes a damage result screen from the MVP portrait and show through the count-up and drops to
 * its closing. The hero row found by ShowMvpIcon goes into PlayMvpShow, whose scene arrives in a
 * callback and whose end hands control back to the screen. Drops are read from the battle record
 * and placed once their cell template has loaded. No state is kept here: the screens own the
 * figures, cells and scene, and a panel is held as a Ref across a load and looked up again before
 * use.
 */
#include "features/pve/PveResultParts.h"

#include <cmath>
#include <limits>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleModel.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::PveResultParts {

using Engine::Debug;

// A float holds integers exactly only up to 2^24, so larger figures can come out rounded, even at
// f = 0 or 1. From 1000 to 5000 at f = 0.75 the result is 1000 + 4000 × 0.75 = 4000.
int64_t CountUpFigure(int64_t from, int64_t to, float f) {
  VEYRUN_HOTFIX(&CountUpFigure, from, to, f);
  if (f < 0) f = 0;
  if (f > 1) f = 1;
  // Each end converted alone: their difference in 64 bits could overflow.
  const float a = static_cast<float>(from);
  const float figure = a + (static_cast<float>(to) - a) * f;
  constexpr float kTop = 9.2233720e18f;  // 2^63, the first float past the range
  // A NaN f passes both clamps, and the range checks below are false for NaN too, so it has to be
  // caught before the cast, which is undefined for it.
  if (std::isnan(figure)) return from;
  // The largest 64-bit value rounds up to 2^63 as a float, which the cast could not take back.
  if (figure >= kTop) return std::numeric_limits<int64_t>::max();
  if (figure <= -kTop) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(figure);
}

int64_t CountUpAt(int64_t from, int64_t to, float now, float endTime, float duration) {
  VEYRUN_HOTFIX(&CountUpAt, from, to, now, endTime, duration);
  // Returning `to` itself ends the count on the exact total, not on its float rounding. Past this
  // line the time left is positive, so a zero duration gives a fraction of minus infinity, which
  // clamps to 0.
  if (now >= endTime) return to;
  // With endTime 10, duration 4 and now 9, the fraction is 1 − 1/4 = 0.75.
  return CountUpFigure(from, to, 1 - (endTime - now) / duration);
}

const StaticHeroVo* ShowMvpIcon(const std::string& owner, const BattleModel* battle, HeroIcon* icon) {
  VEYRUN_HOTFIX(&ShowMvpIcon, owner, battle, icon);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Without a battle the lookup goes ahead with id 0.
  const int32_t mvp = battle ? battle->battleMvpHeroId : 0;
  const StaticHeroVo* hero = tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(mvp) : nullptr;
  if (!hero) Debug::LogWarning(owner + ": no hero row for the MVP " + std::to_string(mvp));
  // A missing row reaches the icon as null, and the caller gets the same null back.
  if (icon) icon->CreateStatic(hero);
  return hero;
}

void PlayMvpShow(const std::string& owner, Engine::Ref<BasePanel> panel, const StaticHeroVo* hero,
                 std::function<void(BattleResultScene&)> onScene, std::function<void()> onEnded) {
  VEYRUN_HOTFIX(&PlayMvpShow, owner, panel, hero, onScene, onEnded);
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError(owner + ": no 3D scene manager; the result shows without the MVP show");
    // Runs before PlayMvpShow returns, so whatever onEnded touches must be set up before the call.
    if (onEnded) onEnded();
    return;
  }
  scenes->CreateAsync(Scenes::BattleResultScene, [owner, panel, hero, onScene = std::move(onScene),
                                                  onEnded = std::move(onEnded)](Engine::GameObject* root) {
    if (!panel.Get()) {
      // The screen may have closed and done its own cleanup while the scene was loading, so a late
      // scene is removed here.
      if (_3DSceneManager* manager = _3DSceneManager::Instance.Get(); manager && root)
        manager->Destroy(Scenes::BattleResultScene);
      return;
    }
    BattleResultScene* scene = root ? root->GetComponent<BattleResultScene>() : nullptr;
    if (!scene) {
      Debug::LogError(owner + ": the result scene did not load; the result shows without the MVP show");
      if (onEnded) onEnded();
      return;
    }
    // Handed over before the show starts, so the screen already holds the scene when the skip
    // button needs it.
    if (onScene) onScene(*scene);
    scene->Create(
        hero, true,
        [panel, onEnded] {
          // The screen can also close during the show, hence the second check.
          if (panel.Get() && onEnded) onEnded();
        },
        nullptr, true);
  });
}

std::vector<DropVo> BattleDrops() {
  VEYRUN_HOTFIX(&BattleDrops);
  const BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  return DropVo::CombineDropVos(video ? DropVo::GetList(video->A_dropData) : std::vector<DropVo>{});
}

void LoadDropCellTemplate(BasePanel* panel, std::function<void(const Assets::Asset*)> onLoaded) {
  // The cast picks this overload, since the template of the same name in the header leaves the
  // bare address ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<void (*)(BasePanel*, std::function<void(const Assets::Asset*)>)>(&LoadDropCellTemplate),
                   "PveResultParts.LoadDropCellTemplate", panel, onLoaded);
  LoadForPanel(panel, kDropItemPath, Assets::AssetKind::Prefab, std::move(onLoaded));
}

void PlaceDropCells(const std::string& owner, Ui::Widget* row, const Assets::Asset* cellTemplate,
                    const std::vector<DropVo>& drops, std::vector<Engine::Ref<DropItem>>& cells,
                    size_t leftAlignedFrom) {
  VEYRUN_HOTFIX(&PlaceDropCells, owner, row, cellTemplate, drops, cells, leftAlignedFrom);
  if (!row) return;
  if (!cellTemplate) {
    Debug::LogError(owner + ": no drop cell template " + kDropItemPath + "; no drops shown");
    return;
  }
  UITool::Widgets widgets;
  for (const DropVo& vo : drops) {
    Engine::GameObject* go =
        Tools::CreateGameObjectByObject(cellTemplate, row->transform(), {0, 55, 0}, Engine::Vector3::one());
    DropItem* cell = go ? go->GetComponent<DropItem>() : nullptr;
    if (!cell) {
      Debug::LogError(owner + ": " + kDropItemPath + " has no DropItem");
      // A copy without the component is destroyed so that no bare object stays under the row, and
      // placing stops.
      if (go) Engine::Object::Destroy(go);
      return;
    }
    cell->Create(&vo);
    cells.emplace_back(cell);
    if (Ui::Widget* widget = cell->widget()) widgets.push_back(widget);
  }
  // Only cells that have a widget count here. With leftAlignedFrom 5, four widgets are centred and
  // five start from the left.
  if (widgets.size() < leftAlignedFrom)
    UITool::SetWidgetCenter(row, widgets, true, 0);
  else
    UITool::SetWidgetLeft(row, widgets, 0);
}

void FlyToBag(const std::vector<Engine::Ref<DropItem>>& cells) {
  VEYRUN_HOTFIX(&FlyToBag, cells);
  for (const auto& ref : cells)
    if (DropItem* cell = ref.Get()) cell->ShowFlyEft({50, -50, 0}, false);
}

void OnResultButton(Engine::GameObject* button, const ResultButtons& buttons, BattleResultScene* scene,
                    const std::function<void()>& openLog) {
  VEYRUN_HOTFIX(&OnResultButton, button, buttons, scene, openLog);
  // Fields of ResultButtons may be null, so a null button would otherwise match the first unset
  // one.
  if (!button) return;
  if (button == buttons.log) {
    if (openLog) openLog();
  } else if (button == buttons.skip) {
    if (scene) scene->SkipAnim();
  } else if (button == buttons.setting) {
    BattleResultParts::Open(PANEL_ID::BattleMVPSettingPanel);
  }
}

void CloseBattleScreens(BasePanel& panel) {
  VEYRUN_HOTFIX(&CloseBattleScreens, panel);
  // ShowMvp starts the show only on a 3D screen, so only such a screen has a result scene to
  // remove.
  if (panel.bl3dPanel)
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::BattleResultScene);
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattlePanel);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(panel.gameObject());
}

}  // namespace Veyrun::PveResultParts
