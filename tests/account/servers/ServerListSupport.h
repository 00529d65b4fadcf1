/*
 * Builds the common ground for tests of the server list, so that a derived test only has to write
 * its rows. SetUp installs the account services, registers the prefabs, writes the asset package
 * and creates the login manager. UseList then turns rows made by Row into a pool and hands it to
 * that manager, so it has to come after SetUp. Tests read the outcome back through Chosen and
 * Stored.
 */
#pragma once
// A login scene with the login manager holding a server list read from CSV text, the account
// library's screens registered, and the device's "myServer1" record at hand.

#include <cstdint>
#include <memory>
#include <string>

#include "support/JsonInstances.h"

#include "account/AccountServices.h"
#include "account/LoginManager.h"
#include "account/servers/ServerListCell.h"
#include "account/servers/ServerSelectPanel.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "models/role/ConfigVo.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/login/ServerTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun::Testing {

class ServerListTest : public ScreenTest {
 protected:
  static constexpr const char* kHeader =
      "platId,serverId,serverName,ip,port,payport,gameName,noteName,zhanquId,openTime\n";
  static constexpr int64_t kNow = 1'700'000'000'000;

  void SetUp() override {
    ScreenTest::SetUp();
    account = Account::Install();
    for (const char* path : {ServerSelectPanel::kPrefabPath, ServerListCell::kPrefabPath,
                             ServerListCell::kMyServerPrefabPath, ZhanQuListCell::kPrefabPath})
      UsePrefab(path);
    // The hook has to run before StartAssets, or an asset added by a derived fixture would miss
    // the package.
    AddAssets();
    StartAssets(false);
    manager = CreateManager<LoginManager>();
    main->dataPool->configVo = std::make_unique<ConfigVo>();
    // Records in the stored "myServer1" list are matched against this login name, and list rows
    // against the server type below.
    main->loginName = "acc1";
    main->serverType = 0;
  }
  // Further assets of the package, before it is written.
  virtual void AddAssets() {}
  void TearDown() override {
    // Undone in reverse: the services were installed after the base SetUp, so they end before the
    // base scene goes.
    account.End();
    ScreenTest::TearDown();
  }

  // A row "type,id,S<id>,h<id>.example,<9000+id>,0,g,n,zone,openTime".
  static std::string Row(int32_t type, int32_t id, int32_t zone, int64_t openTime = 0) {
    // Row(0, 4, 2) gives "0,4,S4,h4.example,9004,0,g,n,2,0" and a line end.
    return std::to_string(type) + "," + std::to_string(id) + ",S" + std::to_string(id) + ",h" + std::to_string(id) +
           ".example," + std::to_string(9000 + id) + ",0,g,n," + std::to_string(zone) + "," + std::to_string(openTime) +
           "\n";
  }
  // The login manager's list from these rows, read at kNow for server type 0.
  void UseList(const std::string& rows) {
    auto pool = std::make_shared<StaticServerListPool>();
    std::string storage;
    Tables::TableReport report("test list");
    pool->AddOpenRows(StaticServerListPool::SplitLines(kHeader + rows, storage, &report), kNow);
    pool->GetStaticDataListVo(0);
    // Replaces the manager's whole pool, so a second call in a test drops the earlier rows.
    manager->staticServerListPool = pool;
  }
  static Json Entry(int32_t serverId, const char* login, const char* name, int32_t level) {
    return {{"serverId", serverId}, {"loginName", login}, {"name", name}, {"level", level}};
  }
  // Parsing without exceptions: malformed text gives a discarded value instead of throwing.
  static Json Stored() { return Json::parse(localStorage::getItem(RoleVo::kMyServerKey), nullptr, false); }
  // The cast holds because SetUp stores a ConfigVo here; before that there is nothing to
  // dereference.
  ConfigVo& config() { return static_cast<ConfigVo&>(*main->dataPool->configVo); }
  // -1 stands for no server chosen.
  int32_t Chosen() const { return main->serverVo ? main->serverVo->serverId : -1; }

  LoginManager* manager = nullptr;
  InstallScope account;
};

}  // namespace Veyrun::Testing
