#include "tables/SystemOpenTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticSystemOpenPool>;

}  // namespace Veyrun
