#pragma once
// An installer groups the bindings of one area. Container::Install<T>(args...) also accepts any class with
// an InstallBindings(Container&) member; deriving from IInstaller is only needed to pass one by reference.
namespace platform::di {

class Container;

class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace platform::di
