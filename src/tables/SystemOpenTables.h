#pragma once
// System unlock table: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticSystemOpenPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
