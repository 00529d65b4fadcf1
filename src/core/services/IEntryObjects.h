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

// The analytics facade the entry object holds. The login answer (response 1000) sets up its
// account; the account layer's facade, like this one, reports nothing.
class ITalkingDataManager : public ServiceObject {
 public:
  virtual void InitTDGAAccount() {}
};

class IEntryObjects {
 public:
  virtual ~IEntryObjects() = default;
  virtual std::unique_ptr<ServiceObject> CreateStaticDataPool() { return Empty(); }
  virtual std::unique_ptr<ServiceObject> CreateActivePool() { return Empty(); }
  virtual std::unique_ptr<ServiceObject> CreateResloadPool() { return Empty(); }
  virtual std::unique_ptr<ITalkingDataManager> CreateTalkingDataManager() {
    return std::make_unique<ITalkingDataManager>();
  }

 protected:
  static std::unique_ptr<ServiceObject> Empty() { return std::make_unique<ServiceObject>(); }
};

namespace StandIns {
class EntryObjects;
}
using EntryObjectsSeam = Seam<IEntryObjects, StandIns::EntryObjects>;
extern template class Seam<IEntryObjects, StandIns::EntryObjects>;

}  // namespace Veyrun
