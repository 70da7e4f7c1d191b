// The window pump, fed SDL events by hand on SDL's dummy video driver (no display needed).
#include "platform/input/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/input/input_script.h"
#include "platform/render/renderer.h"

namespace platform::input {
namespace {

using ::testing::ElementsAre;

// An expected pointer event with no wheel movement, compared whole against what the queue
// delivered.
PointerEvent Ev(PointerEvent::Kind kind, int finger, float x, float y) { return {kind, finger, {x, y}, 0.0f}; }

// Events pushed by the helpers wait in SDL's queue until Pump, or a frame that runs it, turns them
// into PointerEvents; the queue's listener then appends those to `events`. SDL counts y from the
// top and PointerEvent from the bottom, so in this 960-high window y = 20 becomes 940.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A skip here leaves out the test body, but TearDown still runs, so it must not touch the
    // window or the renderer.
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy (ctest sets it)";
    renderer = render::Renderer::CreateWindowed("test", 540, 960);
    ASSERT_NE(renderer, nullptr);
    window = std::make_unique<Window>(engine, queue, renderer->NativeWindow());
    // This has to come before the subscription, or the events of opening the window would show up
    // in `events`.
    window->Pump();  // whatever SDL queued while opening the window
    connection = queue.OnPointer.Subscribe([this](const PointerEvent& e) { events.push_back(e); });
    id = SDL_GetWindowID(renderer->NativeWindow());
  }
  // SDL keeps the modifier state for the whole process, so a Ctrl set by one test would turn the
  // next test's left press into a pinch.
  void TearDown() override { SDL_SetModState(KMOD_NONE); }

  void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // `which` tells a real mouse (0) from one SDL makes up out of touches (SDL_TOUCH_MOUSEID).
  void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = id;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  // Touch coordinates are fractions of the window from 0 to 1, not pixels as for the mouse.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = id;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  // For a size change `a` and `b` carry the new width and height; the other window events used
  // here leave them at 0.
  void WindowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = id;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    Push(e);
  }
  // A nonzero `repeat` marks a key held down rather than newly pressed.
  void Key(SDL_Keycode key, int repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.repeat = static_cast<Uint8>(repeat);
    e.key.keysym.sym = key;
    Push(e);
  }

  // Members are destroyed from the last to the first: the connection goes before the vector its
  // callback fills, and the window before the renderer, queue and engine it was built on.
  app::Engine engine{std::make_shared<app::ManualClock>(), app::EngineConfig{}};
  InputQueue queue;
  platform::TrackedPtr<render::Renderer> renderer;
  std::unique_ptr<Window> window;
  std::vector<PointerEvent> events;
  ScopedConnection connection;
  Uint32 id = 0;
};

TEST_F(WindowTest, LeftButtonIsFingerZeroWithTheOriginAtTheBottomLeft) {
  Motion(5, 5);  // hovering is no touch
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  Motion(30, 40);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
  // With the button up again this is hovering, so it adds no fourth event.
  Motion(50, 50);
  engine.RunFrame();  // the pump runs in the Events phase and dispatches at once
  EXPECT_THAT(events, ElementsAre(Ev(PointerEvent::Down, 0, 10, 940), Ev(PointerEvent::Move, 0, 30, 920),
                                  Ev(PointerEvent::Up, 0, 30, 920)));
}

// SDL can send a mouse event alongside each touch. Taking both would report one tap twice, under
// two finger ids.
TEST_F(WindowTest, MouseEventsMadeFromTouchesAreIgnored) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID);
  window->Pump();
  EXPECT_TRUE(events.empty());
}

