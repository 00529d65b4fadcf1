#pragma once
// Title, achievement and hymn tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticChengJiuPool final : public Tables::MinimalPool {};
class StaticChengHaoPool final : public Tables::MinimalPool {};
class StaticQunXingZanGePool final : public Tables::MinimalPool {};
class StaticQunXingZanGeHeroPool final : public Tables::MinimalPool {};
class StaticQunXingZanGeSkillPool final : public Tables::MinimalPool {};
class StaticChengJiuZongLanPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
