#pragma once

#include "engine/base/subsystem.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace engine {

/// Lays the canvases out, draws them, and takes the pointer to their buttons.
class UserInterface : public Subsystem<UserInterface> {
public:
    /// The object of the topmost graphic that catches the pointer at this pixel, if any.
    static Ref<Object> HitTest(Vec2 pixel);

    /// Whether the latest press landed on the UI. It stays so through that press's release.
    static bool PressBeganOnUi() { return Self()._pressBeganOnUi; }

    void DispatchPointer();
    void ApplyLayouts();
    void Draw(Painter& painter);

private:
    const std::vector<Canvas*>& RootCanvases();
    void Draw(Painter& painter, const Object& object, Graphic::Placement at) const;

    std::vector<Canvas*> _roots;
    Ref<Button> _heldButton;
    bool _pressBeganOnUi = false;
    bool _isPointerOnHeldButton = false;
};

} // namespace engine
