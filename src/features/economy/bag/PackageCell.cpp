#include "features/economy/bag/PackageCell.h"

#include <utility>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "features/economy/bag/ItemUsePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/role/PackageModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {
namespace {

constexpr const char* kIconRoot = "PicRes/itemIcon/";

}  // namespace

Prefab::Node PackageCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&PackageCell::Describe, name);
  using namespace Prefab;
  using C = PackageCell;
  return std::move(
      Node(name)
          .Add(Widget().Size(120, 120))
          .Add(BoxCollider({120, 120, 0}))
          .Children({
              Node("containerObj")
                  .Bind(&C::containerObj)
                  .Children({
                      Node("colorBg").Add(Sprite().Size(120, 120), &C::colorBg),
                      Node("icon").Add(Texture().Size(100, 100).Depth(2), &C::icon),
                      Node("txtNum").At(30, -40).Add(Label().Size(60, 24).Depth(3), &C::txtNum),
                      Node("txtName").At(0, -75).Add(Label().Size(120, 24).Depth(3), &C::txtName),
                      Node("redpoint").At(50, 50).Inactive().Add(Sprite().Size(24, 24).Depth(4)).Bind(&C::redpoint),
                  }),
          }));
}

void PackageCell::Awake() {
  VEYRUN_HOTFIX(&PackageCell::Awake, this);
  Engine::Ref<PackageCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (PackageCell* cell = self.Get()) cell->BtnClick(clicked);
  };
}

void PackageCell::Create(const PackageSlot& slot) {
  VEYRUN_HOTFIX(&PackageCell::Create, this, slot);
  packageVo = slot.packageVo;
  staticItemVo = packageVo ? slot.staticItemVo : nullptr;
  Show();
}

void PackageCell::Show() {
  VEYRUN_HOTFIX(&PackageCell::Show, this);
  assetHandles.NewShow();
  if (Ui::Texture* texture = icon.Get()) texture->color = Engine::Color{1, 1, 1, 1};
  if (!packageVo || !staticItemVo) {
    ShowObject(containerObj, false);
    return;
  }
  const StaticItemVo& row = *staticItemVo;
  assetHandles.LoadTexture(kIconRoot + row.icon, icon);
  if (Ui::Label* num = txtNum.Get()) num->text = std::to_string(packageVo->num);
  if (Ui::Label* name = txtName.Get()) {
    name->text = row.name;
    name->color = AITool::GetRareColorLight(row.color);
  }
  if (Ui::Sprite* frame = colorBg.Get()) frame->spriteName = AITool::GetRareIcon(row.color);
  ShowObject(containerObj, true);
  ShowObject(redpoint, RedPointTool::Package(*packageVo));
}

void PackageCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&PackageCell::BtnClick, this, clicked);
  if (!packageVo || !staticItemVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("PackageCell: no panel manager; item " + std::to_string(packageVo->recordId) +
                            " is not opened");
    return;
  }
  if (staticItemVo->canUse) {
    ui->CreateAsync(PANEL_ID::ItemUsePanel, [entry = packageVo](Engine::GameObject* go) {
      if (auto* dialog = go ? go->GetComponent<ItemUseTarget>() : nullptr) {
        dialog->Create(entry);
        return;
      }
      Engine::Debug::LogError("PackageCell: screen 2003 takes no bag entry; item " + std::to_string(entry->recordId) +
                              " is not offered for use");
    });
    return;
  }
  const DropVo item(ResourceType::DROP_COMMONITEM, packageVo->recordId, packageVo->num);
  ui->CreateAsync(PANEL_ID::ItemInfoPanel, [item](Engine::GameObject* go) {
    if (auto* info = go ? go->GetComponent<IItemInfoTarget>() : nullptr) {
      info->Create(item);
      return;
    }
    Engine::Debug::LogError("PackageCell: screen 2004 shows no item detail; item " + std::to_string(item.itemId) +
                            " is not shown");
  });
}

}  // namespace Veyrun
