#pragma once
// The device-wide settings: sound switches and volumes, the left-hand layout, the damage
// numbers, and the record of the last login. They live in the player preferences (switches as
// integers, 1 on and 0 off; volumes as floats; the login record as JSON text under "roleData"),
// except the login password, which lives in the platform's secure credential store and is never
// written to the preferences or a log. One instance per process, kept across logouts.

#include <cstdint>
#include <string>

#include "core/ModelBase.h"

namespace Veyrun {

class ConfigVo final : public ConfigVoBase {
 public:
  // The credential store's entry of the login password.
  static constexpr const char* kPasswordEntry = "veyrun.loginPassword";

  std::string userName;       // the last login's account, or the platform nickname
  std::string loginPassword;  // of the last account login; in memory and the credential store
  std::string openId;         // the platform account of the last platform login; "" otherwise
  int32_t serverId = 0;       // the last server entered
  int32_t loginNote = 0;      // not used by any operation
  bool leftHand = true;
  bool damageNumber = true;

  // Each stores its value, applies it and saves it under its own key.
  void SetTotalSound(bool open);
  void SetBGMOpen(bool open);
  // These three also raise ChangeYinXiao with the channel number.
  void SetYinXiao1Open(bool open);
  void SetYinXiao2Open(bool open);
  void SetYinXiao3Open(bool open);
  void SetTotalVolume(float volume);
  void SetBGMVolume(float volume);
  void SetYinXiao1Volume(float volume);
  void SetYinXiao2Volume(float volume);
  void SetYinXiao3Volume(float volume);
  // Also raises ChangeLeftHand.
  void SetLeftHand(bool left);
  void SetDamageNumber(bool on);

  // The twelve switch, volume, layout and display keys; a missing key, or one stored as another
  // kind (logged), gives its default. Nothing is applied to the audio here.
  void LoadSoundConfig() override;
  // The login record's keys that are there and well formed, then the stored password. A record
  // of an older client that carries "loginPassword" moves it into the credential store (unless
  // the store has one already) and is rewritten without it.
  void LoadLoginConfig();
  // "roleData" as {"userName", "serverId", "openId"}; the password to the credential store, or
  // its entry removed when it is "".
  void SaveLoginConfig();

 private:
  void SaveSwitch(const char* key, bool on);
  void SaveVolume(const char* key, float volume);
};

}  // namespace Veyrun
