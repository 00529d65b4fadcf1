/*
 * Fills the screen from one DropVo and builds its list of sources. Install registers the screen
 * and its row and places ItemGetMethodAnswer in the seam, whose Create leads to the screen's own
 * Create and on to ShowView. ShowView has two branches: a common item takes its data from the item
 * table and the bag, while other types take theirs from ResourceType, the role and GetMethod. Both
 * hand their source texts to one loop, which checks each with SplitMethod before adding a row. The
 * icon arrives separately, when the load begun by LoadIcon finishes.
 */
#include "features/economy/bag/ItemGetMethodPanel.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/defines/ResourceType.h"
#include "core/services/IItemGetMethodPanel.h"
#include "features/economy/bag/ItemGetMethodBar.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/ItemFrames.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = ItemGetMethodPanel;

// The resource check's answer: the opened screen shows the short entry.
class ItemGetMethodAnswer final : public IItemGetMethodPanel {
 public:
  // The caller passes a plain object, so the screen component has to be found on it first. If
  // there is none, the entry is logged and nothing is drawn.
  void Create(Engine::GameObject* panel, const DropVo& dropVo) override {
    auto* screen = panel ? panel->GetComponent<ItemGetMethodPanel>() : nullptr;
    if (!screen) {
      Engine::Debug::LogError("ItemGetMethodPanel: the opened screen is no where-to-get screen; entry " +
                              std::to_string(dropVo.itemType) + "|" + std::to_string(dropVo.itemId) + " is not shown");
      return;
    }
    screen->Create(dropVo);
  }
};

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Accepts a text only if the number fills it completely: "12" and "-3" pass, while "12a", " 12",
// "+12" and a value beyond int32_t fail. For "12a" the 12 has already been written to out, so out
// counts only when the result is true.
bool ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && at == end;
}

}  // namespace

Prefab::Node ItemGetMethodPanel::Describe() {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::Describe);
  using namespace Prefab;
  return Node("ItemGetMethodPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ItemGetMethodPanel";
        panel.intPanelId = PANEL_ID::ItemGetMethodPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 400).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(640, 860)),
          Node("imgColor").At(-200, 300).Add(Sprite().Size(110, 110).Depth(2), &P::imgColor),
          Node("imgIcon").At(-200, 300).Add(Texture().Size(100, 100).Depth(3), &P::imgIcon),
          Node("txtName").At(0, 320).Add(Label().Size(300, 36).FontSize(28).Depth(3), &P::txtName),
          Node("txtNum").At(0, 280).Add(Label().Size(300, 30).FontSize(22).Depth(3), &P::txtNum),
          EndlessListNode("scrollView", 600, 560),
      });
}

void ItemGetMethodPanel::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::Install, scope);
  // The screen goes under its catalogue name, the row under the path that ShowView later passes to
  // AddChild; a row registered elsewhere would not match that path.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ItemGetMethodPanel), Describe);
  Prefab::Register(scope, ItemGetMethodBar::kPrefabPath, ItemGetMethodBar::Describe);
  // In place of the recording stand-in while the scope lasts.
  static ItemGetMethodAnswer answer;
  // The seam is given a bare pointer, so the answer is a static that outlives this call. It has no
  // fields, which lets one object serve repeated installs.
  scope.Set<ItemGetMethodSeam>(&answer);
}

void ItemGetMethodPanel::Create(const DropVo& entry) {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::Create, this, entry);
  dropVo = entry;
  ShowView();
}

// Splits at the first bar: "13|0" gives 13 and 0. A second bar stays in the right half, so "1|2|3"
// fails on "2|3", and an empty half as in "|5" fails as well.
std::optional<std::pair<int32_t, int32_t>> ItemGetMethodPanel::SplitMethod(const std::string& text) {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::SplitMethod, text);
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return std::nullopt;
  int32_t systemId = 0, param = 0;
  if (!ParseInt(std::string_view(text).substr(0, bar), systemId) ||
      !ParseInt(std::string_view(text).substr(bar + 1), param))
    return std::nullopt;
  return std::make_pair(systemId, param);
}

