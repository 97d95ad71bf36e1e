#include "core/util/small_components.h"

#include "engine/system/screen.h"

namespace Pelko {

void DebugOnlyObject::OnStart() {
    if (Application::IsDebugBuild())
        return;
    // Hidden at once, or it would be drawn in its last frame.
    Owner().SetActive(false);
    Owner().Destroy();
}

void PreventDeviceFromSleep::OnCreate() {
    Screen::SetSleepTimeout(Screen::neverSleep);
}

void TextComponent::OnCreate() {
    for (Ref<Text>* label : {&uiText, &tmpText})
        if (!*label)
            *label = Owner().Get<Text>();
}

void TextComponent::SetText(std::string value) {
    _text = std::move(value);
    for (const Ref<Text>& label : {uiText, tmpText})
        if (label)
            label->text = _text;
}

} // namespace Pelko
