#pragma once
// Limited event tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticActivePool final : public Tables::MinimalPool {};
class StaticActive30Pool final : public Tables::MinimalPool {};
class StaticActive15Pool final : public Tables::MinimalPool {};
class StaticActive15LiBaoPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
