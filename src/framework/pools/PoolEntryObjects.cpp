#include "framework/pools/PoolEntryObjects.h"

#include "base/HotFix.h"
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

void PoolEntryObjects::Install() {
  static PoolEntryObjects objects;
  EntryObjectsSeam::Set(&objects);
}

}  // namespace Veyrun
