// The changer's class for scripts. Scripts reach it only through these functions, in the
// restricted environment; a texture or buffer must be an object the bridge handed the script
// (never a path to load), a colour, vector or matrix a table of numbers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "framework/effects/MatPropChanger.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/lua/LuaState.h"

namespace Veyrun {
namespace {

using Json = nlohmann::ordered_json;
using Lua::NativeReply;
using Lua::Value;
using Span = std::span<const Value>;

// Whole and fractional JSON numbers both pass. An empty result carries no message; the Reader
// words the error.
std::optional<float> NumberOf(const Json& json) {
  if (!json.is_number()) return std::nullopt;
  return json.get<float>();
}

// A table with every field named, as numbers.
template <class T, size_t N>
std::optional<T> FieldsOf(const Json& json, const char* const (&keys)[N], float T::*const (&members)[N]) {
  if (!json.is_object()) return std::nullopt;
  // One missing or non-number field rejects the whole table, while extra fields are ignored: {x,
  // y} is refused where x, y, z and w are asked for, and {x, y, z} passes where only x and y are.
  T out{};
  // A key and the member at the same index form a pair, so both arrays must keep the same order; N
  // makes their lengths equal.
  for (size_t i = 0; i < N; ++i) {
    const auto it = json.find(keys[i]);
    if (it == json.end() || !it->is_number()) return std::nullopt;
    out.*members[i] = it->template get<float>();
  }
  return out;
}

// Alpha has no default: a table with only r, g and b is refused.
std::optional<Engine::Color> ColorOf(const Json& json) {
  static constexpr const char* keys[] = {"r", "g", "b", "a"};
  static constexpr float Engine::Color::*members[] = {&Engine::Color::r, &Engine::Color::g, &Engine::Color::b,
                                                      &Engine::Color::a};
  return FieldsOf<Engine::Color>(json, keys, members);
}

std::optional<Engine::Vector4> Vector4Of(const Json& json) {
  static constexpr const char* keys[] = {"x", "y", "z", "w"};
  static constexpr float Engine::Vector4::*members[] = {&Engine::Vector4::x, &Engine::Vector4::y, &Engine::Vector4::z,
                                                        &Engine::Vector4::w};
  return FieldsOf<Engine::Vector4>(json, keys, members);
}

std::optional<Engine::Vector2> Vector2Of(const Json& json) {
  static constexpr const char* keys[] = {"x", "y"};
  static constexpr float Engine::Vector2::*members[] = {&Engine::Vector2::x, &Engine::Vector2::y};
  return FieldsOf<Engine::Vector2>(json, keys, members);
}

// Sixteen numbers, row by row.
std::optional<Engine::Matrix4x4> MatrixOf(const Json& json) {
  if (!json.is_array() || json.size() != 16) return std::nullopt;
  Engine::Matrix4x4 out;
  for (size_t i = 0; i < 16; ++i) {
    const std::optional<float> v = NumberOf(json[i]);
    if (!v) return std::nullopt;
    // Element 6 goes to row 1, column 2, as 6 / 4 is 1 and 6 % 4 is 2.
    out.m[i / 4][i % 4] = *v;
  }
  return out;
}

// Reads one call's arguments; the first that does not fit becomes the call's error.
class Reader {
 public:
  // Keeps the name pointer and a view of the arguments without copying either, so a reader must
  // not outlive the call it was made for.
  Reader(const char* method, Span args) : method_(method), args_(args) {}