// The order here is the order of the rows: diamonds give "4|0" and then "13|0", and a type without
// a source of its own gives just "13|0". The 13 is the row's kExplorationSystem.
std::vector<std::string> ItemGetMethodPanel::GetMethod() const {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::GetMethod, this);
  std::vector<std::string> methods;
  if (dropVo.itemType == ResourceType::DROP_HERO_EXP) methods.emplace_back("1|2");
  if (dropVo.itemType == ResourceType::DROP_ZUANSHI) methods.emplace_back("4|0");
  methods.emplace_back("13|0");
  return methods;
}

void ItemGetMethodPanel::LoadIcon(const std::string& path) {
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  // The load may finish after the screen is gone, so the callback holds a reference it can test
  // instead of a bare this.
  Engine::Ref<ItemGetMethodPanel> self(this);
  assets->LoadAsync(
      path, Assets::AssetKind::Texture,
      YooAssetManager::OnAssetHandle([self, path](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        ItemGetMethodPanel* panel = self.Get();
        // No screen is left to keep the handle, so it is released here.
        if (!panel) {
          if (handle) handle->Release();
          return;
        }
        // The handle is kept even when the asset came back null. The asset itself serves only as
        // proof that the load worked; the texture is set by path.
        if (handle) panel->assetHandles.push_back(handle);
        if (Ui::Texture* tex = panel->imgIcon.Get(); tex && asset) tex->mainTexture = path;
      }));
}

void ItemGetMethodPanel::ShowView() {
  VEYRUN_HOTFIX(&ItemGetMethodPanel::ShowView, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  std::vector<std::string> methods;
  int32_t rarity = 0;
  // Cleared first, so that a currency shown after an item does not keep that item's table row.
  staticItemVo = nullptr;
  if (dropVo.itemType == ResourceType::DROP_COMMONITEM) {
    staticItemVo = tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(dropVo.itemId) : nullptr;
    if (!staticItemVo)
      Engine::Debug::LogError("ItemGetMethodPanel: item " + std::to_string(dropVo.itemId) +
                              " has no row in Config/item; shown without name or sources");
    const PackageModel* bag = ModelOf(&ModelSet::packageModel);
    // No bag and no such item in it both show as 0.
    const PackageModel::Item held = bag ? bag->GetItemByTemplateId(dropVo.itemId) : nullptr;
    SetText(txtNum, std::to_string(held ? held->num : 0));
    // Without a table row the sources stay empty and rarity stays 0, so the list below ends up
    // with no rows.
    if (staticItemVo) {
      methods = staticItemVo->getMethod;
      LoadIcon(ResourcePathStartDefine::GetPublicIcon(staticItemVo->icon));
      SetText(txtName, staticItemVo->name);
      rarity = staticItemVo->color;
    } else {
      SetText(txtName, "");
    }
    // A rarity without a frame name leaves the sprite as it is.
    if (Ui::Sprite* frame = imgColor.Get(); frame && ItemFrames::Of(rarity)) frame->spriteName = ItemFrames::Of(rarity);
  } else {
    methods = GetMethod();
    LoadIcon(ResourcePathStartDefine::GetPublicIcon(ResourceType::GetResourceIcon(dropVo.itemType)));
    SetText(txtName, ResourceType::GetResourceName(dropVo.itemType));
    const RoleVo* role = ModelOf(&ModelSet::roleVo);
    SetText(txtNum, std::to_string(role ? role->GetResByType(dropVo.itemType) : int64_t{0}));
    if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = ItemFrames::Of(0);
  }
  // Runs for both branches; currencies still have rarity 0 here.
  if (Ui::Label* name = txtName.Get()) name->gradientTop = AITool::GetItemRareColor(rarity);

  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the list, so that the scroll position can be put back once the new
  // rows are in. Without a panel the list goes to offset zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const std::string& method : methods) {
    if (method.empty()) continue;  // an empty cell names no source
    // The row parses the text again with the same function, so one that passes here is also
    // readable there. A bad source costs its own row and the loop goes on.
    if (!SplitMethod(method)) {
      Engine::Debug::LogError("ItemGetMethodPanel: item " + std::to_string(dropVo.itemId) + " has the source \"" +
                              method + "\", which is no two integers joined by \"|\"; the row is left out");
      continue;
    }
    // The entry travels with each row because the exploration source searches the map by its item
    // id and type.
    list->AddChild(ItemGetMethodBar::kPrefabPath, Payload::Of(ItemGetMethodBar::Row{dropVo, method}));
  }
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
