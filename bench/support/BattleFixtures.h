#pragma once
// The battle fixtures the benchmarks share with the tests: files under tests/fixtures/battle
// (VEYRUN_FIXTURES names another fixtures folder) and the toughness bands the development
// battles are recorded with.

#include <filesystem>
#include <string>

namespace Veyrun::Bench {

std::filesystem::path BattleFixture(const std::string& name);
// Makes the static tables once, with the bands of ChenLiePinDian.csv as the toughness table.
void UseFixtureToughness();

}  // namespace Veyrun::Bench
