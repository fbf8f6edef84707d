/*
 * Polls the keyboard on each update and turns key presses and releases into skill sink calls,
 * logic events and console lines. OnCreate subscribes to the two talent results and OnDestroy
 * releases their receipts; OnUpdate checks debug mode and the player's own object before Step
 * handles the keys and the hold timer. Equipping takes two stages: typed digits build m_ItemId,
 * then a key looks that item up in the bag and publishes its guid. The answer comes back
 * separately, through the subscribed handlers.
 */
#include "frontend/input/binding/TestSkillInput.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace {

using Engine::Input;
using Engine::KeyCode;

constexpr float c_RepeatSeconds = 0.04f;
// Used for both push and break, so each slot a hold pushes is also broken on release.
constexpr std::array<int, 3> c_EquipSlots{0, 1, 2};

// A value outside the enumerators also leaves the switch and reads as "kMax".
const char* SlotName(EquipSlot slot)
{
    switch (slot) {
    case EquipSlot::kFirst:
        return "kFirst";
    case EquipSlot::kSecond:
        return "kSecond";
    case EquipSlot::kThird:
        return "kThird";
    case EquipSlot::kFourth:
        return "kFourth";
    case EquipSlot::kMax:
        break;
    }
    return "kMax";
}

// Null stands for something thrown that is not a std::exception; with no object to ask, the trace
// is then the one at this call.
void LogCaught(const std::exception* e)
{
    LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", std::string(e ? e->what() : "unknown exception"),
                               e ? ExceptionStackTrace(*e) : CurrentStackTrace());
}

// The key is written only when Read reports success; otherwise the key keeps the value it had,
// normally the header's default.
void ReadKey(Engine::FieldReader& fields, const char* name, KeyCode& key)
{
    int code = static_cast<int>(key);
    if (fields.Read(name, code))
        key = static_cast<KeyCode>(code);
}

}

TestSkillInput::TestSkillInput() = default;

// Only the base and the key bindings are copied. A copy starts with item id 200, no hold and no
// receipts, and subscribes for itself in its own OnCreate.
TestSkillInput::TestSkillInput(const TestSkillInput& other)
    : Engine::Component(other)
    , m_AttackKey(other.m_AttackKey)
    , m_SkillAKey(other.m_SkillAKey)
    , m_SkillBKey(other.m_SkillBKey)
    , m_SkillCKey(other.m_SkillCKey)
    , m_SkillDKey(other.m_SkillDKey)
    , m_SkillQKey(other.m_SkillQKey)
    , m_SkillEKey(other.m_SkillEKey)
    , m_SkillEX(other.m_SkillEX)
    , m_ChangeInput(other.m_ChangeInput)
{ }

// Defined here because the header only forward-declares ScopedReceipts, and destroying the
// unique_ptr needs the complete type.
TestSkillInput::~TestSkillInput() = default;

void TestSkillInput::ReadFields(Engine::FieldReader& fields)
{
    ReadKey(fields, "m_AttackKey", m_AttackKey);
    ReadKey(fields, "m_SkillAKey", m_SkillAKey);
    ReadKey(fields, "m_SkillBKey", m_SkillBKey);
    ReadKey(fields, "m_SkillCKey", m_SkillCKey);
    ReadKey(fields, "m_SkillDKey", m_SkillDKey);
    ReadKey(fields, "m_SkillQKey", m_SkillQKey);
    ReadKey(fields, "m_SkillEKey", m_SkillEKey);
    ReadKey(fields, "m_SkillEX", m_SkillEX);
    ReadKey(fields, "m_ChangeInput", m_ChangeInput);
}

void TestSkillInput::OnCreate()
{
    // A failed subscription is logged and goes no further; a receipt added before the failure is
    // kept until OnDestroy.
    try {
        m_Receipts = std::make_unique<ScopedReceipts>();
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        // Both handlers capture nothing, so they never reach back into this component.
        m_Receipts->Add(channel,
                        channel.Subscribe(GfxTopics::EquipTalentResult,
                                          MyAction<std::int32_t, std::uint64_t, std::int32_t>(
                                              [](std::int32_t slot, std::uint64_t guid, std::int32_t result) {
                                                  Engine::Console::Log(StringFormat("---on equip talent result msg! "
                                                                                    "slot={0} itemid={1} result={2}",
                                                                                    slot, guid, result));
                                              })));
        m_Receipts->Add(channel, channel.Subscribe(GfxTopics::UnequipTalentResult, MyAction<>([] {
                                                       Engine::Console::Log("-----unequip talent result!");
                                                   })));
    } catch (const std::exception& e) {
        LogCaught(&e);
    } catch (...) {
        LogCaught(nullptr);
    }
}

void TestSkillInput::OnDestroy() { m_Receipts.reset(); }

void TestSkillInput::OnUpdate()
{
    if (!GlobalVariables::Instance().IsDebug())
        return;
    // Compared by address, so the component on another character ignores the keyboard.
    if (GfxSystem::Instance().Objects().PlayerSelf() != &GetGameObject())
        return;
    // An exception skips the rest of this frame's keys, and the next update polls again.
    try {
        Step();
    } catch (const std::exception& e) {
        LogCaught(&e);
    } catch (...) {
        LogCaught(nullptr);
    }
}

