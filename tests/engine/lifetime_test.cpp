/*
 * Pins down when callbacks run, when destroyed things really go, and how references behave
 * afterwards. Probes write their label and the event into the shared journal, and the tests
 * compare it line by line, clearing it first where the set-up would add entries of its own.
 * Creation and enabling happen at once, whereas start and update need a frame, so the calls to
 * Frames decide what may appear. Destroy takes effect at the end of the frame and DestroyNow
 * immediately; many of the expected orders rest on that difference.
 */
#include "engine/physics/body.h"
#include "engine/probe.h"
#include "engine/ui/elements.h"

// The order of callbacks, deferred destruction, and what a reference to a destroyed thing does.

using Callbacks = EngineTest;

TEST_F(Callbacks, CreationAndEnableRunWhenAddedAfterTheTemplatesFieldsAreSet) {
    Template::Register("Probed", [](Object& object) { object.Add<Probe>().label = "template"; });
    const auto adjust = [](Object& copy) { copy.Get<Probe>()->label = "copy"; };
    // The adjustment runs before the copy comes to life, so even its creation is noted under
    // "copy" and not "template".
    Object& copy = Template::Load("Probed")->Instantiate(nullptr, adjust);
    EXPECT_EQ(copy.name, "Probed(Clone)");
    EXPECT_THAT(journal, ElementsAre("copy create", "copy enable"));

    journal.clear();
    // The object is already live, so the new component is created and enabled inside Add, before
    // Note is called. No frame runs, hence no start.
    copy.Add<Probe>().Note("added");
    EXPECT_THAT(journal, ElementsAre("probe create", "probe enable", "probe added"));
}

TEST_F(Callbacks, OnAnInactiveObjectCreationWaitsForItsActivation) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    SpawnProbe("hidden", parent);
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("hidden create", "hidden enable"));
    // Going off and on again repeats disable and enable but not the creation, and the start still
    // waits for the first frame.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames();
    EXPECT_THAT(journal, ElementsAre("hidden create", "hidden enable", "hidden disable", "hidden enable",
                                     "hidden start", "hidden update"));
}

TEST_F(Callbacks, StartRunsOnceBeforeTheFirstUpdateAfterAllOfTheScenesCreations) {
    Scenes::Register("Two", [](Object&) {
        SpawnProbe("first");
        SpawnProbe("second");
    });
    Scenes::Load("Two");
    // Three frames give two updates: the load takes effect at the end of the first, and the new
    // scene's probes run in the other two.
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("first create", "first enable", "second create", "second enable", "first start",
                                     "second start", "first update", "second update", "first update", "second update"));
}

// The reference and the text are taken by value, because the coroutine goes on after the caller's
// arguments are gone. Callers drop the returned Task, and the coroutine runs on without it.
template <class Wait> Task<> NoteAfter(engine::Ref<Probe> probe, std::string what) {
    const Wait wait;
    co_await wait;
    probe->Note(what);
}

TEST_F(Callbacks, AFrameRunsItsStepsInOrder) {
    // One physics step a frame.
    Drive().SetFrameSeconds(Physics::stepSeconds);
    Object& canvas = Object::Create("Canvas");
    MakeCanvas(canvas, 0);
    Object& element = Element(canvas, "Button", {.position = {0, 0}, .size = {100, 100}});
    MakeButton(element).pressed.Add([] { journal.push_back("input"); });
    Template::Build("Trigger", nullptr, [](Object& trigger) {
        auto& sensor = trigger.Add<Body>();
        sensor.type = Body::Type::Static;
        sensor.isTrigger = true;
        sensor.shapes = {Circle{1}};
        sensor.triggerEntered.Add([](Object&) { journal.push_back("physics"); });
    });
    Probe& old = SpawnProbe("old");
    Scenes::Register("Next", [](Object&) { journal.push_back("next scene"); });
    // Lets "old" have its start and first update beforehand, so that in the frame under test a
    // start can come from "new" alone.
    Frames();

    // The ball appears where the trigger is, and after the last frame, so the entering falls into
    // the physics step of the frame under test.
    Template::Build("Ball", nullptr, [](Object& ball) { ball.Add<Body>().shapes = {Circle{0.5f}}; });
    SpawnProbe("new");
    NoteAfter<NextFrame>(old, "wait");
    NoteAfter<EndOfFrame>(old, "end of frame");
    old.Owner().Destroy();
    Scenes::Load("Next");
    // Drops the entries that creating "new" has just written.
    journal.clear();

    // The press runs one frame. "old" is still updated in it and finishes both waits although its
    // destruction was asked for before, and it is gone before the scene change takes "new" down
    // and builds the next scene.
    Drive().Press(Driver::CentreOf(element));
    EXPECT_THAT(journal,
                ElementsAre("input", "physics", "new start", "old update", "new update", "old wait", "old end of frame",
                            "old disable", "old destroy", "new disable", "new destroy", "next scene"));
}

