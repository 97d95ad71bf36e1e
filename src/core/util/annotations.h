#pragma once

#include "core/pelko.h"
#include "engine/base/color.h"

#include <string>

// Notes on fields, for an editor to show. Nothing reads them at run time.

namespace Pelko {

struct PrefabOnlyAttribute {};
struct BroadcastAttribute {};
struct ListenAttribute {};

struct HelpBoxAttribute {
    std::string text;
};

} // namespace Pelko

namespace CustomAttributes {

enum class CustomHelpBoxMessageType { None, Info, Warning, Error };

enum class EColor { Clear, White, Black, Gray, Red, Pink, Orange, Yellow, Green, Blue, Indigo, Violet };

namespace EColorExtensions {
/// Black for a value that has no name.
engine::Color GetColor(EColor color);
} // namespace EColorExtensions

struct CustomHelpBoxAttribute {
    std::string text;
    CustomHelpBoxMessageType messageType = CustomHelpBoxMessageType::None;
};

struct CustomHeaderAttribute {
    /// The colours are HTML codes; one that does not parse stays clear.
    CustomHeaderAttribute(std::string title, std::string colorText, std::string backgroundText);
    CustomHeaderAttribute(std::string title, float heightIncrease, std::string colorText, std::string backgroundText);

    std::string header;
    std::string colorString;
    std::string colorBackgroundString;
    engine::Color color;
    engine::Color colorBackground;
    float textHeightIncrease;
    int count = 0;
};

struct HorizontalLineAttribute {
    static constexpr float DefaultHeight = 2;
    static constexpr EColor DefaultColor = EColor::Gray;

    float Height = DefaultHeight;
    EColor Color = DefaultColor;
};

} // namespace CustomAttributes

namespace Tarmi {

struct OptionalAttribute {};

namespace NullRefChecker {
/// The hook through which an editor would check a component's links. In a running app it checks nothing.
inline void Validate(const engine::Component&) {}
} // namespace NullRefChecker

} // namespace Tarmi
