#pragma once
// One restricted Lua 5.4 environment.
//
// Libraries: base (no dofile/loadfile; load reads text only; print goes to the debug log),
// string (no dump), table, math, utf8, coroutine, and require with the preload table and the
// loaders added here only: no os, io, debug, package.loadlib, C modules or file searchers.
// Binary chunks are refused everywhere. Every entry into the script runs protected with a
// message handler that adds a traceback; no Lua error and no C++ exception crosses a C++ frame.
// Main thread only.
//
// The globals hold the libraries as read-only views (rawset included), and the libraries C++
// adds with NewLibrary likewise; other values C++ sets there are shared as they are. A script
// run gets an environment of its own (NewEnvironment) over them: the globals it sets, its
// package.loaded and package.preload, and what its load and require load stay in it, so nothing
// one script does to its globals reaches another. DoString without an environment runs in the
// globals themselves, for C++'s own code.
//
// Limits, so that a faulty script cannot take the client down: each entry from C++ (DoString,
// Call, Tick, and every entry nested in them, which share the outer one's time) may run for
// `Limits::time` of wall time, and the environment may hold `Limits::memoryBytes`; past either
// the script gets an error ("… time limit …", "not enough memory …") and the state stays usable;
// a script whose time ran out ends as timed out, whatever it caught. The time is watched by an
// instruction-count hook whose count shrinks while large strings live (an instruction may
// compare or copy a whole one), by the library functions that loop in C, which charge their
// work to the entry (LuaLibraries.h), and by the parser, charged by the text it reads; when a
// coroutine comes back past the time its caller stops at once. Values converted for C++ count
// against the memory cap while C++ holds them. collectgarbage takes only "count" and "step",
// a step of bounded size; setmetatable refuses finalizers (__gc runs with no hook); an xpcall
// handler does not run once the time is up (Lua runs it before unwinding, with the hook off).
// The string metatable, the marker of arrays from C++ and the class metatables are locked.
// Objects, tables, functions and coroutines print (tostring, print, string.format's %s and %p)
// as their kind and a serial number of this state, never an address.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/lua/LuaValue.h"

namespace Veyrun::Lua {

struct StateCore;

using NativeFn = std::function<NativeReply(std::span<const Value> args)>;
using MethodFn = std::function<NativeReply(void* self, std::span<const Value> args)>;
// Reads one field of a live object for a script.
using FieldFn = std::function<Value(const void* self)>;
// A module name exactly as written → its source text, or nothing to decline.
using Loader = std::function<std::optional<std::string>(std::string_view moduleName)>;

template <class T>
class ClassBuilder;

struct Limits {
  std::chrono::milliseconds time{1000};
  size_t memoryBytes = size_t{256} << 20;
};

class State {
 public:
  State();
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Runs text under a chunk name, in the globals or in the given table as its environment.
  Status DoString(std::string_view code, std::string_view chunkName);
  Status DoString(std::string_view code, std::string_view chunkName, const TableRef& env);

  // An environment for one script run: it reads the globals (the libraries read-only) and keeps
  // what the script sets; it has its own _G (itself), package.loaded, package.preload, and a
  // load and a require that load into it. Its metatable is locked.
  TableRef NewEnvironment();
  // A table scripts see under `name` in the globals, read-only to them; C++ fills the table
  // returned.
  TableRef NewLibrary(std::string_view name);

  // A searcher consulted by require after the preload table.
  void AddLoader(Loader loader);

  TableRef Globals();
  TableRef NewTable();
  void SetMetatable(const TableRef& table, const TableRef& metatable);
  // Raw field access: no metamethod runs.
  Value Get(const TableRef& table, std::string_view key);
  TableRef GetTable(const TableRef& table, std::string_view key);
  void Set(const TableRef& table, std::string_view key, const Value& value);
  void Set(const TableRef& table, std::string_view key, const TableRef& value);
  // The function stored under `key`, empty when the field is not a function.
  FunctionRef GetFunction(const TableRef& table, std::string_view key);
  // Puts a C++ function into a table; its reply's error is raised in the calling script.
  void SetFunction(const TableRef& table, std::string_view key, NativeFn fn);

  CallResult Call(const FunctionRef& fn, std::span<const Value> args);

  // Exposes a class to scripts: its objects arrive as userdata with the methods given.
  template <class T>
  ClassBuilder<T> RegisterClass(std::string_view name) {
    DeclareClass(typeid(T), name);
    return ClassBuilder<T>(*this);
  }
  void DeclareClass(std::type_index type, std::string_view name);
  void AddMethod(std::type_index type, std::string_view name, MethodFn fn);
  // A field scripts read as `object.name`; a method of the same name wins.
  void AddField(std::type_index type, std::string_view name, FieldFn fn);

  void SetLimits(const Limits& limits);
  Limits GetLimits() const;

  // The maintenance step: one small incremental collection step, also while the collector
  // would otherwise wait for more allocation.
  void Tick();
  // Memory in use by the environment, in bytes.
  size_t MemoryInUse() const;

 private:
  std::shared_ptr<StateCore> core_;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(State& state) : state_(state) {}
  // `fn(self, args)`; self is a live object of class T.
  template <class F>
  ClassBuilder& Method(std::string_view name, F fn) {
    state_.AddMethod(typeid(T), name, [fn = std::move(fn)](void* self, std::span<const Value> args) {
      return fn(*static_cast<T*>(self), args);
    });
    return *this;
  }
  // Read access to a member: numbers, flags, texts, lists of those (as arrays), and members that
  // are game objects (held in place or by shared_ptr), which cross as userdata.
  template <class V>
  ClassBuilder& Field(std::string_view name, V T::*member) {
    state_.AddField(typeid(T), name,
                    [member](const void* self) { return ScriptValueOf(static_cast<const T*>(self)->*member); });
    return *this;
  }

 private:
  State& state_;
};

}  // namespace Veyrun::Lua
