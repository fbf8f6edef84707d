// The keyboard test input on the player's character: skill keys, the held
// attack key, the input-mode key, the keypad's item id and the talent
// requests; nothing on another character and nothing outside debug mode.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Support/WindowFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/binding/TestSkillInput.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

using Engine::KeyCode;

// Drives TestSkillInput with queued key events and checks what it causes: calls on a recording
// sink, the input mode, the typed item id and the published talent events. SetUp installs the
// recorder as the current sink, turns debug mode on and gives the component to two characters, of
// which one is marked as the player's own. Press and Frame close the queued input and run an
// engine frame, so a test can look at the results right after them. The sink, the debug flag, the
// input mode and the item table outlive a single test, so TearDown restores or resets them.
class RecordedSkillInput final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject* obj, SkillCategory category, const Engine::Vector3&) override
    {
        Calls.push_back(obj->Name() + " push " + std::to_string(static_cast<int>(category)));
    }
    void BreakSkill(Engine::GameObject* obj, SkillCategory category) override
    {
        Calls.push_back(obj->Name() + " break " + std::to_string(static_cast<int>(category)));
    }
    void StartAttack(Engine::GameObject* obj, const Engine::Vector3&) override
    {
        Calls.push_back(obj->Name() + " attack");
    }
    void StopAttack(Engine::GameObject* obj) override { Calls.push_back(obj->Name() + " stop"); }
    void PushEquipSkill(Engine::GameObject* obj, int slot) override
    {
        Calls.push_back(obj->Name() + " equip " + std::to_string(slot));
    }
    void BreakEquipSkill(Engine::GameObject* obj, int slot) override
    {
        Calls.push_back(obj->Name() + " unequip " + std::to_string(slot));
    }
    void ChangeSkillControlMode(Engine::GameObject* obj, bool touch) override
    {
        Calls.push_back(obj->Name() + (touch ? " touch" : " joystick"));
    }
    // One text per call, in order and starting with the character's name. Comparing the whole list
    // therefore also catches a call too many, a wrong order, or a reaction by the other character,
    // which would read "Other ...".
    std::vector<std::string> Calls;
};

class TestSkillInputTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        SkillInputSink::SetCurrent(&m_Skills);
        GlobalVariables::Instance().SetIsDebug(true);
        m_Player = Character(1, "Player");
        m_Other = Character(2, "Other");
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
        // The expectations rest on character 1 being the own one, so a mark that did not take
        // stops the test here.
        ASSERT_EQ(GfxSystem::Instance().Objects().PlayerSelf(), m_Player);
        m_Input = m_Player->AddComponent<TestSkillInput>();
        m_Other->AddComponent<TestSkillInput>();
        // Read before the next line overwrites it, so that TearDown can put it back. Every test
        // then starts from Joystick.
        m_SavedMode = QORUiRoot::InputMode();
        QORUiRoot::SetInputMode(InputType::Joystick);
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        // Filled only by a test that swapped the item table. Restoring here rather than in that
        // test also covers one that stopped at a failed ASSERT.
        if (m_SavedItems)
            ItemConfigProvider::Instance() = std::move(*m_SavedItems);
        QORUiRoot::SetInputMode(m_SavedMode);
        GlobalVariables::Instance().SetIsDebug(false);
        // The sink is a member of this fixture, so the pointer would dangle once the fixture is
        // destroyed.
        SkillInputSink::SetCurrent(nullptr);
        WindowFixture::TearDown();
    }
    Engine::GameObject* Character(int id, const std::string& name)
    {
        Engine::GameObject* obj = Engine::CreateGameObject(name);
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        // The logic id differs from the actor id, 101 for actor 1, so the two cannot be mistaken
        // for each other unnoticed.
        info->m_LogicObjectId = 100 + id;
        GfxSystem::Instance().Objects().RememberGameObject(id, obj, info);
        return obj;
    }
    // One frame with the keys going down and then one with them going up.
    void Press(std::initializer_list<KeyCode> keys)
    {
        for (KeyCode key : keys)
            Engine::Input::QueueKeyDown(key);
        // The downs run in a frame of their own before the ups are queued, so the press and the
        // release are seen one after the other.
        Frame();
        for (KeyCode key : keys)
            Engine::Input::QueueKeyUp(key);
        Frame();
    }
    void Frame(float dt = 0.016f)
    {
        // Also called with nothing queued: a key that went down earlier then simply stays held for
        // another frame.
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(dt);
    }
    std::vector<std::string> Published(const char* name)
    {
        std::vector<std::string> out;
        for (const RecordedEvent& e : Recorder().Events())
            if (e.Name == name)
                out.push_back(e.Group);
        return out;
    }

    RecordedSkillInput m_Skills;
    InputType m_SavedMode = InputType::Joystick;
    // The item table as the test found it, while a test has its own.
    std::optional<ItemConfigProvider> m_SavedItems;
    Engine::GameObject* m_Player = nullptr;
    Engine::GameObject* m_Other = nullptr;
    TestSkillInput* m_Input = nullptr;
};

