#pragma once

#include "ui/popup.h"

#include <string_view>

namespace Pelko {

/// The one dialog that a module may have open. Whether it is open is read off the dialog itself, so one that is
/// destroyed in any way counts as closed.
class DialogSlot {
public:
    /// Dialogs are created under the object of this name, where they survive scene loads.
    static constexpr std::string_view hostName = "LogoSceneManager";

    /// Copies the template, puts the touch layer behind it, and shows its popup if it has one.
    Object& Open(const Template& dialogTemplate);

    /// Stays true until the popup has faded out.
    bool IsOpen() const { return _dialog && _dialog->IsActiveSelf(); }
    /// Open, and not yet fading out.
    bool TakesInput() const { return IsOpen() && !(_popup && _popup->state() == Popup::State::Hidding); }

    /// Starts the popup's fade. Harmless when nothing is open.
    void Hide();

    const Ref<Object>& dialog() const { return _dialog; }

private:
    Ref<Object> _dialog;
    Ref<Popup> _popup;
};

} // namespace Pelko
