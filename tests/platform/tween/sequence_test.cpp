/*
 * Checks sequences: how steps are placed on a timeline, how the timeline plays, and which building
 * mistakes are refused. A test builds a sequence from the fixture's fades, runs frames of 0.125 s
 * and compares values and logged callbacks with the time reached. A tween added to a sequence is
 * driven by it alone and reads its start value when its step is reached. Steps must be added
 * before the sequence plays or is itself nested.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

class SequenceTest : public TweenFixture {
 public:
  // A linear tween over `probe` that notes the frame in which it reads its start value.
  std::shared_ptr<Tween> Probe(float duration) {
    // The getter stores the frame on each read, so a second read in a later loop would overwrite
    // the first and fail the case with nested loops.
    return To(
        [this] {
          probeStartFrame = static_cast<int>(platform::app::Time::FrameCount());
          return probe;
        },
        [this](float v) { probe = v; }, 1.0f, duration);
  }
  // Hands the tween back so that it can be wrapped right inside an Append or Join.
  std::shared_ptr<Tween> Linear(std::shared_ptr<Tween> tween) {
    tween->SetEase(Ease::Linear);
    return tween;
  }

  float probe = 0.0f;
  int probeStartFrame = -1;
};

TEST_F(SequenceTest, StepsArePlacedByAppendJoinInsertIntervalsAndCallbacks) {
  // Times are in frames of kFrame: a step that starts at 1.0 s is first reached in frame 8.
  struct Case {
    const char* name;
    std::function<void(Sequence&, SequenceTest&)> build;
    float duration;
    // Counted from the frame number before the sequence is built, not an absolute frame.
    int probeStartFrame;
  };
  // Divide a start time by 0.125 to get the frame: 0.25 s is 2, 0.5 s is 4. The duration is the
  // latest end of the steps, so a joined step can lengthen it: 1.0 + 0.75 = 1.75.
  const Case cases[] = {
      {"append after append",
       [](Sequence& s, SequenceTest& t) { s.Append(t.Fade(1, 1.0f)).Append(t.Probe(0.5f)); }, 1.5f, 8},
      {"join starts with the previous step",
       [](Sequence& s, SequenceTest& t) { s.Append(t.Fade(1, 0.5f)).Append(t.Fade(0, 1.0f)).Join(t.Probe(0.25f)); },
       1.5f, 4},
      {"join after an interval starts with the interval",
       [](Sequence& s, SequenceTest& t) { s.Append(t.Fade(1, 1.0f)).AppendInterval(0.5f).Join(t.Probe(0.25f)); },
       1.5f, 8},
      {"join after a callback starts at the callback",
       [](Sequence& s, SequenceTest& t) { s.Append(t.Fade(1, 1.0f)).AppendCallback([] {}).Join(t.Probe(0.75f)); },
       1.75f, 8},
      {"insert places at an absolute time",
       [](Sequence& s, SequenceTest& t) { s.Append(t.Fade(1, 1.0f)).Insert(0.25f, t.Probe(1.0f)); }, 1.25f, 2},
      {"join after an insert starts with the insert",
       [](Sequence& s, SequenceTest& t) {
         // The 2 s fade outlasts both short steps, so the duration stays 2; the probe joins the
         // insert at 0.5 s, not the fade at 0.
         s.Append(t.Fade(1, 2.0f)).Insert(0.5f, t.FadeOther(1, 0.25f)).Join(t.Probe(0.25f));
       },
       2.0f, 4},
      {"a nested delay belongs to its step",
       [](Sequence& s, SequenceTest& t) {
         auto probe = t.Probe(0.5f);
         // The delay counts towards the step's length, 0.25 + 0.5 = 0.75, and the start value is
         // read only once it has passed.
         probe->SetDelay(0.25f);
         s.Append(probe);
       },
       0.75f, 2},
      {"nested loops lengthen their step",
       [](Sequence& s, SequenceTest& t) {
         auto probe = t.Probe(0.5f);
         // Three loops of 0.5 s after the 0.25 s interval make 1.75 s.
         probe->SetLoops(3);
         s.AppendInterval(0.25f).Append(probe);
       },
       1.75f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    probeStartFrame = -1;
    const int firstFrame = static_cast<int>(platform::app::Time::FrameCount());
    auto sequence = Sequence::Create();
    c.build(*sequence, *this);
    EXPECT_FLOAT_EQ(sequence->Duration(), c.duration);
    // 3 s, longer than the longest case, so each sequence has ended before the next is built.
    Frames(24);
    EXPECT_EQ(probeStartFrame - firstFrame, c.probeStartFrame);
    EXPECT_FALSE(sequence->IsActive());
  }
}

TEST_F(SequenceTest, JoinAfterAnIntervalMovesBothFromTheIntervalsStart) {
  auto sequence = Sequence::Create();
  sequence->Append(Linear(Fade(1.0f, 1.0f))).AppendInterval(0.5f).Join(Linear(FadeOther(1.0f, 0.5f)));
  // 0.875 s, just before the interval and the joined fade start at 1.0 s. Three more frames reach
  // 1.25 s, half way through that 0.5 s fade.
  Frames(7);
  EXPECT_EQ(other, 0.0f);
  Frames(3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(other, 0.5f);
}

TEST_F(SequenceTest, ATweenAppendedOnTheSamePropertyStartsFromThePreviousEnd) {
  auto sequence = Sequence::Create();
  // The second fade must read its start when it is reached. Read at building time it would be 0,
  // and the fade would go from 0 to 0 instead of from 1 to 0.
  sequence->Append(Linear(Fade(1.0f, 0.5f))).Append(Linear(Fade(0.0f, 0.5f)));
  Frames(6);
  EXPECT_EQ(value, 0.5f);
  Frames(2);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, CallbacksRunWhenReachedAndOnCompleteAfterTheLastStep) {
  auto sequence = Sequence::Create();
  sequence->InsertCallback(0.0f, Record("start"))
      .Append(Fade(1.0f, 0.5f))
      .AppendCallback(Record("middle"))
      .Append(FadeOther(1.0f, 0.5f))
      .AppendCallback(Record("end"));
  sequence->OnComplete(Record("complete"));
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  // Frame 4 is 0.5 s, where the first fade ends and "middle" is due.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "middle"}));
  Frames(3);
  EXPECT_EQ(log.size(), 2u);
  // Frame 8 reaches 1.0 s, so the last step's callback and OnComplete run in the same frame, in
  // that order.
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "end", "complete"}));
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(other, 1.0f);
}

TEST_F(SequenceTest, OneLongFramePlaysEveryStepInOrder) {
  float seenBetween = -1.0f;
  auto sequence = Sequence::Create();
  sequence->Append(Fade(1.0f, 0.5f))
      .AppendCallback([&] { seenBetween = value; })
      .Append(Fade(0.25f, 0.5f))
      .AppendCallback(Record("end"));
  sequence->OnComplete(Record("complete"));
  Frame(10.0);
  // The first fade has to write its end value before the callback runs, and the second must not
  // have written yet, although one frame covers all of it.
  EXPECT_EQ(seenBetween, 1.0f);
  EXPECT_EQ(value, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
}

TEST_F(SequenceTest, ANestedTweenIsDrivenByItsSequenceOnly) {
  auto nested = Fade(1.0f, 0.5f);
  auto sequence = Sequence::Create();
  sequence->AppendInterval(0.5f).Append(nested);
  EXPECT_TRUE(nested->IsNested());
  Frames(3);
  EXPECT_EQ(value, 0.0f);  // alone it would have moved for three frames already
  // The nested tween has left the system's own list, so just the sequence is counted.
  EXPECT_EQ(system.ActiveCount(), 1u);
  // Control goes through the sequence: completing or pausing one of its steps would break its
  // timeline.
  EXPECT_THROW(nested->Complete(), InvalidOperationException);
  EXPECT_THROW(nested->Pause(), InvalidOperationException);
  Frames(5);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, TheSequenceEaseShapesItsWholeTimeline) {
  auto sequence = Sequence::Create();
  sequence->Append(Linear(Fade(1.0f, 1.0f)));
  sequence->SetEase(Ease::OutQuad);
  Frames(4);
  // At half time OutQuad gives 1 - 0.5² = 0.75, so the linear fade inside is played at 0.75 s.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValuesAndRunCallbacksEachCycle) {
  auto sequence = Sequence::Create();
  sequence->InsertCallback(0.0f, Record("begin")).Append(Linear(Fade(1.0f, 0.5f))).AppendCallback(Record("end"));
  sequence->SetLoops(2, LoopType::Restart);
  sequence->OnComplete(Record("complete"));
  // 0.75 s is half way through the second cycle, so the value went back to 0 at the loop and
  // "begin" ran again.
  Frames(6);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin"}));
  Frames(2);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end", "begin", "end", "complete"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheStepsBackwardsAndFireCallbacksOnTheWayBack) {
  auto sequence = Sequence::Create();
  sequence->Append(Linear(Fade(1.0f, 0.5f))).Append(Linear(FadeOther(1.0f, 0.5f))).InsertCallback(0.5f, Record("half"));
  sequence->SetLoops(2, LoopType::Yoyo);
  Frames(10);  // 1.25 s: a quarter of the way back
  // The way back has gone from 1.0 s to 0.75 s on the timeline: the second fade is half undone and
  // the first still at its end.
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(other, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"half"}));
  // 1.625 s is 0.375 s on the timeline. The callback at 0.5 s has been passed again, and the first
  // fade is at 0.375 / 0.5 = 0.75.
  Frames(3);
  EXPECT_EQ(other, 0.0f);
  EXPECT_EQ(value, 0.75f);
  EXPECT_EQ(log, (std::vector<std::string>{"half", "half"}));
  Frames(3);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ASequenceInsideASequencePlaysItsOwnSteps) {
  auto inner = Sequence::Create();
  inner->Append(Linear(Fade(1.0f, 0.5f))).AppendCallback(Record("inner end"));
  auto outer = Sequence::Create();
  outer->Append(Linear(FadeOther(1.0f, 0.5f))).Append(inner);
  outer->OnComplete(Record("outer end"));
  // The inner sequence starts at 0.5 s, so at 0.75 s its fade is half done.
  Frames(6);
  EXPECT_EQ(other, 1.0f);
  EXPECT_EQ(value, 0.5f);
  Frames(2);
  // Both end in frame 8; the inner steps are finished before the outer sequence reports its own
  // end.
  EXPECT_EQ(log, (std::vector<std::string>{"inner end", "outer end"}));
}

TEST_F(SequenceTest, ADelayedCallRunsOnceItsDelayOfScaledTimeHasPassed) {
  // The returned handle is not kept, so the call must live on without it.
  DelayedCall(0.5f, Record("called"));
  Frames(3);
  platform::app::Time::SetTimeScale(0.0f);
  // At time scale 0 these frames add nothing to the 0.375 s already passed; the next frame at
  // scale 1 brings it to 0.5 s.
  Frames(10);
  EXPECT_TRUE(log.empty());
  platform::app::Time::SetTimeScale(1.0f);
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"called"}));
  Frames(10);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_THROW(DelayedCall(1.0f, nullptr), ArgumentNullException);
}

TEST_F(SequenceTest, BuildingMistakesThrowWithTheMistakeNamed) {
  struct Case {
    const char* name;
    std::function<void(SequenceTest&)> act;
    // A part of the exception's message, so rewording a message can break its case here.
    const char* fragment;
  };
  const Case cases[] = {
      {"a null tween", [](SequenceTest&) { Sequence::Create()->Append(std::shared_ptr<Tween>()); }, "tween"},
      {"itself",
       [](SequenceTest&) {
         auto s = Sequence::Create();
         s->Append(s);
       },
       "cannot contain itself"},
      {"a tween already in a sequence",
       [](SequenceTest& t) {
         auto tween = t.Fade(1, 1);
         // The first sequence's handle is dropped at once, yet the tween stays claimed and the
         // second Append has to throw.
         Sequence::Create()->Append(tween);
         Sequence::Create()->Append(tween);
       },
       "in a sequence already"},
      {"a killed tween",
       [](SequenceTest& t) {
         auto tween = t.Fade(1, 1);
         tween->Kill();
         Sequence::Create()->Append(tween);
       },
       "was killed"},
      {"a tween that started",
       [](SequenceTest& t) {
         auto tween = t.Fade(1, 1);
         // One frame lets the tween play on its own, after which it can no longer be given a place
         // on a timeline.
         t.Frame();
         Sequence::Create()->Append(tween);
       },
       "started playing"},
      {"an endless loop",
       [](SequenceTest& t) {
         auto tween = t.Fade(1, 1);
         // An endless tween has no finite length, so a sequence could not work out its own
         // duration.
         tween->SetLoops(Tween::kEndless);
         Sequence::Create()->Join(tween);
       },
       "UNSUPPORTED"},
      {"a step after the sequence started",
       [](SequenceTest& t) {
         auto s = Sequence::Create();
         s->AppendInterval(1);
         // This frame starts the sequence, so its steps are fixed from here on.
         t.Frame();
         s->AppendCallback([] {});
       },
       "after the sequence started"},
      {"a step into a nested sequence",
       [](SequenceTest& t) {
         auto inner = Sequence::Create();
         Sequence::Create()->Append(inner);
         // The outer sequence has already taken the inner one as a step, so a later change to the
         // inner length would not fit its place.
         inner->Append(t.Fade(1, 1));
       },
       "inside another sequence"},
      {"a negative time", [](SequenceTest& t) { Sequence::Create()->Insert(-1.0f, t.Fade(1, 1)); }, ">= 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.act(*this);
      ADD_FAILURE() << "no exception";
    } catch (const platform::Exception& e) {
      // Any platform exception is accepted; the message alone tells whether the right mistake was
      // found.
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace platform::tween::testing
