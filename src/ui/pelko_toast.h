#pragma once

#include "core/restricted_behaviour.h"
#include "core/singleton.h"
#include "engine/scene/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <queue>
#include <string>

namespace Pelko {

/// Shows short messages above everything else, one at a time, on game time. The newest module is the instance.
class PelkoToast final : public RestrictedBehaviour, public Singleton<PelkoToast> {
public:
    struct AToast {
        std::string msg;
        float time = 0;
    };

    struct Timer {
        using Task = Action;

        /// Runs the task in a routine of `runner`, after that much game time.
        static void Schedule(Component& runner, float delay, Task task);

        static inline Ref<Component> behaviour;
    };

    Ref<RectTransform> messageTransform;
    Ref<SizeFitter> messageContentSize;
    Ref<Canvas> canvas;
    Ref<Text> textContainer;
    /// Shows and hides by its bool "show".
    Ref<Animator> animator;

    /// The toast stays for `time` seconds, and takes one more to hide.
    void ShowMessage(std::string msg, float time);
    void TestMessage(std::string text) { ShowMessage(std::move(text), 3); }

private:
    Task<bool> Initialize(Ref<PelkoSettings>) override { co_return true; }
    void OnCreate() override;

    void ShowOldest();
    void CapWidth();
    void Hide();
    void CompleteHiding();
    void SetChildrenActive(bool active);

    float _maxWidth = 0;
    bool _isShowing = false;
    std::queue<AToast> _queue;
};

} // namespace Pelko
