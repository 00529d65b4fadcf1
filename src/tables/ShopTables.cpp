/*
 * Compiles the recharge, shop and pass pool makers by explicit instantiation, which lets the full
 * load call them without compiling the pools; a pool joining that load needs its line here too.
 */
#include "tables/ShopTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticChongZhiPool>;
template struct Tables::PoolMaker<StaticBuyGoldPool>;
template struct Tables::PoolMaker<StaticShopPool>;
template struct Tables::PoolMaker<StaticQianDaoPool>;
template struct Tables::PoolMaker<StaticChongZhiActivePool>;
template struct Tables::PoolMaker<StaticShouChongPool>;
template struct Tables::PoolMaker<StaticChongZhiJieJingPool>;
template struct Tables::PoolMaker<StaticEveryDayCZRewPool>;
template struct Tables::PoolMaker<StaticLingYuanGouPool>;
template struct Tables::PoolMaker<StaticZhanLingPool>;

}  // namespace Veyrun
