#include "support/BattleFixtures.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "tables/ExhibitTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun::Bench {

std::filesystem::path BattleFixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  return std::filesystem::path(root ? root : "tests/fixtures") / "battle" / name;
}

void UseFixtureToughness() {
  static std::unique_ptr<StaticDataPool> tables;
  if (tables) return;
  tables = std::make_unique<StaticDataPool>();
  std::ifstream in(BattleFixture("ChenLiePinDian.csv"), std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  // Table assets end their lines with CR LF.
  std::string text;
  for (char ch : file.str()) {
    if (ch == '\r') continue;
    if (ch == '\n') text += '\r';
    text += ch;
  }
  auto bands = std::make_shared<StaticChenLiePinDianPool>();
  bands->AddData(StaticDataPool::LoadData(text, nullptr));
  tables->staticChenLiePinDianPool = bands;
}

}  // namespace Veyrun::Bench
