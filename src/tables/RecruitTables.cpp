/*
 * Compiles the recruitment and forging pool makers by explicit instantiation, so that the full
 * load can use them without compiling the pools itself; a pool added to the header for that load
 * needs its line here.
 */
#include "tables/RecruitTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticZhaoMuPool>;
template struct Tables::PoolMaker<StaticDaZaoPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuTaskPool>;
template struct Tables::PoolMaker<StaticXianDingZhaoMuFuBenPool>;
template struct Tables::PoolMaker<StaticXianShiDaZaoPool>;
template struct Tables::PoolMaker<StaticXianShiDaZaoTaskPool>;
template struct Tables::PoolMaker<StaticDaTieYinDaoPool>;
template struct Tables::PoolMaker<StaticDaTieOddsPool>;
template struct Tables::PoolMaker<StaticDaTieBuyPool>;

}  // namespace Veyrun
