#pragma once
// What a layer's Install() registered, and the undo of each registration. Every registration a
// layer makes (a seam's implementation, a prefab, a script class, a frame hook…) goes through its
// scope, which remembers how to put back what was there; when the scope ends, the undos run in
// reverse order. So no layer keeps a hand-written list of what to take out again, and a
// registration added to an install is undone without anyone remembering to.
//
//   InstallScope Install() {
//     InstallScope scope = InstallScope::Claim("Models::Install", "models");
//     if (scope.Refused()) return scope;
//     scope.Set<ModelFactorySeam>(&factory);
//     scope.OnEnd([] { /* anything else the layer set up */ });
//     return scope;
//   }
//
// A layer of several parts (each `void InstallX(InstallScope&)`, which a test may install alone)
// lists them: `return InstallScope::Layer("Battle::Install", "battle", {&InstallFxReads, …});`.
//
// A layer is claimed once per process while its scope lives: a second Install() is refused with a
// log line naming the layer and registers nothing. Hosts end scopes in the reverse order of their
// installs (a scope that adopts the others does so), so each undo finds what its registration left.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class InstallScope {
 public:
  // A scope that claims no layer: a part installed alone, or a host's list of layers.
  InstallScope() = default;
  // The scope of `layer`, or, while another scope holds that layer, a refused one: logged as
  // "<installer>: the <layer> layer is installed already; nothing registered".
  static InstallScope Claim(std::string_view installer, std::string_view layer);
  // Claims `layer` and installs its parts into the scope, in the order given, each once (a part
  // listed again is logged and skipped); a refused claim installs none.
  using Part = void (*)(InstallScope&);
  static InstallScope Layer(std::string_view installer, std::string_view layer, std::initializer_list<Part> parts);

  InstallScope(InstallScope&& other) noexcept;
  // Ends this scope, then takes over `other`'s.
  InstallScope& operator=(InstallScope&& other) noexcept;
  InstallScope(const InstallScope&) = delete;
  InstallScope& operator=(const InstallScope&) = delete;
  ~InstallScope() { End(); }

  bool Refused() const noexcept { return refused_; }
  // The layer claimed; empty for a scope that claims none.
  const std::string& layer() const noexcept { return layer_; }
  static bool Claimed(std::string_view layer);

  // Runs `undo` when the scope ends, before the undos of earlier registrations.
  void OnEnd(std::function<void()> undo);
  // `impl` answers for the seam until the scope ends, which puts back what answered before.
  // Returns that (nullptr while the stand-in answered), for an implementation that wraps it.
  template <class SeamType>
  auto Set(decltype(SeamType::Current()) impl) {
    auto previous = SeamType::Current();
    SeamType::Set(impl);
    OnEnd([previous] { SeamType::Set(previous); });
    return previous;
  }
  // Puts in the seam a `Wrapper` made from what answers there now (nullptr while the stand-in
  // answers), so the wrapper reaches the previous implementation; the end puts that back, then
  // frees the wrapper.
  template <class SeamType, class Wrapper>
  Wrapper& Wrap() {
    auto wrapper = std::make_shared<Wrapper>(SeamType::Current());
    OnEnd([wrapper] {});
    Set<SeamType>(wrapper.get());
    return *wrapper;
  }
  // `inner` ends with this scope, in its place among this scope's undos.
  void Adopt(InstallScope inner);

  // Runs every undo, the last registered first, and frees the layer. Ending twice does nothing.
  void End() noexcept;

 private:
  std::string layer_;
  bool refused_ = false;
  std::vector<std::function<void()>> undos_;
};

}  // namespace Veyrun