TEST_F(Callbacks, AnExceptionThatLeavesACallbackIsLoggedAndTheFrameGoesOn) {
    SpawnProbe("failing").onUpdate = [] { throw std::runtime_error("The probe failed."); };
    SpawnProbe("after");
    Frames(2);
    EXPECT_THAT(TakeExceptions(), ElementsAre("The probe failed.", "The probe failed."));
    EXPECT_THAT(journal, Contains("after update").Times(2));
}

TEST_F(Callbacks, ListenersMayChangeWhileTheyAreCalled) {
    Signal<> signal;
    std::vector<std::string> heard;
    // Kept in a variable because two separately made lambdas do not compare equal as actions;
    // Remove finds the listener through a copy of the same action.
    const engine::Action second = [&] { heard.push_back("second"); };
    const engine::Action first = [&] {
        heard.push_back("first");
        signal.Remove(second);
        signal.Add([&] { heard.push_back("added"); });
    };
    signal.Add(first);
    signal.Add(second);
    signal();
    // A call works through the listeners it began with: "second" is heard although "first" has
    // just removed it, and the added one waits for the next call.
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    heard.clear();
    signal.Remove(first);
    signal();
    EXPECT_THAT(heard, ElementsAre("added"));
}

TEST_F(Callbacks, ABoundCallbackEqualsByComponentAndMethodAndIsSkippedOnceItIsGone) {
    Probe& a = SpawnProbe("a");
    Probe& b = SpawnProbe("b");
    // Makes a new action each time, so the equalities below come from the component and the method
    // and not from a shared object.
    const auto poke = [](Probe& probe) { return engine::Action(Bind(probe, &Probe::Poke)); };
    EXPECT_EQ(poke(a), poke(a));
    EXPECT_NE(poke(a), poke(b));
    EXPECT_NE(engine::Action([] {}), engine::Action([] {}));

    Signal<> signal;
    const auto note = [](Probe& probe) { return engine::Action(Bind(probe, [&probe] { probe.Note("heard"); })); };
    signal.Add(note(a));
    signal.Add(note(b));
    a.Owner().DestroyNow();
    // Clears what the destruction of "a" wrote, so that just the call of the signal is left to
    // see.
    journal.clear();
    signal();
    EXPECT_THAT(journal, ElementsAre("b heard"));

    signal.Add(poke(b));
    signal.Remove(poke(b));
    // The removal took the bound Poke away and left the note of "b". Once "b" is destroyed the
    // signal counts as empty, though nobody removed the notes of either probe.
    EXPECT_FALSE(signal.IsEmpty());
    b.Owner().DestroyNow();
    EXPECT_TRUE(signal.IsEmpty());
}

TEST_F(Callbacks, QuitCallbacksRunBeforeAnyTeardown) {
    SpawnProbe("scene");
    // Looks the object up during the callback, which proves that the scene can still be used while
    // quitting.
    Application::Quitting().Add([] { journal.push_back(Scenes::Find("scene") ? "quit, scene alive" : "quit"); });
    Frames();
    journal.clear();
    Quit();
    EXPECT_THAT(journal, ElementsAre("quit, scene alive", "scene disable", "scene destroy"));
}

using Destruction = EngineTest;

