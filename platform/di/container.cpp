#include "platform/di/container.h"

namespace platform::di {

Container::Container() : _registry(std::make_unique<detail::Registry>(*this)) {}

Container::~Container() {
  // Services expect their dispose step before they are freed, also when the owner forgot to call it.
  Dispose();
}

void Container::Install(IInstaller& installer) {
  _registry->ThrowIfSealed(Format("Install of '{0}'", DemangleTypeName(typeid(installer))));
  installer.InstallBindings(*this);
}

void Container::Build() { _registry->Build(); }
void Container::Initialize() { _registry->Initialize(); }
void Container::Tick() { _registry->Tick(); }
void Container::LateTick() { _registry->LateTick(); }
void Container::Dispose() { _registry->Dispose(); }
bool Container::IsBuilt() const { return _registry->IsBuilt(); }
bool Container::IsDisposed() const { return _registry->IsDisposed(); }

}  // namespace platform::di
