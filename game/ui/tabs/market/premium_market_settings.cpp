/*
 * Reads the market's template keys from JSON on top of the struct's defaults.
 */
#include "game/ui/tabs/market/premium_market_settings.h"

namespace game {

// Each default is passed back in as the fallback, so a partial file overrides only the members it
// names.
PremiumMarketSettings PremiumMarketSettings::Read(platform::json::ObjectReader& reader) {
  PremiumMarketSettings s;
  s.Blank = reader.Get<std::string>("Blank", s.Blank);
  s.GroupTitle = reader.Get<std::string>("GroupTitle", s.GroupTitle);
  s.SalesGroup = reader.Get<std::string>("SalesGroup", s.SalesGroup);
  s.BundlesGroup = reader.Get<std::string>("BundlesGroup", s.BundlesGroup);
  s.BoostersGroup = reader.Get<std::string>("BoostersGroup", s.BoostersGroup);
  s.AddTimeItem = reader.Get<std::string>("AddTimeItem", s.AddTimeItem);
  s.HelpFindItem = reader.Get<std::string>("HelpFindItem", s.HelpFindItem);
  s.InfinityLivesItem = reader.Get<std::string>("InfinityLivesItem", s.InfinityLivesItem);
  s.AddTimeOfferItem = reader.Get<std::string>("AddTimeOfferItem", s.AddTimeOfferItem);
  s.HelpFindOfferItem = reader.Get<std::string>("HelpFindOfferItem", s.HelpFindOfferItem);
  s.InfinityLivesOfferItem = reader.Get<std::string>("InfinityLivesOfferItem", s.InfinityLivesOfferItem);
  // The default list is empty, and without keys ProductGroup::CreateProduct has no template to try
  // and makes no cards.
  s.Products = reader.Get<std::vector<std::string>>("Products", s.Products);
  // Comes after the last Get, since a member not asked for by then counts as unknown.
  reader.Finish();
  return s;
}

}  // namespace game