TEST_F(TestSkillInputTest, SkillKeysPushAndBreakTheirCategoryOnTheOwnCharacterOnly)
{
    Press({KeyCode::I});
    Press({KeyCode::E});
    Press({KeyCode::Y});
    // Y has a push but no break, so three presses give five calls and not six.
    EXPECT_EQ(m_Skills.Calls, (std::vector<std::string>{"Player push 2", "Player break 2", "Player push 7",
                                                        "Player break 7", "Player push 10"}));
}

TEST_F(TestSkillInputTest, TheHeldAttackKeyFiresTheEquipmentSkillsAtOnceAndEvery40Milliseconds)
{
    Engine::Input::QueueKeyDown(KeyCode::J);
    Frame();
    EXPECT_EQ(m_Skills.Calls, (std::vector<std::string>{"Player equip 0", "Player equip 1", "Player equip 2"}));
    // 0.016 s frames: the held time reaches 0.04 s on the third frame.
    for (int i = 0; i < 5; ++i)
        Frame();
    // Six frames make three volleys of three slots: one at the press and two more, as 6 x 0.016 =
    // 0.096 s holds two full 0.04 s intervals.
    EXPECT_EQ(m_Skills.Calls.size(), 9u);
    m_Skills.Calls.clear();
    Engine::Input::QueueKeyUp(KeyCode::J);
    Frame();
    EXPECT_EQ(m_Skills.Calls, (std::vector<std::string>{"Player unequip 0", "Player unequip 1", "Player unequip 2"}));
    EXPECT_FALSE(m_Input->HoldOn());
}

TEST_F(TestSkillInputTest, TheKeypadTypesTheItemIdAfterROrAppendsTo200)
{
    Press({KeyCode::Keypad1});
    // The id starts at 200 and a digit is appended in decimal: 200 * 10 + 1 = 2001, then 2001 * 10
    // + 2 = 20012.
    EXPECT_EQ(m_Input->ItemId(), 2001);
    Press({KeyCode::Keypad2});
    EXPECT_EQ(m_Input->ItemId(), 20012);
    Press({KeyCode::R});
    // One press per digit, so that the frames settle their order. After R the old 200 is gone: 1,
    // 12, 123.
    for (KeyCode key : {KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3})
        Press({key});
    EXPECT_EQ(m_Input->ItemId(), 123);
}

TEST_F(TestSkillInputTest, TheInputModeKeyTogglesTheModeKeepsItAndTellsTheSkillSystem)
{
    Press({KeyCode::F8});
    // If the other character's component reacted too, one press would toggle twice and end on
    // Joystick again.
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Touch);
    EXPECT_EQ(Engine::Preferences::GetString("INPUT_MODE"), "INPUT_MODE_TOUCH");
    Press({KeyCode::F8});
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Joystick);
    EXPECT_EQ(Engine::Preferences::GetString("INPUT_MODE"), "INPUT_MODE_JOYSTICK");
    EXPECT_EQ(m_Skills.Calls, (std::vector<std::string>{"Player touch", "Player joystick"}));
}

TEST_F(TestSkillInputTest, TalentKeysAskTheLobbyForTheTypedItem)
{
    // The shared table is moved aside before a fresh one with the single item 123 replaces it.
    m_SavedItems.emplace(std::move(ItemConfigProvider::Instance()));
    ItemConfigProvider::Instance() = ItemConfigProvider();
    std::istringstream items("ItemId\tItemName\tItemCategory\n123\tCard\t3\n");
    ItemConfigProvider::Instance().Load(&items);
    auto role = std::make_unique<RoleInfo>();
    role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(123, 777u, 1));
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    Press({KeyCode::M});
    EXPECT_TRUE(Published("equip_talent").empty()) << "item 200 is not in the bag";
    Press({KeyCode::R});
    for (KeyCode key : {KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3})
        Press({key});
    Press({KeyCode::M});
    const auto equips = Recorder().Of(LogicTopics::EquipTalent);
    ASSERT_EQ(equips.size(), 1u);
    // The request carries 777, the value stored with the bag's entry, and not the typed item id
    // 123.
    EXPECT_EQ(equips[0]->Arg<std::uint64_t>(0), 777u);
    Press({KeyCode::N});
    const auto unequips = Recorder().Of(LogicTopics::UnequipTalent);
    ASSERT_EQ(unequips.size(), 1u);
    EXPECT_EQ(unequips[0]->Arg<EquipSlot>(0), EquipSlot::kSecond);
}

TEST_F(TestSkillInputTest, OutsideDebugModeNoKeyDoesAnything)
{
    // Switched off after SetUp has added the components, so the flag has to count while they run
    // and not just when they are made.
    GlobalVariables::Instance().SetIsDebug(false);
    Press({KeyCode::I});
    Press({KeyCode::J});
    Press({KeyCode::F8});
    Press({KeyCode::R});
    Press({KeyCode::N});
    EXPECT_TRUE(m_Skills.Calls.empty());
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Joystick);
    EXPECT_EQ(m_Input->ItemId(), 200);
    EXPECT_TRUE(Published("unequip_talent").empty());
}

}
}
