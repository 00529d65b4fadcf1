#pragma once
// Competitive mode tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticPVPPool final : public Tables::MinimalPool {};
class StaticXueZhanAIPool final : public Tables::MinimalPool {};
class StaticXueZhanYaZhuPool final : public Tables::MinimalPool {};
class StaticXueZhanZhuZhanPool final : public Tables::MinimalPool {};
class StaticXueZhanZhuZhanOpenPool final : public Tables::MinimalPool {};
class StaticCaiCaiPool final : public Tables::MinimalPool {};
class StaticCaiCaiYaZhuPool final : public Tables::MinimalPool {};
class StaticWeiMianZhanServerPool final : public Tables::MinimalPool {};
class StaticWeiMianZhanJiFenPool final : public Tables::MinimalPool {};
class StaticWeiMianZhanYaZhuPool final : public Tables::MinimalPool {};
class StaticWeiMianZhanAIPool final : public Tables::MinimalPool {};
class StaticWeiMianZhanRankRewardPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
