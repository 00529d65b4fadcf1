#include "tables/TablesInstall.h"

#include "core/services/EntryServices.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Tables {

void Install() {
  EntryServices::Get().objects().staticDataPool = [] { return std::make_unique<StaticDataPool>(); };
}

}  // namespace Veyrun::Tables
