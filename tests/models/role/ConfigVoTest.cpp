/*
 * Exercises how ConfigVo stores sound and play settings in PlayerPrefs and splits the login record
 * between PlayerPrefs and the credential store. Each test runs on a preferences file in a
 * temporary directory and on an in-memory credential store, both installed by the fixture before
 * the test body. Most tests write through one ConfigVo or straight into PlayerPrefs, then load
 * into a newly built ConfigVo, so a value can only arrive by way of storage. Bad stored data is
 * checked twice: by the fields it must leave alone and by the log line it must cause.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "models/role/ConfigVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/native/CredentialStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun {
namespace {

using Store::PlayerPrefs;

class ConfigVoTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    Reopen();
    // The raw pointer has to be taken before the move, because Use receives ownership and the
    // local unique_ptr is empty afterwards.
    auto credentials = std::make_unique<Native::MemoryCredentialStore>();
    credentials_ = credentials.get();
    Native::SecureCredentials::Use(std::move(credentials));
  }
  void TearDown() override {
    Native::SecureCredentials::Use(nullptr);
    ModelsTest::TearDown();
  }
  // The preferences file closed (saved) and opened again, as at the next start.
  void Reopen() {
    PlayerPrefs::Use(nullptr);  // saves and closes the file first
    PlayerPrefs::Use(Store::PrefsStore::Open(dir_.File("prefs.db")));
  }
  // What another reader of the file finds now, before any save of the current store.
  std::string OnDisk(const char* key) { return Store::PrefsStore::Open(dir_.File("prefs.db"))->GetString(key); }
  // The cast is unchecked. It relies on the pool holding a ConfigVo, which the first test proves
  // with a dynamic_cast.
  ConfigVo& config() { return static_cast<ConfigVo&>(*pool->configVo); }
  std::optional<std::string> StoredPassword() { return credentials_->Get(ConfigVo::kPasswordEntry); }

  // Borrowed from the store handed to SecureCredentials, so use it only between SetUp and
  // TearDown.
  Native::MemoryCredentialStore* credentials_ = nullptr;

 private:
  // Reopen and OnDisk both open prefs.db in here, which is why they see the same file.
  Store::Testing::TempDir dir_;
};

TEST_F(ConfigVoTest, TheStateRootHoldsTheSettingsAndAFreshStoreReadsTheDefaults) {
  ASSERT_NE(dynamic_cast<ConfigVo*>(pool->configVo.get()), nullptr);
  ConfigVo fresh;
  // Moved away from the defaults first, so the checks below show that loading writes the defaults
  // rather than merely leaving the fields untouched.
  fresh.totalSound = fresh.leftHand = false;
  fresh.bgmVolume = 0.2f;
  fresh.LoadSoundConfig();
  for (bool on : {fresh.totalSound, fresh.bgmOpen, fresh.yinxiao1Open, fresh.yinxiao2Open, fresh.yinxiao3Open,
                  fresh.leftHand, fresh.damageNumber})
    EXPECT_TRUE(on);
  for (float volume :
       {fresh.totalVolume, fresh.bgmVolume, fresh.yinxiaoVolume1, fresh.yinxiaoVolume2, fresh.yinxiaoVolume3})
    EXPECT_EQ(volume, 1.0f);
}

TEST_F(ConfigVoTest, EachSettingSurvivesAReopenUnderItsOwnKey) {
  // The two effect volumes get different values, and the second is set before the first, so
  // swapped or shared keys would show up after the reopen.
  config().SetYinXiao2Volume(0.3f);
  config().SetYinXiao1Volume(0.7f);
  config().SetYinXiao3Open(false);
  config().SetLeftHand(false);
  config().SetTotalVolume(0.5f);
  Reopen();
  ConfigVo next;
  next.LoadSoundConfig();
  EXPECT_EQ(next.yinxiaoVolume2, 0.3f);
  EXPECT_EQ(next.yinxiaoVolume1, 0.7f);
  EXPECT_EQ(next.yinxiaoVolume3, 1.0f);
  EXPECT_FALSE(next.yinxiao3Open);
  EXPECT_TRUE(next.yinxiao1Open);
  EXPECT_FALSE(next.leftHand);
  EXPECT_EQ(next.totalVolume, 0.5f);
  // The fallback of 7 tells a stored 0 apart from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("yinxiao3Open", 7), 0);
}

TEST_F(ConfigVoTest, StoredValuesOtherThanOneAndOtherKindsRead) {
  struct Case {
    const char* stored;  // int, float or text
    bool totalSound;
    float bgmVolume;
    // Covers the totalSound warning for text only; the float cases get theirs through the kind
    // test in the check below.
    bool logged;
  } cases[] = {
      {"int 2", false, 1, false}, {"int 0", false, 1, false},       {"int 1", true, 1, false},
      {"text 1", true, 1, true},  {"float 0.5", true, 0.5f, false}, {"float 0", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The text case writes no bgmVolume, so without this it would read the integer left by "int 1"
    // and log a warning it does not expect.
    PlayerPrefs::DeleteAll();
    // Splits at the first space: "float 0.5" gives the kind "float" and, from position 6 on, the
    // value "0.5".
    const std::string kind = std::string(c.stored).substr(0, std::string(c.stored).find(' '));
    const std::string value = std::string(c.stored).substr(kind.size() + 1);
    // A switch is on only for a stored 1, so 2 reads as off. The same integer under bgmVolume is
    // the wrong kind, and the volume falls back to 1.
    if (kind == "int") {
      PlayerPrefs::SetInt("totalSound", std::stoi(value));
      PlayerPrefs::SetInt("bgmVolume", std::stoi(value));
    } else if (kind == "text") {
      PlayerPrefs::SetString("totalSound", value);
    } else {
      // The float is right for the volume, where even 0 is kept, and wrong for the switch, which
      // falls back to on.
      PlayerPrefs::SetFloat("bgmVolume", std::stof(value));
      PlayerPrefs::SetFloat("totalSound", std::stof(value));
    }
    Engine::LogRecorder log;
    ConfigVo vo;
    vo.LoadSoundConfig();
    EXPECT_EQ(vo.totalSound, c.totalSound);
    EXPECT_EQ(vo.bgmVolume, c.bgmVolume);
    // An integer under a volume's key, or a float under a switch's, is another kind too.
    EXPECT_EQ(log.Contains("\"totalSound\" is not stored as an integer; its default used"),
              c.logged || kind == "float");
    EXPECT_EQ(log.Contains("\"bgmVolume\" is not stored as a float; its default used"), kind == "int");
  }
}

TEST_F(ConfigVoTest, SettersApplyTheirValueAndRaiseTheirEvents) {
  auto* audio = Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
  std::vector<std::string> raised;
  for (int32_t id : {GameEventTypeDefine::ChangeYinXiao, GameEventTypeDefine::ChangeLeftHand})
    EventCenter::instance().AddListener(
        id, CallBackFunctionWithObject::Named(nullptr, "seen", [&raised, id](const Payload& p) {
          // Records "id:payload", or the bare id when the event carries no payload, so one string
          // checks both.
          raised.push_back(std::to_string(id) + (p.IsNone() ? "" : ":" + std::to_string(p.AsInt())));
        }));
  config().SetYinXiao2Open(false);
  config().SetYinXiao3Open(true);
  config().SetYinXiao1Open(true);
  config().SetLeftHand(true);
  // The payload is the number of the sound effect, not its new state: switching effect 2 off and
  // effect 3 on give ":2" and ":3". The left-hand event carries none.
  EXPECT_EQ(raised, (std::vector<std::string>{"100107:2", "100107:3", "100107:1", "100163"}));
  config().SetTotalVolume(0.5f);
  config().SetBGMVolume(0.25f);
  config().SetYinXiao3Volume(0.125f);
  // These volumes are exact in binary, so plain equality holds, and they differ, so a value sent
  // to the wrong AudioManager field is noticed.
  EXPECT_EQ(audio->totalVolume, 0.5f);
  EXPECT_EQ(audio->yinyueVolume, 0.25f);
  EXPECT_EQ(audio->yinxiaoVolume3, 0.125f);
  config().SetDamageNumber(false);
  EXPECT_FALSE(config().damageNumber);
  EXPECT_EQ(PlayerPrefs::GetInt("damageNumber", 7), 0);
}

TEST_F(ConfigVoTest, TheLoginRecordKeepsThePasswordInTheCredentialStore) {
  config().userName = "ann";
  config().serverId = 12;
  config().openId = "";
  config().loginPassword = "p@ss";
  config().SaveLoginConfig();
  // Compares the whole text, which fixes the key order and proves that no password key is written.
  EXPECT_EQ(PlayerPrefs::GetString("roleData"), R"({"userName":"ann","serverId":12,"openId":""})");
  EXPECT_EQ(StoredPassword(), std::optional<std::string>("p@ss"));

  ConfigVo next;
  next.LoadLoginConfig();
  EXPECT_EQ(next.userName, "ann");
  EXPECT_EQ(next.serverId, 12);
  EXPECT_EQ(next.loginPassword, "p@ss");

  config().loginPassword = "";
  // The second save must take out the entry made by the first, or a later load would bring the old
  // password back.
  config().SaveLoginConfig();
  EXPECT_EQ(StoredPassword(), std::nullopt);
}

TEST_F(ConfigVoTest, AnOldRecordsPasswordMovesIntoTheCredentialStore) {
  PlayerPrefs::SetString("roleData", R"({"userName":"old","loginPassword":"legacy","serverId":3,"openId":"o"})");
  ConfigVo vo;
  vo.LoadLoginConfig();
  EXPECT_EQ(vo.userName, "old");
  EXPECT_EQ(vo.loginPassword, "legacy");
  EXPECT_EQ(vo.openId, "o");
  EXPECT_EQ(StoredPassword(), std::optional<std::string>("legacy"));
  // Read through a separate store, so the cleaned record must already be in the file after the
  // load, not just in the open store's memory.
  EXPECT_EQ(OnDisk("roleData"), R"({"userName":"old","serverId":3,"openId":"o"})");

  // An entry already in the store wins; the record still loses its password.
  PlayerPrefs::SetString("roleData", R"({"userName":"old","loginPassword":"older","serverId":3,"openId":"o"})");
  credentials_->Set(ConfigVo::kPasswordEntry, "newer");
  ConfigVo again;
  again.LoadLoginConfig();
  EXPECT_EQ(again.loginPassword, "newer");
  EXPECT_EQ(StoredPassword(), std::optional<std::string>("newer"));
  EXPECT_EQ(PlayerPrefs::GetString("roleData").find("older"), std::string::npos);

  // A password of the wrong type is dropped from the record and leaves the field alone.
  PlayerPrefs::SetString("roleData", R"({"userName":"old","loginPassword":5,"serverId":3,"openId":"o"})");
  // Clears the entry from the previous step, which would otherwise fill the field and hide what
  // the wrong type does.
  credentials_->Remove(ConfigVo::kPasswordEntry);
  ConfigVo odd;
  odd.loginPassword = "typed";
  Engine::LogRecorder log;
  odd.LoadLoginConfig();
  EXPECT_EQ(odd.loginPassword, "typed");
  EXPECT_EQ(StoredPassword(), std::nullopt);
  EXPECT_EQ(PlayerPrefs::GetString("roleData"), R"({"userName":"old","serverId":3,"openId":"o"})");
  EXPECT_TRUE(log.Contains("\"roleData\" key \"loginPassword\" has the wrong type"));
}

TEST_F(ConfigVoTest, ABadRecordLeavesItsFieldsAndNeverLogsThePassword) {
  // Fields are judged one by one: a bad userName does not stop serverId 9 from being applied, and
  // 9999999999, beyond the 32-bit maximum of 2147483647, leaves serverId at 5 while userName still
  // becomes "n".
  struct Case {
    const char* stored;
    const char* userName;
    int32_t serverId;
    const char* logged;
  } cases[] = {
      {R"({"userName":"x","loginPassword":"secret1)", "keep", 5, "\"roleData\" is not a JSON object"},
      {R"([1,2])", "keep", 5, "\"roleData\" is not a JSON object"},
      {R"({"userName":7,"serverId":9})", "keep", 9, "\"roleData\" key \"userName\" has the wrong type"},
      {R"({"userName":"n","serverId":"9"})", "n", 5, "\"roleData\" key \"serverId\" has the wrong type"},
      {R"({"userName":"n","serverId":9999999999})", "n", 5, "\"roleData\" key \"serverId\" is out of range"},
      {R"({"openId":"o"})", "keep", 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetString("roleData", c.stored);
    ConfigVo vo;
    // Preset values that no record contains, so a field that was skipped can be told from one that
    // was loaded.
    vo.userName = "keep";
    vo.serverId = 5;
    Engine::LogRecorder log;
    vo.LoadLoginConfig();
    EXPECT_EQ(vo.userName, c.userName);
    EXPECT_EQ(vo.serverId, c.serverId);
    // Null marks the record that merely lacks keys; its fields stay as they were and no log line
    // is demanded.
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    // Matters for the cut-off first record, whose text holds the password: the parse failure has
    // to be reported without quoting the input.
    EXPECT_FALSE(log.Contains("secret1"));
  }
  PlayerPrefs::SetInt("roleData", 4);
  Engine::LogRecorder log;
  ConfigVo vo;
  vo.LoadLoginConfig();
  EXPECT_TRUE(log.Contains("\"roleData\" is not stored as text"));
}

TEST_F(ConfigVoTest, TheSettingsOutliveALogout) {
  // Kept for comparing addresses: the logout must leave the same object in place, not an equal
  // copy.
  ConfigVoBase* before = pool->configVo.get();
  config().SetYinXiao1Open(false);
  config().userName = "ann";
  main->Quit(Payload());
  EXPECT_EQ(pool->configVo.get(), before);
  EXPECT_FALSE(config().yinxiao1Open);
  EXPECT_EQ(config().userName, "ann");
}

}  // namespace
}  // namespace Veyrun
