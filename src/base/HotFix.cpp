#include "base/HotFix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include <sys/single_threaded.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace Veyrun::HotFix {
namespace {

// The words VEYRUN_HOTFIX_LIST_ writes for each method, in that order.
struct ListEntry {
  Slot* slot;
  const char* text;
  const Shape* shape;
  const ClassInfo* receiver;
};
static_assert(sizeof(ListEntry) == 4 * sizeof(void*));

}  // namespace
}  // namespace Veyrun::HotFix

// Set by the linker around the section; weak, so a program without slots links too.
extern "C" {
[[gnu::weak, gnu::visibility("hidden")]] extern const Veyrun::HotFix::ListEntry __start_veyrun_hotfix[];
[[gnu::weak, gnu::visibility("hidden")]] extern const Veyrun::HotFix::ListEntry __stop_veyrun_hotfix[];
}

namespace Veyrun::HotFix {
namespace Dynamic {
namespace {

bool IntegerOf(const DynamicValue& v, int64_t& out) {
  if (const int64_t* i = std::get_if<int64_t>(&v)) {
    out = *i;
    return true;
  }
  // A script's 3.0 is an integer to an integer method; 3.5 is not.
  if (const double* d = std::get_if<double>(&v)) {
    if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
      out = static_cast<int64_t>(*d);
      return true;
    }
  }
  return false;
}

void ReportBadResult(const std::string& slot, std::string_view expected) {
  std::string line = "hot-fix " + slot + ": the replacement did not return ";
  line += expected;
  line += "; the method runs instead";
  Engine::Debug::LogError(line);
}

void ReportUnsupported(const std::string& slot) {
  Engine::Debug::LogError("hot-fix " + slot + ": a parameter or the result cannot cross to a script");
}

template <class T>
T Read(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof(T));
  return value;
}

template <class T>
void Write(void* address, T value) {
  std::memcpy(address, &value, sizeof(T));
}

DynamicObject ObjectOf(const ClassInfo& type, void* object) {
  DynamicObject o{object, *type.type, nullptr};
  if (type.trackable && object) o.life = type.trackable(object)->lifeToken();
  return o;
}

int64_t SignedOf(const void* a, uint8_t size) {
  switch (size) {
    case 1: return Read<int8_t>(a);
    case 2: return Read<int16_t>(a);
    case 4: return Read<int32_t>(a);
    default: return Read<int64_t>(a);
  }
}

uint64_t UnsignedOf(const void* a, uint8_t size) {
  switch (size) {
    case 1: return Read<uint8_t>(a);
    case 2: return Read<uint16_t>(a);
    case 4: return Read<uint32_t>(a);
    default: return Read<uint64_t>(a);
  }
}

double FloatOf(const void* a, uint8_t size) {
  if (size == sizeof(float)) return Read<float>(a);
  if (size == sizeof(double)) return Read<double>(a);
  return static_cast<double>(Read<long double>(a));
}

// The parameter at `a`, of the kind `c`, as the script gets it.
DynamicValue ToDynamic(const Crossing& c, void* a) {
  switch (c.kind) {
    case Crossing::kBool: return Read<bool>(a);
    case Crossing::kSigned: return SignedOf(a, c.size);
    case Crossing::kUnsigned: return static_cast<int64_t>(UnsignedOf(a, c.size));
    case Crossing::kFloat: return FloatOf(a, c.size);
    case Crossing::kString: return *static_cast<const std::string*>(a);
    case Crossing::kStringView: return std::string(*static_cast<const std::string_view*>(a));
    case Crossing::kCString: {
      const char* text = Read<const char*>(a);
      return std::string(text ? text : "");
    }
    case Crossing::kJsonPtr: return *static_cast<const JsonPtr*>(a);
    // Lent for the call: the argument outlives it.
    case Crossing::kJson: return JsonPtr(JsonPtr(), static_cast<const Json*>(a));
    // A view of a message's document: the script gets its tree, built for the call.
    case Crossing::kJsonView: return std::make_shared<const Json>(static_cast<const JsonView*>(a)->ToTree());
    case Crossing::kObjectPointer: return ObjectOf(*c.type, Read<void*>(a));
    case Crossing::kObject: return ObjectOf(*c.type, a);
    case Crossing::kNone:
    case Crossing::kVoid: break;
  }
  return DynamicValue();
}

bool IntegerResult(const DynamicValue& v, const Crossing& c, void* out) {
  int64_t n = 0;
  if (!IntegerOf(v, n)) return false;
  const unsigned bits = 8u * c.size;
  if (c.kind == Crossing::kSigned) {
    if (bits < 64 && (n < -(int64_t{1} << (bits - 1)) || n >= (int64_t{1} << (bits - 1)))) return false;
    switch (c.size) {
      case 1: Write(out, static_cast<int8_t>(n)); break;
      case 2: Write(out, static_cast<int16_t>(n)); break;
      case 4: Write(out, static_cast<int32_t>(n)); break;
      default: Write(out, n);
    }
  } else {
    if (n < 0 || (bits < 64 && static_cast<uint64_t>(n) >= (uint64_t{1} << bits))) return false;
    switch (c.size) {
      case 1: Write(out, static_cast<uint8_t>(n)); break;
      case 2: Write(out, static_cast<uint16_t>(n)); break;
      case 4: Write(out, static_cast<uint32_t>(n)); break;
      default: Write(out, static_cast<uint64_t>(n));
    }
  }
  return true;
}

bool FloatResult(const DynamicValue& v, uint8_t size, void* out) {
  double d = 0;
  if (const double* x = std::get_if<double>(&v)) {
    d = *x;
  } else if (const int64_t* i = std::get_if<int64_t>(&v)) {
    d = static_cast<double>(*i);
  } else {
    return false;
  }
  if (size == sizeof(float)) {
    Write(out, static_cast<float>(d));
  } else if (size == sizeof(double)) {
    Write(out, d);
  } else {
    ::new (out) long double(d);
  }
  return true;
}

// Constructs the method's result at `out` from the script's answer; false (and a log line) when
// the answer does not fit the result.
bool FromDynamic(const Crossing& c, DynamicValue&& v, void* out, const std::string& slot) {
  switch (c.kind) {
    case Crossing::kVoid: return true;
    case Crossing::kBool:
      if (const bool* b = std::get_if<bool>(&v)) return Write(out, *b), true;
      ReportBadResult(slot, "a boolean");
      return false;
    case Crossing::kSigned:
    case Crossing::kUnsigned:
      if (IntegerResult(v, c, out)) return true;
      ReportBadResult(slot, "an integer in range");
      return false;
    case Crossing::kFloat:
      if (FloatResult(v, c.size, out)) return true;
      ReportBadResult(slot, "a number");
      return false;
    case Crossing::kString:
      if (std::string* s = std::get_if<std::string>(&v)) return ::new (out) std::string(std::move(*s)), true;
      ReportBadResult(slot, "a string");
      return false;
    case Crossing::kJsonPtr:
      if (JsonPtr* j = std::get_if<JsonPtr>(&v)) return ::new (out) JsonPtr(std::move(*j)), true;
      if (std::holds_alternative<std::monostate>(v)) return ::new (out) JsonPtr(), true;
      ReportBadResult(slot, "a JSON value");
      return false;
    case Crossing::kJson:
      if (const JsonPtr* j = std::get_if<JsonPtr>(&v); j && *j) return ::new (out) Json(**j), true;
      ReportBadResult(slot, "a JSON value");
      return false;
    case Crossing::kObjectPointer: {
      if (std::holds_alternative<std::monostate>(v)) return Write<void*>(out, nullptr), true;
      const DynamicObject* o = std::get_if<DynamicObject>(&v);
      if (o && o->type == *c.type->type && (!o->life || o->life->alive)) return Write(out, o->ptr), true;
      ReportBadResult(slot, "a live object of the result's class");
      return false;
    }
    case Crossing::kStringView:
    case Crossing::kJsonView:
    case Crossing::kCString:
    case Crossing::kObject:
    case Crossing::kNone: break;
  }
  return false;
}

// A script's replacement: converts the receiver and parameters by the slot's shape, and the answer back.
class DynamicFilling final : public Filling {
 public:
  DynamicFilling(DynamicFn fn, const Shape& shape, const ClassInfo* receiver, std::string name)
      : fn_(std::move(fn)), shape_(shape), receiver_(receiver), name_(std::move(name)) {}

