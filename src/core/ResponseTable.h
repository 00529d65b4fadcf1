#pragma once
// Which steps a response code runs before its event is raised. The model layer assembles the
// full table from its models' rows; the state root alone answers the codes that frame a login.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/JsonMessage.h"

namespace Veyrun {

class DataPool;

struct ResponseStep {
  // "DataPool.Note", for the log.
  std::string_view name;
  // False: the message was rejected; the steps after it and the event do not run. A step reads
  // the message's fast document (View) or its tree (Tree).
  bool (*run)(DataPool& pool, const JsonMessage& message);
};

class ResponseTable {
 public:
  struct Row {
    int32_t code;
    std::vector<ResponseStep> steps;
  };

  ResponseTable(std::initializer_list<Row> rows);
  explicit ResponseTable(std::vector<Row> rows);
  // The steps of `code`; empty for a code that only raises its event.
  std::span<const ResponseStep> Find(int32_t code) const;
  std::span<const Row> rows() const { return rows_; }

  // The codes DataPool answers itself: 1000, 1006, 1114 and 1139.
  static const ResponseTable& StateRoot();
  // The state root's own steps, for the model layer's table.
  static const ResponseStep kCallLogin;
  static const ResponseStep kNote;
  static const ResponseStep kPacketIndex;
  static const ResponseStep kStartPacketEnd;

 private:
  std::vector<Row> rows_;  // by code
};

}  // namespace Veyrun
