#pragma once
// The platform's secure credential store: secrets under entry names, readable by this
// application on this device alone. On the phone it is the keystore behind the native layer's
// commands "KeystoreGet" (answered with the secret, no answer when there is none),
// "KeystoreSet" and "KeystoreRemove", each with a JSON object argument {"name", "secret"}. On
// the desktop player a secret lives in memory for the process only and never reaches a disk.
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Veyrun::Native {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  // Replaces the entry.
  virtual void Set(std::string_view name, std::string_view secret) = 0;
  virtual void Remove(std::string_view name) = 0;
};

// Held in this process's memory: the desktop player's store and the tests'.
class MemoryCredentialStore final : public CredentialStore {
 public:
  std::optional<std::string> Get(std::string_view name) override;
  void Set(std::string_view name, std::string_view secret) override;
  void Remove(std::string_view name) override;

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

// The phone's keystore, through the native layer.
class KeystoreCredentialStore final : public CredentialStore {
 public:
  std::optional<std::string> Get(std::string_view name) override;
  void Set(std::string_view name, std::string_view secret) override;
  void Remove(std::string_view name) override;
};

// The process's store: set by a host or a test, else the platform's (the keystore on a phone,
// memory elsewhere), made at first use.
class SecureCredentials {
 public:
  // nullptr goes back to the platform's store, made afresh at the next use.
  static void Use(std::unique_ptr<CredentialStore> store);
  static CredentialStore& Current();
};

}  // namespace Veyrun::Native
