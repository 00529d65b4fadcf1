#include "support/MessageShapes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "base/JsonMessage.h"
#include "base/JsonReadWatch.h"
#include "core/DataPool.h"
#include "core/ResponseTable.h"
#include "core/services/IModelFactory.h"

namespace Veyrun::Testing {
namespace {

using Pointer = Json::json_pointer;

// A message stops growing within this many rounds: one or two a level of nesting.
constexpr int kMaxRounds = 256;

Json Sample(JsonKind kind) {
  switch (kind) {
    case JsonKind::Int32:
    case JsonKind::Int64:
    case JsonKind::WholeFloat:
    case JsonKind::Flag01: return 1;
    case JsonKind::Number:
    case JsonKind::FloatNumber: return 1.5;
    case JsonKind::Text: return "1";
    case JsonKind::Bool: return true;
    case JsonKind::Int32List:
    case JsonKind::Int32Slots:
    case JsonKind::Int64List: return Json::array({1});
    case JsonKind::TextList: return Json::array({"1"});
  }
  return nullptr;
}

// The width an integer kind reads, or none for another kind.
std::optional<std::pair<int64_t, int64_t>> IntegerRange(JsonKind kind) {
  constexpr int64_t i32min = std::numeric_limits<int32_t>::min(), i32max = std::numeric_limits<int32_t>::max();
  constexpr int64_t i64min = std::numeric_limits<int64_t>::min(), i64max = std::numeric_limits<int64_t>::max();
  switch (kind) {
    case JsonKind::Int32:
    case JsonKind::Int32List:
    case JsonKind::Int32Slots: return std::pair{i32min, i32max};
    case JsonKind::Int64:
    case JsonKind::Int64List:
    case JsonKind::WholeFloat: return std::pair{i64min, i64max};
    default: return std::nullopt;
  }
}

bool IsList(JsonKind kind) {
  return kind == JsonKind::Int32List || kind == JsonKind::Int32Slots || kind == JsonKind::Int64List ||
         kind == JsonKind::TextList;
}

// What one round's readers asked, by the value they asked it of.
class Recorder final : public JsonReadWatch {
 public:
  enum class What { Looked, Expected, Checked, Shaped };
  struct Ask {
    What what;
    const Json* value;
    std::string key;
    JsonKind kind = JsonKind::Int32;
    bool array = false;
  };

  void Looked(const Json& obj, std::string_view key) override { asks.push_back({What::Looked, &obj, std::string(key)}); }
  void Expected(const Json& obj, std::string_view key, JsonKind kind) override {
    asks.push_back({What::Expected, &obj, std::string(key), kind});
  }
  void Checked(const Json& value, JsonKind kind) override { asks.push_back({What::Checked, &value, {}, kind}); }
  void Shaped(const Json& value, bool array) override { asks.push_back({What::Shaped, &value, {}, {}, array}); }

  std::vector<Ask> asks;
};

// Every value of `node`'s tree by address.
void Index(const Json& node, const Pointer& at, std::unordered_map<const Json*, Pointer>& out) {
  out.emplace(&node, at);
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) Index(it.value(), at / it.key(), out);
  } else if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) Index(node[i], at / i, out);
  }
}

// Grows `message` by one round's asks; the kinds read are noted in `kinds`. Whether it changed.
bool Grow(Json& message, const std::vector<Recorder::Ask>& asks, std::map<std::string, JsonKind>& kinds,
          std::vector<std::string>& order) {
  std::unordered_map<const Json*, Pointer> index;
  Index(message, Pointer(), index);
  auto note = [&](const Pointer& at, JsonKind kind) {
    if (kinds.emplace(at.to_string(), kind).second) order.push_back(at.to_string());
  };
  bool changed = false;
  auto set = [&changed](Json& target, Json value) {
    target = std::move(value);
    changed = true;
  };
  for (const Recorder::Ask& ask : asks) {
    auto found = index.find(ask.value);
    if (found == index.end()) continue;  // a value of another tree (a copy the reader made)
    Json& target = message[found->second];
    switch (ask.what) {
      case Recorder::What::Looked:
      case Recorder::What::Expected: {
        if (target.is_null()) set(target, Json::object());
        if (!target.is_object()) break;  // another reader of the code wants something else here
        if (!target.contains(ask.key)) set(target[ask.key], nullptr);
        if (ask.what == Recorder::What::Looked) break;
        note(found->second / ask.key, ask.kind);
        Json& value = target[ask.key];
        if (value.is_null()) set(value, Sample(ask.kind));
        break;
      }
      case Recorder::What::Checked:
        note(found->second, ask.kind);
        if (target.is_null()) set(target, Sample(ask.kind));
        break;
      case Recorder::What::Shaped:
        if (target.is_null()) set(target, ask.array ? Json::array({nullptr}) : Json::object());
        break;
    }
  }
  return changed;
}

