#pragma once

#include "core/pelko.h"
#include "engine/ui/button.h"

namespace Pelko {

/// Switches between the screens of a dialog, children of it that show by being active.
class ScreenSwitcher : public Component {
public:
    /// The current screen becomes the previous one, and the next is shown in its place.
    void changeScreen(const Ref<Object>& _nextScreen);

    const Ref<Object>& currentScreen() const { return _currentScreen; }
    const Ref<Object>& previousScreen() const { return _previousScreen; }

protected:
    static void Hide(const Ref<Object>& screen) { screen->SetActive(false); }

private:
    Ref<Object> _currentScreen;
    Ref<Object> _previousScreen;
};

/// The screens of the rate dialog. It makes itself the rate prompt's view when it is created.
class RatePopup final : public ScreenSwitcher {
public:
    Ref<Object> _okKoRateScreen;
    Ref<Object> _RateScreen;
    Ref<Object> _rateOpenerScreen;
    Ref<Object> _sendFeedbackScreen;

    void showOkKoRateScreen() { changeScreen(_okKoRateScreen); }
    void showRateOpenerScreen() { changeScreen(_rateOpenerScreen); }
    void showSendFeedbackScreen() { changeScreen(_sendFeedbackScreen); }
    void showRateScreen() { changeScreen(_RateScreen); }

private:
    void OnCreate() override;
};

/// The screens of the bonus-for-rating dialog. It makes itself the bonus prompt's view when it is created.
class BonusRatePopup final : public ScreenSwitcher {
public:
    Ref<Object> _okKoRateScreen;
    Ref<Object> _starRateScreen;
    Ref<Object> _rateOpenerScreen;
    Ref<Object> _sendFeedbackScreen;
    Ref<Object> _alreadyReceivedBonusScreen;
    Ref<Object> _rateOpenerPostBonusScreen;

    void showOkKoRateScreen() { changeScreen(_okKoRateScreen); }
    void showStarRateScreen() { changeScreen(_starRateScreen); }
    void showRateOpenerScreen() { changeScreen(_rateOpenerScreen); }
    void showSendFeedbackScreen() { changeScreen(_sendFeedbackScreen); }
    void showAlreadyReceivedBonusScreen() { changeScreen(_alreadyReceivedBonusScreen); }
    void showRateOpenerPostBonusScreen() { changeScreen(_rateOpenerPostBonusScreen); }

    bool isStarsScreenOpened() const { return currentScreen() && currentScreen() == _starRateScreen; }

private:
    void OnCreate() override;
};

/// One star of the bonus dialog. Its value is its place among its siblings, the first being 1.
class BonusRateStar final : public Component {
public:
    Ref<Object> EmptyStar;
    Ref<Object> FullStar;
    Ref<Button> StarButton;
    int numStar = 0;

private:
    void OnStart() override;
};

} // namespace Pelko
