#pragma once
// The entry object's object pools: ActivePool and ResloadPool. Later layers that add entry
// objects of their own derive their factory from this one.

#include "core/services/IEntryObjects.h"

namespace Veyrun {

class InstallScope;

class PoolEntryObjects : public IEntryObjects {
 public:
  std::unique_ptr<ServiceObject> CreateActivePool() override;
  std::unique_ptr<ServiceObject> CreateResloadPool() override;

  // Puts a factory of pools alone in place (hosts without the tables); part of Framework::Install.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
