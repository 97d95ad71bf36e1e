#pragma once

#include "core/pelko.h"
#include "engine/ui/text.h"

#include <string>

namespace Pelko {

/// Removes its object when it starts outside a debug build.
class DebugOnlyObject : public Component {
protected:
    void OnStart() override;
};

class PreventDeviceFromSleep final : public Component {
    void OnCreate() override;
};

/// Mirrors one text to a plain and a rich-text label. One that is not set is looked for on the object.
class TextComponent final : public Component {
public:
    Ref<Text> uiText;
    Ref<Text> tmpText;

    const std::string& text() const { return _text; }
    void SetText(std::string value);

private:
    void OnCreate() override;

    std::string _text = "?";
};

class TimeScaleController final : public Component {};

namespace EditorUtils {

class TakeScreenShotDeviceInfo final : public Component {
public:
    const std::string& GetDeviceModel() { return _deviceModel = Application::Device().model; }

private:
    std::string _deviceModel;
};

} // namespace EditorUtils
} // namespace Pelko
