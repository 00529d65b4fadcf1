/*
 * Creates the two pools as objects the caller owns, each registering itself as `instance` on
 * construction, and lets a scope install this factory by pointer.
 */
#include "framework/pools/PoolEntryObjects.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/pools/ActivePool.h"

namespace Veyrun {

std::unique_ptr<ServiceObject> PoolEntryObjects::CreateActivePool() {
  VEYRUN_HOTFIX(&PoolEntryObjects::CreateActivePool, this);
  return std::make_unique<ActivePool>();
}

std::unique_ptr<ServiceObject> PoolEntryObjects::CreateResloadPool() {
  VEYRUN_HOTFIX(&PoolEntryObjects::CreateResloadPool, this);
  return std::make_unique<ResloadPool>();
}

void PoolEntryObjects::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&PoolEntryObjects::Install, scope);
  // The scope is given a bare pointer, so the factory is static and outlives the call.
  static PoolEntryObjects objects;
  scope.Set<EntryObjectsSeam>(&objects);
}

}  // namespace Veyrun
