#pragma once
// Main-character rank tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticZhuJueWeiJiePool final : public Tables::MinimalPool {};
class StaticZhuJueWeiJieBossPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
