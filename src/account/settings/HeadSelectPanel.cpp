/*
 * Fills a scrolling list with hero portraits in rows of five and turns a tap on a pickable one
 * into an avatar change. ShowView cuts the template list into groups and passes each as a payload
 * to a HeadIconBar, which deals it out to its cells. HeadIconCell::Create stores the template,
 * then Show decides whether it can be picked, tints the portrait and starts its load. BtnClick
 * relies on the `active` and `staticHeroVo` those two left behind. Cells can be refilled in place,
 * so a portrait that arrives late is checked against the cell's current template.
 */
#include "account/settings/HeadSelectPanel.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

constexpr int32_t kMainCharacter = 1;

// Null when no tables are loaded or they hold no hero pool, so the caller has to test it.
const StaticHeroPool* Heroes() {
  const StaticDataPool* tables = CellSources::LoadedTables();
  return tables ? tables->staticHeroPool.get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HeadSelectPanel

void HeadSelectPanel::Start() {
  VEYRUN_HOTFIX(&HeadSelectPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void HeadSelectPanel::ShowView() {
  VEYRUN_HOTFIX(&HeadSelectPanel::ShowView, this);
  EndlessScrollView* list = myscroller.Get();
  if (!list) return;
  HeadIconGroup all;
  if (const StaticHeroPool* pool = Heroes()) {
    // `all` is a local copy, so putting template 1 in front leaves the pool's own list alone. A
    // null entry would still take a slot and end as a hidden cell.
    all = pool->GetAllHero();
    all.insert(all.begin(), pool->GetStaticDataVo(kMainCharacter));
  } else {
    Engine::Debug::LogError("HeadSelectPanel: no hero table; the list is empty");
  }
  // Runs without a hero table too: the old rows go and Init sets the list up with none.
  list->Remove();
  for (size_t start = 0; start < all.size(); start += kPerRow) {
    // The clamp keeps the last group inside the list: 12 entries give the ranges 0-5, 5-10 and
    // 10-12, so the third bar gets two heroes.
    const size_t end = std::min(all.size(), start + kPerRow);
    list->AddChild(HeadIconBar::kPrefabPath, Payload::Of(HeadIconGroup(all.begin() + start, all.begin() + end)));
  }
  list->Init();
}

Prefab::Node HeadSelectPanel::Describe() {
  VEYRUN_HOTFIX(&HeadSelectPanel::Describe);
  using namespace Prefab;
  return Node("HeadSelectPanel")
      .Add(Panel(0))
      .Add(Script<HeadSelectPanel>([](HeadSelectPanel& panel) { panel.intPanelId = PANEL_ID::HeadSelectPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(800, 900)),
          Node("myscroller")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // The clip is 700 wide, the same as the widget of a HeadIconBar; change the two
                // together.
                panel.SetBaseClipRegion({0, 0, 700, 800});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &HeadSelectPanel::myscroller)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

// ---------------------------------------------------------------------------------------------
// HeadIconCell

void HeadIconCell::Start() {
  VEYRUN_HOTFIX(&HeadIconCell::Start, this);
  // The click holds a checked reference, so a tap after the cell is gone does nothing. BtnClick
  // reads the template at tap time, so refilling a cell needs no new binding.
  Engine::Ref<HeadIconCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeadIconCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// Gives back the handles of every portrait this cell has loaded, including ones it no longer
// shows.
void HeadIconCell::OnDestroy() {
  VEYRUN_HOTFIX(&HeadIconCell::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
}

void HeadIconCell::Create(const StaticHeroVo* vo) {
  VEYRUN_HOTFIX(&HeadIconCell::Create, this, vo);
  staticHeroVo = vo;
  Show({});
}

void HeadIconCell::Show(const Payload& obj) {
  VEYRUN_HOTFIX(&HeadIconCell::Show, this, obj);
  // Reset ahead of the early return, so an emptied cell keeps neither the former hero nor its
  // right to be picked.
  heroVo.Reset();
  active = false;
  if (!staticHeroVo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  ModelSet* models = CellSources::Models();
  if (HeroModel* heroes = models ? models->heroModel.get() : nullptr)
    heroVo = heroes->GetHeroVoByTemplateId(staticHeroVo->id);
  active = heroVo.Alive() || staticHeroVo->id == kMainCharacter;
  Ui::Texture* icon = imgIcon.Get();
  if (icon) {
    // Dropping the old path keeps the former portrait from showing while the new one loads, or if
    // it never arrives. The black tint has alpha 1, so the portrait's shape stays visible.
    icon->mainTexture.clear();
    icon->color = active ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
  }
  if (staticHeroVo->icon.empty()) return;  // an empty portrait; still pickable when owned
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("HeadIconCell: no asset manager to load portraits with");
    return;
  }
  const std::string path = ResourcePathStartDefine::GetHeroIcon(staticHeroVo->icon);
  Engine::Ref<HeadIconCell> self(this);
  const StaticHeroVo* shown = staticHeroVo;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [self, shown, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          HeadIconCell* cell = self.Get();
                          if (!cell) {
                            // With the cell gone its OnDestroy can no longer release this handle,
                            // so it is released here.
                            if (handle) handle->Release();
                            return;
                          }
                          // Stored before the template check, so the handle of an outdated
                          // portrait is also released in OnDestroy.
                          if (handle) cell->assetHandles.push_back(handle);
                          // A reused cell may show another template by now.
                          if (asset && cell->staticHeroVo == shown)
                            if (Ui::Texture* texture = cell->imgIcon.Get()) texture->mainTexture = path;
                        }));
}

void HeadIconCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HeadIconCell::BtnClick, this, clicked);
  if (!active || !staticHeroVo) return;
  ChangeHeadPacket packet;
  packet.templateId = staticHeroVo->id;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(packet);
  else
    Engine::Debug::LogError("HeadIconCell: no entry object to send the avatar change with");
  if (UIManager* manager = UIManager::Instance()) manager->Destroy(PANEL_ID::HeadSelectPanel);
}

// ---------------------------------------------------------------------------------------------
// HeadIconBar

void HeadIconBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HeadIconBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const HeadIconGroup* group = data.As<HeadIconGroup>();
  vos = group ? *group : HeadIconGroup{};
  if (!group) Engine::Debug::LogError("HeadIconBar: row data that is no group of heroes; the row is empty");
  // Emptying all cells first hides those a short row does not reach: with two heroes, cells 2 to 4
  // stay hidden.
  for (const auto& ref : cells)
    if (HeadIconCell* cell = ref.Get()) cell->Create(nullptr);
  for (size_t i = 0; i < vos.size() && i < cells.size(); ++i)
    if (HeadIconCell* cell = cells[i].Get()) cell->Create(vos[i]);
}

Prefab::Node HeadIconBar::Describe() {
  VEYRUN_HOTFIX(&HeadIconBar::Describe);
  using namespace Prefab;
  std::vector<Node> cells;
  // Centres run -280, -140, 0, 140, 280; at 120 wide the row spans -340 to 340 and fits the 700
  // widget. A sixth cell would be centred at 420, outside it.
  for (int i = 0; i < HeadSelectPanel::kPerRow; ++i)
    cells.push_back(Node("cell" + std::to_string(i))
                        .At(-280 + i * 140.0f, 0)
                        .Add(Script<HeadIconCell>(), &HeadIconBar::cells)
                        .Add(BoxCollider({120, 120, 0}))
                        .Children({Node("imgIcon").Add(Texture().Size(120, 120), &HeadIconCell::imgIcon)}));
  return Node("HeadIconBar")
      .Add(Widget().Size(700, 140), &EndlessScrollBar::widget)
      .Add(Script<HeadIconBar>())
      .Children(std::move(cells));
}

}  // namespace Veyrun
