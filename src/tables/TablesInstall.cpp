#include "tables/TablesInstall.h"

#include "core/services/EntryServices.h"
#include "tables/SkillTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Tables {

void Install() {
  EntryServices::Get().objects().staticDataPool = [] { return std::make_unique<StaticDataPool>(); };
  static MainSkillTableService mainSkills;
  EntryServices::Get().SetMainSkills(&mainSkills);
}

}  // namespace Veyrun::Tables
