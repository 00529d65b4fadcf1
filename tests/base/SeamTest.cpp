#include <gtest/gtest.h>

#include "base/SeamStandIn.h"

namespace Veyrun {
namespace {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual const char* Hello() = 0;
};

class GreeterStandIn final : public IGreeter {
 public:
  const char* Hello() override { return "stand-in"; }
};

class Greeter final : public IGreeter {
 public:
  const char* Hello() override { return "installed"; }
};

class ICounter {
 public:
  virtual ~ICounter() = default;
  virtual int Next() = 0;
};

class CounterStandIn final : public ICounter {
 public:
  int Next() override { return 0; }
};

using GreeterSeam = Seam<IGreeter, GreeterStandIn>;
using CounterSeam = Seam<ICounter, CounterStandIn>;

class SeamTest : public ::testing::Test {
 protected:
  // Runs after the test body, when the installed local objects are already destroyed; a seam left
  // pointing at one would dangle.
  void TearDown() override { Seams::UseStandIns(); }
};

TEST_F(SeamTest, TheStandInAnswersUntilAnImplementationIsInstalledAndAgainAfterANullInstall) {
  EXPECT_STREQ(GreeterSeam::Get().Hello(), "stand-in");
  EXPECT_EQ(&GreeterSeam::Get(), &GreeterSeam::standIn());
  EXPECT_FALSE(GreeterSeam::Installed());

  Greeter greeter;
  GreeterSeam::Set(&greeter);
  EXPECT_STREQ(GreeterSeam::Get().Hello(), "installed");
  EXPECT_EQ(GreeterSeam::Current(), &greeter);
  EXPECT_TRUE(GreeterSeam::Installed());

  GreeterSeam::Set(nullptr);
  EXPECT_EQ(&GreeterSeam::Get(), &GreeterSeam::standIn());
  EXPECT_EQ(GreeterSeam::Current(), nullptr);
  EXPECT_FALSE(GreeterSeam::Installed());
}

TEST_F(SeamTest, UseStandInsPutsTheStandInBackInEverySeam) {
  class Counter final : public ICounter {
   public:
    int Next() override { return ++n; }
    int n = 0;
  } counter;
  Greeter greeter;
  GreeterSeam::Set(&greeter);
  CounterSeam::Set(&counter);
  Seams::UseStandIns();
  EXPECT_FALSE(GreeterSeam::Installed());
  EXPECT_FALSE(CounterSeam::Installed());

  // A seam installed again after a reset is put back again.
  CounterSeam::Set(&counter);
  EXPECT_EQ(CounterSeam::Get().Next(), 1);
  Seams::UseStandIns();
  EXPECT_EQ(CounterSeam::Get().Next(), 0);
}

}  // namespace
}  // namespace Veyrun
