#pragma once
// The login scene with the account entry and the real SDK bridges behind their seams, the
// models of a login (role, heroes) and the native recorder; builds set per test.

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/JsonInstances.h"

#include "../entry/EntryTestSupport.h"
#include "account/sdk/QuickSDKManager.h"
#include "account/sdk/SdkInstall.h"
#include "models/HeroModel.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/RoleVo.h"
#include "platform/native/NativeLayer.h"
#include "platform/store/PlayerPrefs.h"

namespace Veyrun::Testing {

inline std::string Fixture(const std::string& name) {
  const char* root = std::getenv("VEYRUN_FIXTURES");
  EXPECT_NE(root, nullptr) << "VEYRUN_FIXTURES is not set";
  return std::string(root ? root : "tests/fixtures") + "/" + name;
}

// A vendor's web service on 127.0.0.1 at an ephemeral port, plain or over TLS with the test
// CA's certificate: every GET and POST is recorded and answered with the body set.
class VendorServer {
 public:
  struct Seen {
    std::string target;
    std::string body;
    std::string contentType;
    std::string authorization;
  };

  explicit VendorServer(bool tls = false) {
    if (tls) {
      server_ = std::make_unique<httplib::SSLServer>(Fixture("tls/server.pem").c_str(),
                                                     Fixture("tls/server-key.pem").c_str());
    } else {
      server_ = std::make_unique<httplib::Server>();
    }
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.push_back(
          {req.target, req.body, req.get_header_value("Content-Type"), req.get_header_value("Authorization")});
      res.set_content(reply_, "text/plain");
    };
    server_->Get(".*", record);
    server_->Post(".*", record);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~VendorServer() {
    server_->stop();
    thread_.join();
  }
  VendorServer(const VendorServer&) = delete;
  VendorServer& operator=(const VendorServer&) = delete;

  int port() const { return port_; }
  void Reply(std::string body) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(body);
  }
  std::vector<Seen> Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::string reply_;
  std::vector<Seen> seen_;
};

class SdkTest : public AccountEntryTest {
 protected:
  static constexpr const char* kActivity = "com.example.test.MainActivity";

  void SetUp() override {
    AccountEntryTest::SetUp();
    Models::Install();
    pool->Init();
    pool->key = kKeyCode;
    Native::NativeLayer::Reset();
    Native::NativeLayer::SetActivityAvailable(true);
    Settings::Current().Set("quick.activityClass", kActivity);
    // The real bridges, fresh, in place of the login tests' stand-ins.
    Account::UninstallSdk();
    Account::InstallSdk();
  }

  void TearDown() override {
    Account::UninstallSdk();
    Native::NativeLayer::Reset();
    AccountEntryTest::TearDown();
  }

  RoleVo& Role() { return *pool->models->roleVo; }

  // Events raised since the call, with their payload text (empty without one).
  struct Heard {
    int32_t event;
    std::string text;
  };
  void Listen(std::initializer_list<int32_t> events) {
    for (int32_t event : events) {
      EventCenter::instance().AddListener(
          event, CallBackFunctionWithObject::Named(nullptr, "SdkTest.Listen." + std::to_string(event),
                                                   [this, event](const Payload& payload) {
                                                     heard.push_back({event, payload.AsString()});
                                                   }));
    }
  }
  std::vector<Heard> heard;

  const std::vector<Native::HelperCall>& HelperCalls() { return Native::NativeLayer::HelperCalls(); }
  static Json Parsed(const std::string& text) { return Json::parse(text, nullptr, false); }
  static std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }
};

}  // namespace Veyrun::Testing
