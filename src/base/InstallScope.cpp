/*
 * Keeps a stack of undo functions for what an install registered, and a process-wide list of layer
 * names that stops a layer being claimed again while its scope lives. Claim enters the name, OnEnd
 * and Adopt push undos, and End runs them newest first and then removes the name. Both move along
 * with the scope, so one object at a time is answerable for ending an install.
 */
#include "base/InstallScope.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// The layers whose scope lives. Main thread only, as every install is.
std::vector<std::string>& ClaimedLayers() {
  static std::vector<std::string> layers;
  return layers;
}

}  // namespace

InstallScope InstallScope::Claim(std::string_view installer, std::string_view layer) {
  InstallScope scope;
  if (Claimed(layer)) {
    Engine::Debug::LogError(std::string(installer) + ": the " + std::string(layer) +
                            " layer is installed already; nothing registered");
    scope.refused_ = true;
    return scope;
  }
  scope.layer_ = std::string(layer);
  ClaimedLayers().push_back(scope.layer_);
  return scope;
}

InstallScope InstallScope::Layer(std::string_view installer, std::string_view layer,
                                 std::initializer_list<Part> parts) {
  InstallScope scope = Claim(installer, layer);
  if (scope.Refused()) return scope;
  std::vector<Part> installed;
  for (Part part : parts) {
    // A part listed again would register everything a second time over the first.
    if (std::find(installed.begin(), installed.end(), part) != installed.end()) {
      Engine::Debug::LogError(std::string(installer) + ": a part of the " + std::string(layer) +
                              " layer is listed twice; installed once");
      continue;
    }
    installed.push_back(part);
    part(scope);
  }
  return scope;
}

bool InstallScope::Claimed(std::string_view layer) {
  const auto& layers = ClaimedLayers();
  return !layer.empty() && std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// The explicit clears matter: a moved-from string or vector may still hold something, and the
// destructor of `other` calls End, which would then free a layer this scope now holds.
InstallScope::InstallScope(InstallScope&& other) noexcept
    : layer_(std::move(other.layer_)), refused_(other.refused_), undos_(std::move(other.undos_)) {
  other.layer_.clear();
  other.refused_ = false;
  other.undos_.clear();
}

InstallScope& InstallScope::operator=(InstallScope&& other) noexcept {
  if (this != &other) {
    // What this scope held has to be undone first; the assignments below would overwrite its undos
    // unrun.
    End();
    layer_ = std::move(other.layer_);
    refused_ = other.refused_;
    undos_ = std::move(other.undos_);
    other.layer_.clear();
    other.refused_ = false;
    other.undos_.clear();
  }
  return *this;
}

void InstallScope::OnEnd(std::function<void()> undo) {
  if (undo) undos_.push_back(std::move(undo));
}

void InstallScope::Adopt(InstallScope inner) {
  auto held = std::make_shared<InstallScope>(std::move(inner));
  // std::function needs a copyable callable and a scope can only be moved, hence the shared
  // pointer.
  OnEnd([held] { held->End(); });
}

void InstallScope::End() noexcept {
  // An undo may register through another scope, never this one: take the list first.
  auto undos = std::move(undos_);
  undos_.clear();
  for (auto it = undos.rbegin(); it != undos.rend(); ++it) (*it)();
  if (!layer_.empty()) {
    auto& layers = ClaimedLayers();
    // The name goes after the undos have run, so a Claim of this layer made from within an undo is
    // still refused.
    layers.erase(std::remove(layers.begin(), layers.end(), layer_), layers.end());
    layer_.clear();
  }
  refused_ = false;
}

}  // namespace Veyrun
