#pragma once
// The bench's hero screens over small tables: heroes 10 (colour 3), 11 (colour 2) and 12 (its
// normal attack has no row); skills of every kind with two or three levels; rank rows 1-140 with
// the same attributes (hp 1000, attack 200, defences 100 and 80); artifact, deification and
// guardian-star tables whose last levels are 150, 30 and 12; main skills 60001 (levels 1 and 2)
// and 60002 (level 1 only); effect 900 (a damage factor) for the normal attack. The bench
// settings start at level 46, star 30, artifact cap 0.

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "base/InstallScope.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {
class BattleCeShiModel;
struct CeShiHeroVo;
struct StaticSkillVo;
}  // namespace Veyrun

namespace Veyrun::Testing {

class BenchHeroTest : public ScreenTest {
 protected:
  // Any catalogued id serves: the formation screen's.
  static constexpr int32_t kHost = 62;

  void SetUp() override;
  void TearDown() override;

  BattleCeShiModel& Bench() const;
  // A slot of that hero at that cell (no row for an unknown id).
  std::shared_ptr<CeShiHeroVo> Slot(int32_t heroId, int32_t cell) const;
  // The described tree built under the host screen.
  Engine::GameObject* BuildUnderHost(const std::string& name, const Prefab::Node& description);
  // The normal attack's effect row: kind `kind`, factor `factor`.
  void SetNormalAttackEffect(int32_t kind, double factor);
  std::shared_ptr<const StaticSkillVo> SkillRow(int32_t id, int32_t level) const;

  InstallScope modelLayer;
  InstallScope screens;
  std::unique_ptr<StaticDataPool> tables;
  UiObject host;

 private:
  void MakeTables();
};

}  // namespace Veyrun::Testing

#endif
