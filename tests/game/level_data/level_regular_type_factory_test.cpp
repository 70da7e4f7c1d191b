// Animal names to kinds and to per-level settings (found sounds, heads), with the cat as the
// fallback for any name outside the six.
#include <gtest/gtest.h>

#include "game/level/data/level_regular_type_factory.h"
#include "platform/base/exceptions.h"

namespace game {
namespace {

// Fills the heads and sounds of all six animals with strings that contain the animal's own name,
// so a factory that mixed up two animals would return visibly wrong keys. The tests then ask the
// factory by name and compare.
class Factory : public ::testing::Test {
 protected:
  Factory() {
    const char* animals[] = {"cat", "rabbit", "frog", "bird", "mouse", "sheep"};
    // The three arrays run in parallel, so one index must mean the same animal in each. They hold
    // pointers so that the loop writes straight into the shared settings objects.
    LevelTypeHeads* heads[] = {&settings->catHeads,   &settings->rabbitHeads, &settings->frogHeads,
                               &settings->birdHeads,  &settings->mouseHeads,  &settings->sheepHeads};
    std::vector<std::string>* sounds[] = {&audio->CatSounds,  &audio->RabbitSounds, &audio->FrogSounds,
                                          &audio->BirdSounds, &audio->MouseSounds,  &audio->SheepSounds};
    for (int i = 0; i < 6; ++i) {
      const std::string animal = animals[i];
      *heads[i] = {"sprites/heads/" + animal + "_1", "sprites/heads/" + animal + "_2"};
      *sounds[i] = {"sounds/animals/" + animal + "_1", "sounds/animals/" + animal + "_2"};
    }
  }

  // Created by member initialisers, which run before the constructor body takes addresses inside
  // them.
  std::shared_ptr<LevelRegularSettings> settings = std::make_shared<LevelRegularSettings>();
  std::shared_ptr<AudioSettings> audio = std::make_shared<AudioSettings>();
};

TEST_F(Factory, EachAnimalNameGivesItsKindSoundsAndHeads) {
  struct Case {
    const char* name;
    LevelRegularType type;
  };
  const Case cases[] = {{"cat", LevelRegularType::Cat},   {"rabbit", LevelRegularType::Rabbit},
                        {"frog", LevelRegularType::Frog}, {"bird", LevelRegularType::Bird},
                        {"mouse", LevelRegularType::Mouse}, {"sheep", LevelRegularType::Sheep}};
  const LevelRegularTypeFactory factory(settings, audio);
  for (const Case& c : cases) {
    const std::string name = c.name;
    SCOPED_TRACE(name);
    EXPECT_EQ(LevelRegularTypeFactory::GetType(name), c.type);
    // Checks the way back as well: the kind's name must be the very string that produced it.
    EXPECT_EQ(LevelRegularTypeName(c.type), name);
    const LevelTypeSettings made = factory.Create(name);
    EXPECT_EQ(made.Clips, (std::vector<std::string>{"sounds/animals/" + name + "_1", "sounds/animals/" + name + "_2"}));
    EXPECT_EQ(made.Heads.head_1, "sprites/heads/" + name + "_1");
    // The progress head is the second head, not the first.
    EXPECT_EQ(made.GetProgressHead(), "sprites/heads/" + name + "_2");
  }
}

TEST_F(Factory, AnyOtherNamePlaysAsACat) {
  const LevelRegularTypeFactory factory(settings, audio);
  // The match is exact: "Cat" and "RABBIT" fail on case and "frog " on its trailing blank.
  // Lower-casing is done earlier, when the config takes the animal from the asset name.
  for (const char* name : {"fox", "", "Cat", "RABBIT", "frog "}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    EXPECT_EQ(LevelRegularTypeFactory::GetType(name), LevelRegularType::Cat);
    const LevelTypeSettings made = factory.Create(name);
    EXPECT_EQ(made.Clips, audio->CatSounds);
    EXPECT_EQ(made.Heads.head_1, "sprites/heads/cat_1");
    EXPECT_EQ(made.GetProgressHead(), "sprites/heads/cat_2");
  }
}

TEST_F(Factory, EachMadeSettingsIsItsOwnCopy) {
  const LevelRegularTypeFactory factory(settings, audio);
  LevelTypeSettings first = factory.Create("frog");
  // Emptying one result must reach neither the next result nor the shared audio settings, or one
  // level could silence the animal for later ones.
  first.Clips.clear();
  EXPECT_EQ(factory.Create("frog").Clips.size(), 2u);
  EXPECT_EQ(audio->FrogSounds.size(), 2u);
}

TEST_F(Factory, AMissingCollaboratorIsNamed) {
  try {
    // The other argument is valid each time, so the name in the error can only be that of the null
    // one. The name reported is the type's, not the parameter's.
    LevelRegularTypeFactory(nullptr, audio);
    FAIL() << "no error";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "LevelRegularSettings");
  }
  try {
    LevelRegularTypeFactory(settings, nullptr);
    FAIL() << "no error";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "AudioSettings");
  }
}

}  // namespace
}  // namespace game