void TestSkillInput::Step()
{
    SkillInputSink& skills = SkillInputSink::Current();
    Engine::GameObject* self = &GetGameObject();
    // Fires at once, so a short tap still pushes every slot before the repeat timer has run out.
    if (Input::GetKeyDown(m_AttackKey)) {
        m_HoldOn = true;
        FireEquipSkills();
    }
    // Comes before the repeat block below: clearing m_HoldOn here keeps the release frame from
    // firing again after the break.
    if (Input::GetKeyUp(m_AttackKey)) {
        BreakEquipSkills();
        m_HoldOn = false;
        m_HoldOnTime = 0.0f;
    }
    const std::pair<KeyCode, SkillCategory> skillKeys[] = {
        {m_SkillAKey, SkillCategory::kSkillA}, {m_SkillBKey, SkillCategory::kSkillB},
        {m_SkillCKey, SkillCategory::kSkillC}, {m_SkillDKey, SkillCategory::kSkillD},
        {m_SkillQKey, SkillCategory::kSkillQ}, {m_SkillEKey, SkillCategory::kSkillE},
    };
    // The press is tested before the release, so a key that does both within one frame is pushed
    // and then broken.
    for (const auto& [key, category] : skillKeys) {
        if (Input::GetKeyDown(key))
            skills.PushSkill(self, category, Engine::Vector3());
        if (Input::GetKeyUp(key))
            skills.BreakSkill(self, category);
    }
    // Acts on release with a single push; no break follows for this key.
    if (Input::GetKeyUp(m_SkillEX))
        skills.PushSkill(self, SkillCategory::kEx, Engine::Vector3());
    if (Input::GetKeyUp(m_ChangeInput))
        ToggleInputMode();
    if (Input::GetKeyUp(KeyCode::M))
        EquipTalent();
    // The slot is fixed: the typed item id plays no part in unequipping.
    if (Input::GetKeyUp(KeyCode::N)) {
        Engine::Console::Log("-----begin unequip talent !");
        GfxSystem::Instance().PublishLogicEvent(LogicTopics::UnequipTalent, EquipSlot::kSecond);
    }
    if (Input::GetKeyUp(KeyCode::R))
        m_ItemId = 0;
    // Digits are appended in decimal: after R, releasing 1, 2, 3 gives 1, 12, 123. Without R they
    // extend the present id, so 200 and then 5 gives 2005. The cast relies on the keypad codes
    // being consecutive, and digits released in the same frame are taken in ascending order.
    for (int digit = 0; digit <= 9; ++digit)
        if (Input::GetKeyUp(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + digit)))
            m_ItemId = m_ItemId * 10 + digit;
    if (Input::GetKeyUp(KeyCode::T))
        ListTalents();
    // The frame of the press counts too. At 0.0167 s a frame the sum goes 0.0167, 0.033, 0.05, so
    // the first repeat comes two frames after the press. Restarting from zero drops the overshoot,
    // and a long frame still fires only once.
    if (m_HoldOn) {
        m_HoldOnTime += Engine::Time::DeltaTime();
        if (m_HoldOnTime >= c_RepeatSeconds) {
            FireEquipSkills();
            m_HoldOnTime = 0.0f;
        }
    }
}

void TestSkillInput::FireEquipSkills()
{
    for (int slot : c_EquipSlots)
        SkillInputSink::Current().PushEquipSkill(&GetGameObject(), slot);
}

void TestSkillInput::BreakEquipSkills()
{
    for (int slot : c_EquipSlots)
        SkillInputSink::Current().BreakEquipSkill(&GetGameObject(), slot);
}

void TestSkillInput::ToggleInputMode()
{
    // Joystick turns to touch and any other mode turns to joystick. The one flag drives the stored
    // preference, the live mode and the skill system, which keeps the three in step.
    const bool toTouch = QORUiRoot::InputMode() == InputType::Joystick;
    // Kept across a restart: the root's start reads it back.
    Engine::Preferences::SetString(QORUiRoot::INPUT_MODE,
                                   toTouch ? QORUiRoot::INPUT_MODE_TOUCH : QORUiRoot::INPUT_MODE_JOYSTICK);
    Engine::Preferences::Save();
    QORUiRoot::SetInputMode(toTouch ? InputType::Touch : InputType::Joystick);
    SkillInputSink::Current().ChangeSkillControlMode(&GetGameObject(), toTouch);
}

void TestSkillInput::EquipTalent()
{
    Engine::Console::Log("---begin equip talent!!");
    std::uint64_t guid = 0;
    bool found = false;
    // The guid is copied out, so nothing of the role is used after the read. If the callback does
    // not run or the bag lacks the item, found stays false and nothing is published.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (auto item = role.Bag().GetItemData(m_ItemId, 0)) {
            guid = item->ItemGuid();
            found = true;
        }
    });
    if (!found) {
        Engine::Console::Log(StringFormat("---not find item {0}", m_ItemId));
        return;
    }
    Engine::Console::Log(StringFormat("---find item {0} guid = {1}", m_ItemId, guid));
    GfxSystem::Instance().PublishLogicEvent(LogicTopics::EquipTalent, guid);
}

void TestSkillInput::ListTalents()
{
    // Lines are built during the read and logged after it, so the console is not called while the
    // role is being read, and without a role nothing is printed.
    std::string lines[4];
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (int i = 0; i < 4; ++i) {
            const auto slot = static_cast<EquipSlot>(i);
            const TalentCard* card = role.m_TalentManager.GetEquipedTalent(slot);
            // A slot without a card and a card without an item both end as "not equiped".
            const ItemDataInfo* item = card ? card->Item() : nullptr;
            lines[i] =
                item ? StringFormat("---- {0} equiped card ({1},{2})", SlotName(slot), item->ItemGuid(), item->ItemId())
                     : StringFormat("---- {0} not equiped card!", SlotName(slot));
        }
    });
    if (!hasRole)
        return;
    for (const std::string& line : lines)
        Engine::Console::Log(line);
}
