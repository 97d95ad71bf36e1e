/*
 * Connects the dialog's components to the managers: popups register as views and start with
 * screens hidden, stars add themselves to the bonus prompt, and screen changes keep one step of
 * history.
 */
#include "rating/rating_views.h"

#include "rating/bonus_rate_manager.h"
#include "rating/rate_manager.h"

namespace Pelko {

void ScreenSwitcher::changeScreen(const Ref<Object>& _nextScreen) {
    _previousScreen = _currentScreen;
    // Hidden before the next one is shown, so passing the current screen again leaves it visible.
    if (_currentScreen)
        _currentScreen->SetActive(false);
    _nextScreen->SetActive(true);
    _currentScreen = _nextScreen;
}

void RatePopup::OnCreate() {
    if (RateManager::Instance())
        RateManager::Instance()->ratePopup = this;
    // changeScreen hides only the screen it knows as current, so one left active in the template
    // would otherwise stay visible beside it.
    for (const Ref<Object>* screen : {&_okKoRateScreen, &_rateOpenerScreen, &_sendFeedbackScreen})
        Hide(*screen);
}

void BonusRatePopup::OnCreate() {
    if (BonusRateManager::Instance())
        BonusRateManager::Instance()->bonusRatePopup = this;
    for (const Ref<Object>* screen : {&_okKoRateScreen, &_starRateScreen, &_rateOpenerScreen, &_sendFeedbackScreen,
                                      &_alreadyReceivedBonusScreen, &_rateOpenerPostBonusScreen})
        Hide(*screen);
}

void BonusRateStar::OnStart() {
    // Other objects placed before the stars under the same parent would shift every value.
    numStar = static_cast<int>(Owner().SiblingIndex()) + 1;
    if (BonusRateManager::Instance())
        BonusRateManager::Instance()->AddStar(this);
}

} // namespace Pelko
