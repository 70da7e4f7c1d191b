#pragma once
// Scene: one loaded set of root objects. The World makes scenes; game code reads them.
//
//   Scene& menu = World::Current().ActiveScene();
//   for (GameObject* root : menu.RootObjects()) { ... }
//
// A World always has an active scene (an empty "Untitled" one until the first load) and a persistent
// scene ("DontDestroyOnLoad") whose objects survive every switch. A scene replaced by a load reads
// IsLoaded() == false; its memory stays valid until the end of that frame, so a handler of
// OnActiveSceneChanged may still read the old scene's name.
#include <string>
#include <vector>

namespace platform::scene {

class GameObject;
class World;
namespace detail {
class Lifecycle;
class SceneKey {
  friend class scene::World;
  SceneKey() = default;
};
}  // namespace detail

class Scene {
 public:
  Scene(detail::SceneKey, std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }  // -1 for the untitled and the persistent scene
  bool IsLoaded() const { return _loaded; }
  // In sibling order. An object whose destruction is running (its OnDestroy hooks) is left out.
  std::vector<GameObject*> RootObjects() const;
  size_t RootCount() const { return RootObjects().size(); }

 private:
  friend class detail::Lifecycle;
  friend class World;

  std::string _name;
  int _buildIndex;
  bool _loaded = true;
  std::vector<GameObject*> _roots;
};

}  // namespace platform::scene
