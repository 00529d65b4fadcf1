/*
 * Registers the builder of the chat text layout under the sorter's prefab path, within the scope
 * it is given.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "ui/main/MainScreens.h"
#include "ui/main/chat/ChatDescSorter.h"

namespace Veyrun {

void MainScreens::InstallChatDesc(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallChatDesc, scope);
  Prefab::Register(scope, ChatDescSorter::kPrefabPath, ChatDescSorter::Describe);
}

}  // namespace Veyrun
