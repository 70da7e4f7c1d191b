#pragma once
// Markers that name what a constructor takes. A service lists its collaborators in constructor-parameter
// order, and the container builds the arguments from that list:
//
//   class GameLoader : public IInitializable {
//    public:
//     using Inject = di::Deps<ViewBuilder, di::All<IPlugin>, di::Optional<ILogService>>;
//     GameLoader(std::shared_ptr<ViewBuilder>, std::vector<std::shared_ptr<IPlugin>>,
//                std::shared_ptr<ILogService> /* nullptr when unbound */);
//   };
//
// Each entry is resolved depth-first, left to right, before the constructor runs. A type without an
// `Inject` list must be default-constructible to be made by the container.

namespace platform::di {

template <typename... Ts>
struct Deps {};

// Every binding of I, in binding order, as std::vector<std::shared_ptr<I>> (empty when none).
template <typename I>
struct All {};

// std::shared_ptr<T>, or nullptr when T has no binding. A bound T that fails to build still throws.
template <typename T>
struct Optional {};

}  // namespace platform::di