  std::string Text(size_t i) {
    if (const auto* s = std::get_if<std::string>(&Lua::Arg(args_, i))) return *s;
    return Fail<std::string>(i, "a text");
  }
  float Float(size_t i) {
    const Value& v = Lua::Arg(args_, i);
    // A number can be held as a double or as an integer, so both are tried. Narrowing to float can
    // round: 16777217 becomes 16777216.
    if (const auto* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    if (const auto* n = std::get_if<int64_t>(&v)) return static_cast<float>(*n);
    return Fail<float>(i, "a number");
  }
  int Int(size_t i) {
    const std::optional<int64_t> n = Lua::ArgInteger(args_, i);
    // The range is tested before the cast, so 2147483648 is refused and not wrapped to a negative
    // number.
    if (n && *n >= INT32_MIN && *n <= INT32_MAX) return static_cast<int>(*n);
    return Fail<int>(i, "a whole number");
  }
  bool Flag(size_t i) {
    // Only a real boolean fits; a number such as 0 is refused.
    if (const auto* b = std::get_if<bool>(&Lua::Arg(args_, i))) return *b;
    return Fail<bool>(i, "true or false");
  }
  template <class T, class Parse>
  T Table(size_t i, Parse parse, const char* what) {
    // An argument that is no table and a table the parser rejects end in the same error.
    if (const Json* json = JsonAt(i))
      if (std::optional<T> v = parse(*json)) return *v;
    return Fail<T>(i, what);
  }
  // An array of tables (or an empty table).
  template <class T, class Parse>
  std::vector<T> List(size_t i, Parse parse, const char* what) {
    std::vector<T> out;
    const Json* json = JsonAt(i);
    // An empty table can arrive as an empty object, which counts as an empty list; an object with
    // any field is refused.
    if (json && json->is_object() && json->empty()) return out;
    if (!json || !json->is_array()) return Fail<std::vector<T>>(i, what);
    for (const Json& item : *json) {
      std::optional<T> v = parse(item);
      // One item that does not fit drops the whole list, including the items already read.
      if (!v) return Fail<std::vector<T>>(i, what);
      out.push_back(*v);
    }
    return out;
  }
  // An object the bridge handed out, of class T; nil when `orNil`.
  template <class T>
  T* Object(size_t i, const char* what, bool orNil = false) {
    const Value& v = Lua::Arg(args_, i);
    // Here nullptr is a proper answer, while after a misfit it is only the filler value; callers
    // tell the two apart with ok().
    if (orNil && std::holds_alternative<Lua::Nil>(v)) return nullptr;
    if (const auto* o = std::get_if<Lua::ObjectValue>(&v))
      if (T* object = o->As<T>()) return object;
    return Fail<T*>(i, what);
  }
  // A render target or an imported picture the bridge handed out; nil for none. A path is refused.
  std::pair<const Engine::RenderTexture*, const Engine::Texture2D*> Texture(size_t i) {
    const Value& v = Lua::Arg(args_, i);
    // Nil gives two null pointers and no error. At most one side of the pair is ever set, and a
    // render target is tried first.
    if (std::holds_alternative<Lua::Nil>(v)) return {};
    if (const auto* o = std::get_if<Lua::ObjectValue>(&v)) {
      if (const auto* target = o->As<Engine::RenderTexture>()) return {target, nullptr};
      if (const auto* picture = o->As<Engine::Texture2D>()) return {nullptr, picture};
    }
    return Fail<std::pair<const Engine::RenderTexture*, const Engine::Texture2D*>>(
        i, "a loaded texture object (not a path) or nil");
  }
  // Tests the size itself, so an argument left off the end counts the same as nil.
  bool Given(size_t i) const { return i < args_.size() && !std::holds_alternative<Lua::Nil>(args_[i]); }

  // The error when an argument did not fit, else the values.
  NativeReply Reply(std::vector<Value> values = {}) const {
    // The error takes precedence over the values, so a failed call never returns a partial result.
    if (error_) return NativeReply::Fail(*error_);
    return NativeReply(std::move(values));
  }
  bool ok() const { return !error_; }

 private:
  const Json* JsonAt(size_t i) const {
    // The argument may not be a JSON value, or its pointer may be empty; both give nullptr.
    const auto* json = std::get_if<Lua::JsonValue>(&Lua::Arg(args_, i));
    return json && *json ? json->get() : nullptr;
  }
  // Only the first misfit is stored; later ones leave the message alone. The returned filler lets
  // the caller read on, so no value may be used before ok() was tested. Indexes count from 0 but
  // the message from 1: a bad value in SetFloat gives "MatPropChanger:SetFloat: argument 2 must be
  // a number".
  template <class T>
  T Fail(size_t i, const char* what) {
    if (!error_)
      error_ = std::string("MatPropChanger:") + method_ + ": argument " + std::to_string(i + 1) + " must be " + what;
    return T{};
  }

  const char* method_;
  Span args_;
  std::optional<std::string> error_;
};

using Class = Lua::ClassBuilder<MatPropChanger>;

// A method that answers: `answer(self, read)` reads the arguments and gives the reply.
template <class Answer>
void Answering(Class& scripts, const char* method, Answer answer) {
  // The name is captured as a bare pointer and used on each later call, so it must outlive the
  // registration, as the string literals passed below do. Each call makes its own Reader, so an
  // error does not carry over to the next.
  scripts.Method(method, [method, answer](MatPropChanger& self, Span args) -> NativeReply {
    Reader read(method, args);
    return answer(self, read);
  });
}

// A method that acts: `act(self, read)` reads the arguments and acts only when they all fit.
template <class Act>
void Acting(Class& scripts, const char* method, Act act) {
  // The reply comes from the reader: empty on success, else the stored error. The action runs in
  // both cases, so one that reads arguments has to test ok() itself before it changes anything.
  Answering(scripts, method, [act](MatPropChanger& self, Reader& read) {
    act(self, read);
    return read.Reply();
  });
}

}  // namespace

void MatPropChanger::RegisterScripts(Lua::State& state) {
  VEYRUN_HOTFIX(&MatPropChanger::RegisterScripts, state);
  using M = MatPropChanger;
  Class scripts = state.RegisterClass<M>("MatPropChanger");
  scripts.Field("cloned", &M::cloned);
  Acting(scripts, "CloneMat", [](M& self, Reader&) { self.CloneMat(); });
  Acting(scripts, "SetObject", [](M& self, Reader& read) {
    Engine::GameObject* obj = read.Object<Engine::GameObject>(0, "a game object or nil", true);
    // Without this test a wrong argument would arrive as nullptr and clear the target, just as nil
    // does.
    if (read.ok()) self.SetObject(obj);
  });
  Acting(scripts, "SetFloat", [](M& self, Reader& read) {
    // Arguments are read in order, so the error names the leftmost one that does not fit.
    const std::string name = read.Text(0);
    const float value = read.Float(1);
    if (read.ok()) self.SetFloat(name, value);
  });
  Acting(scripts, "SetColor", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const Engine::Color value = read.Table<Engine::Color>(1, ColorOf, "a colour {r, g, b, a}");
    if (read.ok()) self.SetColor(name, value);
  });
  Acting(scripts, "SetTexture", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto [target, picture] = read.Texture(1);
    if (!read.ok()) return;
    // Nil leaves both pointers null and so reaches SetTexture with nullptr.
    if (picture)
      self.SetPicture(name, picture);
    else
      self.SetTexture(name, target);
  });
  Acting(scripts, "SetInt", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const int value = read.Int(1);
    if (read.ok()) self.SetInt(name, value);
  });
  Acting(scripts, "SetColorArray", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto values = read.List<Engine::Color>(1, ColorOf, "a list of colours {r, g, b, a}");
    if (read.ok()) self.SetColorArray(name, values);
  });
  Acting(scripts, "SetMatrix", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const Engine::Matrix4x4 value = read.Table<Engine::Matrix4x4>(1, MatrixOf, "a matrix of 16 numbers, row by row");
    if (read.ok()) self.SetMatrix(name, value);
  });
  Acting(scripts, "SetShaderPassEnabled", [](M& self, Reader& read) {
    const std::string pass = read.Text(0);
    const bool enabled = read.Flag(1);
    if (read.ok()) self.SetShaderPassEnabled(pass, enabled);
  });
  Acting(scripts, "SetVector", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    // Initialisers in one declaration run from left to right, so when x and z are both wrong, x is
    // reported.
    const float x = read.Float(1), y = read.Float(2), z = read.Float(3), w = read.Float(4);
    if (read.ok()) self.SetVector(name, x, y, z, w);
  });
  // With an offset and a size, the range of the buffer as a constant buffer.
  Acting(scripts, "SetBuffer", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto* buffer = read.Object<Engine::ComputeBuffer>(1, "a buffer object");
    // Giving either number selects the range form, and the other is then required: an offset
    // without a size fails on argument 4.
    if (!read.Given(2) && !read.Given(3)) {
      if (read.ok()) self.SetBuffer(name, buffer);
      return;
    }
    const int offset = read.Int(2), size = read.Int(3);
    if (read.ok()) self.SetBuffer(name, buffer, offset, size);
  });
  Acting(scripts, "SetFloatArray", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto values = read.List<float>(1, NumberOf, "a list of numbers");
    if (read.ok()) self.SetFloatArray(name, values);
  });
  Acting(scripts, "SetMatrixArray", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto values = read.List<Engine::Matrix4x4>(1, MatrixOf, "a list of matrices of 16 numbers");
    if (read.ok()) self.SetMatrixArray(name, values);
  });
  Acting(scripts, "SetOverrideTag", [](M& self, Reader& read) {
    const std::string tag = read.Text(0), value = read.Text(1);
    if (read.ok()) self.SetOverrideTag(tag, value);
  });
  Acting(scripts, "SetPass", [](M& self, Reader& read) {
    const int pass = read.Int(0);
    if (read.ok()) self.SetPass(pass);
  });
  Acting(scripts, "SetTextureScale", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const Engine::Vector2 scale = read.Table<Engine::Vector2>(1, Vector2Of, "a scale {x, y}");
    if (read.ok()) self.SetTextureScale(name, scale);
  });
  Acting(scripts, "SetVectorArray", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    const auto values = read.List<Engine::Vector4>(1, Vector4Of, "a list of vectors {x, y, z, w}");
    if (read.ok()) self.SetVectorArray(name, values);
  });
  Answering(scripts, "GetFloat", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    if (!read.ok()) return read.Reply();
    const std::vector<float> values = self.GetFloat(name);
    // Widening to double keeps the float's exact value, so a stored 0.1 reaches the script as
    // about 0.1000000015.
    return read.Reply({Value(Lua::ScriptArray(std::vector<double>(values.begin(), values.end())))});
  });
  Answering(scripts, "GetVector", [](M& self, Reader& read) {
    const std::string name = read.Text(0);
    if (!read.ok()) return read.Reply();
    // Made an array from the start, so a property that no copy has gives an empty list and not a
    // JSON null.
    Json list = Json::array();
    // Items use the keys Vector4Of reads, so each has the form SetVectorArray accepts. Every inner
    // pair begins with a string, which makes nlohmann build an object from them and not a nested
    // array.
    for (const Engine::Vector4& v : self.GetVector(name))
      list.push_back({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    return read.Reply({Value(std::make_shared<const Json>(std::move(list)))});
  });
}

}  // namespace Veyrun
