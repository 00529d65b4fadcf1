/*
 * Shows the emoji of the chosen type as rows of an endless list and hands a tapped emoji back to
 * the code that opened the picker. The panel's ShowView cuts the emoji into BiaoQingRow payloads,
 * a BiaoQingBar deals its row out to its cells, and a cell loads its effect asynchronously and
 * answers taps. The choice callback takes the same path, copied from panel to row to cell. nowType
 * decides which emoji are listed, and move decides whether a rebuild starts with Init or returns
 * to the earlier scroll offset.
 */
#include "ui/main/chat/BiaoQingPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/social/BiaoQingModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/PresentationTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

const StaticBiaoQingPool* Emoji() {
  // Null when the table pool does not exist yet and also when it holds no emoji table; ShowView
  // treats both as an empty picker.
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticBiaoQingPool.get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BiaoQingPanel

void BiaoQingPanel::Awake() {
  VEYRUN_HOTFIX(&BiaoQingPanel::Awake, this);
  BasePanel::Awake();
  SelectGroup* tabs = selectGroup.Get();
  if (!tabs) return;
  // Set before the callback below is attached, so this initial choice does not reach OnSelected
  // through it; Create does the first ShowView.
  tabs->SetIndex(nowType);
  // The tab group keeps this callback, so it captures a Ref instead of `this`: if the panel is
  // gone, Get gives null and the tab change is dropped.
  Engine::Ref<BiaoQingPanel> self(this);
  tabs->callBack = [self](int32_t index) {
    if (BiaoQingPanel* panel = self.Get()) panel->OnSelected(index);
  };
}

void BiaoQingPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BiaoQingPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Moved out first: the callback may close what owns it.
  if (std::function<void()> close = std::move(cbClose)) close();
}

void BiaoQingPanel::Create(std::function<void(const StaticBiaoQingVo&)> choice, std::function<void()> close) {
  VEYRUN_HOTFIX(&BiaoQingPanel::Create, this, choice, close);
  // Both callbacks are stored before ShowView, which copies cb into the rows it builds. Assigning
  // cb later would not reach rows already in the list.
  cb = std::move(choice);
  cbClose = std::move(close);
  ShowView();
}

int BiaoQingPanel::RowCount(int count) {
  VEYRUN_HOTFIX(&BiaoQingPanel::RowCount, count);
  // Division rounded up plus one spare row, with kMinRows as the floor: 10 emoji give 12 / 3 + 1 =
  // 5 rows, 9 give 11 / 3 + 1 = 4, and 0 gives 2 / 3 + 1 = 1, raised to 4. A negative count is
  // taken as 0.
  return std::max(kMinRows, (std::max(count, 0) + kPerRow - 1) / kPerRow + 1);
}

void BiaoQingPanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&BiaoQingPanel::ShowView, this, obj);
  std::vector<const StaticBiaoQingVo*> vos;
  if (const StaticBiaoQingPool* pool = Emoji())
    vos = pool->GetStaticDataVoByType(nowType);
  else
    Engine::Debug::LogError("BiaoQingPanel: no emoji table; the picker is empty");
  std::vector<BiaoQingRow> rows(RowCount(static_cast<int>(vos.size())));
  // Emoji 7 lands in rows[2].vos[1]. RowCount gives at least one row more than the emoji fill, so
  // the row index stays in range; kPerRow must not exceed the size of BiaoQingRow::vos. Places not
  // reached stay null and become hidden cells.
  for (size_t i = 0; i < vos.size(); ++i) rows[i / kPerRow].vos[i % kPerRow] = vos[i];
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // Read before Remove empties the list, so the offset still belongs to what the player was
  // looking at.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (BiaoQingRow& row : rows) {
    // cb is copied because the next row needs it too, while the row itself is moved into its
    // payload and must not be read after this loop.
    row.cb = cb;
    list->AddChild(BiaoQingBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  if (move)
    list->Init();
  else
    list->MoveToOffset(offset);
}

void BiaoQingPanel::OnSelected(int32_t index) {
  VEYRUN_HOTFIX(&BiaoQingPanel::OnSelected, this, index);
  nowType = index;
  // Raised for this one rebuild only. Were it left true, a later refresh of the same tab would run
  // Init instead of returning to the old offset.
  move = true;
  ShowView();
  move = false;
}

