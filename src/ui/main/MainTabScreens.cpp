/*
 * Keeps one process-wide table of screen classes, indexed by tab, which Register fills for a
 * scope's lifetime and IsScreenOf compares with a panel's dynamic type.
 */
#include "ui/main/MainTabScreens.h"

#include <array>
#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

// Slots 1 and 2 stay null. FullScreenTab runs before each lookup and so also keeps the index in
// range.
std::array<const std::type_info*, 5> screens{};

bool FullScreenTab(int32_t tab) { return tab == 0 || tab == 3 || tab == 4; }

}  // namespace

void MainTabScreens::Register(InstallScope& scope, int32_t tab, const std::type_info& type) {
  VEYRUN_HOTFIX(&MainTabScreens::Register, scope, tab, type);
  if (!FullScreenTab(tab)) {
    Engine::Debug::LogError("MainTabScreens: tab " + std::to_string(tab) + " is no full-screen tab; " +
                            type.name() + " is not registered");
    return;
  }
  // The earlier entry is restored, not cleared, so nested registrations unwind correctly when
  // their scopes end in reverse order.
  const std::type_info* previous = screens[tab];
  screens[tab] = &type;
  scope.OnEnd([tab, previous] { screens[tab] = previous; });
}

bool MainTabScreens::IsScreenOf(int32_t tab, const BasePanel& panel) {
  VEYRUN_HOTFIX(&MainTabScreens::IsScreenOf, tab, panel);
  if (!FullScreenTab(tab) || !screens[tab]) return false;
  return typeid(panel) == *screens[tab];
}

}  // namespace Veyrun
