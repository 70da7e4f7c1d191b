/*
 * Teaches the scene's component registry how to build the offer dialogs from templates. Each
 * reader works in two steps: it first reads child paths and references from the template's fields,
 * then returns a function that resolves them to real nodes and binds the view. Buying dialogs and
 * play dialogs have different widgets, hence the two shared readers; the infinite-lives dialog
 * extends the first.
 */
#include "game/ui/dialogs/offers/offer_component_types.h"

#include "game/ui/dialogs/offers/offer_dialog_views.h"
#include "game/ui/kit/template_links.h"

namespace game {

namespace {

using namespace template_links;

// Buttons and price are required children, while titles and content are optional references that
// stay at the Widgets defaults when absent.
template <typename T>
Fields<T> ReadOfferDialog(ComponentFields& f) {
  auto buy = f.RequireChild("Window/BuyButton");
  auto price = f.RequireChild("Window/BuyButton/Price");
  auto close = f.RequireChild("Window/CloseButton");
  auto titleEn = f.ReadReference("TitleEn");
  auto titleRu = f.ReadReference("TitleRu");
  auto content = f.ReadReference("Content");
  // Captures by copy because the function is used after this reader has returned and its locals
  // are gone.
  return [=](T& view, const NodeLinks& links) {
    OfferDialog::Widgets w;
    w.BuyButton = Find<platform::gui::Button>(links, buy);
    w.CloseButton = Find<platform::gui::Button>(links, close);
    w.Price = Find<platform::gui::Label>(links, price);
    if (titleEn) w.TitleEn = &links.Node(*titleEn);
    if (titleRu) w.TitleRu = &links.Node(*titleRu);
    if (content) w.Content = &links.Node(*content).transform();
    view.Bind(w);
  };
}

// For dialogs that lead to play instead of a purchase: no price, titles or content are read, and
// Bind takes the two buttons directly.
template <typename T>
Fields<T> ReadPlayOfferDialog(ComponentFields& f) {
  auto play = f.RequireChild("Window/PlayButton");
  auto close = f.RequireChild("Window/CloseButton");
  return [=](T& view, const NodeLinks& links) {
    view.Bind(Find<platform::gui::Button>(links, play), Find<platform::gui::Button>(links, close));
  };
}

// Reuses the shared reader for the common widgets and adds one optional reference of its own.
Fields<InfinityLivesOfferDialog> ReadInfinityLivesOfferDialog(ComponentFields& f) {
  auto base = ReadOfferDialog<InfinityLivesOfferDialog>(f);
  auto main = f.ReadReference("AnimatorMain");
  return [=](InfinityLivesOfferDialog& view, const NodeLinks& links) {
    // The common widgets are bound first, then the animator node is set on the already bound view.
    base(view, links);
    if (main) view.SetAnimatorMain(&links.Node(*main).transform());
  };
}

}  // namespace

// The strings are the type names under which the registry finds each reader, so renaming a class
// here must not change them unless the templates change too.
void RegisterOfferComponentTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<NoAdsOfferDialog>("NoAdsOfferDialog", ReadOfferDialog<NoAdsOfferDialog>);
  registry.Register<InfinityLivesOfferDialog>("InfinityLivesOfferDialog", ReadInfinityLivesOfferDialog);
  registry.Register<MoreHintsOfferDialog>("MoreHintsOfferDialog", ReadOfferDialog<MoreHintsOfferDialog>);
  registry.Register<NewbieSetOfferDialog>("NewbieSetOfferDialog", ReadOfferDialog<NewbieSetOfferDialog>);
  registry.Register<SleuthPackOfferDialog>("SleuthPackOfferDialog", ReadOfferDialog<SleuthPackOfferDialog>);
  registry.Register<DetectivePackOfferDialog>("DetectivePackOfferDialog", ReadOfferDialog<DetectivePackOfferDialog>);
  registry.Register<HiddenStuffOfferDialog>("HiddenStuffOfferDialog", ReadPlayOfferDialog<HiddenStuffOfferDialog>);
  registry.Register<RegularOfferDialog>("RegularOfferDialog", ReadPlayOfferDialog<RegularOfferDialog>);
}

}  // namespace game
