#pragma once
// Goal, task and altar tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticMuBiaoTaskPool final : public Tables::MinimalPool {};
class StaticMuBiaoJumpPool final : public Tables::MinimalPool {};
class StaticJiTanPool final : public Tables::MinimalPool {};
class StaticJiTanOpenPool final : public Tables::MinimalPool {};
class StaticJiTanExpPool final : public Tables::MinimalPool {};
class StaticMuShenPool final : public Tables::MinimalPool {};
class StaticMuShenExpPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
