/*
 * These tests drive tweens and sequences frame by frame and stop them early by killing,
 * completing, rewinding or losing their target. Each checks what is left behind: the animated
 * values, the order of the logged callbacks and the state flags. The fixture's `value`, `other`
 * and `log` are shared by everything in a test, so loops over cases reset what they compare.
 * Frames last 0.125 s, so eight of them make one second.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

class Stopping : public TweenFixture {
 public:
  // Fade 0 -> 1 in 1 s, a callback, then `other` 0 -> 1 in 0.5 s; every callback is logged.
  std::shared_ptr<Sequence> TwoStepSequence() {
    auto sequence = Sequence::Create();
    sequence->Append(Fade(1.0f, 1.0f)).AppendCallback(Record("step")).Append(FadeOther(1.0f, 0.5f));
    sequence->OnComplete(Record("complete")).OnKill(Record("kill"));
    return sequence;
  }
};

// The log is cleared after two frames to drop the "update" entries, so it then shows what the kill
// itself runs. The second Kill must add no second "kill", and the ten further frames would carry a
// live tween past its 1 s end.
TEST_F(Stopping, KillLeavesValuesWhereTheyAreAndRunsOnlyOnKill) {
  auto tween = Fade(1.0f, 1.0f);
  tween->OnComplete(Record("complete")).OnUpdate(Record("update")).OnKill(Record("kill"));
  Frames(2);
  const float reached = value;
  log.clear();
  tween->Kill();
  tween->Kill();
  Frames(10);
  EXPECT_EQ(value, reached);
  EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(tween->IsComplete());
}

// All three ways of stopping bring both values to their ends, though the second fade has not begun
// after one frame. Complete(true) alone also runs the callbacks passed on the way; the other two
// log just "kill".
TEST_F(Stopping, CompleteJumpsToTheEndAndRunsCallbacksOnlyWhenAsked) {
  struct Case {
    const char* name;
    std::function<void(Sequence&)> stop;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"Complete(true)", [](Sequence& s) { s.Complete(true); }, {"step", "complete", "kill"}},
      {"Complete(false)", [](Sequence& s) { s.Complete(false); }, {"kill"}},
      {"Kill(true)", [](Sequence& s) { s.Kill(true); }, {"kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    value = other = 0.0f;
    log.clear();
    auto sequence = TwoStepSequence();
    Frame();
    c.stop(*sequence);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(sequence->IsActive());
    // Twenty frames are 2.5 s, longer than the 1.5 s sequence, so a callback still waiting in it
    // would show up in the log.
    Frames(20);
    EXPECT_EQ(log, c.log);
  }
}

// No frame runs before Complete, so neither step has read a start value. The steps must still
// finish in order: the first fade leaves 1.0, the second goes from there to 0.5, and the joined
// one takes `other` to 2.
TEST_F(Stopping, CompletingAStepNotYetReachedReadsItsStartFromThePreviousEnd) {
  auto sequence = Sequence::Create();
  sequence->Append(Fade(1.0f, 0.5f)).Append(Fade(0.5f, 0.5f)).Join(FadeOther(2.0f, 0.5f));
  sequence->Complete();
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(other, 2.0f);
}

TEST_F(Stopping, CompletingAnEndlessLoopFinishesTheRunningCycleAndKillsIt) {
  struct Case {
    LoopType type;
    int frames;
    float expected;
  };
  // The end value depends on the direction of the running cycle. Two frames (0.25 s) are in the
  // first cycle, which ends on 1; ten frames (1.25 s) are in the second, which a yoyo plays
  // backwards to 0.
  const Case cases[] = {{LoopType::Restart, 2, 1.0f}, {LoopType::Yoyo, 2, 1.0f}, {LoopType::Yoyo, 10, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.frames);
    value = 0.0f;
    log.clear();
    auto tween = Fade(1.0f, 1.0f);
    tween->SetLoops(Tween::kEndless, c.type).OnComplete(Record("complete"));
    Frames(c.frames);
    tween->Complete(true);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(tween->IsActive());
  }
}

// The delay takes four frames, and the next two cover a quarter of the way: 0.2 + 0.8 * 0.25 =
// 0.4. Rewind puts 0.2 back and leaves the tween active but paused, so three frames change
// nothing. After Play the same six frames must give the same 0.4, which shows that the delay
// counts again.
TEST_F(Stopping, RewindReturnsToTheStartValuesAndReplaysTheDelay) {
  value = 0.2f;
  auto tween = Fade(1.0f, 1.0f);
  tween->SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(6);
  EXPECT_FLOAT_EQ(value, 0.4f);
  tween->Rewind();
  EXPECT_EQ(value, 0.2f);
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_TRUE(tween->IsActive());
  Frames(3);
  EXPECT_EQ(value, 0.2f);
  tween->Play();
  Frames(4);
  EXPECT_EQ(value, 0.2f);
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.4f);
}

// Six frames (0.75 s) are halfway through the second fade, whose own start is 1. Restart must undo
// both steps, back to the 0 that the first one read, and play on at once: "begin" is logged again
// in the next frame, and eight frames in all reach 3.
TEST_F(Stopping, RewindingASequenceRestoresValuesWrittenByEveryStep) {
  log.clear();
  auto sequence = Sequence::Create();
  sequence->InsertCallback(0.0f, Record("begin")).Append(Fade(1.0f, 0.5f)).Append(Fade(3.0f, 0.5f));
  Frames(6);
  EXPECT_GT(value, 1.0f);
  sequence->Restart();
  EXPECT_EQ(value, 0.0f);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin"}));
  Frames(7);
  EXPECT_EQ(value, 3.0f);
}

// The loss of the target ends the tween without a further write and without "complete", yet OnKill
// still runs. When the target belongs to the sequence, the fade nested in it must become inactive
// too. Counting writes also catches one that stores an unchanged value.
TEST_F(Stopping, ATweenDiesSilentlyOnceItsTargetIsNoLongerAlive) {
  struct Case {
    const char* name;
    bool targetTheSequence;
  };
  for (const Case& c : {Case{"target on a value tween", false}, Case{"target on a sequence", true}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    Node node;
    int writes = 0;
    auto fade = To([this] { return value; }, [&](float v) {
      value = v;
      ++writes;
    }, 1.0f, 1.0f);
    std::shared_ptr<Tween> top = fade;
    if (c.targetTheSequence) {
      auto sequence = Sequence::Create();
      sequence->Append(fade);
      top = sequence;
    }
    top->SetTarget(node).OnComplete(Record("complete")).OnKill(Record("kill"));
    Frame();
    const int writesBefore = writes;
    node.MarkDestroyed();
    Frames(10);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(top->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
  }
}

TEST_F(Stopping, ATargetThatIsDeletedCountsAsGoneAndIsNeverWritten) {
  auto node = std::make_unique<Node>();
  auto tween = Fade(1.0f, 1.0f);
  tween->SetTarget(*node);
  node.reset();
  // Even a direct Complete(true), with no frame run since the node was deleted, must notice the
  // loss first: it ends the tween instead of jumping `value` to 1.
  tween->Complete(true);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(tween->IsActive());
}

// One frame before the loss and four after it make 0.625 s, enough for the 0.5 s sequence to
// finish. The joined fade reaches its end, while `value` stays where the first frame left it.
TEST_F(Stopping, ANestedTweenWhoseTargetGoesDiesWhileItsSequencePlaysOn) {
  Node node;
  auto nested = Fade(1.0f, 0.5f);
  nested->SetTarget(node);
  auto sequence = Sequence::Create();
  sequence->Append(nested).Join(FadeOther(1.0f, 0.5f));
  Frame();
  node.MarkDestroyed();
  const float reached = value;
  Frames(4);
  EXPECT_EQ(value, reached);
  EXPECT_EQ(other, 1.0f);
  EXPECT_FALSE(nested->IsActive());
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(Stopping, ByTargetFunctionsActOnlyOnThatTargetsTopLevelTweens) {
  Node a;
  Node b;
  auto a1 = Fade(1.0f, 1.0f);
  a1->SetTarget(a);
  auto a2 = Sequence::Create();
  a2->AppendInterval(1.0f).SetTarget(a);
  auto b1 = FadeOther(1.0f, 1.0f);
  b1->SetTarget(b);
  // This tween targets b as well but sits inside a sequence, so the counts for b below stay at 1
  // and it is still active at the end.
  auto nestedOnB = Fade(2.0f, 1.0f);
  nestedOnB->SetTarget(b);
  Sequence::Create()->Append(nestedOnB);
  Frame();

  EXPECT_EQ(RewindTweensOf(b), 1);
  EXPECT_EQ(other, 0.0f);
  EXPECT_FALSE(b1->IsPlaying());
  EXPECT_EQ(KillTweensOf(a), 2);
  EXPECT_FALSE(a1->IsActive());
  EXPECT_FALSE(a2->IsActive());
  EXPECT_TRUE(b1->IsActive());
  // Killed tweens no longer count, so a second call for the same target finds none.
  EXPECT_EQ(KillTweensOf(a), 0);
  // The earlier rewind left b1 paused but active, and completing by target still reaches it.
  EXPECT_EQ(CompleteTweensOf(b, false), 1);
  EXPECT_EQ(other, 1.0f);
  EXPECT_TRUE(nestedOnB->IsActive());
}

TEST_F(Stopping, KillTweensOfWithCompleteJumpsToTheEndWithoutCallbacks) {
  Node node;
  auto tween = Fade(1.0f, 1.0f);
  tween->SetTarget(node).OnComplete(Record("complete"));
  Frame();
  EXPECT_EQ(KillTweensOf(node, true), 1);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(Stopping, KillingATweenInsideASequenceSkipsItsStep) {
  auto nested = Fade(1.0f, 0.5f);
  auto sequence = Sequence::Create();
  sequence->Append(FadeOther(1.0f, 0.5f)).Append(nested);
  // Completing a single nested tween is refused with an exception, while a plain Kill is allowed.
  // The sequence then runs to its end without ever writing `value`.
  EXPECT_THROW(nested->Kill(true), InvalidOperationException);
  nested->Kill();
  Frames(8);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(other, 1.0f);
  EXPECT_FALSE(sequence->IsActive());
}

}  // namespace
}  // namespace platform::tween::testing
