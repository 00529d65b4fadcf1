#pragma once
// The stand-in game server of the sample world, driven request by request as a client would, with
// the warnings it prints kept: the fixture of its handlers' tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Json.h"
#include "logicserver/core/SampleServer.h"

namespace Veyrun::StandIn {

class SampleServerFixture : public ::testing::Test {
 protected:
  // The answers to one unnumbered request, parsed.
  std::vector<Json> Send(const Json& request) {
    std::vector<Json> answers;
    for (const std::string& text : server.Respond(0, request.dump())) answers.push_back(Json::parse(text));
    return answers;
  }
  static std::vector<int> Codes(const std::vector<Json>& answers) {
    std::vector<int> codes;
    for (const Json& answer : answers) codes.push_back(answer.value("pd", 0));
    return codes;
  }
  // The refusal tip of an answer that is one refusal; empty otherwise.
  static std::string Refusal(const std::vector<Json>& answers) {
    if (answers.size() != 1 || answers[0].value("pd", 0) != 1004 || answers[0].value("a", 0) != 27) return {};
    return answers[0].value("c", std::string());
  }

  std::vector<std::string> warnings;
  SampleServer server{[this](const std::string& line) { warnings.push_back(line); }};
};

}  // namespace Veyrun::StandIn
