#pragma once

namespace Pelko {

enum class ENUM_Device_Type { Tablet, Phone };

/// Tells tablets from phones by the screen's physical size and shape.
struct DeviceTypeChecker {
    /// Infinite when the screen reports no density.
    static float DeviceDiagonalSizeInInches();
    /// A tablet is over 6.5 inches across, and its longer side less than twice its shorter one.
    static ENUM_Device_Type GetDeviceType();
    static bool isTablet() { return GetDeviceType() == ENUM_Device_Type::Tablet; }
};

} // namespace Pelko
