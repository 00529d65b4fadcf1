// The batch of requests a client sends when the start sequence ends (the mailbox is answered by
// the social handlers): the friends, the weekly arena's mail and bracket, the cross-server
// contest's data, bracket and mail, the two-faced boss and the boss raid. A new role of the
// sample world has none of them yet: each is answered with its empty state, in the shape its
// model reads.
#include "core/defines/Opcodes.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

struct StartAnswer {
  int32_t pktId;
  int32_t operate;
  const char* messages[2];
};

// Twenty empty formation cells.
constexpr const char* kNoTeams =
    R"("z1":0,"z2":0,"z3":0,"b1":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("b2":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"b3":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("e":[],"s1":[],"s2":[],"s3":[])";

const StartAnswer kStartAnswers[] = {
    {Opcodes::REQUEST_FRIEND_DATA, 12,
     {R"({"pd":1026,"operate":0,"zengsongTime":0,"lingquTime":0,"qiecuoTime":0,"roleList":[],"friends":[],)"
      R"("zengsongs":[],"lingqus":[],"applyIds":[],"applyTimes":[]})"}},
    {Opcodes::REQUEST_XUEZHAN_EMAIL, 4, {R"({"pd":1102,"operate":1,"a":0,"b":0,"c":0,"d":0,"emails":[]})"}},
    {Opcodes::REQUEST_XUEZHAN_BIWU, 3,
     {R"({"pd":1101,"operate":1,"hd":false,"winIds":[],"biwu32":[],"biwu16":[],"biwu8":[],"biwu4":[]})"}},
    {Opcodes::REQUEST_WEIMIANZHAN_BIWU, 3, {R"({"pd":1133,"operate":1,"day":0,"biwuList":[]})"}},
    {Opcodes::REQUEST_WEIMIANZHAN_EMAIL, 4, {R"({"pd":1132,"operate":1,"a":0,"b":0,"c":0,"d":0,"emails":[]})"}},
    {Opcodes::REQUEST_BOSSHUODONG2, 1,
     {R"({"pd":1129,"a":0,"startTime":0,"endTime":0,"day":0})",
      R"({"pd":1130,"canAttackTime":0,"buyTimes":0,"todayReward":false,"totalDamage":0,"todayDamage":0,)"
      R"("todayAttackTimes":0,"nowBossDamage":0,"nowBossDamage2":0,"heroIds":[],"damages":[],"recovers":[]})"}},
    {Opcodes::REQUEST_BOSSRAID, 0,
     {R"({"pd":1146,"a":0,"b":0,"c":0,"bossList":[]})", R"({"pd":1147,"a":0,"b":0,"c":[]})"}},
};

void ContestData(Session&, const Request&, Answer& answer) {
  answer.Add(Json::parse(std::string(R"({"pd":1134,"a":0,"b":1,"c":false,"e":0,"d":{"a":false,"b":0,"c":0,)"
                                     R"("d":[],"f":false,"g":1,"h":[],"i":0,)") +
                         kNoTeams + "}}"));
}

}  // namespace

void AddStartHandlers(Handlers& handlers) {
  for (const StartAnswer& start : kStartAnswers) {
    handlers.Add(start.pktId, start.operate, [start](Session&, const Request&, Answer& answer) {
      for (const char* message : start.messages)
        if (message) answer.Add(Json::parse(message));
    });
  }
  // Whatever operate it carries: the contest's whole state.
  handlers.Add(Opcodes::REQUEST_WEIMIANZHAN_GETDATA, ContestData);
}

}  // namespace Veyrun::StandIn
