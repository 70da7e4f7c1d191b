/*
 * Runs CorvaneAnalyticsService against recording adapters and checks when queued events reach them
 * and in which order. Events wait while sending is off; switching it on takes them as a batch,
 * hands out the first inside the call and then one per Frame(). Disposing the service or switching
 * sending off hands out the remainder at once, without frames. The adapters write to one shared
 * journal, which TakeJournal() returns and empties, so an expectation lists just what arrived
 * since the previous one.
 */
#include <gtest/gtest.h>

#include "game/services/analytics/analytic_event_with_parameters.h"
#include "game/services/analytics/corvane_analytics_service.h"
#include "platform/app/log.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

// The queue and the loop are what these tests watch: the base parameters leave the events as they are.
class OwnParametersOnly : public IBaseAnalyticsParametersService {
 public:
  AnalyticParameters ApplyBaseParameters(const std::shared_ptr<IAnalyticEvent>& e) override { return e->Parameters(); }
};

class AnalyticsPipelineTest : public ServicesFixture {
 protected:
  // The attribution adapter is bound before the product one, which fixes the order of the pairs in
  // the expected journals. With attributionThrows the first adapter still journals the event
  // before it fails.
  std::unique_ptr<CorvaneAnalyticsService> MakeService(bool attributionThrows = false) {
    std::vector<std::shared_ptr<IAnalyticsAdapter>> adapters{
        std::make_shared<RecordingAdapter>("attribution", journal, attributionThrows),
        std::make_shared<RecordingAdapter>("product", journal)};
    return std::make_unique<CorvaneAnalyticsService>(adapters, std::make_shared<OwnParametersOnly>());
  }
  // The true asks for base parameters; with OwnParametersOnly in place the event's own parameters
  // come back unchanged.
  void Send(CorvaneAnalyticsService& service, const std::string& name) {
    service.SendEvent(std::make_shared<TestEvent>(name), true);
  }
};

TEST_F(AnalyticsPipelineTest, EventsWaitUntilSendingIsOnThenGoOnePerFrameInOrderToAdaptersInBindingOrder) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  Send(*service, "c");
  // Frames alone must not drain the queue: no loop runs before sending is switched on.
  Frame(3);
  EXPECT_TRUE(journal->empty());

  service->SetSendingActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a"})) << "the first event goes inside the call";
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:b", "product:b"}));
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:c", "product:c"}));
  Frame(3);
  EXPECT_TRUE(journal->empty());
  EXPECT_FALSE(service->Package().Sender().IsSending()) << "the loop ends once the queue is found empty";
}

// The trace is a inside the call, b on frame 1, nothing on frame 2, late on frame 3. A second loop
// would hand out late inside Send, and it would show up in the first journal check, ahead of b.
TEST_F(AnalyticsPipelineTest, AnEventSentWhileTheLoopRunsJoinsTheNextBatchWithoutASecondLoop) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  service->SetSendingActive(true);
  Send(*service, "late");  // the batch {a, b} is already taken
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a"}));
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:b", "product:b"}));
  Frame();  // the yield after the batch
  EXPECT_TRUE(journal->empty());
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:late", "product:late"}));
}

TEST_F(AnalyticsPipelineTest, TheLoopsCancellationSourceExistsExactlyWhileItRuns) {
  auto service = MakeService();
  const auto& sender = service->Package().Sender();
  service->SetSendingActive(true);
  EXPECT_FALSE(sender.IsSending()) << "an empty queue starts and at once ends a loop";

  Send(*service, "a");  // sending is on: a fresh loop starts and hands it out now
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a"}));
  EXPECT_TRUE(sender.IsSending());
  // Two frames are needed after a batch's last event: the first leads to the yield that closes the
  // batch, the second finds the queue empty and ends the loop.
  Frame(2);
  EXPECT_FALSE(sender.IsSending());

  // Sending is still on, so Send itself starts a new loop after the former one ended; no further
  // SetSendingActive call is needed.
  Send(*service, "b");
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:b", "product:b"}));
}

