#include "account/AccountServices.h"

#include "account/servers/ServerListCell.h"
#include "account/servers/ServerSelectPanel.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void Install() {
  Prefab::Register(ServerSelectPanel::kPrefabPath, ServerSelectPanel::Describe());
  Prefab::Register(ServerListCell::kPrefabPath, ServerListCell::Describe("ServerListCell"));
  Prefab::Register(ServerListCell::kMyServerPrefabPath, ServerListCell::Describe("ServerListCell2"));
  Prefab::Register(ZhanQuListCell::kPrefabPath, ZhanQuListCell::Describe());
}

void Uninstall() {
  for (const char* path : {ServerSelectPanel::kPrefabPath, ServerListCell::kPrefabPath,
                           ServerListCell::kMyServerPrefabPath, ZhanQuListCell::kPrefabPath})
    Assets::PrefabRegistry::Unregister(path);
}

}  // namespace Veyrun::Account
