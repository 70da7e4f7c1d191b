/*
 * Groups form a tree held downward by shared_ptr and upward by weak_ptr, so a parent link never
 * keeps an ancestor alive. Path, mute and gain are worked out by climbing that link on each call
 * with nothing cached, so a change to one group shows in its descendants at the next read.
 * AudioMixer grows the tree through AddGroup, which checks the name and the parent before it links
 * anything.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace platform::audio {

AudioMixerGroup::AudioMixerGroup(Key, std::string name, std::weak_ptr<AudioMixerGroup> parent)
    : _name(std::move(name)), _parent(std::move(parent)) {}

std::string AudioMixerGroup::Path() const {
  std::string path = _name;
  // Each ancestor is put in front: "Music" under "Master" becomes "Master/Music". Once the parent
  // has been freed, the path is the group's own name.
  for (auto p = Parent(); p; p = p->Parent()) path = p->_name + "/" + path;
  return path;
}

// NaN is tested first because std::clamp would let it through and it would spread into every
// product below this group.
void AudioMixerGroup::SetVolume(float volume) { _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

bool AudioMixerGroup::IsAudible() const {
  if (_mute) return false;
  auto parent = Parent();
  return !parent || parent->IsAudible();
}

float AudioMixerGroup::EffectiveVolume() const {
  if (_mute) return 0.0f;
  auto parent = Parent();
  // With Master at 0.5 and this group at 0.8, its sources get 0.4.
  return parent ? _volume * parent->EffectiveVolume() : _volume;
}

AudioMixer::AudioMixer(Key, std::string name)
    : _name(std::move(name)),
      _master(std::make_shared<AudioMixerGroup>(AudioMixerGroup::Key{}, std::string(kMasterGroup),
                                                std::weak_ptr<AudioMixerGroup>{})) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::make_shared<AudioMixer>(Key{}, std::move(name));
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = Create("Main");
  mixer->AddGroup(std::string(kMusicGroup), mixer->Master());
  mixer->AddGroup(std::string(kSoundGroup), mixer->Master());
  return mixer;
}

bool AudioMixer::Owns(const AudioMixerGroup& group) const {
  const AudioMixerGroup* top = &group;
  // Keeps the group under top alive while the climb reads it.
  std::shared_ptr<AudioMixerGroup> holder;
  while ((holder = top->Parent())) top = holder.get();
  return top == _master.get();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, AudioMixerGroup& parent) {
  if (name.empty()) throw ArgumentException(Format("AudioMixer \"{0}\": a group needs a name.", _name));
  if (name.find('/') != std::string::npos) {
    throw ArgumentException(
        Format("AudioMixer \"{0}\": the group name \"{1}\" holds '/', which separates paths.", _name, name));
  }
  if (!Owns(parent)) {
    throw ArgumentException(
        Format("AudioMixer \"{0}\": the parent group \"{1}\" belongs to another mixer.", _name, parent.Path()));
  }
  for (const auto& child : parent._children) {
    if (child->_name == name) {
      throw ArgumentException(
          Format("AudioMixer \"{0}\": \"{1}\" already has a group named \"{2}\".", _name, parent.Path(), name));
    }
  }
  // The name is moved only here, after the checks and messages that still read it.
  auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup::Key{}, std::move(name), parent.weak_from_this());
  parent._children.push_back(group);
  return group;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  // The leading slash makes a match start at a whole name: "Music" finds "Master/Music" but not
  // "Master/GameMusic".
  const std::string suffix = "/" + std::string(subPath);
  // A std::function, since the lambda has to call itself for the children.
  std::function<void(const std::shared_ptr<AudioMixerGroup>&, const std::string&)> visit =
      [&](const std::shared_ptr<AudioMixerGroup>& group, const std::string& path) {
        const bool matches =
            subPath.empty() || path == subPath ||
            (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0);
        if (matches) found.push_back(group);
        for (const auto& child : group->_children) visit(child, path + "/" + child->_name);
      };
  visit(_master, _master->_name);
  return found;
}

}  // namespace platform::audio
