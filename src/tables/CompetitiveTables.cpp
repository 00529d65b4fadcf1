/*
 * Instantiates the pool maker for each of the twelve competitive pools declared in the header, and
 * holds no other logic.
 */
#include "tables/CompetitiveTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticPVPPool>;
// C++ allows one explicit instantiation definition per type in a program, so a pool listed here
// must not be repeated in another source file.
template struct Tables::PoolMaker<StaticXueZhanAIPool>;
template struct Tables::PoolMaker<StaticXueZhanYaZhuPool>;
template struct Tables::PoolMaker<StaticXueZhanZhuZhanPool>;
template struct Tables::PoolMaker<StaticXueZhanZhuZhanOpenPool>;
template struct Tables::PoolMaker<StaticCaiCaiPool>;
template struct Tables::PoolMaker<StaticCaiCaiYaZhuPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanServerPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanJiFenPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanYaZhuPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanAIPool>;
template struct Tables::PoolMaker<StaticWeiMianZhanRankRewardPool>;

}  // namespace Veyrun
