/*
 * Holds the values a caller sets on a competitive request before GetData turns them into JSON.
 * Where a class sends "operate", that number picks the action, and the constants beside it name
 * values for it; the constants themselves are not sent. Starting values differ between classes:
 * some begin on a named action, others on 0, which none of their constants uses, so there the
 * caller has to choose. The classes check nothing, so a wrong combination of fields goes out as it
 * was set.
 */
#pragma once
// Requests of the arena, rankings, the weekly arena, the cross-server contest, the faction war,
// the simulated war and the guessing event.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/packets/BasePacket.h"

namespace Veyrun {

class PVPPacket : public BasePacket {
 public:
  static constexpr int32_t BUY_JJCTIME = 1;
  static constexpr int32_t JJC_BATTLE = 2;
  static constexpr int32_t JJC_REWARD = 3;
  static constexpr int32_t JJC_DATA = 4;
  static constexpr int32_t JJC_FORCE_FLASH = 5;
  static constexpr int32_t JJC_DAILY_REWARD = 6;

  PVPPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The opponent's role id.
  std::string roleId;
  // Starts outside the named actions 1 to 6, so it has to be set for each request.
  int32_t operate = 0;
  int32_t bzId = 0;
  bool win = false;
};

// Two numbers select the ranking. With rankId set to BOSSRAID and rankType left alone, the request
// carries rankId 18 and rankType 1.
class RankPacket : public BasePacket {
 public:
  // Values of rankId.
  static constexpr int32_t GameLevel = 1;
  static constexpr int32_t WuJing = 2;
  static constexpr int32_t MainRoleZhanLi = 3;
  static constexpr int32_t JJCJIFEN = 4;
  static constexpr int32_t BOSS = 5;
  static constexpr int32_t BOSS_HUODONG = 6;
  static constexpr int32_t DATI = 7;
  static constexpr int32_t XUEZHAN = 8;
  static constexpr int32_t ZHENYING = 9;
  // The ids are not a continuous range: they jump from 9 to 14, from 19 to 21 and from 24 to 480.
  // Counting through them would produce ids that have no name here.
  static constexpr int32_t WUXIANBOSS = 14;
  static constexpr int32_t ZHONGJI_WUXIANBOSS = 15;
  static constexpr int32_t WUMIANBOSS = 16;
  static constexpr int32_t MOMIANBOSS = 17;
  static constexpr int32_t BOSSRAID = 18;
  static constexpr int32_t JINJIESHILIAN = 19;
  static constexpr int32_t SHENHUA_RenZu = 21;
  static constexpr int32_t SHENHUA_ShouZu = 22;
  static constexpr int32_t SHENHUA_YiWang = 23;
  static constexpr int32_t SHENHUA_EMO = 24;
  static constexpr int32_t SHENGE_ALL = 480;
  static constexpr int32_t SHENGE_RENZU = 481;
  static constexpr int32_t SHENGE_SHOUZU = 482;
  static constexpr int32_t SHENGE_YIWANG = 483;
  static constexpr int32_t SHENGE_FEILUN = 484;
  // Values of rankType.
  static constexpr int32_t RANKTYPE_ALL = 1;
  static constexpr int32_t RANKTYPE_NOW_LEVEL = 2;

  RankPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // No constant is 0, so an unset rankId names no ranking, while rankType already starts at
  // RANKTYPE_ALL.
  int32_t rankId = 0;
  int32_t rankType = 1;
};

class XueZhanPacket : public BasePacket {
 public:
  static constexpr int32_t BATTLE = 1;
  static constexpr int32_t DAILY_REWARD = 2;
  static constexpr int32_t SAIJI_REWARD = 3;
  static constexpr int32_t GetAllData = 4;

  XueZhanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as BATTLE, so a caller that wants a reward or the data must change it; GetAllData, for
  // example, sends 4.
  int32_t operate = 1;
};

class XueZhanBiWuPacket : public BasePacket {
 public:
  // WeiMianZhanBiWuPacket and ZhenYingBiWuPacket repeat these four names and numbers as constants
  // of their own, so a change here does not reach them.
  static constexpr int32_t XIAZHU = 1;
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;

  XueZhanBiWuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  int32_t index = 0;
  int32_t rank = 0;
  int32_t rmb = 0;
  std::string roleId;
};

// Mail of the weekly arena; the mail of the other modes derives from it.
class XueZhanEmailPacket : public BasePacket {
 public:
  static constexpr int32_t READ = 1;
  static constexpr int32_t GetReward = 2;
  static constexpr int32_t DELETE = 3;
  static constexpr int32_t GETALLDATA = 4;

  XueZhanEmailPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // 0 is none of the four actions. The derived mail classes inherit this default together with the
  // constants, so it has to be set for them as well.
  int32_t operate = 0;
  int32_t id = 0;
};

class XueZhanZhanJiPacket : public BasePacket {
 public:
  XueZhanZhanJiPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // This class names no actions; an untouched packet sends operate 1 and index 0.
  int32_t operate = 1;
  int32_t index = 0;
};

// Operate 1 places a support hero, 2 removes one.
class XueZhanZhuZhanPacket : public BasePacket {
 public:
  XueZhanZhuZhanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  // The support slot, counted from 1.
  int32_t pos = 1;
  // Together the defaults form a complete request: place hero index 1 in support slot 1.
  int32_t heroIndex = 1;
};

class XueZhanQuanMingPacket : public BasePacket {
 public:
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;

  XueZhanQuanMingPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // The named actions begin at 2, so a caller that wants one of them has to set it; the default 1
  // has no name in this class.
  int32_t operate = 1;
  int32_t index = 0;
  int32_t rank = 0;
};

// The contest's data: the envelope alone.
class WeiMianZhanDataPacket : public BasePacket {
 public:
  WeiMianZhanDataPacket();
  static const Packets::Description& Describe();

