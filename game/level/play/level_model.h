#pragma once
// LevelModel: what every reader of a running level (analytics, HUD, dialogs) asks of it, whatever
// its kind. LevelRegularModel is the regular kind's.
#include <string>

namespace game {

class LevelModel {
 public:
  virtual ~LevelModel() = default;

  virtual int Number() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Type() const = 0;      // the analytics type: "cat" ... "sheep"
  virtual std::string GameMode() const = 0;  // "regular" or "hiddenstuff"
};

}  // namespace game
