/*
 * Checks the in-memory credential store, the keystore-backed one and the choice between them. The
 * keystore store is driven through a command handler and an answer handler that play the device
 * with one remembered secret, so each call can also be read back as a native command. The native
 * layer, the store in use and the engine platform are process-wide, so the fixture clears them
 * around each test.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "platform/engine/Application.h"
#include "platform/native/CredentialStore.h"
#include "platform/native/NativeLayer.h"

namespace Veyrun::Native {
namespace {

class CredentialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeLayer::Reset();
    SecureCredentials::Use(nullptr);
  }
  void TearDown() override {
    Engine::Application::SetPlatform(platform_);
    SecureCredentials::Use(nullptr);
    NativeLayer::Reset();
  }

 private:
  // Read when the fixture object is built, before the test body can switch the platform, so
  // TearDown puts back the value from before.
  Engine::RuntimePlatform platform_ = Engine::Application::platform();
};

TEST_F(CredentialStoreTest, MemoryStoreReplacesAndRemovesEntries) {
  MemoryCredentialStore store;
  EXPECT_EQ(store.Get("pw"), std::nullopt);
  store.Set("pw", "one");
  store.Set("pw", "two");
  // An empty secret is still an entry: Get must return a filled optional holding "", not nullopt.
  store.Set("other", "");
  EXPECT_EQ(store.Get("pw"), std::optional<std::string>("two"));
  EXPECT_EQ(store.Get("other"), std::optional<std::string>(""));
  store.Remove("pw");
  store.Remove("never");
  EXPECT_EQ(store.Get("pw"), std::nullopt);
}

TEST_F(CredentialStoreTest, TheKeystoreIsReachedThroughTheNativeCommands) {
  std::optional<std::string> kept;
  NativeLayer::SetCommandHandler([&](const Command& c) {
    const auto arg = nlohmann::json::parse(c.argument);
    if (c.name == "KeystoreSet") kept = arg.at("secret").get<std::string>();
    if (c.name == "KeystoreRemove") kept.reset();
  });
  NativeLayer::SetAnswerHandler([&](const Command& c) -> std::optional<std::string> {
    // Any name but pw has no answer, which the store must report as no entry.
    if (c.name != "KeystoreGet" || nlohmann::json::parse(c.argument).at("name") != "pw") return std::nullopt;
    return kept;
  });
  KeystoreCredentialStore store;
  EXPECT_EQ(store.Get("pw"), std::nullopt);
  store.Set("pw", "s\"ecret");
  EXPECT_EQ(store.Get("pw"), std::optional<std::string>("s\"ecret"));
  EXPECT_EQ(store.Get("other"), std::nullopt);
  store.Remove("pw");
  EXPECT_EQ(store.Get("pw"), std::nullopt);
  const auto& sent = NativeLayer::SentCommands();
  // Each call sends one command: Get, Set, Get, Get of other, Remove, Get. Nothing is answered
  // from a cache, and indexes 1 and 4 are the Set and the Remove.
  ASSERT_EQ(sent.size(), 6u);
  EXPECT_EQ(sent[1].name, "KeystoreSet");
  EXPECT_EQ(sent[1].argument, R"({"name":"pw","secret":"s\"ecret"})");
  EXPECT_EQ(sent[4].name, "KeystoreRemove");
  EXPECT_EQ(sent[4].argument, R"({"name":"pw"})");
}

TEST_F(CredentialStoreTest, TheProcessStoreIsThePlatformsUnlessOneIsSet) {
  struct Case {
    Engine::RuntimePlatform platform;
    bool keystore;
  } cases[] = {{Engine::RuntimePlatform::Android, true},
               {Engine::RuntimePlatform::IPhone, true},
               {Engine::RuntimePlatform::Desktop, false},
               {Engine::RuntimePlatform::Editor, false}};
  for (const Case& c : cases) {
    Engine::Application::SetPlatform(c.platform);
    SecureCredentials::Use(nullptr);
    EXPECT_EQ(dynamic_cast<KeystoreCredentialStore*>(&SecureCredentials::Current()) != nullptr, c.keystore);
  }
  auto own = std::make_unique<MemoryCredentialStore>();
  // Taken before the move empties own, so the addresses can be compared.
  CredentialStore* set = own.get();
  SecureCredentials::Use(std::move(own));
  EXPECT_EQ(&SecureCredentials::Current(), set);
}

}  // namespace
}  // namespace Veyrun::Native
