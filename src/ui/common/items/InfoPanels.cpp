/*
 * Fills two information panels, one for a single reward entry and one for a named list of rewards.
 * ItemInfoPanel stores the entry and branches on its type: items and gems are looked up by id in
 * their tables, while other types count as resources and are described by the type alone. Its
 * icons arrive later through LoadIcon, which keeps the handles on the panel. BoxInfoPanel stores
 * the texts and rewards, deals the rewards out to its bound cells and centres the resulting row.
 */
#include "ui/common/items/InfoPanels.h"

#include <array>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/items/ItemFrames.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using namespace CellSources;

constexpr const char* kRandomGemIcon = "icon_suijibaoshi";
constexpr const char* kRandomGem = "随机宝石";
// Indexed by subType minus one, so the order of the entries matters.
constexpr std::array<const char*, 3> kSubTypes = {"道具", "材料", "碎片"};

// Pairs of resource type and description. The search takes the first match, so a type should be
// listed once; a type that is not listed has no description.
constexpr std::pair<int32_t, const char*> kResourceDescs[] = {
    {1, "用于金币商店中兑换商品。"},
    {3, "用于抽取伙伴及购买各种钻石商品。"},
    {4, "通过血战和竞技场获得，可以在竞技场商店中用于购买物品。"},
    {7, "用于提升伙伴等级。"},
    {14, "用于提升主角等级。"},
    {15, "Dravik猜猜猜活动中，用于参与竞猜。"},
    {16, "Dravik猜猜猜活动中，用于兑换欢乐商店中的物品"},
    {18, "通过终极无限BOSS获得，可用于购买终极无限BOSS商店内的商品。"},
    {19, "用于合成馆中合成SSS。"},
    {22, "通过跨服首领战获得，可用于购买首领战商店内的商品。"},
    {25, "通过打铁获得，用于打铁商店购买道具或陈列品。"},
    {34, "通过参与深渊获得，可以在深渊商店中用于购买物品。"},
    {41, "通过双免BOSS获得，可用于购买双免BOSS商店内的商品。"},
    {99, "通过打赏获得，可以用来购买钻石，礼包以及签订永恒契约等"},
};

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

}  // namespace

// --- ItemInfoPanel

std::string ItemInfoPanel::ResourceDesc(int32_t type) {
  VEYRUN_HOTFIX(&ItemInfoPanel::ResourceDesc, type);
  for (const auto& [t, desc] : kResourceDescs)
    if (t == type) return desc;
  // An empty string means there is no text for this type: 7 finds its line in the list, 2 does
  // not. ShowView tests for it before it writes the label.
  return {};
}

void ItemInfoPanel::Start() { VEYRUN_HOTFIX(&ItemInfoPanel::Start, this); }

void ItemInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ItemInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void ItemInfoPanel::Create(const DropVo& entry) {
  VEYRUN_HOTFIX(&ItemInfoPanel::Create, this, entry);
  // The entry is copied, so ShowView can run again later without the caller's object.
  dropVo = entry;
  ShowView();
}

void ItemInfoPanel::LoadIcon(const std::string& path) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  // The load may finish after the panel is gone. The callback therefore looks the panel up again
  // and, when there is none, releases the handle itself, as nobody else would hold it.
  Engine::Ref<ItemInfoPanel> self(this);
  assets->LoadAsync(
      path, Assets::AssetKind::Texture,
      YooAssetManager::OnAssetHandle([self, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        ItemInfoPanel* panel = self.Get();
        if (!panel) {
          if (handle) handle->Release();
          return;
        }
        // Stored whether or not an asset came with it, so the panel holds the handle of a failed
        // load as well.
        if (handle) panel->assetHandles.push_back(handle);
        if (Ui::Texture* tex = panel->imgIcon.Get(); tex && asset) tex->mainTexture = path;
      }));
}

void ItemInfoPanel::SetRarity(int32_t rarity) {
  // A rarity without a frame gives null here, and the sprite then keeps its present name.
  if (Ui::Sprite* frame = imgColor.Get(); frame && ItemFrames::Of(rarity)) frame->spriteName = ItemFrames::Of(rarity);
  if (Ui::Label* name = txtName.Get()) name->gradientTop = AITool::GetItemRareColor(rarity);
}

void ItemInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&ItemInfoPanel::ShowView, this);
  if (Ui::Label* num = txtNum.Get()) {
    // A negative count means that there is no number to show, so the label is hidden; 0 is a real
    // count and is drawn as "0".
    num->gameObject()->SetActive(dropVo.itemNum >= 0);
    if (dropVo.itemNum >= 0) num->text = std::to_string(dropVo.itemNum);
  }
  const StaticDataPool* t = LoadedTables();
  // Built ahead of the switch because both the item and the gem branch log it when their row is
  // missing.
  const std::string unknown = "ItemInfoPanel: entry " + std::to_string(dropVo.itemType) + "|" +
                              std::to_string(dropVo.itemId) + " has no table row; drawn unknown";
  switch (dropVo.itemType) {
    case DropItem::kItemType: {
      // Null stands for a table that is not loaded as well as for an unknown id; both are logged
      // and drawn with empty texts.
      const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(dropVo.itemId) : nullptr;
      if (!row) {
        Engine::Debug::LogError(unknown);
        SetText(txtName, "");
        SetText(txtDesc, "");
        SetRarity(0);
        return;
      }
      SetText(txtName, row->name);
      SetText(txtDesc, row->desc);
      LoadIcon(kItemIconRoot + row->icon);
      // Keeps the index inside kSubTypes: subtype 2 reads entry 1, "材料", while 0 or 4 leaves the
      // type label as it is. The size is cast so that the comparison stays signed.
      if (row->subType >= 1 && row->subType <= static_cast<int32_t>(kSubTypes.size()))
        SetText(txtType, kSubTypes[static_cast<size_t>(row->subType - 1)]);
      SetRarity(row->color);
      return;
    }
    case DropItem::kGemType: {
      // Type and rarity are set before the id is examined, so the random, unknown and known gem
      // share them.
      SetText(txtType, "宝石");
      SetRarity(0);
      // Id 0 stands for a random gem and has no row to look up. Testing it first keeps it from
      // being logged as a missing entry.
      if (dropVo.itemId == 0) {
        SetText(txtName, kRandomGem);
        SetText(txtDesc, kRandomGem);
        // This icon is read from the item folder, unlike those of the gems in the table, which
        // come from the gem folder.
        LoadIcon(std::string(kItemIconRoot) + kRandomGemIcon);
        return;
      }
      const StaticBaoShiVo* row =
          t && t->staticBaoShiPool ? t->staticBaoShiPool->GetStaticDataVo(dropVo.itemId) : nullptr;
      if (!row) {
        Engine::Debug::LogError(unknown);
        SetText(txtName, "");
        SetText(txtDesc, "");
        return;
      }
      LoadIcon(kGemIconRoot + row->icon);
      SetText(txtName, row->name);
      SetText(txtDesc, row->desc);
      return;
    }
    // Here the type alone selects icon, name and description, and itemId is not used for the
    // drawing.
    default: {
      SetText(txtType, "其他");
      LoadIcon(kItemIconRoot + ResourceType::GetResourceIcon(dropVo.itemType));
      SetText(txtName, ResourceType::GetResourceName(dropVo.itemType));
      if (std::string desc = ResourceDesc(dropVo.itemType); !desc.empty()) SetText(txtDesc, desc);
      SetRarity(0);
      return;
    }
  }
}

Prefab::Node ItemInfoPanel::Describe() {
  VEYRUN_HOTFIX(&ItemInfoPanel::Describe);
  using namespace Prefab;
  // Frame and icon share one centre: 110 against 100 pixels leaves a border of 5 on each side.
  return Node("ItemInfoPanel")
      .Add(Panel(0))
      .Add(Script<ItemInfoPanel>([](ItemInfoPanel& panel) { panel.intPanelId = PANEL_ID::ItemInfoPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(560, 300)),
          Node("imgColor").At(-180, 60).Add(Sprite().Size(110, 110), &ItemInfoPanel::imgColor),
          Node("imgIcon").At(-180, 60).Add(Texture().Size(100, 100), &ItemInfoPanel::imgIcon),
          Node("txtName").At(0, 90).Add(Label(), &ItemInfoPanel::txtName),
          Node("txtType").At(0, 50).Add(Label(), &ItemInfoPanel::txtType),
          Node("txtNum").At(0, 10).Add(Label(), &ItemInfoPanel::txtNum),
          Node("txtDesc").At(0, -80).Add(Label().Size(480, 100), &ItemInfoPanel::txtDesc),
      });
}

// --- BoxInfoPanel

void BoxInfoPanel::Start() { VEYRUN_HOTFIX(&BoxInfoPanel::Start, this); }

void BoxInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&BoxInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void BoxInfoPanel::Create(std::vector<DropVo> rewards, std::string name, std::string info) {
  VEYRUN_HOTFIX(&BoxInfoPanel::Create, this, rewards, name, info);
  // The moves come after the hook line, which still needs the arguments filled.
  drops = std::move(rewards);
  boxName = std::move(name);
  boxInfo = std::move(info);
  // Show draws from the stored fields and does not use its object argument for that, so null will
  // do.
  Show(nullptr);
}

void BoxInfoPanel::Show(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BoxInfoPanel::Show, this, obj);
  SetText(txtBoxName, boxName);
  SetText(txtBoxInfo, boxInfo);
  // References that are empty are left out, so the list has no gaps and can be shorter than
  // dropItems.
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(drops, cells);
  // Centres the widgets that InitDropItemList returned, not the whole set of cells, so the row
  // fits the rewards at hand.
  if (Ui::Widget* row = groupDrop.Get()) UITool::SetWidgetCenter(row, shown, true, 0);
}

Prefab::Node BoxInfoPanel::Describe() {
  VEYRUN_HOTFIX(&BoxInfoPanel::Describe);
  using namespace Prefab;
  std::vector<Node> cells;
  Node group = Node("groupDrop").At(0, -60);
  group.Add(Widget().Size(560, 120), &BoxInfoPanel::groupDrop);
  for (int i = 0; i < kCells; ++i) {
    // The same name goes to the cell and to its binding, "DropItem0" for the first one. If the two
    // differed, the binding would not point at the cell.
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    group.BindAt(name, &BoxInfoPanel::dropItems);
  }
  // The cells are handed over only after the loop, once the list is complete, because the move
  // empties it.
  group.Children(std::move(cells));
  return Node("BoxInfoPanel")
      .Add(Panel(0))
      .Add(Script<BoxInfoPanel>([](BoxInfoPanel& panel) { panel.intPanelId = PANEL_ID::BoxInfoPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(600, 360)),
          Node("txtBoxName").At(0, 140).Add(Label(), &BoxInfoPanel::txtBoxName),
          Node("txtBoxInfo").At(0, 90).Add(Label().Size(520, 60), &BoxInfoPanel::txtBoxInfo),
          std::move(group),
      });
}

}  // namespace Veyrun
