/*
 * Checks how RestrictedBehaviour wraps a module's own start: Init calls Initialize, logs the
 * attempt, turns failures into a logged false, and stops calling it once it has answered true.
 * Probe supplies an Initialize whose answer each test swaps, and counts the calls. Start runs
 * frames until the returned task ends, so immediate and delayed answers are tested alike. The last
 * test covers creating a module from a template.
 */
#include "core/restricted_behaviour.h"
#include "support/app_test.h"

namespace {

/// A module whose start answers what the test tells it to.
class Probe final : public RestrictedBehaviour {
public:
    std::function<Task<bool>()> start = [] { return Task<bool>::Completed(true); };
    int starts = 0;

private:
    Task<bool> Initialize(engine::Ref<PelkoSettings>) override {
        // Counted before the answer is asked for, so a start that throws counts too.
        ++starts;
        return start();
    }
};

// Fails inside the task one frame later, not at the call. The message is taken by value because
// the coroutine outlives the caller's argument.
Task<bool> FailLater(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

} // namespace

class ModuleStart : public EmptySceneTest {
protected:
    // The object's name matters: it is what the log lines show, as in "Inicializando Ads...".
    Probe& Module(std::string name = "Ads") {
        return *Template::Build(std::move(name), nullptr, [](Object& object) { object.Add<Probe>(); }).Get<Probe>();
    }

    // Loops for as long as the task runs, so it suits only starts that finish by themselves. The
    // settings are null because Probe ignores them.
    bool Start(Probe& module) {
        const Task<bool> started = module.Init(nullptr);
        while (started.IsRunning())
            Frames();
        return started.Result();
    }
};

// Two false answers and one true make three calls. The fourth Start returns true from the
// remembered success, without a call or a log line.
TEST_F(ModuleStart, StartsAgainUntilTheModuleHasOnceAnsweredTrue) {
    Probe& module = Module();
    module.start = [] { return Task<bool>::Completed(false); };
    EXPECT_FALSE(Start(module));
    EXPECT_FALSE(Start(module));
    EXPECT_EQ(module.starts, 2);
    EXPECT_THAT(Logged("Inicializando Ads..."), SizeIs(2));

    module.start = [] { return Task<bool>::Completed(true); };
    EXPECT_TRUE(Start(module));
    EXPECT_TRUE(Start(module));
    EXPECT_EQ(module.starts, 3);
    EXPECT_THAT(Logged("Inicializando Ads..."), SizeIs(3));
    EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(ModuleStart, TurnsEveryFailureOfTheStartIntoALoggedFalse) {
    // Covers an exception thrown by the call itself, one that arrives a frame later through the
    // task, and a default-made task with nothing behind it.
    const std::vector<std::pair<std::function<Task<bool>()>, std::string>> failures{
        {[]() -> Task<bool> { throw std::runtime_error("x"); }, "Error inicializando Ads: x"},
        {[] { return FailLater("later"); }, "Error inicializando Ads: later"},
        {[] { return Task<bool>(); }, "Error inicializando Ads: "},
    };
    for (const auto& [start, logged] : failures) {
        SCOPED_TRACE(logged);
        ClearLog();
        Probe& module = Module();
        module.start = start;
        EXPECT_FALSE(Start(module));
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith(logged)));
        module.start = [] { return Task<bool>::Completed(true); };
        EXPECT_TRUE(Start(module)) << "A failure leaves the module unstarted.";
    }
}

// The name in the message is empty because the object that carried it is gone. The task is already
// done without a frame, and the module's own start is never reached.
TEST_F(ModuleStart, AModuleWhoseObjectIsGoneFailsItsStartWithALogLine) {
    Probe& module = Module();
    module.Owner().DestroyNow();
    const Task<bool> started = module.Init(nullptr);
    ASSERT_TRUE(started.IsDone());
    EXPECT_FALSE(started.Result());
    EXPECT_EQ(module.starts, 0);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(StartsWith("Error inicializando : ")));
}

TEST_F(ModuleStart, WaitsAsLongAsTheModuleDoes) {
    CompletionSource<bool> answer;
    Probe& module = Module();
    // The task stays open until the test completes its source, so ten frames must pass without
    // Init giving up.
    module.start = [&] { return answer.GetTask(); };
    const Task<bool> started = module.Init(nullptr);
    Frames(10);
    EXPECT_TRUE(started.IsRunning());
    answer.Complete(true);
    Frames();
    EXPECT_TRUE(started.Result());
}

TEST_F(ModuleStart, CreatesAModuleFromATemplateThatCarriesItOnItsRoot) {
    const engine::Ref<Template> onRoot = Template::Register("OnRoot", [](Object& root) { root.Add<Probe>(); });
    const engine::Ref<Template> onChild =
        Template::Register("OnChild", [](Object& root) { root.AddChild("Child").Add<Probe>(); });
    Object& parent = Template::Build("Parent", nullptr, [](Object&) {});

    const engine::Ref<Probe> created = RestrictedBehaviour::InstantiateFromPrefab<Probe>(onRoot, parent);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Owner().Parent().Get(), &parent);

    // A module on a child does not count, and a null template is refused; both give an empty
    // reference and an error line.
    EXPECT_FALSE(RestrictedBehaviour::InstantiateFromPrefab<Probe>(onChild, parent));
    EXPECT_FALSE(RestrictedBehaviour::InstantiateFromPrefab<Probe>(nullptr, parent));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre("El prefab no contiene el componente RestrictedBehaviour", "Prefab no puede ser nulo"));
    // The refused copy is gone after a frame, leaving the one child made from the first template.
    Frames();
    EXPECT_EQ(parent.ChildCount(), 1u) << "The copy without the module is gone.";
}
