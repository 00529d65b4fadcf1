/*
 * Builds the list of buffs for one camp inside a frame whose height is worked out from the rows.
 * Create stores the data and ShowView clears the old rows, then either shows the no-buff note at
 * once or loads the row templates and leaves the building to PlaceBars. Both ways end in LaidOut,
 * which tells the holder that the height has changed. showSerial_ ties each load to the show that
 * asked for it, and assetHandles gathers the handles of all shows until OnDestroy releases them.
 */
#include "exploration/ui/cards/TanSuoBuffMenuBar.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/Payload.h"
#include "exploration/ui/cards/TanSuoBuffBar.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

// A path absent from the loaded map gives null, which PlaceBars takes as a missing template.
const Assets::Asset* Find(const YooAssetManager::AssetMap& assets, const std::string& path) {
  auto it = assets.find(path);
  return it == assets.end() ? nullptr : it->second;
}

}  // namespace

void TanSuoBuffMenuBar::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::OnDestroy, this);
  // Raising the serial makes a load that is still under way fail the test in ShowView's callback.
  ++showSerial_;
  Assets::ReleaseAll(assetHandles);
}

void TanSuoBuffMenuBar::Create(int32_t camp_, std::vector<StaticBattleBuffVo> staticBattleBuffVos_) {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::Create, this, camp_, staticBattleBuffVos_);
  camp = camp_;
  staticBattleBuffVos = std::move(staticBattleBuffVos_);
  ShowView();
}

void TanSuoBuffMenuBar::ShowView() {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::ShowView, this);
  const uint32_t serial = ++showSerial_;
  // A camp other than 1 or 2 shows neither title, though PlaceBars would still give its rows the
  // enemy template.
  ShowObject(objCamp1, camp == 1);
  ShowObject(objCamp2, camp == 2);
  // Counting down keeps the indexes still to come valid, even if a destroyed child leaves its
  // parent at once.
  if (Engine::Transform* rows = container ? container->transform() : nullptr)
    for (int i = rows->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(rows->GetChild(i)->gameObject());
  // This branch runs without a load, so onLaidOut fires before Create returns. With the values
  // from Describe the frame becomes 70 + 60 = 130 high.
  if (staticBattleBuffVos.empty()) {
    ShowObject(objNoBuff, true);
    if (Ui::Widget* rows = container.Get()) rows->gameObject()->SetActive(false);
    if (Ui::Widget* frame = outsideWidget.Get()) frame->height = baseHeight + noBuffHeight;
    LaidOut();
    return;
  }
  ShowObject(objNoBuff, false);
  if (Ui::Widget* rows = container.Get()) rows->gameObject()->SetActive(true);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("TanSuoBuffMenuBar: no asset manager to load the buff rows with; the section is empty");
    return;
  }
  Engine::Ref<TanSuoBuffMenuBar> self(this);
  assets->LoadAsync(std::vector<std::string>{TanSuoBuffBar::kSelfBarPath, TanSuoBuffBar::kEnemyBarPath},
                    Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetList([self, serial](const YooAssetManager::AssetMap& loaded,
                                                                const std::vector<Assets::AssetHandlePtr>& handles) {
                      TanSuoBuffMenuBar* bar = self.Get();
                      // The section is gone, so nobody is left to own the handles and they are
                      // released here.
                      if (!bar) {
                        for (const Assets::AssetHandlePtr& handle : handles)
                          if (handle) handle->Release();
                        return;
                      }
                      // Handles are taken over before the serial test: those of an outdated show
                      // also need an owner that releases them in OnDestroy.
                      for (const Assets::AssetHandlePtr& handle : handles)
                        if (handle) bar->assetHandles.push_back(handle);
                      // A newer ShowView has replaced the data and started its own load; building
                      // here as well would list the rows twice.
                      if (serial != bar->showSerial_) return;
                      bar->PlaceBars(Find(loaded, TanSuoBuffBar::kSelfBarPath), Find(loaded, TanSuoBuffBar::kEnemyBarPath));
                    }));
}

void TanSuoBuffMenuBar::PlaceBars(const Assets::Asset* selfBar, const Assets::Asset* enemyBar) {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::PlaceBars, this, selfBar, enemyBar);
  Ui::Widget* rows = container.Get();
  if (!rows) return;
  const Assets::Asset* barTemplate = camp == 1 ? selfBar : enemyBar;
  // A missing template does not end the method: the layout below still runs with no widgets, so
  // the frame shrinks to baseHeight and the holder is told.
  if (!barTemplate)
    Engine::Debug::LogError(std::string("TanSuoBuffMenuBar: no row template ") + TanSuoBuffBar::BarPath(camp) +
                            "; camp " + std::to_string(camp) + " lists no rows");
  UITool::Widgets widgets;
  if (barTemplate) {
    for (const StaticBattleBuffVo& row : staticBattleBuffVos) {
      Engine::GameObject* copy =
          Tools::CreateGameObjectByObject(barTemplate, rows->transform(), {0, 0, 0}, {1, 1, 1});
      TanSuoBuffBar* bar = copy ? copy->GetComponent<TanSuoBuffBar>() : nullptr;
      if (!bar) continue;
      bar->Create(Payload::Of(row));
      if (Ui::Widget* widget = bar->widget.Get()) widgets.push_back(widget);
    }
  }
  UITool::SetWidgetTop(rows, widgets, 0);
  // With nothing stacked the height is set by hand, so that the height of an earlier show does not
  // count in the frame. Rows 220 high, for instance, give a frame of 70 + 220 = 290.
  if (widgets.empty()) rows->height = 0;
  if (Ui::Widget* frame = outsideWidget.Get()) frame->height = baseHeight + rows->height;
  LaidOut();
}

void TanSuoBuffMenuBar::LaidOut() {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::LaidOut, this);
  if (onLaidOut) onLaidOut();
}

Prefab::Node TanSuoBuffMenuBar::Describe() {
  VEYRUN_HOTFIX(&TanSuoBuffMenuBar::Describe);
  using namespace Prefab;
  using M = TanSuoBuffMenuBar;
  // baseHeight repeats the authored frame height of 70, and the container hangs at -70, right
  // under the title; these three numbers must change together. The top pivots let the frame and
  // the container grow downwards.
  return Node("TanSuoBuffMenuBar")
      .Add(Widget().Size(640, 70).Pivot(Ui::Pivot::Top), &M::outsideWidget)
      .Add(Script<M>([](M& bar) {
        bar.baseHeight = 70;
        bar.noBuffHeight = 60;
      }))
      .Children({
          Node("objCamp1").At(0, -30).Add(Sprite().Size(300, 50)).Bind(&M::objCamp1),
          Node("objCamp2").At(0, -30).Add(Sprite().Size(300, 50)).Bind(&M::objCamp2),
          Node("objNoBuff").At(0, -100).Add(Sprite().Size(400, 50)).Bind(&M::objNoBuff),
          Node("container").At(0, -70).Add(Widget().Size(600, 0).Pivot(Ui::Pivot::Top), &M::container),
      });
}

}  // namespace Veyrun
