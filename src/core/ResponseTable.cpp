/*
 * Turns a response code into the steps that apply it to the DataPool, and defines the state root's
 * own steps. A table sorts its rows by code once, when it is built, and is only searched after
 * that. Note and PacketIndex check their fields before they change the pool, so a message they
 * reject leaves it as it was.
 */
#include "core/ResponseTable.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

bool Note(DataPool& pool, const JsonMessage& message) {
  // Both or neither: a key without its clock (or the reverse) would sign wrongly.
  const JsonView a = message.View().Find("a");
  const JsonView b = message.View().Find("b");
  if (!a.is_number_integer() || !b.is_string()) return false;
  // A time out of range is logged there and the clock keeps its own; the key still signs.
  pool.SetServerTime(a.AsInt64());
  pool.key = b.AsText();
  return true;
}

bool PacketIndex(DataPool& pool, const JsonMessage& message) {
  const JsonView a = message.View().Find("a");
  if (!a.is_number_integer()) return false;
  // An unsigned value is compared before AsInt64, since 18446744073709551615 could come out of a
  // signed conversion as -1 and pass the range test below.
  if (a.is_number_unsigned() && a.AsUint64() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
  int64_t index = a.AsInt64();
  if (index < std::numeric_limits<int32_t>::min() || index > std::numeric_limits<int32_t>::max()) return false;
  pool.responsePktIndex = static_cast<int32_t>(index);
  // The connection lets go of the request it kept for this number.
  if (GameMain* main = GameMain::instance.Get(); main && main->net) main->net->Acknowledged(pool.responsePktIndex);
  return true;
}

bool StartEnd(DataPool& pool, const JsonMessage&) {
  pool.startPacketEnd = true;
  pool.StartPacketEnd();
  return true;
}

bool Login(DataPool& pool, const JsonMessage& message) { return pool.CallLogin(message.Tree()); }

}  // namespace

const ResponseStep ResponseTable::kCallLogin{"DataPool.CallLogin", &Login};
const ResponseStep ResponseTable::kNote{"DataPool.Note", &Note};
const ResponseStep ResponseTable::kPacketIndex{"DataPool.responsePktIndex", &PacketIndex};
const ResponseStep ResponseTable::kStartPacketEnd{"DataPool.StartPacketEnd", &StartEnd};

ResponseTable::ResponseTable(std::initializer_list<Row> rows) : ResponseTable(std::vector<Row>(rows)) {}

ResponseTable::ResponseTable(std::vector<Row> rows) : rows_(std::move(rows)) {
  // The sort is stable so that, of two rows with one code, the first listed stays in front, where
  // the lower_bound in Find lands. The later row remains in rows_ but is never found.
  std::stable_sort(rows_.begin(), rows_.end(), [](const Row& x, const Row& y) { return x.code < y.code; });
  for (size_t i = 1; i < rows_.size(); ++i)
    if (rows_[i].code == rows_[i - 1].code)
      Engine::Debug::LogError("response table: code " + std::to_string(rows_[i].code) + " listed twice; first kept");
}

std::span<const ResponseStep> ResponseTable::Find(int32_t code) const {
  auto it = std::lower_bound(rows_.begin(), rows_.end(), code, [](const Row& r, int32_t c) { return r.code < c; });
  // lower_bound gives the first row not below the code: asked for 1010, the state root's table
  // yields the row of 1114, so the code must still be compared.
  if (it == rows_.end() || it->code != code) return {};
  return it->steps;
}

const ResponseTable& ResponseTable::StateRoot() {
  static const ResponseTable table{
      {1000, {kCallLogin}},
      {1006, {kNote}},
      {1114, {kPacketIndex}},
      {1139, {kStartPacketEnd}},
  };
  return table;
}

}  // namespace Veyrun
