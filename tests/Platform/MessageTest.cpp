/*
 * Calls component methods by name, at once through SendMessage, BroadcastMessage and
 * SendMessageUpwards, and later through InvokeLater. A component publishes its names in
 * DeclareMethods; a test sends to an object and then reads what the receivers kept in their
 * fields, what they noted in the journal, or what the engine console reported. TakeJournal empties
 * the journal as it returns it, so tests call it once before the step they check to drop the notes
 * of their set-up. Delayed calls come due as RunFrames advances time, and their expectations fit
 * frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;
using Engine::GameObject;
using Engine::MessageOptions;

class MessageTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The longest run below is 20 frames, about two seconds, so a fixed step of 1000 s does
        // not come due among the frames that the tests count.
        Engine::Time::SetFixedDeltaTime(1000.0f);
    }
};

TEST_F(MessageTest, AMessageReachesEveryComponentThatHasTheMethod)
{
    GameObject* object = Engine::CreateGameObject("Target");
    auto* first = object->AddComponent<Recorder>();
    object->AddComponent<Mover>();
    auto* second = object->AddComponent<Recorder>();
    // The Mover stands between the two Recorders, so delivery must neither stop at the first
    // receiver nor at a component in between.
    EXPECT_TRUE(object->SendMessage("Take", 4));
    EXPECT_EQ(first->Taken, 4);
    EXPECT_EQ(second->Taken, 4);
    EXPECT_TRUE(object->SendMessage("Say", std::string("hello")));
    EXPECT_EQ(first->Said, "hello");
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(MessageTest, ArgumentsAreUnboxedForTheParameter)
{
    struct Case {
        const char* Name;
        // std::any keeps the decayed type it was given: "text" is held as const char* and 3.0f as
        // float, so the receiver's side has to convert each one to its parameter.
        std::any Argument;
        const char* Method;
        bool Fits;
    };
    const Case cases[] = {
        {"an int for an int", 3, "Take", true},
        {"a float for an int", 3.0f, "Take", true},
        {"a double for an int", 2.0, "Take", true},
        {"a C string for a string", "text", "Say", true},
        {"a string view for a string", std::string_view("text"), "Say", true},
        {"a string for an int", std::string("3"), "Take", false},
        {"a double too large for an int", 1e20, "Take", false},
        {"not a number for an int", std::nan(""), "Take", false},
        {"nothing for an int", std::any(), "Take", false},
        {"anything for no parameter", std::string("ignored"), "Ping", true},
        {"nothing for no parameter", std::any(), "Ping", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The error count runs on across cases unless cleared, and each case expects exactly 0 or
        // 1.
        Engine::Console::Clear();
        GameObject* object = Engine::CreateGameObject("Target");
        auto* recorder = object->AddComponent<Recorder>();
        // True even when the argument does not fit: the object has a method of that name, and the
        // refusal shows in the console instead.
        EXPECT_TRUE(object->SendMessage(c.Method, c.Argument));
        EXPECT_EQ(Engine::Console::ErrorCount(), c.Fits ? 0u : 1u);
        // The sum is above zero if the method ran: 3 gives Taken 3, "text" gives a length of 4,
        // Ping gives 1. An argument of 0 or an empty string would look like a refusal here, so new
        // cases need other values.
        EXPECT_EQ(recorder->Taken + recorder->Pings + static_cast<int>(recorder->Said.size()) > 0, c.Fits);
        Engine::DestroyNow(object);
    }
}

TEST_F(MessageTest, AMissingReceiverIsReportedOnlyWhenOneIsRequired)
{
    GameObject* object = Engine::CreateGameObject("Empty");
    object->AddComponent<Mover>();
    // Both sends return false; the option decides only whether the lack of a receiver is also an
    // error in the console.
    EXPECT_FALSE(object->SendMessage("Ping", {}, MessageOptions::DontRequireReceiver));
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    EXPECT_FALSE(object->SendMessage("Ping"));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "SendMessage Ping to 'Empty' has no receiver"));
}

TEST_F(MessageTest, BroadcastReachesTheObjectAndItsActiveDescendants)
{
    GameObject* root = Engine::CreateGameObject("Root");
    GameObject* on = Engine::CreateGameObject("On");
    GameObject* off = Engine::CreateGameObject("Off");
    GameObject* deep = Engine::CreateGameObject("Deep");
    on->GetTransform().SetParent(&root->GetTransform());
    off->GetTransform().SetParent(&root->GetTransform());
    deep->GetTransform().SetParent(&on->GetTransform());
    for (GameObject* object : {root, on, off, deep})
        object->AddComponent<Recorder>();
    off->SetActive(false);
    TakeJournal();

    EXPECT_TRUE(root->BroadcastMessage("Ping"));
    // A parent comes before its child, and the inactive Off is passed over. The send upwards below
    // gives the reverse order, from Deep itself to the root.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Root.Ping", "On.Ping", "Deep.Ping"}));

    EXPECT_TRUE(deep->SendMessageUpwards("Ping"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Deep.Ping", "On.Ping", "Root.Ping"}));
}

TEST_F(MessageTest, AMessageToANamedObjectFindsTheActiveOne)
{
    // The inactive object is made first, so a search that took the first match by name would
    // return the wrong one. As both share a name, the labels tell them apart in the journal.
    GameObject* inactive = Engine::CreateGameObject("GfxGameRoot");
    inactive->AddComponent<Recorder>()->Label = "inactive";
    inactive->SetActive(false);
    GameObject* active = Engine::CreateGameObject("GfxGameRoot");
    active->AddComponent<Recorder>()->Label = "active";
    TakeJournal();

    GameObject* found = GameObject::FindActive("GfxGameRoot");
    ASSERT_EQ(found, active);
    found->SendMessage("Say", std::string("line"), MessageOptions::DontRequireReceiver);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"active.Say"}));
    EXPECT_EQ(GameObject::FindActive("Nobody"), nullptr);
}

class ThrowingReceiver : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Ping", &ThrowingReceiver::Ping); }
    void Ping() { throw std::runtime_error("receiver failed"); }
};

TEST_F(MessageTest, AnExceptionFromAReceiverReachesTheSender)
{
    GameObject* object = Engine::CreateGameObject("Target");
    object->AddComponent<ThrowingReceiver>();
    // The exception passes through SendMessage unchanged in type; it is not turned into a console
    // error or a false result.
    EXPECT_THROW(object->SendMessage("Ping"), std::runtime_error);
}

class Derived : public Recorder {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // The inherited names go in first, because a later Add of the same name takes the place of
        // the earlier one. "Take" is not added again and still reaches Recorder's method.
        Recorder::DeclareMethods(methods);
        methods.Add("Ping", &Derived::LoudPing);
    }
    void LoudPing() { Note("LoudPing"); }
};

TEST_F(MessageTest, ASubclassInheritsAndReplacesNamedMethods)
{
    GameObject* object = Engine::CreateGameObject("D");
    auto* derived = object->AddComponent<Derived>();
    TakeJournal();
    object->SendMessage("Ping");
    object->SendMessage("Take", 2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"D.LoudPing", "D.Take"}));
    EXPECT_EQ(derived->Taken, 2);
}

TEST_F(MessageTest, ADelayedCallFiresOnceOnTheFrameItIsDue)
{
    GameObject* object = Engine::CreateGameObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    // One frame runs before the call is made and its notes are dropped, so the journal compared
    // below covers just the three frames up to the call.
    RunFrames(1);
    TakeJournal();
    ASSERT_TRUE(recorder->InvokeLater("Ping", 0.3f));
    EXPECT_TRUE(recorder->IsInvokePending("Ping"));
    // Two frames reach 0.2 s, short of the 0.3 s delay; the third reaches it.
    RunFrames(2);
    EXPECT_EQ(recorder->Pings, 0);
    RunFrames(1);
    EXPECT_EQ(recorder->Pings, 1);
    // Between the updates and the late updates.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.OnUpdate", "A.OnLateUpdate", "A.OnUpdate", "A.OnLateUpdate",
                                                       "A.OnUpdate", "A.Ping", "A.OnLateUpdate"}));
    EXPECT_FALSE(recorder->IsInvokePending("Ping"));
    RunFrames(5);
    EXPECT_EQ(recorder->Pings, 1);
}

TEST_F(MessageTest, ADelayedCallFollowsScaledTime)
{
    auto* recorder = Engine::CreateGameObject("A")->AddComponent<Recorder>();
    Engine::Time::SetTimeScale(0.5f);
    recorder->InvokeLater("Ping", 1.0f);
    // At half speed a frame adds 0.05 s of game time: 19 frames make 0.95 s, and the 20th reaches
    // the 1.0 s delay.
    RunFrames(19);
    EXPECT_EQ(recorder->Pings, 0);
    RunFrames(1);
    EXPECT_EQ(recorder->Pings, 1);
}

TEST_F(MessageTest, ACancelledDelayedCallNeverFires)
{
    auto* recorder = Engine::CreateGameObject("A")->AddComponent<Recorder>();
    recorder->InvokeLater("Ping", 0.2f);
    recorder->InvokeLater("Ping", 0.4f);
    recorder->InvokeLater("Say", 0.2f);
    // One cancel drops both pending calls of that name, the one due at 0.2 s and the one at 0.4 s,
    // and leaves "Say" pending.
    recorder->CancelInvoke("Ping");
    EXPECT_FALSE(recorder->IsInvokePending("Ping"));
    EXPECT_TRUE(recorder->IsAnyInvokePending());
    RunFrames(10);
    EXPECT_EQ(recorder->Pings, 0);
    // "Say" fired without its argument: reported, not crashed.
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "InvokeLater Say"));

    recorder->InvokeLater("Ping", 0.2f);
    recorder->CancelAllInvokes();
    EXPECT_FALSE(recorder->IsAnyInvokePending());
    RunFrames(10);
    EXPECT_EQ(recorder->Pings, 0);
}

TEST_F(MessageTest, ADelayedCallOfADestroyedComponentIsDropped)
{
    GameObject* object = Engine::CreateGameObject("A");
    auto* recorder = object->AddComponent<Recorder>();
    recorder->InvokeLater("Ping", 0.2f);
    // The object goes at 0.1 s, before the call is due at 0.2 s. The five frames run past both
    // times, and the dropped call leaves no error.
    Engine::Destroy(object, 0.1f);
    RunFrames(5);
    EXPECT_EQ(Engine::SceneObjectCount(), 0u);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(MessageTest, ADelayedCallOfAnUnknownMethodIsRefused)
{
    auto* recorder = Engine::CreateGameObject("A")->AddComponent<Recorder>();
    // An unknown name is refused when the call is made, not when it would come due, so no frames
    // need to run.
    EXPECT_FALSE(recorder->InvokeLater("Nothing", 0.1f));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "has no method Nothing"));
}

// Calls itself again with no delay: the call waits for the next frame.
class Repeater : public Engine::Component {
public:
    int Calls = 0;
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Again", &Repeater::Again); }
    void Again()
    {
        ++Calls;
        InvokeLater("Again", 0.0f);
    }
};

TEST_F(MessageTest, ADelayedCallMadeByADelayedCallWaitsForTheNextFrame)
{
    auto* repeater = Engine::CreateGameObject("A")->AddComponent<Repeater>();
    repeater->InvokeLater("Again", 0.0f);
    // One call per frame gives 3. If a call made during the pass also ran in that pass, the zero
    // delay would keep it going without end.
    RunFrames(3);
    EXPECT_EQ(repeater->Calls, 3);
}

}
}