Prefab::Node BiaoQingPanel::Describe() {
  VEYRUN_HOTFIX(&BiaoQingPanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  for (size_t i = 0; i < std::size(kTypes); ++i) {
    // The type doubles as the tab's index, which is why OnSelected can store the index straight
    // into nowType. The three tabs stand at x -200, -70 and 60.
    const int32_t type = kTypes[i];
    tabs.push_back(Node("tab" + std::to_string(type))
                       .At(-200 + static_cast<float>(i) * 130, 0)
                       .Add(Script<SelectBtn>([type](SelectBtn& btn) { btn.index = type; }), &SelectGroup::selects)
                       .Add(BoxCollider({120, 50, 0}))
                       .Children({
                           Node("ns").Add(Sprite(kAtlas, "tabOff").Size(120, 50)).Bind(&SelectBtn::unselected),
                           Node("s").Add(Sprite(kAtlas, "tabOn").Size(120, 50)).Bind(&SelectBtn::selected),
                       }));
  }
  return Node("BiaoQingPanel")
      .Add(Panel(0))
      .Add(Script<BiaoQingPanel>([](BiaoQingPanel& panel) { panel.intPanelId = PANEL_ID::BiaoQingPanel; }))
      .Children({
          Node("bg").Add(Sprite(kAtlas, "biaoQingBg").Size(460, 420)),
          Node("btnClose")
              .At(210, 190)
              .Add(Sprite(kAtlas, "btnClose").Size(40, 40))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("selectGroup").At(0, 170).Add(Script<SelectGroup>(), &BiaoQingPanel::selectGroup).Children(std::move(tabs)),
          Node("scrollView")
              .At(0, 130)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 420, 320});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &BiaoQingPanel::scrollView)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

// ---------------------------------------------------------------------------------------------
// BiaoQingCell

void BiaoQingCell::Start() {
  VEYRUN_HOTFIX(&BiaoQingCell::Start, this);
  Engine::Ref<BiaoQingCell> self(this);
  // The cell's own object is the tap target, so the BoxCollider that Describe gives this node sets
  // the area that reacts.
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (BiaoQingCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void BiaoQingCell::OnDestroy() {
  VEYRUN_HOTFIX(&BiaoQingCell::OnDestroy, this);
  // Handles pile up here while the cell is reused, including those of loads whose result was
  // dropped as outdated; this is where they are given back.
  Assets::ReleaseAll(assetHandles);
}

void BiaoQingCell::Create(const StaticBiaoQingVo* vo, BiaoQingChoice choice) {
  VEYRUN_HOTFIX(&BiaoQingCell::Create, this, vo, choice);
  staticBiaoQingVo = vo;
  cb = std::move(choice);
  ShowView();
}

bool BiaoQingCell::Usable() const {
  VEYRUN_HOTFIX(&BiaoQingCell::Usable, this);
  if (!staticBiaoQingVo) return false;
  if (staticBiaoQingVo->free) return true;
  // Without the model nothing counts as unlocked, so emoji that are not free show the lock.
  const BiaoQingModel* model = ModelOf(&ModelSet::biaoQingModel);
  return model && std::find(model->jieSuoList.begin(), model->jieSuoList.end(), staticBiaoQingVo->id) !=
                      model->jieSuoList.end();
}

void BiaoQingCell::ShowView() {
  VEYRUN_HOTFIX(&BiaoQingCell::ShowView, this);
  // Raised ahead of the early returns, so a load still running for the previous emoji is outdated
  // even when the cell now hides or its new emoji has no icon.
  ++loadSerial_;
  if (!staticBiaoQingVo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Walking from the last child down keeps the remaining indices valid even if a destroyed child
  // leaves its parent at once.
  if (Engine::Transform* place = tsBiaoQing.Get())
    for (int i = place->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(place->GetChild(i)->gameObject());
  ShowObject(imgLock, !Usable());
  // An emoji without an icon keeps its visible cell and its lock state; only the effect is left
  // out.
  if (staticBiaoQingVo->icon.empty()) return;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError("BiaoQingCell: no asset manager to load emoji effects with");
    return;
  }
  Engine::Ref<BiaoQingCell> self(this);
  // The number is copied at the time of the request. If loads 4 and 5 are both running, only the
  // answer carrying 5 is placed, whichever arrives last.
  const uint32_t serial = loadSerial_;
  assets->LoadAsync(kEffectRoot + staticBiaoQingVo->icon, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle(
                        [self, serial](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                          BiaoQingCell* cell = self.Get();
                          if (!cell) {
                            // With the cell gone, its OnDestroy can no longer release this handle,
                            // so it has to be released here.
                            if (handle) handle->Release();
                            return;
                          }
                          // The cell takes over the handle before PlaceEffect decides about the
                          // asset, so it is released with the cell even if the result is outdated.
                          if (handle) cell->assetHandles.push_back(std::move(handle));
                          cell->PlaceEffect(asset, serial);
                        }));
}

void BiaoQingCell::PlaceEffect(const Assets::Asset* asset, uint32_t serial) {
  VEYRUN_HOTFIX(&BiaoQingCell::PlaceEffect, this, asset, serial);
  // A reused cell may show another emoji by now, or the same one asked for twice.
  if (serial != loadSerial_ || !staticBiaoQingVo) return;
  const std::string path = kEffectRoot + staticBiaoQingVo->icon;
  if (!asset) {
    Engine::Debug::LogError("BiaoQingCell: no emoji effect " + path + "; the cell shows none");
    return;
  }
  Engine::Transform* place = tsBiaoQing.Get();
  const auto* prefab = asset->As<Assets::PrefabAsset>();
  // A missing anchor or an asset that is not a prefab leaves effect null, and the cell stays
  // without an effect.
  Engine::GameObject* effect = place && prefab ? prefab->Instantiate(place) : nullptr;
  if (!effect) return;
  // Position and scale are reset so that the effect sits on the anchor at the anchor's size,
  // whatever the prefab's root was saved with.
  effect->transform()->SetLocalPosition({0, 0, 0});
  effect->transform()->SetLocalScale({1, 1, 1});
}

void BiaoQingCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&BiaoQingCell::BtnClick, this, btn);
  if (!staticBiaoQingVo) return;
  // Asked anew at the tap, so an emoji unlocked since the last ShowView can already be chosen
  // although its lock mark is still drawn.
  if (!Usable()) {
    GoGet();
    return;
  }
  if (cb) cb(*staticBiaoQingVo);
}

void BiaoQingCell::GoGet() { VEYRUN_HOTFIX(&BiaoQingCell::GoGet, this); }

// ---------------------------------------------------------------------------------------------
// BiaoQingBar

void BiaoQingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&BiaoQingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const BiaoQingRow* row = data.As<BiaoQingRow>();
  if (!row) Engine::Debug::LogError("BiaoQingBar: row data that is no row of emoji; the row is empty");
  // The loop runs even without a row: each cell then gets null and hides itself, so a reused bar
  // does not keep the emoji of its former row. The test of k covers a template with more cells
  // than the row has places.
  for (size_t k = 0; k < cells.size(); ++k)
    if (BiaoQingCell* cell = cells[k].Get())
      cell->Create(row && k < row->vos.size() ? row->vos[k] : nullptr, row ? row->cb : nullptr);
}

Prefab::Node BiaoQingBar::Describe() {
  VEYRUN_HOTFIX(&BiaoQingBar::Describe);
  using namespace Prefab;
  using C = BiaoQingCell;
  // One description repeated kPerRow times, with the copies' scripts gathered in `cells`; their
  // order there matches the order of BiaoQingRow::vos.
  Node cell = Node("biaoQingCell")
                  .Add(Script<C>(), &BiaoQingBar::cells)
                  .Add(BoxCollider({120, 100, 0}))
                  .Children({
                      Node("tsBiaoQing").Bind(&C::tsBiaoQing),
                      Node("imgLock").At(40, -30).Add(Sprite(BiaoQingPanel::kAtlas, "lock").Size(30, 30)).Bind(&C::imgLock),
                  })
                  .Repeat(BiaoQingPanel::kPerRow);
  return Node("BiaoQingBar")
      .Add(Widget().Size(420, 110), &EndlessScrollBar::widget)
      .Add(Script<BiaoQingBar>())
      .Children({Node("cells").At(-140, 0).Add(Grid(140, 110, BiaoQingPanel::kPerRow)).Children({std::move(cell)})});
}

}  // namespace Veyrun
