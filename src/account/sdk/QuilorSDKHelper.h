#pragma once
// The maker's channel SDK of the channel builds (3 and 6), reached through the native message
// bridge: named commands out, and its results (delivered to the entry object's OnSDK*Result)
// turned into events and the exit question. Every command needs `enable`, fixed from the build
// when the instance is made.
//
// A pay result "0" only raises PaySuccess: the payment server grants what was bought.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Veyrun {

struct StaticChongZhiVo;
struct StaticServerListVo;

class QuilorSDKHelper {
 public:
  static QuilorSDKHelper& Instance();
  // A fresh instance, reading the build again, at the next Instance().
  static void DropInstance();

  bool enable = false;

  void Login(const std::string& customParams);
  void ReLogin(const std::string& customParams);
  void Logout(const std::string& customParams);
  void Exit();
  void Pay(const StaticChongZhiVo& row, const StaticServerListVo& server, const std::string& callBackInfo,
           const std::string& callBackUrl);
  void SetData(const std::string& key, const std::string& rolename, const std::string& level, const std::string& zoneId,
               const std::string& zoneName, const std::string& balance, const std::string& roleCTime);
  void RealNameQuery();

  // The payment order and the role data, keys in order.
  Json PayOrder(const StaticChongZhiVo& row, const StaticServerListVo& server, const std::string& callBackInfo,
                const std::string& callBackUrl, const std::string& orderId);
  static Json RoleData(const std::string& key, const std::string& rolename, const std::string& level,
                       const std::string& zoneId, const std::string& zoneName, const std::string& balance,
                       const std::string& roleCTime);

  void OnSDKLoginResult(std::string_view result);
  void OnSDKPayResult(std::string_view result);
  void OnSDKExitResult(std::string_view result);
  void OnSDKChargeResult(std::string_view result);
  void OnSDKExtendResult(std::string_view result);
  void OnSDKRealNameResult(std::string_view result);

 private:
  QuilorSDKHelper();
  void Send(std::string_view command, const std::string& text);
};

}  // namespace Veyrun
