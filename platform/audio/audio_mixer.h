#pragma once
// AudioMixer and AudioMixerGroup: a tree of named groups that sources route their output to, each
// with a volume and a mute switch that reach every source under it.
//
//   std::shared_ptr<AudioMixer> mixer = AudioMixer::CreateDefault();   // Master -> Music, Sound
//   std::shared_ptr<AudioMixerGroup> music = mixer->FindMatchingGroups("Music").front();
//   source.SetOutputGroup(music);
//   music->SetMute(true);              // every source routed to Music, or under it, goes silent
//   mixer->Master().SetVolume(0.5f);   // halves everything
//
// Matching: FindMatchingGroups(text) returns, in tree order (a parent before its children, children
// in the order they were added), every group whose path ("Master/Music") equals the text or ends
// with "/" followed by it, so "Music" and "Master/Music" both find the music group. The empty text
// matches every group.
//
// Volumes are linear gains in [0, 1]; a group's effective gain multiplies its own with its
// ancestors', and a muted group or ancestor makes it 0. Changes reach playing sounds on the audio
// system's next frame.
//
// Lifetime: the mixer owns its groups through shared_ptr, and sources hold the group they output to
// the same way, so a group stays valid for its sources. A group whose mixer is gone keeps its own
// volume and mute and no longer reads its former ancestors. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

class AudioMixer;

class AudioMixerGroup : public std::enable_shared_from_this<AudioMixerGroup> {
  struct Key {};
  friend class AudioMixer;

 public:
  AudioMixerGroup(Key, std::string name, std::weak_ptr<AudioMixerGroup> parent);
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& Name() const { return _name; }
  std::string Path() const;  // "Master/Music"
  std::shared_ptr<AudioMixerGroup> Parent() const { return _parent.lock(); }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Children() const { return _children; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to [0, 1]; NaN reads as 0
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }

  bool IsAudible() const;         // neither it nor an ancestor is muted
  float EffectiveVolume() const;  // the gain its sources get from the tree

 private:
  std::string _name;
  std::weak_ptr<AudioMixerGroup> _parent;
  std::vector<std::shared_ptr<AudioMixerGroup>> _children;
  float _volume = 1.0f;
  bool _mute = false;
};

class AudioMixer {
  struct Key {};

 public:
  static constexpr std::string_view kMasterGroup = "Master";
  static constexpr std::string_view kMusicGroup = "Music";
  static constexpr std::string_view kSoundGroup = "Sound";

  // A mixer with only its "Master" group.
  AudioMixer(Key, std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  static std::shared_ptr<AudioMixer> Create(std::string name);
  // "Master" with the children "Music" and "Sound": the mixer the game routes to.
  static std::shared_ptr<AudioMixer> CreateDefault();

  const std::string& Name() const { return _name; }
  AudioMixerGroup& Master() const { return *_master; }
  std::shared_ptr<AudioMixerGroup> MasterGroup() const { return _master; }

  // Throws ArgumentException for an empty name, a name holding "/", a name its parent already has
  // among its children, or a parent that belongs to another mixer.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, AudioMixerGroup& parent);
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  // Every group in tree order.
  std::vector<std::shared_ptr<AudioMixerGroup>> Groups() const { return FindMatchingGroups(""); }

 private:
  bool Owns(const AudioMixerGroup& group) const;

  std::string _name;
  std::shared_ptr<AudioMixerGroup> _master;
};

}  // namespace platform::audio
