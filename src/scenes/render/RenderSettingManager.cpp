/*
 * Both operations go through one helper that erases the given config and the dead entries, so a
 * config is listed at most once and back() is live when it is applied.
 */
#include "scenes/render/RenderSettingManager.h"

#include <algorithm>

#include "base/HotFix.h"
#include "scenes/render/RenderSettingCongfig.h"

namespace Veyrun {
namespace {

void Erase(std::vector<Engine::Ref<RenderSettingCongfig>>& list, const RenderSettingCongfig* config) {
  std::erase_if(list, [config](const Engine::Ref<RenderSettingCongfig>& entry) {
    const RenderSettingCongfig* held = entry.Get();
    return !held || held == config;
  });
}

}  // namespace

RenderSettingManager& RenderSettingManager::Instance() {
  static RenderSettingManager manager;
  return manager;
}

void RenderSettingManager::Add(RenderSettingCongfig* config) {
  VEYRUN_HOTFIX(&RenderSettingManager::Add, this, config);
  if (!config) return;
  Erase(configList, config);
  configList.emplace_back(config);
  config->ChangeSetting();
}

void RenderSettingManager::Remove(RenderSettingCongfig* config) {
  VEYRUN_HOTFIX(&RenderSettingManager::Remove, this, config);
  Erase(configList, config);
  // Applies the top even if the removed config lay lower down or was not listed.
  if (!configList.empty()) configList.back()->ChangeSetting();
}

}  // namespace Veyrun
