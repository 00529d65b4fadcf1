/*
 * Declares an all-static class whose interface is a vocabulary of fixed names plus a few calls
 * that take them. The Request_ constants name the commands sent out and the Response_ constants
 * name the callbacks that come back, so an exchange is a pair of separate messages and not a call
 * with a return value. What outlives a message inside this class is a pair of public flags, shared
 * by the whole process. Install() ties the bridge to a scope, and Reset() restores the flags.
 */
#pragma once
// The client's one road to the phone's native layer: named commands out (fire and forget) and
// named callbacks in, which store a device value on the entry object, set an "installed" flag
// or raise an event for whoever waits. Install() puts it behind the entry object's bridge seam.
// Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/time/Routine.h"

namespace Veyrun {

// Appears here only as a reference parameter, so a declaration is enough; code that uses the
// scope's members needs its full header.
class InstallScope;
namespace Engine {
// Named only through a pointer in AddQQGroupKey, which spares includers of this header the
// component header.
class Behaviour;
}

class MobileMessageTool {
 public:
  // Reset() sets both flags to true, so code that reads them before the phone has answered sees
  // "installed". They are process-wide: a test that changes one must call Reset(), or the value
  // carries over into the next test.
  static bool ifQQinstalled;
  static bool ifWeiXinInstalled;

  // The text on the right is what gets compared, not the constant's name, and string comparison is
  // case-sensitive: "shareQQ" and "ShareQQ" are different commands. Static constexpr members are
  // implicitly inline, so no definition is needed in a source file, and views of literals stay
  // valid for the whole run.
  static constexpr std::string_view Request_ShareQQ = "shareQQ";
  static constexpr std::string_view Request_ShareQzone = "shareQzone";
  static constexpr std::string_view Request_ShareTimeLine = "shareTimeLine";
  static constexpr std::string_view Request_ShareMsg = "shareMsg";
  static constexpr std::string_view Request_AddQQGroup = "addQQGroup";
  static constexpr std::string_view Request_WeChatPay = "WeChatPay";
  static constexpr std::string_view Request_Alipay = "Alipay";
  static constexpr std::string_view Request_SDKLogin = "SDKLogin";
  static constexpr std::string_view Request_SDKReLogin = "SDKReLogin";
  static constexpr std::string_view Request_GetQQInstalled = "GetQQInstalled";
  static constexpr std::string_view Request_GetWeiXinInstalled = "GetWeiXinInstalled";
  static constexpr std::string_view Request_IAP = "IAP";
  static constexpr std::string_view Request_OpenUrl = "OpenUrl";
  static constexpr std::string_view Request_OpenTapTap = "OpenTapTap";
  static constexpr std::string_view Request_IOSComment = "IOSComment";
  static constexpr std::string_view Request_JumpToStore = "JumpToStore";
  // Name and text part ways from here on: Request_GetDeviceID holds "getDeviceID", yet
  // Request_GetClientVer holds "GetClientVer". Use the constant and do not retype the text from
  // its name.
  static constexpr std::string_view Request_GetDeviceID = "getDeviceID";
  static constexpr std::string_view Request_GetCAID = "getCAID";
  static constexpr std::string_view Request_AndroidID = "getAndroidID";
  static constexpr std::string_view Request_GetChannelID = "getChannelID";
  static constexpr std::string_view Request_LeWanPay = "LeWanPay";
  static constexpr std::string_view Request_EXIT = "EXIT";
  static constexpr std::string_view Request_SDKLogout = "SDKLogout";
  static constexpr std::string_view Request_QueryRealName = "QueryRealName";
  static constexpr std::string_view Request_RealNameVerify = "RealNameVerify";
  static constexpr std::string_view Request_SetData = "SetData";
  static constexpr std::string_view Request_ADRegister = "ADRegister";
  static constexpr std::string_view Request_ADCreateRole = "ADCreateRole";
  static constexpr std::string_view Request_ADLogin = "ADLogin";
  static constexpr std::string_view Request_ADPay = "ADPay";
  static constexpr std::string_view Request_ADInit = "ADInit";
  static constexpr std::string_view Request_GetClientVer = "GetClientVer";
  static constexpr std::string_view Request_CheckPaymentQueue = "CheckPaymentQueue";
  static constexpr std::string_view Request_FinishPayment = "FinishPayment";
  static constexpr std::string_view Request_ScreenShoot = "ScreenShoot";
  static constexpr std::string_view Request_InitSDK = "InitSDK";
  static constexpr std::string_view Request_GetOAID = "getOAID";
  static constexpr std::string_view Request_ShowKeFu = "ShowKeFu";
  static constexpr std::string_view Request_ShowKeFuInGame = "ShowKeFuInGame";
  static constexpr std::string_view Request_OnLogout = "OnLogout";

