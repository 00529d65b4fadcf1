/*
 * Keeps named secrets either in a map of this process or behind commands to the native layer.
 * Callers reach the store through SecureCredentials::Current, which fills one process-wide slot
 * when it finds it empty; Use overwrites that slot. The keystore variant holds no state of its
 * own: it turns each call into a JSON argument and passes it on.
 */
#include "platform/native/CredentialStore.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/native/NativeLayer.h"

namespace Veyrun::Native {

namespace {

std::unique_ptr<CredentialStore>& Held() {
  static std::unique_ptr<CredentialStore> store;
  return store;
}

// Without a secret the key is left out altogether, so a read or removal sends {"name":"x"}, while
// an empty secret still goes out as "secret":"".
std::string Argument(std::string_view name, std::optional<std::string_view> secret = std::nullopt) {
  nlohmann::ordered_json arg = {{"name", std::string(name)}};
  if (secret) arg["secret"] = std::string(*secret);
  return arg.dump();
}

}  // namespace

std::optional<std::string> MemoryCredentialStore::Get(std::string_view name) {
  auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

void MemoryCredentialStore::Set(std::string_view name, std::string_view secret) {
  entries_.insert_or_assign(std::string(name), std::string(secret));
}

void MemoryCredentialStore::Remove(std::string_view name) {
  auto found = entries_.find(name);
  if (found != entries_.end()) entries_.erase(found);
}

std::optional<std::string> KeystoreCredentialStore::Get(std::string_view name) {
  return NativeLayer::Ask("KeystoreGet", Argument(name));
}

void KeystoreCredentialStore::Set(std::string_view name, std::string_view secret) {
  // With no activity available the command is dropped and the caller isn't told.
  NativeLayer::SendCommand("KeystoreSet", Argument(name, secret));
}

void KeystoreCredentialStore::Remove(std::string_view name) {
  NativeLayer::SendCommand("KeystoreRemove", Argument(name));
}

// Destroys the store held before, so a reference taken from Current must not be kept across this
// call.
void SecureCredentials::Use(std::unique_ptr<CredentialStore> store) { Held() = std::move(store); }

CredentialStore& SecureCredentials::Current() {
  std::unique_ptr<CredentialStore>& store = Held();
  if (!store) {
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhone)
      store = std::make_unique<KeystoreCredentialStore>();
    else
      store = std::make_unique<MemoryCredentialStore>();
  }
  return *store;
}

}  // namespace Veyrun::Native
