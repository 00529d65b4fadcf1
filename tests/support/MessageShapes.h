#pragma once
// The message each response code's readers take, learnt from the readers themselves: the code's
// steps run on a message that starts as {"pd": code} and grows, round after round, by what they
// asked of it (base/JsonReadWatch.h): each key they looked up, as the kind they read it as, an
// array or an object where they wanted one (a list of one element). So a new reader, or a new key
// of a reader, is in the message without a sample written for it.
//
//   MessageShape shape = LearnShape(*DataPool::instance, 1008);
//   pool->AddServerData(shape.WithIntegers(INT32_MIN).dump());
//   pool->AddServerData(shape.WithIntegers(INT32_MIN, Gates(*DataPool::instance, shape, INT32_MIN)).dump());
//
// Values are sane where the shape is learnt: integers 1, numbers 1.5, texts "1", flags true. What
// a reader reads only past a value of its own choosing (another "operate", a list of two) or by
// other means than the layouts' reads is not learnt.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/JsonLayout.h"

namespace Veyrun {
class DataPool;
}  // namespace Veyrun

namespace Veyrun::Testing {

struct MessageShape {
  int32_t code = 0;
  JsonPtr message;  // the learnt message, with its sane values
  // Every value read by kind, by its JSON pointer ("/a/0/b"), in the order first read.
  std::vector<std::pair<std::string, JsonKind>> values;
  int rounds = 0;         // rounds until the readers asked for nothing new
  bool settled = false;   // false: still growing when the rounds ran out
  std::string thrown;     // what a step threw while learning, if it did

  // The message with every integer value (every element of an integer list too) `value`, held
  // to the width its reader reads (a 32-bit value takes the nearest 32-bit integer), but those at
  // the positions `keep`, which keep their sane value. Each list holds its element twice, so a
  // reader that sums a list's elements meets the value twice.
  Json WithIntegers(int64_t value, const std::vector<std::string>& keep = {}) const;
};

// Learns the message of `code` from the steps the model layer's table runs for it, on `pool`'s
// models (which they update meanwhile).
MessageShape LearnShape(DataPool& pool, int32_t code);

// The integers of `shape` that gate what its readers read: the positions at which `value` alone
// has them ask of fewer values (an "operate" that no longer names what the message does, a count
// of nothing). A message that keeps them sane brings `value` to what lies behind them.
std::vector<std::string> Gates(DataPool& pool, const MessageShape& shape, int64_t value);

}  // namespace Veyrun::Testing
