#pragma once
// The resource check's view of the role and the bag of the current login: currencies from the
// role record, item counts from the bag.

#include <cstdint>

#include "core/services/IResourceHoldings.h"

namespace Veyrun {

class RoleHoldings final : public IResourceHoldings {
 public:
  // The one instance that Models::Install puts in place.
  static RoleHoldings& instance();

  // 0, with a log line, while DataPool has no role record.
  int64_t GetResByType(int32_t type) override;
  // 0 while the bag holds no record of that item (or DataPool has no bag).
  int32_t ItemCount(int32_t templateId) override;
};

}  // namespace Veyrun
