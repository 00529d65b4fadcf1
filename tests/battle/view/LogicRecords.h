#pragma once
// The logic records of a battle at one moment, field by field: every live execution and every
// fighter (its record, state, skills and buffs). A shown battle must hold the same values as the
// same battle headless at every logic frame; only presentation is left out: the execution's kept
// effect object, its kept sound (source and name) and the fighter's tempLoseHpBiLi, which the
// main-skill effects write and the simulation never reads. Links to fighters are their indices.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Veyrun {
class BattleControl;
}

namespace Veyrun::Testing {

struct LogicField {
  const char* name;
  double value;
};

// The records in acting order, then the executions in list order; each record starts with a
// field naming it ("fighter" with the index, "execution" with the code).
std::vector<LogicField> LogicRecordsOf(BattleControl& control);
// The same into `fields`, which keeps its room.
void LogicRecordsOf(BattleControl& control, std::vector<LogicField>& fields);

// The first field that differs ("frame 120, fighter 3: hp is 1500 headless, 1480 shown"), or none.
std::optional<std::string> FirstDifference(const std::vector<LogicField>& headless,
                                           const std::vector<LogicField>& shown, int64_t frame);

// The logic records at the start of every execution step of a battle: recorded from a headless
// run, then compared, frame by frame, with a shown run of the same battle; off, nothing.
class LogicJournal {
 public:
  enum class Mode { Off, Record, Compare };
  void Start(Mode m);
  // Called with the battle before the step of `frame`, and once after its end.
  void Take(int64_t frame, BattleControl& control);

  Mode mode = Mode::Record;
  std::vector<std::vector<LogicField>> frames;
  // Compare: how many frames were compared, and the first difference.
  size_t compared = 0;
  std::optional<std::string> difference;
  // Recorded: the frame of each entry of `frames` (-1 after the end).
  std::vector<int64_t> frameNumbers;
  // The codes of the executions seen live, owned by a fighter.
  std::vector<int32_t> codes;

 private:
  std::vector<LogicField> scratch_;
};

}  // namespace Veyrun::Testing