// The press at x = 100 puts finger 0 at 200 and finger 1 at 0, 100 to each side. Dragging 50 to
// the right moves them 50 outwards each, to 250 and -50: the gap grows from 200 to 300 while the
// middle stays at 100. The mirrored finger may leave the window; it isn't clamped.
TEST_F(WindowTest, RightDragAndCtrlDragAreATwoFingerPinchAboutThePressPoint) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 160);
  Motion(150, 160);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 150, 160);
  window->Pump();
  EXPECT_THAT(events, ElementsAre(Ev(PointerEvent::Down, 0, 200, 800), Ev(PointerEvent::Down, 1, 0, 800),
                                  Ev(PointerEvent::Move, 0, 250, 800), Ev(PointerEvent::Move, 1, -50, 800),
                                  Ev(PointerEvent::Up, 0, 250, 800), Ev(PointerEvent::Up, 1, -50, 800)));

  events.clear();
  SDL_SetModState(KMOD_LCTRL);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 160);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 160);
  window->Pump();
  // Two fingers going down and up make four events. The assert stops the test before a short list
  // is indexed.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1], Ev(PointerEvent::Down, 1, 0, 800));
}

// The cursor at (30, 40) from the top left arrives as (30, 920), with the fractional wheel amount
// kept.
TEST_F(WindowTest, WheelCarriesTheCursorAndItsDirection) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = id;
  e.wheel.preciseY = 1.5f;
  e.wheel.mouseX = 30;
  e.wheel.mouseY = 40;
  Push(e);
  // A flipped wheel reports its amount with the opposite sign, so the same 1.5 must come out as
  // -1.5.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Push(e);
  window->Pump();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], (PointerEvent{PointerEvent::Wheel, 0, {30, 920}, 1.5f}));
  EXPECT_EQ(events[1].wheel, -1.5f);
}

// Touch ids start at 2, since 0 and 1 belong to the mouse and its pinch. 1001 gets 2 and 1002 gets
// 3; lifting 1001 frees 2, which 1003 then takes. The unknown finger 4444 yields nothing.
// Positions are scaled and turned over: (0.5, 0.25) becomes 0.5 * 540 = 270 and 0.75 * 960 = 720.
TEST_F(WindowTest, TouchFingersGetSmallIdsThatAreReused) {
  Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 1002, 0.0f, 1.0f);
  Finger(SDL_FINGERMOTION, 1002, 0.1f, 1.0f);
  Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 1003, 1.0f, 0.0f);
  Finger(SDL_FINGERMOTION, 4444, 0.3f, 0.3f);  // never went down while we watched
  window->Pump();
  EXPECT_THAT(events, ElementsAre(Ev(PointerEvent::Down, 2, 270, 720), Ev(PointerEvent::Down, 3, 0, 0),
                                  Ev(PointerEvent::Move, 3, 54, 0), Ev(PointerEvent::Up, 2, 270, 720),
                                  Ev(PointerEvent::Down, 2, 540, 960)));
}

// Each event is pumped by itself so that the engine's state can be read between two of them.
TEST_F(WindowTest, WindowEventsDriveTheEngine) {
  EXPECT_EQ(engine.Device().screenWidth, 540);  // taken from the window when the pump was made
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  window->Pump();
  EXPECT_FALSE(engine.IsFocused());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window->Pump();
  EXPECT_TRUE(engine.IsFocused());
  // Focus was regained just before, so the loss checked below can only come from minimizing.
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window->Pump();
  EXPECT_FALSE(engine.IsFocused());

  WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400);
  window->Pump();
  EXPECT_EQ(engine.Device().screenWidth, 300);
  EXPECT_EQ(engine.Device().screenHeight, 400);

  EXPECT_FALSE(engine.IsQuitRequested());
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  window->Pump();
  EXPECT_TRUE(engine.IsQuitRequested());
}

// Three key-downs arrive, but only the first is both Escape and not a repeat.
TEST_F(WindowTest, EscapeRaisesBackOncePerPress) {
  int backs = 0;
  auto c = window->OnBack.Subscribe([&] { ++backs; });
  Key(SDLK_ESCAPE);
  Key(SDLK_ESCAPE, 1);  // held: the key repeats
  Key(SDLK_a);
  window->Pump();
  EXPECT_EQ(backs, 1);
}

// A script attached to the window goes through SDL's queue and the pump: the listeners get what a
// hand on the mouse or the touch screen gives, on the frames the script names.
class WindowScriptTest : public WindowTest {
 protected:
  // An event together with the engine frame during which the listener received it.
  struct Heard {
    int64_t frame;
    PointerEvent event;
  };

