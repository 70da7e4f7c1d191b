/*
 * Checks that tween callbacks may change the very tweens being updated: kill, complete, restart or
 * replace them, make new ones or destroy their target. Each row of a table arranges tweens on the
 * fixture, a loop plays its frames, and the row's check reads the values and the log. Rows share
 * one fixture and one tween system, so the state is reset before each row.
 */
#include <gtest/gtest.h>

#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

// Every row builds its own tweens on a fresh state, plays a few frames, then checks. `a` is made
// before `b`, so `a` runs first in a frame.
class Reentrancy : public TweenFixture {
 public:
  void Reset() {
    // Old tweens are killed and given a frame to be removed before the log is cleared, so that
    // nothing they still record or write reaches the next row.
    system.KillAll();
    Frame();
    value = other = 0.0f;
    log.clear();
    a = b = made = nullptr;
    seq = nullptr;
    count = 0;
    node = std::make_unique<Node>();
  }

  std::shared_ptr<Tween> a;
  std::shared_ptr<Tween> b;
  std::shared_ptr<Tween> made;
  std::shared_ptr<Sequence> seq;
  std::unique_ptr<Node> node;
  int count = 0;
};

using Strings = std::vector<std::string>;

TEST_F(Reentrancy, CallbacksMayKillMakeCompleteOrRestartTweensAndDestroyTargets) {
  struct Case {
    const char* name;
    int frames;
    std::function<void(Reentrancy&)> arrange;
    std::function<void(Reentrancy&)> check;
    // Rows leave this out unless they need one long frame that crosses several steps at once.
    double frameSeconds = kFrame;
  };
  const Case cases[] = {
      {"OnComplete kills its own tween", 4,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 0.25f);
         // Kill runs OnKill before it returns, hence "kill" comes first. The callback then goes on
         // using its capture, so the tween must not free a callback that is still running.
         t.a->OnComplete([&t] { t.a->Kill(), t.log.push_back("complete"); }).OnKill(t.Record("kill"));
         t.b = t.FadeOther(1.0f, 1.0f);
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.log, (Strings{"kill", "complete"}));
         EXPECT_EQ(t.value, 1.0f);
         EXPECT_GT(t.other, 0.0f);
       }},
      {"OnUpdate kills its own tween half way", 8,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 1.0f);
         t.a->SetEase(Ease::Linear).OnComplete(t.Record("complete")).OnUpdate([&t] {
           // Linear over 1 s reaches 0.5 in the fourth of eight frames; the value must then stay
           // there and OnComplete must not run.
           if (t.value >= 0.5f) t.a->Kill();
         });
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.value, 0.5f);
         EXPECT_FALSE(t.a->IsActive());
         EXPECT_TRUE(t.log.empty());
       }},
      {"a callback kills the next tween before it runs", 4,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 1.0f);
         // Since this runs in the first frame before the second tween's turn, that tween must be
         // skipped in the same pass and never write.
         t.a->OnUpdate([&t] { t.b->Kill(); });
         t.b = t.FadeOther(1.0f, 1.0f);
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.other, 0.0f);
         EXPECT_FALSE(t.b->IsActive());
       }},
      {"a tween made by a callback waits for the next frame", 1,
       [](Reentrancy& t) {
         // The fade lasts a single 0.125 s frame, so the new tween is made while the system is
         // still going through its list.
         t.a = t.Fade(1.0f, 0.125f);
         t.a->OnComplete([&t] { t.made = t.FadeOther(1.0f, 1.0f); });
       },
       [](Reentrancy& t) {
         ASSERT_TRUE(t.made);
         EXPECT_EQ(t.other, 0.0f);
         t.Frame();
         EXPECT_GT(t.other, 0.0f);
       }},
      {"a sequence callback deletes the target", 8,
       [](Reentrancy& t) {
         t.seq = Sequence::Create();
         t.seq->Append(t.Fade(1.0f, 0.25f)).AppendCallback([&t] { t.node.reset(); }).Append(t.FadeOther(1.0f, 0.25f));
         // The target belongs to the sequence, not to its steps. Deleting it in the callback at
         // 0.25 s stops the second fade before it writes, and the sequence counts as killed, not
         // completed.
         t.seq->SetTarget(*t.node).OnComplete(t.Record("complete")).OnKill(t.Record("kill"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.value, 1.0f);
         EXPECT_EQ(t.other, 0.0f);
         EXPECT_EQ(t.log, (Strings{"kill"}));
       }},
      {"a sequence callback completes its own sequence without callbacks", 8,
       [](Reentrancy& t) {
         t.seq = Sequence::Create();
         // Complete(false) takes the remaining steps to their end values, so the second fade ends
         // at 1, but leaves out the later callback and OnComplete.
         t.seq->Append(t.Fade(1.0f, 0.25f))
             .AppendCallback([&t] { t.log.push_back("first"), t.seq->Complete(false); })
             .Append(t.FadeOther(1.0f, 0.5f))
             .AppendCallback(t.Record("second"));
         t.seq->OnComplete(t.Record("complete"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.log, (Strings{"first"}));
         EXPECT_EQ(t.other, 1.0f);
         EXPECT_FALSE(t.seq->IsActive());
       }},
      {"a sequence callback completes its own sequence in a frame that reaches the end", 1,
       [](Reentrancy& t) {
         // One frame of 5 s covers the whole 0.75 s, so the sequence is still walking through its
         // steps when the callback completes it. On return it must not go on and run "second".
         t.seq = Sequence::Create();
         t.seq->Append(t.Fade(1.0f, 0.25f))
             .AppendCallback([&t] { t.log.push_back("first"), t.seq->Complete(false); })
             .Append(t.FadeOther(1.0f, 0.5f))
             .AppendCallback(t.Record("second"));
         t.seq->OnComplete(t.Record("complete"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.log, (Strings{"first"}));
         EXPECT_EQ(t.value, 1.0f);
         EXPECT_EQ(t.other, 1.0f);
         EXPECT_FALSE(t.seq->IsActive());
       },
       5.0},
      {"a sequence callback kills its own sequence", 8,
       [](Reentrancy& t) {
         t.seq = Sequence::Create();
         // The joined fade starts at the same 0.25 s as the callback but was added after it, so
         // the kill must stop it before its first write.
         t.seq->Append(t.Fade(1.0f, 0.25f))
             .AppendCallback([&t] { t.log.push_back("first"), t.seq->Kill(); })
             .Join(t.FadeOther(1.0f, 0.5f));
         t.seq->OnComplete(t.Record("complete"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.log, (Strings{"first"}));
         EXPECT_EQ(t.other, 0.0f);
       }},
      {"OnComplete restarts its own tween", 8,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 0.25f);
         t.a->OnComplete([&t] {
           // The count keeps the restart from repeating without end: the first completion
           // restarts, the second lets the tween finish. Each run takes two frames, so eight are
           // plenty.
           if (++t.count < 2) t.a->Restart();
         });
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.count, 2);
         EXPECT_EQ(t.value, 1.0f);
         EXPECT_FALSE(t.a->IsActive());
       }},
      {"a callback replaces itself", 3,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 1.0f);
         // The callback replaces itself and then still writes to the log, so the old one has to
         // live until it returns. The new one first runs in the next frame, which gives "first"
         // once and "second" twice.
         t.a->OnUpdate([&t] { t.a->OnUpdate(t.Record("second")), t.log.push_back("first"); });
       },
       [](Reentrancy& t) { EXPECT_EQ(t.log, (Strings{"first", "second", "second"})); }},
      {"a callback kills every tween of the target, its own tween included", 4,
       [](Reentrancy& t) {
         t.a = t.Fade(1.0f, 1.0f);
         // The first tween has written its value before OnUpdate runs, so value is above 0. The
         // second has not had its turn and must not get it.
         t.a->SetTarget(*t.node).OnUpdate([&t] { KillTweensOf(*t.node); }).OnKill(t.Record("a killed"));
         t.b = t.FadeOther(1.0f, 1.0f);
         t.b->SetTarget(*t.node).OnKill(t.Record("b killed"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.log, (Strings{"a killed", "b killed"}));
         EXPECT_GT(t.value, 0.0f);
         EXPECT_EQ(t.other, 0.0f);
       }},
      {"OnUpdate destroys the target, so the next update never writes", 4,
       [](Reentrancy& t) {
         // The setter counts its writes, and the single one comes from the first frame.
         t.a = To([&t] { return t.value; }, [&t](float v) { t.value = v, ++t.count; }, 1.0f, 1.0f);
         // MarkDestroyed leaves the node in memory, unlike the row that frees it, so the tween has
         // to notice the mark and not just a lost object.
         t.a->SetTarget(*t.node).OnUpdate([&t] { t.node->MarkDestroyed(); }).OnComplete(t.Record("complete"));
       },
       [](Reentrancy& t) {
         EXPECT_EQ(t.count, 1);
         EXPECT_TRUE(t.log.empty());
         EXPECT_FALSE(t.a->IsActive());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    c.arrange(*this);
    Frames(c.frames, c.frameSeconds);
    c.check(*this);
  }
}

}  // namespace
}  // namespace platform::tween::testing
