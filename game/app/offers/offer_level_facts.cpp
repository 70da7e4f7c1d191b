/*
 * Answers each offer question by asking the level manager or the stars progression at the moment
 * of the call; no result is kept here, so an answer can change between two calls as play moves on.
 */
#include "game/app/offers/offer_level_facts.h"

#include "game/core/class_extensions.h"

namespace game {

OfferLevelFacts::OfferLevelFacts(std::shared_ptr<LevelManager> levelManager,
                                 std::shared_ptr<StarsProgressionService> starsProgressionService)
    : _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _starsProgressionService(ClassExtensions::ThrowIfNull(starsProgressionService)) {}

bool OfferLevelFacts::IsPreviousLevelStuff() const { return _levelManager->PreviousType() == LevelType::Stuff; }

int32_t OfferLevelFacts::StarsCount() const { return _starsProgressionService->CurrentCount(); }

int32_t OfferLevelFacts::StarsProgressIndex() const { return _starsProgressionService->CurrentProgressIndex(); }

}  // namespace game