  // Gathers into a list of its own, through a subscription that ends on return. `frames` must
  // reach past the script's last step, or its closing events are missing from the result.
  std::vector<Heard> Play(const char* text, int frames) {
    std::vector<Heard> heard;
    ScopedConnection listen =
        queue.OnPointer.Subscribe([&](const PointerEvent& e) { heard.push_back({app::Time::FrameCount(), e}); });
    InputScript script = InputScript::Parse(text);
    script.Attach(engine, *window);
    for (int i = 0; i < frames; ++i) engine.RunFrame();
    return heard;
  }

  static void ExpectHeard(const std::vector<Heard>& heard, const std::vector<Heard>& expected) {
    // A size mismatch returns here, before the loop can index past the end of the shorter list.
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) {
      EXPECT_EQ(heard[i].frame, expected[i].frame) << i;
      EXPECT_EQ(heard[i].event.kind, expected[i].event.kind) << i;
      EXPECT_EQ(heard[i].event.fingerId, expected[i].event.fingerId) << i;
      // Touches travel as fractions of the window.
      EXPECT_NEAR(heard[i].event.screen.x, expected[i].event.screen.x, 1e-3) << i;
      EXPECT_NEAR(heard[i].event.screen.y, expected[i].event.screen.y, 1e-3) << i;
    }
  }
};

// A tap goes down on its frame and up on the next. The drag starts on frame 4, takes two frames to
// reach its end and is released on the frame after. Its halfway point, 202.5 from the top, is
// rounded to 203, and 960 - 203 = 757.
TEST_F(WindowScriptTest, TapsAndDragsAreTheMousesLeftButtonInWholePixels) {
  ExpectHeard(Play("tap 2 10 20\ndrag 4 100 200 110 205 2", 8),
              {{2, Ev(PointerEvent::Down, 0, 10, 940)},
               {3, Ev(PointerEvent::Up, 0, 10, 940)},
               {4, Ev(PointerEvent::Down, 0, 100, 760)},
               {5, Ev(PointerEvent::Move, 0, 105, 757)},  // 202.5 from the top: a mouse has no half pixels
               {6, Ev(PointerEvent::Move, 0, 110, 755)},
               {7, Ev(PointerEvent::Up, 0, 110, 755)}});
}

// The pinch is centred at (200, 300) and its gap goes from 100 to 300 in one frame: the fingers
// start 50 to each side, at 150 and 250, and end 150 to each side, at 50 and 350. Being touches,
// they get ids 2 and 3, while the tap that follows is the mouse's finger 0.
TEST_F(WindowScriptTest, APinchIsTwoTouchFingersAndTheMouseIsBackForTheTapAfterIt) {
  ExpectHeard(Play("pinch 2 200 300 100 300 1\ntap 5 10 20", 8),
              {{2, Ev(PointerEvent::Down, 2, 150, 660)},
               {2, Ev(PointerEvent::Down, 3, 250, 660)},
               {3, Ev(PointerEvent::Move, 2, 50, 660)},
               {3, Ev(PointerEvent::Move, 3, 350, 660)},
               {4, Ev(PointerEvent::Up, 2, 50, 660)},
               {4, Ev(PointerEvent::Up, 3, 350, 660)},
               {5, Ev(PointerEvent::Down, 0, 10, 940)},
               {6, Ev(PointerEvent::Up, 0, 10, 940)}});
}

TEST_F(WindowScriptTest, AWindowGoingFirstIsSafe) {
  InputScript script = InputScript::Parse("tap 2 1 1");
  script.Attach(engine, *window);
  // The script stays attached with its tap still to come on frame 2. The three frames run past
  // that point, and the tap must be dropped rather than sent to the destroyed window.
  window.reset();
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_TRUE(events.empty());
}

// A plain TEST without the fixture: the constructor throws on the null pointer, so this needs
// neither a real window nor the dummy driver.
TEST(WindowCreation, NullWindowIsAProgrammingError) {
  app::Engine engine(std::make_shared<app::ManualClock>(), app::EngineConfig{});
  InputQueue queue;
  EXPECT_THROW(Window(engine, queue, nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace platform::input
