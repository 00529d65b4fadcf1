/*
 * Shows the owned amount of one resource or bag item and refreshes it when the server answers. The
 * first OnEnable picks one of two paths by `resourceType`: DROP_COMMONITEM listens for the bag
 * response and reads a stack, anything else listens for the role response and reads the role. Init
 * sets the icon, then the handler is called directly with an empty payload to fill in the number.
 * Both handlers take the amount from the models and not from the payload, so the direct call and a
 * real response give the same result. OnDestroy undoes the subscription recorded in `listening_`.
 */
#include "ui/common/widgets/CommonResourceCell.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

using namespace CellSources;

std::shared_ptr<PackageVo> Stack(int32_t itemId) {
  ModelSet* models = Models();
  return models && models->packageModel ? models->packageModel->GetItemByTemplateId(itemId) : nullptr;
}

}  // namespace

void CommonResourceCell::OnEnable() {
  VEYRUN_HOTFIX(&CommonResourceCell::OnEnable, this);
  // Enabling can happen many times; the flag keeps it to one subscription. `resourceType` must
  // therefore be set before the first enable, as a later change does not switch the response
  // listened to.
  if (started_) return;
  started_ = true;
  // The click handler holds a tracked reference instead of `this`, so a click that arrives after
  // the cell is gone does nothing.
  Engine::Ref<CommonResourceCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (CommonResourceCell* cell = self.Get()) cell->BtnClick(clicked);
  };
  if (resourceType == ResourceType::DROP_COMMONITEM) {
    listening_ = Opcodes::RESPONSE_PACKAGE;
    EventCenter::instance().AddListener(listening_,
                                        CallBackFunctionWithObject::Make(this, &CommonResourceCell::OnPackageInfo));
    Init();
    OnPackageInfo({});
  } else {
    listening_ = Opcodes::RESPONSE_ROLE_INFO;
    EventCenter::instance().AddListener(listening_,
                                        CallBackFunctionWithObject::Make(this, &CommonResourceCell::OnRoleInfo));
    Init();
    OnRoleInfo({});
  }
}

void CommonResourceCell::OnDestroy() {
  VEYRUN_HOTFIX(&CommonResourceCell::OnDestroy, this);
  // The choice goes by what was subscribed, not by `resourceType`, which is public and may have
  // changed since. A cell that was never enabled still has 0 here and removes nothing.
  if (listening_ == Opcodes::RESPONSE_PACKAGE)
    EventCenter::instance().RemoveListener(listening_,
                                           CallBackFunctionWithObject::Make(this, &CommonResourceCell::OnPackageInfo));
  else if (listening_ == Opcodes::RESPONSE_ROLE_INFO)
    EventCenter::instance().RemoveListener(listening_,
                                           CallBackFunctionWithObject::Make(this, &CommonResourceCell::OnRoleInfo));
  listening_ = 0;
}

void CommonResourceCell::Init() {
  VEYRUN_HOTFIX(&CommonResourceCell::Init, this);
  assetHandles.NewShow();
  if (resourceType == ResourceType::DROP_COMMONITEM) {
    // Null when the player has no such stack. The icon then comes from the static table by
    // `resourceId`, so an item owned zero times still shows its picture.
    packageVo = Stack(resourceId);
    const StaticItemVo* row = packageVo ? packageVo->staticItemVo() : nullptr;
    if (!row)
      if (StaticDataPool* t = StaticDataPool::instance; t && t->staticItemPool)
        row = t->staticItemPool->GetStaticDataVo(resourceId);
    if (!row)
      Engine::Debug::LogError("CommonResourceCell: item " + std::to_string(resourceId) + " has no item row; no icon");
    else if (texIcon.Get())
      assetHandles.LoadTexture(kItemIconRoot + row->icon, texIcon);
    if (Engine::GameObject* add = objAdd.Get()) add->SetActive(false);
    return;
  }
  const std::string icon = ResourceType::GetResourceIcon(resourceType);
  // A sprite, when bound, wins over the texture; the texture is loaded only without one.
  if (Ui::Sprite* sprite = imgIcon.Get())
    sprite->spriteName = icon;
  else if (texIcon.Get())
    assetHandles.LoadTexture(kItemIconRoot + icon, texIcon);
  // Shown for the same single type that BtnClick accepts.
  if (Engine::GameObject* add = objAdd.Get()) add->SetActive(resourceType == ResourceType::DROP_ZUANSHI);
}

void CommonResourceCell::OnRoleInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&CommonResourceCell::OnRoleInfo, this, obj);
  ModelSet* models = Models();
  num = models && models->roleVo ? models->roleVo->GetResByType(resourceType) : 0;
  if (Ui::Label* label = txtNum.Get()) label->text = AITool::ZipNumber(num);
}

void CommonResourceCell::OnPackageInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&CommonResourceCell::OnPackageInfo, this, obj);
  num = 0;
  if (!packageVo) packageVo = Stack(resourceId);
  if (!packageVo) {
    if (Ui::Label* label = txtNum.Get()) label->text = "0";
    return;
  }
  // Copied out before the reset below lets go of the record, so the label can still use it.
  num = packageVo->num;
  // A used-up stack is looked up again next time: the item may come back in another record.
  if (num == 0) packageVo.reset();
  if (Ui::Label* label = txtNum.Get()) label->text = AITool::ZipNumber(num);
}

void CommonResourceCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&CommonResourceCell::BtnClick, this, btn);
  if (btn != gameObject() || resourceType != ResourceType::DROP_ZUANSHI) return;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(kChongZhiPanel, nullptr, false, specialLayer);
}

}  // namespace Veyrun