// With a already out, b and c are left in the batch and queued sits in the queue. Flushing the
// queue first would put queued ahead of the older b and c.
TEST_F(AnalyticsPipelineTest, DisposeHandsOutTheRestOfTheRunningBatchFirstThenTheQueue) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  Send(*service, "c");
  service->SetSendingActive(true);  // batch {a, b, c}; a goes now
  Send(*service, "queued");         // waits for the next batch
  // Discards the entries for a, so that the next check sees only what Dispose hands out.
  TakeJournal();

  service->Dispose();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:b", "product:b", "attribution:c", "product:c",
                                    "attribution:queued", "product:queued"}));
  EXPECT_FALSE(service->Package().Sender().IsSending());
  // A loop that survived Dispose would resume in these frames and send b or c again.
  Frame(3);
  EXPECT_TRUE(journal->empty()) << "nothing is handed out twice";
}

// The flush does not depend on sending being on: both events leave inside Dispose, with no frame
// stepped, and each goes to both adapters before the next event starts.
TEST_F(AnalyticsPipelineTest, DisposeBeforeSendingStartedHandsOutEveryQueuedEventAtOnce) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  service->Dispose();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a", "attribution:b", "product:b"}));
}

TEST_F(AnalyticsPipelineTest, AfterDisposeAnEventIsDroppedWithAWarning) {
  auto service = MakeService();
  service->Dispose();
  // Capturing starts after Dispose, so the warning found below can only come from the late Send or
  // what follows it.
  platform::LogCapture logs;
  Send(*service, "late");
  // Switching sending on shows that the late event was not kept in the queue: otherwise it would
  // be handed out here.
  service->SetSendingActive(true);
  Frame(2);
  EXPECT_TRUE(journal->empty());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "[CorvaneAnalyticsService] Event 'late' sent after dispose"));
}

TEST_F(AnalyticsPipelineTest, AnAdapterThatThrowsIsLoggedAndTheNextAdapterStillGetsTheEvent) {
  auto service = MakeService(/*attributionThrows=*/true);
  platform::LogCapture logs;
  Send(*service, "a");
  Send(*service, "b");
  service->SetSendingActive(true);
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a", "attribution:b", "product:b"}));
  // The event's name is part of the message, so a count of one means that a failed once and was
  // not retried; b has a message of its own.
  EXPECT_EQ(logs.Count("failed to send 'a': adapter broke"), 1u);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "[AnalyticsEventSender]"));
}

// An SDK may throw what is no std::exception; the loop must not die of it.
struct SdkFault {};
// Journals the name before throwing, so an entry such as "faulty:a" proves that the adapter was
// called although the call failed.
class FaultyAdapter : public IAnalyticsAdapter {
 public:
  explicit FaultyAdapter(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  void SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override {
    _journal->push_back("faulty:" + analyticEvent->Name());
    throw SdkFault{};
  }

 private:
  std::shared_ptr<Journal> _journal;
};

TEST_F(AnalyticsPipelineTest, AnAdapterThrowingAnythingIsLoggedPerAdapterAndSendingGoesOn) {
  CorvaneAnalyticsService service({std::make_shared<FaultyAdapter>(journal), std::make_shared<RecordingAdapter>("product", journal)},
                                  std::make_shared<OwnParametersOnly>());
  platform::LogCapture logs;
  Send(service, "a");
  Send(service, "b");
  service.SetSendingActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"faulty:a", "product:a"}));
  Frame();
  EXPECT_EQ(TakeJournal(), (Journal{"faulty:b", "product:b"}));
  Frame(2);
  EXPECT_FALSE(service.Package().Sender().IsSending()) << "the loop ended normally";

  Send(service, "c");  // a fresh loop starts
  EXPECT_EQ(TakeJournal(), (Journal{"faulty:c", "product:c"}));
  // The message names the adapter's class and the event, and appears once for each failed
  // delivery, in the first loop as well as in the one started for c.
  EXPECT_EQ(logs.Count("FaultyAdapter failed to send 'a'"), 1u);
  EXPECT_EQ(logs.Count("FaultyAdapter failed to send 'c'"), 1u);
  // This text would mean that the fault had left the loop and ended up in its task; it has to be
  // caught around the single adapter call instead.
  EXPECT_FALSE(logs.Contains("[Task] Unobserved exception"));
}

