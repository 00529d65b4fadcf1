#pragma once
// Recharge, shop and pass tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticChongZhiPool final : public Tables::MinimalPool {};
class StaticBuyGoldPool final : public Tables::MinimalPool {};
class StaticShopPool final : public Tables::MinimalPool {};
class StaticQianDaoPool final : public Tables::MinimalPool {};
class StaticChongZhiActivePool final : public Tables::MinimalPool {};
class StaticShouChongPool final : public Tables::MinimalPool {};
class StaticChongZhiJieJingPool final : public Tables::MinimalPool {};
class StaticEveryDayCZRewPool final : public Tables::MinimalPool {};
class StaticLingYuanGouPool final : public Tables::MinimalPool {};
class StaticZhanLingPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