  bool Call(void* self, void* const* args, void* result) override {
    DynamicValue argv[kMaxParams + 1];
    size_t n = 0;
    if (receiver_) argv[n++] = ObjectOf(*receiver_, self);
    for (uint8_t i = 0; i < shape_.arity; ++i) argv[n++] = ToDynamic(shape_.params[i], args[i]);
    std::optional<DynamicValue> answer = fn_(std::span<const DynamicValue>(argv, n));
    return answer && FromDynamic(shape_.result, std::move(*answer), result, name_);
  }

 private:
  DynamicFn fn_;
  const Shape& shape_;
  const ClassInfo* receiver_;
  std::string name_;  // its own copy: a filling may outlive the registry at exit
};

}  // namespace
}  // namespace Dynamic

void Slot::Lock() noexcept {
  // With one thread nothing can race: no atomic operation, as for the standard library's shared pointers.
  if (__libc_single_threaded) return;
  while (busy_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void Slot::Release(Filling* filling) {
  Lock();
  const bool last = --filling->refs_ == 0;
  Unlock();
  if (last) delete filling;
}

void Slot::Fill(std::unique_ptr<Filling> filling) {
  if (filling) Registry::Instance().NoteFilled(this);
  Lock();
  Filling* old = filling_;
  filling_ = filling.release();
  filled_.store(filling_ != nullptr, std::memory_order_release);
  Unlock();
  if (old) Release(old);
}

bool Slot::Call(void* self, void* const* args, void* result) {
  Lock();
  Filling* filling = filling_;
  if (filling) ++filling->refs_;
  Unlock();
  if (!filling) return false;
  struct Leave {
    Slot& slot;
    Filling* filling;
    ~Leave() { slot.Release(filling); }
  } leave{*this, filling};
  return filling->Call(self, args, result);
}

bool RegisteredSlot::FillDynamic(DynamicFn fn) {
  if (!shape_->scripted) {
    Dynamic::ReportUnsupported(name_);
    return false;
  }
  if (!fn) {
    slot_->Clear();
  } else {
    slot_->Fill(std::make_unique<Dynamic::DynamicFilling>(std::move(fn), *shape_, receiver_, name_));
  }
  return true;
}

Registry& Registry::Instance() {
  static Registry registry;
  return registry;
}

Registry::Registry() {
  for (const ListEntry* e = __start_veyrun_hotfix; e != __stop_veyrun_hotfix; ++e)
    slots_.emplace_back(*e->slot, SlotName(e->text), *e->shape, e->receiver);
  // A method inlined in several places lists its slot once per copy. Iterator algorithms, not
  // ranges ones: clang 14 cannot take the subranges of libstdc++ 12.
  auto key = [](const RegisteredSlot& s) {
    return std::pair(std::string_view(s.name_), reinterpret_cast<uintptr_t>(s.slot_));
  };
  auto less = [&key](const RegisteredSlot& a, const RegisteredSlot& b) { return key(a) < key(b); };
  auto same = [&key](const RegisteredSlot& a, const RegisteredSlot& b) { return key(a) == key(b); };
  std::sort(slots_.begin(), slots_.end(), less);
  slots_.erase(std::unique(slots_.begin(), slots_.end(), same), slots_.end());
}

std::vector<RegisteredSlot*> Registry::Find(std::string_view name) {
  auto first = std::lower_bound(slots_.begin(), slots_.end(), name, [](const RegisteredSlot& s, std::string_view n) {
    return std::string_view(s.name()) < n;
  });
  std::vector<RegisteredSlot*> found;
  for (auto it = first; it != slots_.end() && std::string_view(it->name()) == name; ++it) found.push_back(&*it);
  return found;
}

std::vector<std::string> Registry::Names() {
  std::vector<std::string> names;
  for (const RegisteredSlot& s : slots_)
    if (names.empty() || names.back() != s.name()) names.push_back(s.name());
  return names;
}

void Registry::NoteFilled(Slot* slot) {
  std::lock_guard lock(mutex_);
  if (std::find(filled_.begin(), filled_.end(), slot) == filled_.end()) filled_.push_back(slot);
}

void Registry::ClearAll() {
  std::vector<Slot*> filled;
  {
    std::lock_guard lock(mutex_);
    filled.swap(filled_);
  }
  for (Slot* slot : filled) slot->Clear();
}

std::string SlotName(std::string_view expression) {
  while (!expression.empty() && (expression.front() == '&' || expression.front() == ' ')) expression.remove_prefix(1);
  while (!expression.empty() && expression.back() == ' ') expression.remove_suffix(1);
  size_t last = expression.rfind("::");
  if (last == std::string_view::npos) return std::string(expression);
  std::string_view method = expression.substr(last + 2);
  std::string_view owner = expression.substr(0, last);
  size_t prev = owner.rfind("::");
  if (prev != std::string_view::npos) owner = owner.substr(prev + 2);
  std::string name(owner);
  name += '.';
  name += method;
  return name;
}

}  // namespace Veyrun::HotFix
