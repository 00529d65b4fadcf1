/*
 * Shows what something costs as a row or column of cells, each with an icon and an amount coloured
 * by whether the player has enough. The row rebuilds its cells from the cost list through
 * templateBuilder, fills each one, then places them in its box. A cell finds the owned amount and
 * the icon from its cost entry alone, so Create on either class can be called again with new data.
 */
#include "ui/common/widgets/CommonNeedResource.h"

#include <memory>
#include <string>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/ResourceType.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

using namespace CellSources;

}  // namespace

void CommonNeedResourceCell::Create(const DropVo& entry) {
  VEYRUN_HOTFIX(&CommonNeedResourceCell::Create, this, entry);
  dropVo = entry;
  ShowView();
}

void CommonNeedResourceCell::ShowView() {
  VEYRUN_HOTFIX(&CommonNeedResourceCell::ShowView, this);
  // Filled once, and a list that already has entries is kept. The order, icon and then amount, is
  // the order used for centering below.
  if (widgetList.empty()) {
    widgetList.push_back(widgetIcon);
    widgetList.push_back(Engine::Ref<Ui::Widget>(txtCost.Get()));
  }
  ModelSet* models = Models();
  int64_t owned = 0;
  std::string icon;
  bool known = true;
  // Common items are counted in the player's package; other types are amounts kept on the role.
  // Without loaded models the owned amount stays 0.
  if (dropVo.itemType == ResourceType::DROP_COMMONITEM) {
    auto stack = models && models->packageModel ? models->packageModel->GetItemByTemplateId(dropVo.itemId) : nullptr;
    const StaticItemVo* row = nullptr;
    if (stack) {
      owned = stack->num;
      // An owned stack brings its own table row. An item the player lacks is looked up in the
      // static table, so its icon can still be shown with 0 owned.
      row = stack->staticItemVo();
    } else if (StaticDataPool* t = StaticDataPool::instance; t && t->staticItemPool) {
      row = t->staticItemPool->GetStaticDataVo(dropVo.itemId);
    }
    if (row)
      icon = row->icon;
    else
      known = false;
  } else {
    owned = models && models->roleVo ? models->roleVo->GetResByType(dropVo.itemType) : 0;
    icon = ResourceType::GetResourceIcon(dropVo.itemType);
  }
  assetHandles.NewShow();
  // Without a row there is no icon name to load. The amount is still written, with the owned count
  // found above.
  if (known)
    assetHandles.LoadTexture(kItemIconRoot + icon, imgIcon);
  else
    Engine::Debug::LogError("CommonNeedResourceCell: item " + std::to_string(dropVo.itemId) +
                            " has no item row; no icon");
  if (Ui::Label* cost = txtCost.Get()) {
    cost->text = std::to_string(dropVo.itemNum);
    if (showHaveNum) cost->text += "/" + AITool::ZipNumber(owned);
    // The real count is compared, not its shortened text. A cost of 50 with 30 owned takes color2,
    // and exactly 50 owned is enough for color1.
    cost->color = owned < dropVo.itemNum ? color2 : color1;
  }
  // Done after the text is set, so the icon and the amount are centered with the new content in
  // place.
  if (fit) {
    if (Ui::Widget* box = widgets.Get()) {
      UITool::Widgets parts;
      for (const auto& ref : widgetList)
        if (Ui::Widget* w = ref.Get()) parts.push_back(w);
      UITool::SetWidgetCenter(box, parts, true, space);
    }
  }
}

void CommonNeedResource::Create(std::vector<DropVo> costs, bool horizontalRow) {
  VEYRUN_HOTFIX(&CommonNeedResource::Create, this, costs, horizontalRow);
  // The move comes after the hot-fix line, which still needs the list; `costs` must not be read
  // from here on.
  drops = std::move(costs);
  horizontal = horizontalRow;
  ShowView();
}

void CommonNeedResource::ShowView() {
  VEYRUN_HOTFIX(&CommonNeedResource::ShowView, this);
  // Old cells go first, so repeated calls replace the row instead of adding to it, and an empty
  // cost list leaves it empty.
  for (const auto& ref : commonNeedResourceCells)
    if (CommonNeedResourceCell* cell = ref.Get()) Engine::Object::Destroy(cell->gameObject());
  commonNeedResourceCells.clear();
  if (Engine::GameObject* model = template_.Get()) model->SetActive(false);
  Ui::Widget* box = widget.Get();
  // Without a builder or a box the row stays empty, since the old cells are already gone.
  if (!templateBuilder || !box) return;
  UITool::Widgets layout;
  for (const DropVo& cost : drops) {
    Engine::GameObject* copy = templateBuilder(box->transform());
    if (!copy) continue;
    // Place and scale are set explicitly, so a copy does not depend on what its builder left
    // there.
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    auto* cell = copy->GetComponent<CommonNeedResourceCell>();
    if (!cell) continue;
    cell->Create(cost);
    // A cell without a root widget is not laid out, but it is still recorded below so that the
    // next rebuild destroys it.
    if (Ui::Widget* w = cell->widgets.Get()) layout.push_back(w);
    commonNeedResourceCells.emplace_back(cell);
  }
  // A column ignores `blCenter`, which only chooses between a centered and a left-packed row.
  if (!horizontal)
    UITool::SetWidgetTop(box, layout, static_cast<float>(space));
  else if (blCenter)
    UITool::SetWidgetCenter(box, layout, true, space);
  else
    UITool::SetWidgetLeft(box, layout, static_cast<float>(space));
}

Prefab::Node CommonNeedResourceCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&CommonNeedResourceCell::Describe, name);
  using namespace Prefab;
  using C = CommonNeedResourceCell;
  // Each part is tied to the cell field that ShowView reads. The root widget goes to `widgets`,
  // which serves both as the box the cell centers its parts in and as the piece the row lays out.
  return Node(name)
      .Add(Prefab::Widget().Size(150, 40), &C::widgets)
      .Add(Script<C>())
      .Children({
          Node("Icon")
              .Add(Prefab::Widget().Size(40, 40), &C::widgetIcon)
              .Children({Node("Tex").Add(Prefab::Texture().Size(40, 40), &C::imgIcon)}),
          Node("Cost").Add(Prefab::Label().Size(80, 30), &C::txtCost),
      });
}

Prefab::Script<CommonNeedResource> CommonNeedResource::WithStandardCells() {
  VEYRUN_HOTFIX(&CommonNeedResource::WithStandardCells);
  // One description for every copy the row makes.
  auto cell = std::make_shared<const Prefab::Node>(CommonNeedResourceCell::Describe("CostCell"));
  // Both functions capture the shared pointer, so the description lives as long as any row can
  // still build from it.
  return Prefab::Script<CommonNeedResource>([cell](CommonNeedResource& cost) {
    cost.templateBuilder = [cell](Engine::Transform* parent) { return Prefab::Build::Tree("CostCell", *cell, parent); };
  });
}

}  // namespace Veyrun
