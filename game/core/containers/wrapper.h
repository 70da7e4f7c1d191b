#pragma once
// Wrapper<T>: the serialisable holder of one value that level configuration entries derive from.
//
//   struct LevelEntry : Wrapper<std::string> {};     // entry.Value = "levels/level_01";
//
// It has no behaviour; only derived types are made. Inside a class derived from it, the member
// `Value` hides the Value<T> container of this namespace; write game::Value<T> there.
namespace game {

template <typename T>
class Wrapper {
 public:
  virtual ~Wrapper() = default;

  T Value{};

 protected:
  Wrapper() = default;
  Wrapper(const Wrapper&) = default;
  Wrapper& operator=(const Wrapper&) = default;
};

}  // namespace game
