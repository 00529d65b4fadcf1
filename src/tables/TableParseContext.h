#pragma once
// What a table's rows depend on beyond their text. A pool that needs it captures it when it is
// made: the store makes its pools on the main thread before the worker parses any text, so the
// worker never reads the entry object.

#include <cstdint>

namespace Veyrun::Tables {

struct TableParseContext {
  int32_t platId = 1;  // GameMain's default platform

  // GameMain's values; the defaults without an entry object. Main thread.
  static TableParseContext Capture();
};

}  // namespace Veyrun::Tables
