#pragma once

#include "engine/base/curve.h"
#include "ui/ui_base_behaviour.h"

namespace Pelko {

/// Sits on a dialog's root. It opens with a fade and a scale-in of its container, closes with a fade, and then
/// destroys the dialog. It runs on game time.
class Popup : public UIBaseBehaviour {
public:
    enum class State { Shown, Hidden, Showing, Hidding };
    using PopupClosed = Callback<void(bool cancelled, const ValueList& outData)>;

    bool canAndroidBackClose = true;
    float animDuration = 0;
    Curve animCurve;
    Ref<RectTransform> animContainer;

    bool CanAndroidBackClose() const { return canAndroidBackClose; }
    State state() const { return _state; }

    /// Hides the popup, ready for `Show`. One that was never initialised counts as shown.
    virtual void Initialize();

    /// Answers false unless the popup was hidden, but replaces the closed callback either way.
    bool Show(const ValueList& inData = {}, PopupClosed callback = nullptr);
    void Hide(bool cancelled, ValueList outData = {});

protected:
    virtual void OnShowing(const ValueList& /*inData*/) {}
    /// Runs after the closed callback.
    virtual void OnHiding() { Owner().Destroy(); }

private:
    void FinishHiding(bool cancelled, const ValueList& outData);

    State _state = State::Shown;
    PopupClosed _callback;
};

} // namespace Pelko
