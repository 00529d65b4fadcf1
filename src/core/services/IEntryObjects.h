#pragma once
// The process-wide objects the entry object creates and owns, of types the later layers define.
// The entry object only keeps them alive; each comes empty until the layer that defines it
// installs a factory overriding its Create.

#include <memory>

#include "base/Seam.h"

namespace Veyrun {

// An object a later layer owns the type of.
class ServiceObject {
 public:
  virtual ~ServiceObject() = default;
};

class IEntryObjects {
 public:
  virtual ~IEntryObjects() = default;
  virtual std::unique_ptr<ServiceObject> CreateStaticDataPool() { return Empty(); }
  virtual std::unique_ptr<ServiceObject> CreateActivePool() { return Empty(); }
  virtual std::unique_ptr<ServiceObject> CreateResloadPool() { return Empty(); }
  virtual std::unique_ptr<ServiceObject> CreateTalkingDataManager() { return Empty(); }

 protected:
  static std::unique_ptr<ServiceObject> Empty() { return std::make_unique<ServiceObject>(); }
};

namespace StandIns {
class EntryObjects;
}
using EntryObjectsSeam = Seam<IEntryObjects, StandIns::EntryObjects>;
extern template class Seam<IEntryObjects, StandIns::EntryObjects>;

}  // namespace Veyrun