  // The callback names all start with "On", which keeps them distinct from the commands even where
  // the identifiers look alike.
  static constexpr std::string_view Response_OnPaySuccess = "OnPaySuccess";
  static constexpr std::string_view Response_OnPayFail = "OnPayFail";
  static constexpr std::string_view Response_OnIAPError = "OnIAPError";
  static constexpr std::string_view Response_OnCheckPaymentQueue = "OnCheckPaymentQueue";
  static constexpr std::string_view Response_OnShareSuccess = "OnShareSuccess";
  static constexpr std::string_view Response_OnShareFail = "OnShareFail";
  static constexpr std::string_view Response_OnQQLogin = "OnQQLogin";
  static constexpr std::string_view Response_OnWeiXinLogin = "OnWeiXinLogin";
  static constexpr std::string_view Response_OnQQInstalled = "OnQQInstalled";
  static constexpr std::string_view Response_OnWeiXinInstalled = "OnWeiXinInstalled";
  static constexpr std::string_view Response_OnDeviceID = "OnDeviceID";
  static constexpr std::string_view Response_OnGetCAID = "OnGetCAID";
  static constexpr std::string_view Response_OnAndroidID = "OnAndroidID";
  static constexpr std::string_view Response_OnChannelID = "OnChannelID";
  static constexpr std::string_view Response_OnClientVer = "OnClientVer";
  static constexpr std::string_view Response_OnGetOAID = "OnGetOAID";
  // The identifier has "AD" but the text has "Ad", so a search for one spelling misses the other.
  static constexpr std::string_view Response_OnADTag = "OnAdTag";
  static constexpr std::string_view Response_OnPlat = "OnPlat";
  static constexpr std::string_view Response_OnSetIosSmallVersion = "OnSetIosSmallVersion";
  static constexpr std::string_view Response_OnCheckHuaWei = "OnCheckHuaWei";
  static constexpr std::string_view Response_OnNotch = "OnNotch";
  // These four identifiers drop the "On" that their texts keep: Request_ADLogin is "ADLogin" and
  // Response_ADLogin is "OnADLogin". Request_ADInit has no counterpart in this list.
  static constexpr std::string_view Response_ADRegister = "OnADRegister";
  static constexpr std::string_view Response_ADCreateRole = "OnADCreateRole";
  static constexpr std::string_view Response_ADLogin = "OnADLogin";
  static constexpr std::string_view Response_ADPay = "OnADPay";

  // Both arguments are borrowed views, so the caller's text has to stay alive during the call. A
  // view need not end in a null character either, which matters to code that passes it on as a C
  // string.
  static void SendMessage(std::string_view type, std::string_view msg);
  // Two neighbouring parameters of the same type: swapped arguments compile without a warning. The
  // name comes first, its payload second.
  static void CallFunc(std::string_view code, std::string_view param);
  // Starts the QQ-group download as a routine of `obj`.
  static void AddQQGroupKey(Engine::Behaviour* obj);
  // Hands the routine back and takes no owner, unlike AddQQGroupKey, which is given the object its
  // routine belongs to.
  static Engine::Routine GetText();

  // The bridge behind the entry object's seam until `scope` ends; part of Framework::Install.
  static void Install(InstallScope& scope);
  // Both flags back to true (tests, a fresh process).
  static void Reset();
};

}  // namespace Veyrun
