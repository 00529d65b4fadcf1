#pragma once
// The role's and the bag's holdings, as the resource check and the exhibit records read them.

#include <cstdint>

#include "base/Seam.h"

namespace Veyrun {

class IResourceHoldings {
 public:
  virtual ~IResourceHoldings() = default;
  // The role's amount of a resource type; 0 for a type the role does not keep.
  virtual int64_t GetResByType(int32_t type) = 0;
  // The count of the first bag record of that item template; 0 when the bag holds none.
  virtual int32_t ItemCount(int32_t templateId) = 0;
};

namespace StandIns {
class ResourceHoldings;
}
using HoldingsSeam = Seam<IResourceHoldings, StandIns::ResourceHoldings>;
extern template class Seam<IResourceHoldings, StandIns::ResourceHoldings>;

}  // namespace Veyrun
