#pragma once
// Recruitment and forging tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticZhaoMuPool final : public Tables::MinimalPool {};
class StaticDaZaoPool final : public Tables::MinimalPool {};
class StaticXianDingZhaoMuPool final : public Tables::MinimalPool {};
class StaticXianDingZhaoMuTaskPool final : public Tables::MinimalPool {};
class StaticXianDingZhaoMuFuBenPool final : public Tables::MinimalPool {};
class StaticXianShiDaZaoPool final : public Tables::MinimalPool {};
class StaticXianShiDaZaoTaskPool final : public Tables::MinimalPool {};
class StaticDaTieYinDaoPool final : public Tables::MinimalPool {};
class StaticDaTieOddsPool final : public Tables::MinimalPool {};
class StaticDaTieBuyPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
