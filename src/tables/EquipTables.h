#pragma once
// Equipment, gem, artifact, deification and item tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticItemPool final : public Tables::MinimalPool {};
class StaticShenHuaPool final : public Tables::MinimalPool {};
class StaticShenQiTaskPool final : public Tables::MinimalPool {};
class StaticShenQiPool final : public Tables::MinimalPool {};
class StaticHeroShenQiUpPool final : public Tables::MinimalPool {};
class StaticEquipPool final : public Tables::MinimalPool {};
class StaticShenHuaBossPool final : public Tables::MinimalPool {};
class StaticBaoShiPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
