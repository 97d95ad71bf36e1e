#pragma once

#include "support/app_test.h"

#include <functional>
#include <string>
#include <vector>

/// What the probes of a test heard, in order: "label callback".
inline std::vector<std::string> journal;

/// A component that writes each of its callbacks to the journal, and may be given work to do in them.
class Probe final : public Component {
public:
    std::string label = "probe";
    std::function<void()> onUpdate;

    void Note(std::string_view what) const { journal.push_back(fmt::format("{} {}", label, what)); }
    void Poke() { Note("poked"); }

    /// A task of the component: it writes "label step N" once a frame, for ever.
    Task<> CountFrames() {
        for (int step = 1;; ++step) {
            const NextFrame next;
            co_await next;
            Note(fmt::format("step {}", step));
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// Tests on the bare engine, in an empty scene, with a journal of their own.
class EngineTest : public EmptySceneTest {
protected:
    EngineTest() { journal.clear(); }
    ~EngineTest() override { journal.clear(); }

    static Probe& SpawnProbe(std::string label, engine::Ref<Object> parent = nullptr) {
        const auto build = [&](Object& object) { object.Add<Probe>().label = label; };
        return *Template::Build(label, parent, build).Get<Probe>();
    }
};