// Runs `code`'s steps on `message`, all of them (a step after one that refused the message too),
// with `recorder` watching; what a step threw goes to `thrown` when it is still empty. The steps
// read a message of their own holding a copy of the tree: each ask is moved to the same place of
// `message` (an ask of a value outside the message stays as it was, found in no index).
void RunWatched(DataPool& pool, int32_t code, const Json& message, Recorder& recorder, std::string& thrown) {
  recorder.asks.clear();
  const JsonMessage wrapped{Json(message)};
  JsonReadWatchSeam::Set(&recorder);
  for (const ResponseStep& step : ModelFactorySeam::Get().Responses().Find(code)) {
    try {
      step.run(pool, wrapped);
    } catch (const std::exception& e) {
      if (thrown.empty()) thrown = std::string(step.name) + ": " + e.what();
    }
  }
  JsonReadWatchSeam::Set(nullptr);
  std::unordered_map<const Json*, Pointer> copied;
  Index(wrapped.Tree(), Pointer(), copied);
  for (Recorder::Ask& ask : recorder.asks)
    if (auto found = copied.find(ask.value); found != copied.end()) ask.value = &message.at(found->second);
}

// How many values of `message` the readers asked something of.
size_t AskedValues(const Json& message, const Recorder& recorder) {
  std::unordered_map<const Json*, Pointer> index;
  Index(message, Pointer(), index);
  std::unordered_set<const Json*> asked;
  for (const Recorder::Ask& ask : recorder.asks)
    if (index.contains(ask.value)) asked.insert(ask.value);
  return asked.size();
}

// `value` held to the width of `kind`; none for a kind that is no integer.
std::optional<int64_t> Held(int64_t value, JsonKind kind) {
  auto range = IntegerRange(kind);
  if (!range) return std::nullopt;
  return std::clamp(value, range->first, range->second);
}

// Every list of `node`'s tree that holds one element holds it twice: a reader that sums or merges
// a list's elements meets the value twice.
void Doubled(Json& node) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) Doubled(value);
  } else if (node.is_array()) {
    for (Json& element : node) Doubled(element);
    if (node.size() == 1) node.push_back(node.front());
  }
}

}  // namespace

Json MessageShape::WithIntegers(int64_t value, const std::vector<std::string>& keep) const {
  Json message = *this->message;
  for (const auto& [at, kind] : values) {
    const std::optional<int64_t> held = Held(value, kind);
    if (!held || std::find(keep.begin(), keep.end(), at) != keep.end()) continue;
    Json& target = message[Pointer(at)];
    if (IsList(kind) && target.is_array()) {
      for (Json& element : target)
        if (element.is_number_integer()) element = *held;
    } else if (target.is_number_integer()) {
      target = *held;
    }
  }
  Doubled(message);
  return message;
}

MessageShape LearnShape(DataPool& pool, int32_t code) {
  MessageShape shape;
  shape.code = code;
  Json message = {{"pd", code}};
  std::map<std::string, JsonKind> kinds;
  std::vector<std::string> order;
  Recorder recorder;
  for (shape.rounds = 1; shape.rounds <= kMaxRounds; ++shape.rounds) {
    RunWatched(pool, code, message, recorder, shape.thrown);
    if (!Grow(message, recorder.asks, kinds, order)) {
      shape.settled = true;
      break;
    }
  }
  for (const std::string& at : order) shape.values.emplace_back(at, kinds.at(at));
  shape.message = std::make_shared<const Json>(std::move(message));
  return shape;
}

std::vector<std::string> Gates(DataPool& pool, const MessageShape& shape, int64_t value) {
  Recorder recorder;
  std::string thrown;
  RunWatched(pool, shape.code, *shape.message, recorder, thrown);
  const size_t all = AskedValues(*shape.message, recorder);
  std::vector<std::string> gates;
  for (const auto& [at, kind] : shape.values) {
    const std::optional<int64_t> held = Held(value, kind);
    if (!held || IsList(kind)) continue;
    Json message = *shape.message;
    Json& target = message[Pointer(at)];
    if (!target.is_number_integer() || target == *held) continue;
    target = *held;
    RunWatched(pool, shape.code, message, recorder, thrown);
    if (AskedValues(message, recorder) < all) gates.push_back(at);
  }
  return gates;
}

}  // namespace Veyrun::Testing
