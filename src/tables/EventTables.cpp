#include "tables/EventTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticActivePool>;
template struct Tables::PoolMaker<StaticActive30Pool>;
template struct Tables::PoolMaker<StaticActive15Pool>;
template struct Tables::PoolMaker<StaticActive15LiBaoPool>;

}  // namespace Veyrun