TEST_F(Destruction, WaitsForTheEndOfTheFrameAndAskingTwiceIsHarmless) {
    Probe& probe = SpawnProbe("doomed");
    SpawnProbe("child", probe.Owner());
    Frames();
    const engine::Ref<Object> object = probe.Owner();
    object->Destroy();
    object->Destroy();
    // The request alone does not empty the reference; the object lives through the coming frame
    // and gets its update there.
    EXPECT_TRUE(object);
    journal.clear();

    Frames();
    EXPECT_FALSE(object);
    // Everything is disabled before anything is destroyed.
    EXPECT_THAT(journal, ElementsAre("doomed update", "child update", "doomed disable", "child disable",
                                     "doomed destroy", "child destroy"));
    journal.clear();
    Frames();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Destruction, OfAComponentLeavesItsObject) {
    Probe& probe = SpawnProbe("probe");
    const engine::Ref<Object> object = probe.Owner();
    const engine::Ref<Probe> ref = probe;
    probe.Destroy();
    Frames();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->Get<Probe>());
}

// A live object keeps running to the end of the frame after Destroy, but one that asks for it in
// its own creation is neither enabled nor started. A component can so refuse to be a second copy
// without side effects.
TEST_F(Destruction, OfADuplicateOnCreationKeepsItFromComingToLife) {
    struct Duplicate : Component {
        void OnCreate() override { Owner().Destroy(); }
        void OnEnable() override { journal.push_back("enabled"); }
        void OnStart() override { journal.push_back("started"); }
    };
    Spawn<Duplicate>();
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(Scenes::Find("Test"));
}

using References = EngineTest;

TEST_F(References, TestFalseOnceTheirTargetIsDestroyedAndThrowWhenUsed) {
    Probe& probe = SpawnProbe("target");
    const engine::Ref<Object> object = probe.Owner();
    const engine::Ref<Probe> component = probe;
    const engine::Ref<Component> base = component;
    // Set to nothing from the beginning. It throws on use like the others, but IsStale stays
    // false, which tells "was never set" from "has been destroyed".
    const engine::Ref<Object> never;
    EXPECT_TRUE(object);
    EXPECT_EQ(base.As<Probe>(), component);
    EXPECT_FALSE(base.As<Body>());

    object->DestroyNow();
    for (const bool isStale : {object.IsStale(), component.IsStale(), base.IsStale()})
        EXPECT_TRUE(isStale);
    EXPECT_FALSE(never.IsStale());
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // Get hands out a null pointer where the arrow operator throws, so it suits code that wants to
    // test first.
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_THROW(component->Note("after"), MissingReference);
    EXPECT_THROW(*never, MissingReference);
    EXPECT_THAT(journal, Not(Contains("target after")));
}

TEST_F(References, AMissingObjectInACallbackIsALoggedExceptionAndThePlayGoesOn) {
    const engine::Ref<Object> gone = SpawnProbe("gone").Owner();
    gone->DestroyNow();
    // The lambda holds its own copy of the reference; using it throws inside the callback, and the
    // probe spawned afterwards is still updated in that frame.
    SpawnProbe("user").onUpdate = [gone] { gone->SetActive(true); };
    SpawnProbe("bystander");
    Frames();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Object is missing or has been destroyed")));
    EXPECT_THAT(journal, Contains("bystander update"));
}

TEST_F(References, ToAnObjectThatAListenerDestroysStayUsableToTheEndOfTheFrame) {
    Probe& first = SpawnProbe("first");
    Probe& second = SpawnProbe("second");
    // "first" was spawned earlier and is updated earlier, so "second" is destroyed while its own
    // update is still due in this frame. That update must be skipped, unlike after Destroy, which
    // would have let it run.
    first.onUpdate = [&] {
        second.Owner().DestroyNow();
        // The memory is kept to the end of the frame, so a plain pointer taken earlier does not dangle.
        journal.push_back(second.label + " is still readable");
    };
    Frames();
    EXPECT_THAT(journal, Contains("second is still readable"));
    EXPECT_THAT(journal, Not(Contains("second update")));
}
