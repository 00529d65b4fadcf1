/*
 * Shows the rewards of the current server notice, either as one floating tip each or in a window
 * picked by display type. DropItem reads and combines the rewards, and for a window hands them to
 * a callback that runs FillRewardPanel on the opened object.
 */
#include "ui/common/GetRewardTips.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/ResourceType.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "ui/common/CommonPanels.h"

namespace Veyrun {

namespace {

struct WindowRow {
  int32_t type;
  int32_t panelId;
};

// Type 1 has no row because DropItem handles the floating tips before it searches this table.
constexpr WindowRow kWindows[] = {
    {2, GetRewardTips::kGetRewardLightPanel},
    {3, GetRewardTips::kGetRewardPanel},
    {4, GetRewardTips::kWuJinResultPanel},
};

}  // namespace

std::string GetRewardTips::TipText(const DropVo& dropVo) {
  VEYRUN_HOTFIX(&GetRewardTips::TipText, dropVo);
  return ResourceType::GetResourceName(dropVo.itemType) + "x" + std::to_string(dropVo.itemNum);
}

void GetRewardTips::DropItem(int32_t type, int32_t layer) {
  VEYRUN_HOTFIX(&GetRewardTips::DropItem, this, type, layer);
  DataPool* pool = DataPool::instance;
  UIManager* manager = UIManager::Instance();
  if (!pool || !pool->tipData || !manager) {
    Engine::Debug::LogError("GetRewardTips.DropItem: no notice or no panel manager");
    return;
  }
  std::vector<DropVo> list = DropVo::CombineDropVos(DropVo::GetList(pool->tipData->param2));
  // Comes before the type is looked at, so an unknown type with no rewards ends here without a log
  // line.
  if (list.empty()) return;
  if (type == 1) {
    for (const DropVo& vo : list) manager->CreateTipsPanel(TipText(vo));
    return;
  }
  for (const WindowRow& row : kWindows) {
    if (row.type != type) continue;
    // The callback owns its list, because the window may open after DropItem has returned.
    manager->CreateAsync(
        row.panelId,
        [this, list = std::move(list)](Engine::GameObject* panel) {
          if (panel) FillRewardPanel(panel, list, true);
        },
        false, layer);
    // The list has been moved into the callback, so the search must not go on.
    return;
  }
  Engine::Debug::LogError("GetRewardTips.DropItem: unknown display " + std::to_string(type));
}

void GetRewardTips::FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) {
  VEYRUN_HOTFIX(&GetRewardTips::FillRewardPanel, this, panel, dropVos, combine);
  // A null panel and a window without a GetRewardPanel inside end in the same error; the
  // endless-tower window needs that component too.
  GetRewardPanel* window = panel ? panel->GetComponentInChildren<GetRewardPanel>(true) : nullptr;
  if (!window) {
    Engine::Debug::LogError("GetRewardTips: the opened window has no reward panel");
    return;
  }
  window->Create(dropVos, combine);
}

}  // namespace Veyrun
