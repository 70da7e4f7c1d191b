#pragma once
// OfferPayService: the base of the bundle offers (newbie set, infinite lives, more hints, sleuth and
// detective packs). Each opens its dialog on demand (ShowOffer, from the lives dialog, a widget...)
// or from the menu under its own condition (ShowOfferInMenu), once per process either way.
//
//   service->ShowOffer("user");                 // opens, marks it shown for this process
//   if (service->IsCanShowOfferDialogInMenu()) service->ShowOfferInMenu();   // "pop_up" ... "showed"
//   service->HideOffer();                        // closes the dialog it opened, if it is still there
//
// IsCanShowOfferDialogInMenu is false after a hidden-stuff level or once shown; else the menu
// condition, which reads the saved records and is false (never an error) when one is missing.
// Main thread only.
#include <memory>
#include <string>

#include "game/economy/offers/i_offer_dialogs.h"
#include "game/economy/offers/i_offer_level_facts.h"
#include "game/services/analytics/i_analytics_service.h"

namespace game {

class OfferPayService {
 public:
  virtual ~OfferPayService() = default;

  const OfferEntry& Entry() const { return OfferTable::Of(_kind); }
  bool IsOfferWasShowed() const { return _isOfferWasShowed; }
  void SetIsOfferWasShowed(bool value) { _isOfferWasShowed = value; }

  virtual void ShowOffer(const std::string& reason);
  virtual bool ShowOfferInMenu();
  virtual void HideOffer();
  virtual bool IsCanShowOfferDialogInMenu() const;
  // The dialog this service opened is still open (the restart dialog waits for it).
  bool IsOfferOpen() const;

  virtual std::string MenuReason() const = 0;

 protected:
  // ArgumentNullException naming the missing collaborator's type.
  OfferPayService(OfferKind kind, std::shared_ptr<IOfferDialogs> offerDialogs,
                  std::shared_ptr<IOfferLevelFacts> levelFacts, std::shared_ptr<IAnalyticsService> analyticsService);

  virtual bool MenuCondition() const = 0;

 private:
  OfferKind _kind;
  std::shared_ptr<IOfferDialogs> _offerDialogs;
  std::shared_ptr<IOfferLevelFacts> _levelFacts;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  bool _isOfferWasShowed = false;
};

}  // namespace game