TEST_F(AnalyticsPipelineTest, DisposeWithAThrowingAdapterStillHandsOutEveryEvent) {
  CorvaneAnalyticsService service({std::make_shared<FaultyAdapter>(journal), std::make_shared<RecordingAdapter>("product", journal)},
                                  std::make_shared<OwnParametersOnly>());
  platform::LogCapture logs;
  Send(service, "a");
  Send(service, "b");
  Send(service, "c");
  service.SetSendingActive(true);
  TakeJournal();
  // The flush runs inside Dispose, so an exception getting out here would reach the caller and
  // leave c undelivered.
  EXPECT_NO_THROW(service.Dispose());
  EXPECT_EQ(TakeJournal(), (Journal{"faulty:b", "product:b", "faulty:c", "product:c"}));
  // One error for each event: a failed in the running loop, b and c during the flush. The capture
  // was opened before the first Send, so it sees all three.
  EXPECT_EQ(logs.Count("[AnalyticsEventSender]"), 3u);
}

TEST_F(AnalyticsPipelineTest, QuittingEndsTheLoopAndTheForcedFlushStillHandsOutTheRest) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  service->SetSendingActive(true);
  TakeJournal();
  engine.Shutdown();  // cancels the quit token: the loop ends at once
  // Ending the loop by cancellation hands out nothing more, yet b must stay with the sender,
  // because the Dispose below still has to deliver it.
  EXPECT_FALSE(service->Package().Sender().IsSending());
  EXPECT_TRUE(journal->empty());
  service->Dispose();
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:b", "product:b"}));
}

TEST_F(AnalyticsPipelineTest, SwitchingSendingOffFlushesTheQueueAndLaterEventsWait) {
  auto service = MakeService();
  Send(*service, "a");
  Send(*service, "b");
  service->SetSendingActive(true);
  // The batch {a, b} is under way with a already out; switching off delivers b at once instead of
  // dropping it or leaving it for a later frame.
  service->SetSendingActive(false);
  EXPECT_EQ(TakeJournal(), (Journal{"attribution:a", "product:a", "attribution:b", "product:b"}));
  Send(*service, "c");
  // With sending off, Send starts no loop, so c remains undelivered however the frames advance.
  Frame(2);
  EXPECT_TRUE(journal->empty());
}

TEST_F(AnalyticsPipelineTest, BaseParametersAreAppliedOnlyWhenAsked) {
  class CountingParameters : public IBaseAnalyticsParametersService {
   public:
    AnalyticParameters ApplyBaseParameters(const std::shared_ptr<IAnalyticEvent>& e) override {
      // auto makes a copy, so the stamp goes into the returned set and the event's own parameters
      // stay without it.
      auto parameters = e->Parameters();
      parameters.Set("stamped", true);
      return parameters;
    }
  };
  // Declared before the service because the adapter keeps a reference to it: locals are destroyed
  // in reverse order, so the vector outlives the adapter.
  std::vector<std::shared_ptr<IAnalyticEvent>> seen;
  class Capture : public IAnalyticsAdapter {
   public:
    explicit Capture(std::vector<std::shared_ptr<IAnalyticEvent>>& seen) : _seen(seen) {}
    void SendEvent(const std::shared_ptr<IAnalyticEvent>& e) override { _seen.push_back(e); }
    std::vector<std::shared_ptr<IAnalyticEvent>>& _seen;
  };
  CorvaneAnalyticsService service({std::make_shared<Capture>(seen)}, std::make_shared<CountingParameters>());
  service.SendEvent(std::make_shared<TestEvent>("with"), true);
  service.SendEvent(std::make_shared<TestEvent>("without"), false);
  // Sending was never switched on; Dispose is used to push both events to the adapter without
  // stepping frames.
  service.Dispose();

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0]->Parameters().Contains("stamped"));
  EXPECT_NE(AnalyticEventAs<IProductAnalyticsEvent>(*seen[0]), nullptr) << "the stamped event keeps its kind";
  EXPECT_FALSE(seen[1]->Parameters().Contains("stamped"));
}

}  // namespace
}  // namespace game::testing
