/*
 * Checks how a line renderer stores its points and which writes reach the journal. A new line has
 * two points; resizing and writing work on that same list, and reading an index outside it gives a
 * zero vector. The journal's counter is shared state, so both tests clear it before the writes
 * they count.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/LineRenderer.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class LineRendererTest : public Testing::EngineTest {};

TEST_F(LineRendererTest, PointsAreKeptWithinTheirCountAndEachWriteIsJournalled) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  EXPECT_TRUE(line->enabled);
  EXPECT_EQ(line->positionCount(), 2);
  Journal::Clear();
  line->SetPosition(0, {1, 2, 3});
  line->SetPosition(1, {4, 5, 6});
  EXPECT_EQ(line->GetPosition(1), Vector3(4, 5, 6));
  EXPECT_EQ(Journal::LinePointWrites(), 2);

  // Growing keeps the points there and starts new ones at zero; shrinking drops the rest.
  line->SetPositionCount(4);
  EXPECT_EQ(line->GetPosition(0), Vector3(1, 2, 3));
  EXPECT_EQ(line->GetPosition(3), Vector3());
  line->SetPositionCount(1);
  EXPECT_EQ(line->positionCount(), 1);
  EXPECT_EQ(line->GetPosition(1), Vector3());
  // A negative count is taken as 0 and leaves an empty line.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);

  Journal::Clear();
  EXPECT_EQ(Journal::LinePointWrites(), 0);
}

TEST_F(LineRendererTest, APointOutsideTheLineIsRefusedAndLogged) {
  LogRecorder log;
  auto* line = GameObject::Create("Short")->AddComponent<LineRenderer>();
  Journal::Clear();
  // A new line holds indices 0 and 1, so -1 and 2 are the nearest misses on either side.
  for (int index : {-1, 2}) {
    SCOPED_TRACE(index);
    log.Clear();
    line->SetPosition(index, {9, 9, 9});
    EXPECT_TRUE(log.Contains("outside the 2 points of Short"));
    EXPECT_EQ(line->GetPosition(index), Vector3());
  }
  EXPECT_EQ(Journal::LinePointWrites(), 0);
  EXPECT_EQ(line->GetPosition(0), Vector3());
}

}  // namespace
}  // namespace Veyrun::Engine
