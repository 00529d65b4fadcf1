#pragma once
// Hero template and growth tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticHeroPool final : public Tables::MinimalPool {};
class StaticHeroQingYiPool final : public Tables::MinimalPool {};
class StaticHeroShouHuXingPool final : public Tables::MinimalPool {};
class StaticHeroShouHuXingLevelPool final : public Tables::MinimalPool {};
class StaticHeroShengXingPool final : public Tables::MinimalPool {};
class StaticHeroWeiJiePool final : public Tables::MinimalPool {};
class StaticHeroSystemOpenPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
