/*
 * Claims the install scope of the tables, then sets two seams on it: an entry-object factory that
 * can also make the StaticDataPool, and the main-skill service. A refused claim is returned at
 * once, with neither seam set.
 */
#include "tables/TablesInstall.h"

#include "base/HotFix.h"
#include "core/services/IEntryObjects.h"
#include "core/services/IMainSkillTable.h"
#include "framework/pools/PoolEntryObjects.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Tables {
namespace {

// The pools come from the framework's factory; the tables add their holder.
class TableObjects final : public PoolEntryObjects {
 public:
  std::unique_ptr<ServiceObject> CreateStaticDataPool() override {
    VEYRUN_HOTFIX(&TableObjects::CreateStaticDataPool, this);
    return std::make_unique<StaticDataPool>();
  }
};

}  // namespace

InstallScope Install() {
  InstallScope scope = InstallScope::Claim("Tables::Install", "tables");
  if (scope.Refused()) return scope;
  // Static, as the scope receives bare pointers to both objects, used after this call returns.
  static TableObjects objects;
  scope.Set<EntryObjectsSeam>(&objects);
  static MainSkillTableService mainSkills;
  scope.Set<MainSkillTableSeam>(&mainSkills);
  return scope;
}

}  // namespace Veyrun::Tables
