#pragma once
// Skill tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticSkillPool final : public Tables::MinimalPool {};
class StaticEffectPool final : public Tables::MinimalPool {};
class StaticMainSkillPool final : public Tables::MinimalPool {};
class StaticMainSkillCostPool final : public Tables::MinimalPool {};
class StaticSkillPreviewPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
