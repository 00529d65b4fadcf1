#pragma once
// Codex tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTuJianHeroPool final : public Tables::MinimalPool {};
class StaticTuJianHeroWeiJiePool final : public Tables::MinimalPool {};
class StaticTuJianHeroXingJiPool final : public Tables::MinimalPool {};
class StaticTuJianHeroZhuangBeiPool final : public Tables::MinimalPool {};
class StaticTuJianHeroShenHuaPool final : public Tables::MinimalPool {};
class StaticTuJianHeroShouHuXingPool final : public Tables::MinimalPool {};
class StaticTuJianChenLiePinPool final : public Tables::MinimalPool {};
class StaticTuJianChenLiePinShengXingPool final : public Tables::MinimalPool {};
class StaticTuJianChenLiePinJueXingPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