  // Kept by the class but never sent.
  int32_t operate = 1;
};

class WeiMianZhanChallengePacket : public BasePacket {
 public:
  static constexpr int32_t CHALLENGE = 1;
  static constexpr int32_t GET_REWARD = 2;
  static constexpr int32_t GET_DUANWEIREWARD = 3;
  static constexpr int32_t GET_RESULT = 4;

  WeiMianZhanChallengePacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as CHALLENGE, so a request for a reward or a result must replace it before GetData
  // runs.
  int32_t operate = 1;
  int32_t id = 0;
  // No sender of the client sets it, so it goes out as null.
  std::optional<std::string> enemyId;
};

class WeiMianZhanBiWuPacket : public BasePacket {
 public:
  static constexpr int32_t XIAZHU = 1;
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;

  WeiMianZhanBiWuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  int32_t rank = 0;
  int32_t rmb = 0;
  std::string roleId;
  int32_t index = 0;
  // Starts empty. Among the three BiWu classes this list exists only here, and ZhenYingBiWuPacket
  // has no index either.
  std::vector<int32_t> ya64;
};

// Adds no field and no GetData: the inherited one writes "operate" and "id", and the envelope
// takes whatever pktId the constructors left. The XueZhanEmailPacket constructor runs first, so
// this class has to put its own code in pktId after it.
class WeiMianZhanEmailPacket : public XueZhanEmailPacket {
 public:
  WeiMianZhanEmailPacket();
  // Hides the static Describe of XueZhanEmailPacket. The class name written at the call decides
  // which one runs, not the object.
  static const Packets::Description& Describe();
};

class WeiMianZhanMingRenTangPacket : public BasePacket {
 public:
  static constexpr int32_t GET_DATA = 1;
  static constexpr int32_t GET_RECODE = 2;
  static constexpr int32_t LOG_TIME = 3;

  WeiMianZhanMingRenTangPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as GET_DATA; the other two actions need an explicit value.
  int32_t operate = 1;
  // A season's number.
  int32_t index = 0;
  int32_t wmzId = 0;
};

class WeiMianZhanOtherDataPacket : public BasePacket {
 public:
  WeiMianZhanOtherDataPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  std::string roleId;
};

// The contest's battle record: its GetData adds nothing to the envelope.
class WeiMianZhanZhanJiPacket : public BasePacket {
 public:
  WeiMianZhanZhanJiPacket();
  // Declared although it adds no key, which is why the class is defined with VEYRUN_PACKET and an
  // empty key list. Dropping this declaration means switching to VEYRUN_PACKET_INHERITED as well.
  Json GetData() override;
  static const Packets::Description& Describe();
};

class ZhenYingBiWuPacket : public BasePacket {
 public:
  static constexpr int32_t XIAZHU = 1;
  static constexpr int32_t LUXIANG = 2;
  static constexpr int32_t GETALLDATA = 3;
  static constexpr int32_t GETONEDATA = 4;
  // The actions from 5 on exist only in this class; 1 to 4 carry the same names and numbers as in
  // the other BiWu classes.
  static constexpr int32_t GETZHENYINGDATA = 5;
  static constexpr int32_t BAOMING = 6;
  static constexpr int32_t SELECT_ROAD = 7;
  static constexpr int32_t LUXIANG_HUIZHAN = 8;
  static constexpr int32_t GETLOG = 9;

  ZhenYingBiWuPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 1;
  int32_t rank = 0;
  int32_t rmb = 0;
  std::string roleId;
};

// Shares fields, action numbers and GetData with XueZhanEmailPacket, so a key added to the base
// class is also sent by this one. Only the request code and the description are its own.
class ZhenYingEmailPacket : public XueZhanEmailPacket {
 public:
  ZhenYingEmailPacket();
  static const Packets::Description& Describe();
};

class ZhenYingTaskPacket : public BasePacket {
 public:
  static constexpr int32_t GETDATA = 1;
  static constexpr int32_t GET_REWARD = 2;

  ZhenYingTaskPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // Starts as GETDATA, so an untouched packet only asks for data; GET_REWARD is 2.
  int32_t operate = 1;
  int32_t id = 0;
};

// Has the same three fields as DravikCCCPacket under another request code, but the action numbers
// differ: YAZHU is 1 here, while OPERATE_YAZHU is 2 there. The constants of the two classes cannot
// be swapped.
class MoNiZhanPacket : public BasePacket {
 public:
  static constexpr int32_t YAZHU = 1;
  static constexpr int32_t BAOXIAN = 2;
  static constexpr int32_t STARTBATTLE = 3;
  static constexpr int32_t GETREWARD = 4;

  MoNiZhanPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  int32_t operate = 0;
  int32_t camp = 0;
  int32_t num = 0;
};

// The refill screen also sends 4 (coins for diamonds) and 5 (coins for crystals).
class DravikCCCPacket : public BasePacket {
 public:
  static constexpr int32_t OPERATE_LINGQU = 1;
  static constexpr int32_t OPERATE_YAZHU = 2;
  static constexpr int32_t OPERATE_START = 3;

  DravikCCCPacket();
  Json GetData() override;
  static const Packets::Description& Describe();

  // 0 is no action, so it has to be set. The constants stop at 3; the refill values 4 and 5 are
  // assigned as plain numbers.
  int32_t operate = 0;
  // The side bet on.
  int32_t camp = 0;
  // The stake.
  int32_t num = 0;
};

}  // namespace Veyrun
