#pragma once
// Server list, server addresses, update and age tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTestAgePool final : public Tables::MinimalPool {};

}  // namespace Veyrun
