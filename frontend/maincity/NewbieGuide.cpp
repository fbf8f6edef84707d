/*
 * Teaches moving, attacking and the first skills during a role's first battle. Story operations
 * arrive by method name and pass through Run, which drops them while the guide is inert, checks
 * their values and contains exceptions. An operation places the hand and dialog through
 * UIBeginnerGuide and may freeze the game; the matching joystick or skill bar handler then lifts
 * the freeze and closes the hint. OnUpdate drives what needs time: the walk to the marker, the
 * skill lock and the delayed hints and icons. Teardown gives back the handlers and the time scale.
 */
#include "frontend/maincity/NewbieGuide.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/maincity/UIBeginnerGuide.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// OnSummonPartner starts the partner guide only after this guide is finished.
constexpr int c_PartnerGuideId = 29;

UIBeginnerGuide& Placer() { return UIBeginnerGuide::Instance(); }

// An integer story value: any integral type in range; bool, text and
// numbers with a fraction are not.
std::optional<int> IntOf(const std::any& value)
{
    // Used for the signed 64-bit case: 3000000000 gives nullopt, while -5 comes back as -5.
    auto inRange = [](auto number) -> std::optional<int> {
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    };
    // any_cast matches the stored type exactly, so a value held as bool, float or short finds no
    // branch and ends as nullopt.
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::int64_t>(&value))
        return inRange(*v);
    // The limit is cast to the unsigned type so that both sides compare as unsigned; 7 passes and
    // 4000000000 is refused.
    if (const auto* v = std::any_cast<std::uint32_t>(&value))
        return *v <= static_cast<std::uint32_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(*v))
                   : std::nullopt;
    if (const auto* v = std::any_cast<std::uint64_t>(&value))
        return *v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(*v))
                   : std::nullopt;
    return std::nullopt;
}

// The queued calls of the world's guide operations, run on the logic thread.
void QueueWorldCall(void (WorldMissions::*call)(), const char* name)
{
    // Only the world's address is taken here; the call runs on the logic thread.
    LogicSystem::QueueLogicActionWithDelegation(MyAction<>::Bind(&WorldSystem::Instance().Missions(), call, name), {});
}

}  // namespace

// Copies only the set-up values. Handler tokens, the joystick hook, timers and lesson progress are
// left out, because they belong to the instance that registered or reached them; a copy holding
// the same tokens would remove the other instance's handlers when torn down.
NewbieGuide::NewbieGuide(const NewbieGuide& other)
    : Engine::Component(other)
    , m_NpcPos(other.m_NpcPos)
    , m_HintEffect(other.m_HintEffect)
    , m_DetectRange(other.m_DetectRange)
    , m_WarriorSkillLockFrameDelay(other.m_WarriorSkillLockFrameDelay)
    , m_AssassinSkillLockFrameDelay(other.m_AssassinSkillLockFrameDelay)
    , m_MageSkillLockFrameDelay(other.m_MageSkillLockFrameDelay)
    , m_skillAPosStr(other.m_skillAPosStr)
    , m_skillBPosStr(other.m_skillBPosStr)
    , m_GuideCategoryA(other.m_GuideCategoryA)
    , m_GuideCategoryB(other.m_GuideCategoryB)
    , m_GuideCategoryEx(other.m_GuideCategoryEx)
{ }

NewbieGuide::~NewbieGuide() { Teardown(); }

// The strings are the names these operations are found under, so renaming a method here must not
// change its string unless the callers change too.
void NewbieGuide::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnStartGuide", &NewbieGuide::OnStartGuide);
    methods.Add("OnStoryStart", &NewbieGuide::OnStoryStart);
    methods.Add("OnStoryEnd", &NewbieGuide::OnStoryEnd);
    methods.Add("OnCommonAttack", &NewbieGuide::OnCommonAttack);
    methods.Add("OnSkillAAttack", &NewbieGuide::OnSkillAAttack);
    methods.Add("OnSkillShanBi", &NewbieGuide::OnSkillShanBi);
    methods.Add("OnExAttack", &NewbieGuide::OnExAttack);
    methods.Add("OnShowSkill", &NewbieGuide::OnShowSkill);
    methods.Add("OnAllNpcDead", &NewbieGuide::OnAllNpcDead);
    methods.Add("OnSummonPartner", &NewbieGuide::OnSummonPartner);
    methods.Add("OnCloseController", &NewbieGuide::OnCloseController);
    methods.Add("OnStartAttackNpc", &NewbieGuide::OnStartAttackNpc);
}

// The three guide categories are copied by the constructor but not read here, so a template cannot
// set them through this method.
void NewbieGuide::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("m_NpcPos", m_NpcPos);
    fields.Read("m_HintEffect", m_HintEffect);
    fields.Read("m_DetectRange", m_DetectRange);
    fields.Read("m_WarriorSkillLockFrameDelay", m_WarriorSkillLockFrameDelay);
    fields.Read("m_AssassinSkillLockFrameDelay", m_AssassinSkillLockFrameDelay);
    fields.Read("m_MageSkillLockFrameDelay", m_MageSkillLockFrameDelay);
    fields.Read("m_skillAPosStr", m_skillAPosStr);
    fields.Read("m_skillBPosStr", m_skillBPosStr);
}

// ---- Checking a story's values ----

std::optional<std::vector<int>> NewbieGuide::Checked(std::string_view operation, const std::any& arg, Shape shape) const
{
    // Null when the story passed a bare value or nothing; the cases below test it before use.
    const auto* array = std::any_cast<ObjectArray>(&arg);
    std::vector<int> values;
    bool fits = false;
    switch (shape) {
    case Shape::None:
        // Both an empty any and an empty array count as no values.
        fits = !arg.has_value() || (array && array->empty());
        break;
    case Shape::OneInt:
        // A bare integer only: an array is refused here even if it holds a single integer.
        if (std::optional<int> value = IntOf(arg)) {
            values.push_back(*value);
            fits = true;
        }
        break;
    case Shape::IntArray:
        // A bare 2 and an array holding 2 give the same result, {2}. An array of two integers
        // gives both in order.
        if (std::optional<int> value = IntOf(arg)) {
            values.push_back(*value);
            fits = true;
        } else if (array && (array->size() == 1 || array->size() == 2)) {
            fits = true;
            // One bad item refuses the whole operation: for {1, "x"} values holds 1 by the end,
            // but fits is false and nothing is returned.
            for (const std::any& item : *array) {
                std::optional<int> number = IntOf(item);
                fits = fits && number.has_value();
                if (number)
                    values.push_back(*number);
            }
        }
        break;
    }
    if (!fits) {
        // Indexed by the numeric value of Shape, so the order of these texts must follow the
        // enumerators None, OneInt, IntArray.
        static constexpr const char* c_Wanted[] = {"no values", "one integer", "one or two integers"};
        LogicSystem::LogicErrorLog("NewbieGuide: {0} refused: it takes {1}", std::string(operation),
                                   std::string(c_Wanted[static_cast<int>(shape)]));
        return std::nullopt;
    }
    return values;
}

// The gate for the story's operations. The body runs only with values that match the shape, which
// is why bodies taking OneInt or IntArray may read values[0] without a size check; values[1]
// exists only when two were sent.
template <class Body>
void NewbieGuide::Run(std::string_view operation, const std::any& arg, Shape shape, Body&& body)
{
    // An inert guide teaches nothing: a story's hint would otherwise freeze
    // and strip the battle of a role that is not being taught.
    if (!m_Active) {
        LogicSystem::LogicLog("NewbieGuide: {0} ignored: the guide is inert", std::string(operation));
        return;
    }
    std::optional<std::vector<int>> values = Checked(operation, arg, shape);
    if (!values)
        return;
    // A failing body is logged and goes no further, so a std::exception from a hint does not reach
    // the caller. Steps already done in the body are not undone.
    try {
        body(*values);
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("NewbieGuide: {0} failed: {1}", std::string(operation), std::string(e.what()));
    }
}

// ---- Life cycle ----

void NewbieGuide::OnStart()
{
    // Starts as true, so the guide comes alive only when a role was read and its m_SceneInfo is
    // empty.
    bool played = true;
    if (!LobbyClient::Instance().ReadRole(
            [&](const RoleInfo& role) { played = !role.Progress().m_SceneInfo.empty(); })) {
        // A battle without a role in play (an offline one) is no first battle.
        LogicSystem::LogicLog("NewbieGuide: no current role at start; the guide stays inert");
        return;
    }
    if (played)
        return;
    // Set before the handlers are added; the returns above leave an inert guide with no skill bar
    // handler and the joystick setting untouched.
    m_Active = true;
    JoyStickInputProvider::SetJoyStickEnable(false);
    // The tokens are kept because Teardown can remove these handlers only by them.
    m_ButtonToken = SkillBar::AddOnButtonClickedHandler(
        SkillBar::OnButtonClickDelegate::Bind(this, &NewbieGuide::HandleSkillBarClicked, "HandleSkillBarClicked"));
    m_CommonToken = SkillBar::AddOnCommomButtonClickHandler(SkillBar::OnCommonButtonDelegate::Bind(
        this, &NewbieGuide::HandlerOnSkillCommonButtonClick, "HandlerOnSkillCommonButtonClick"));
}

void NewbieGuide::OnUpdate()
{
    try {
        // The move handler only disarms itself; the hook is removed here on a later frame, so the
        // event's handler list is not changed from inside its own call.
        if (m_JoystickHooked && !m_JoystickArmed)
            UnhookJoystick();
        if (m_IsDetect) {
            if (Engine::GameObject* player = LogicSystem::PlayerSelf()) {
                const Engine::Vector3 delta = player->GetTransform().Position() - m_NpcPos;
                // The length of the offset must be below the range: with a range of 3, an offset
                // of (1, 0, 2) is about 2.24 long and counts as reached, while exactly 3 does not.
                if (delta.Magnitude() < m_DetectRange) {
                    // Cleared before the call, so arrival is reported once even if OnReachEnemy
                    // throws.
                    m_IsDetect = false;
                    OnReachEnemy();
                }
            }
        }
        // A start time near zero means that no skill lock is running. m_HasLockFrame makes this
        // fire once per lock and tells HandleSkillBarClicked that the next press may end the
        // lesson.
        if (m_LockFrameStartTime > m_Epsilon && !m_HasLockFrame &&
            Engine::Time::GameTime() - m_LockFrameStartTime > GetLockFrameDelay()) {
            m_HasLockFrame = true;
            SetTimeScale(1.0f);
        }
        const float dt = Engine::Time::DeltaTime();
        // A negative countdown means off. With 0.01 left and a frame of 0.016 it drops to -0.006,
        // fires, and the first test keeps it from firing again. The return button below works the
        // same way.
        if (m_HintIn >= 0.0f && (m_HintIn -= dt) < 0.0f)
            ShowGuideDlgInControl(true);
        if (m_ReturnIn >= 0.0f && (m_ReturnIn -= dt) < 0.0f)
            Placer().ShowReturnButton();
        // Erasing yields the next iterator, so the loop advances by hand only for icons that are
        // still waiting. An icon whose object is gone is dropped without being shown.
        for (auto it = m_PendingIcons.begin(); it != m_PendingIcons.end();) {
            it->In -= dt;
            if (it->In > 0.0f) {
                ++it;
                continue;
            }
            if (Engine::GameObject* icon = it->Icon.Get())
                icon->SetActive(true);
            it = m_PendingIcons.erase(it);
        }
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("NewbieGuide: frame failed: {0}", std::string(e.what()));
    }
}

void NewbieGuide::OnDestroy() { Teardown(); }

// Reached from both OnDestroy and the destructor; the flag lets the work happen once, whichever
// comes first.
void NewbieGuide::Teardown()
{
    if (m_TornDown)
        return;
    m_TornDown = true;
    Placer().ClearHandler();
    // Only the guide's own handlers: other owners of the skill bar keep theirs.
    // For the same reason the story dialogs' start and end listeners and the
    // graphic skills' start hook, which the guide never set, are left alone:
    // wiping them would silently cut off their owners (the city's NPC clicks).
    SkillBar::RemoveOverride(m_ButtonToken);
    SkillBar::RemoveOverride(m_CommonToken);
    m_ButtonToken = m_CommonToken = 0;
    UnhookJoystick();
    // Restores time only if this guide stopped it. Without this, leaving the battle in the middle
    // of a frozen hint would keep the game at time scale 0.
    if (m_Frozen) {
        m_Frozen = false;
        Engine::Time::SetTimeScale(1.0f);
    }
}

// ---- Helpers ----

void NewbieGuide::SetTimeScale(float scale)
{
    m_Frozen = scale == 0.0f;
    Engine::Time::SetTimeScale(scale);
}

// The optional second value decides the freeze: {3, 1} stops time, {3, 0} lets it run, and {3}
// leaves the scale as it is.
void NewbieGuide::ApplyLock(const std::vector<int>& values)
{
    if (values.size() < 2)
        return;
    SetTimeScale(values[1] == 1 ? 0.0f : 1.0f);
}

void NewbieGuide::CastSkill(SkillCategory category)
{
    LogicSystem::NotifyGfxStartSkill(LogicSystem::PlayerSelf(), category, 0.0f, 0.0f, 0.0f);
}

// May be called repeatedly: it disarms in any case but removes the hook only if it was added.
void NewbieGuide::UnhookJoystick()
{
    m_JoystickArmed = false;
    if (!m_JoystickHooked)
        return;
    m_JoystickHooked = false;
    ScreenJoyStick::OnJoystickMove -= m_JoystickHook;
}

// The wait differs by hero. Without a readable role hero stays 0, and an id matching none of the
// three cases gives a delay of 0, so the lock ends as soon as game time moves on.
float NewbieGuide::GetLockFrameDelay() const
{
    int hero = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; });
    switch (hero) {
    case WARRIOR:
        return m_WarriorSkillLockFrameDelay;
    case ASSASSIN:
        return m_AssassinSkillLockFrameDelay;
    case MAGE:
        return m_MageSkillLockFrameDelay;
    default:
        return 0.0f;
    }
}

void NewbieGuide::EnableController(bool active)
{
    // Showing or hiding the joystick itself has no effect on this platform.
    Placer().SetCommonSkillBtnActive(active);
}

// The movement hint uses the windows GuideDlg and GuideHand. HideAllGuide closes GuideHand and
// GuideDlgRight instead, so neither call replaces the other.
void NewbieGuide::ShowGuideDlgInControl(bool enable)
{
    if (enable) {
        Placer().ShowGuideDlgInControl();
        return;
    }
    UIManager::Instance().HideWindowByName("GuideDlg");
    UIManager::Instance().HideWindowByName("GuideHand");
}

void NewbieGuide::HideAllGuide()
{
    UIManager::Instance().HideWindowByName("GuideHand");
    UIManager::Instance().HideWindowByName("GuideDlgRight");
}

// Slots count from 1 and buttons from 0, so slot 1 is SkillButton(0). The button shrinks or grows
// from scale 3.5 to the target already set in its tween.
void NewbieGuide::ShowSkillEffects(int slot, float delay, float duration)
{
    SkillBar* bar = UIBeginnerGuide::FightSkillBar();
    Ui::UIButton* button = bar && slot >= 1 ? bar->SkillButton(slot - 1) : nullptr;
    if (!button)
        return;
    if (auto* tween = button->GetGameObject().GetComponent<Ui::TweenScale>()) {
        tween->SetFrom({3.5f, 3.5f, 3.5f});
        tween->SetDuration(duration);
        tween->SetDelay(delay);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // The object to show is the button's parent. It is queued, not shown at once; even with a
    // delay of 0 it appears when OnUpdate next works through the list.
    if (Engine::Transform* icon = button->GetGameObject().GetTransform().Parent())
        m_PendingIcons.push_back({delay, Engine::ObjectRef<Engine::GameObject>(&icon->GetGameObject())});
}

// Both ends are included: from 2 to 3 hides buttons 1 and 2. The last button is tested first, so a
// bar too short for the range is left untouched instead of half hidden.
void NewbieGuide::HideSkillIcon(int from, int to)
{
    SkillBar* bar = UIBeginnerGuide::FightSkillBar();
    if (!bar || from < 1 || !bar->SkillButton(to - 1))
        return;
    for (int slot = from; slot <= to; ++slot)
        if (Ui::UIButton* button = bar->SkillButton(slot - 1))
            if (Engine::Transform* icon = button->GetGameObject().GetTransform().Parent())
                icon->GetGameObject().SetActive(false);
}

// ---- Operations ----

void NewbieGuide::OnStartGuide(std::any arg)
{
    Run("OnStartGuide", arg, Shape::OneInt, [this](const std::vector<int>& values) {
        // A repeated start must not add the handler twice, so the hook is added once while the
        // arming below is renewed each time.
        if (!m_JoystickHooked) {
            m_JoystickHook =
                MyAction<float, float>::Bind(this, &NewbieGuide::On_JoystickMoveStart, "On_JoystickMoveStart");
            ScreenJoyStick::OnJoystickMove += m_JoystickHook;
            m_JoystickHooked = true;
        }
        m_JoystickArmed = true;
        ShowGuideDlgInControl(true);
        // The value 1 freezes the battle until the player moves the joystick, which
        // On_JoystickMoveStart answers by restoring time.
        if (values[0] == 1) {
            Placer().HideSkillBar();
            SetTimeScale(0.0f);
        } else {
            SetTimeScale(1.0f);
        }
    });
}

void NewbieGuide::OnStoryStart(std::any arg)
{
    Run("OnStoryStart", arg, Shape::None, [](const std::vector<int>&) { Placer().SetSkillBarActive(false); });
}

void NewbieGuide::OnStoryEnd(std::any arg)
{
    Run("OnStoryEnd", arg, Shape::OneInt, [this](const std::vector<int>& values) {
        // The bar hidden by OnStoryStart returns for any value, including those the switch does
        // not know.
        Placer().SetSkillBarActive(true);
        switch (values[0]) {
        case CREATE_NPC:
            OnCreateNomalAttackNpc();
            break;
        case SKILL_NPC:
            ShowSkill();
            break;
        case RETURN_CITY:
            // Only starts the countdown; OnUpdate shows the button when it runs out.
            m_ReturnIn = c_ReturnDelay;
            break;
        default:
            break;
        }
    });
}

void NewbieGuide::OnCommonAttack(std::any arg)
{
    Run("OnCommonAttack", arg, Shape::IntArray, [this](const std::vector<int>& values) {
        // Arms HandlerOnSkillCommonButtonClick, which ignores the attack button until this is set.
        m_IsCommonSkillGuid = true;
        Placer().TransHandInCommonAttact(values[0]);
        Placer().ShowGuideDlgAboveCommon(values[0]);
        ApplyLock(values);
    });
}

void NewbieGuide::OnSkillAAttack(std::any arg)
{
    Run("OnSkillAAttack", arg, Shape::IntArray, [this](const std::vector<int>& values) {
        // Two values introduce the first skill and may freeze time. One value is the follow-up,
        // which HandleSkillBarClicked also starts itself after the first press, by passing {2}.
        if (values.size() == 2) {
            Placer().TransHandInFirstSkill(m_skillAPosStr, 1);
            ShowSkillEffects(1, 0.0f, 0.7f);
            Placer().ShowGuideDlgAboveSkillA(values[0], m_skillAPosStr);
            ApplyLock(values);
            return;
        }
        SetTimeScale(1.0f);
        Placer().TransHandInFirstSkill(m_skillAPosStr, 3);
        // Slots 2 and 3 are hidden here and queued again just below, so they reappear with their
        // scale effect on a following OnUpdate.
        HideSkillIcon(2, 3);
        ShowSkillEffects(2, 0.0f, 0.7f);
        ShowSkillEffects(3, 0.0f, 0.7f);
        Placer().ShowGuideDlgAboveSkillA(values[0], m_skillAPosStr);
    });
}

void NewbieGuide::OnSkillShanBi(std::any arg)
{
    Run("OnSkillShanBi", arg, Shape::IntArray, [this](const std::vector<int>& values) {
        // ApplyLock ignores a single value, so time has to be released here; with two values
        // ApplyLock decides at the end.
        if (values.size() == 1)
            SetTimeScale(1.0f);
        Placer().TransHandInShanBiSkill(m_skillBPosStr);
        if (values.size() == 2)
            ShowSkillEffects(4, 0.0f, 0.7f);
        Placer().ShowGuideDlgAboveSkillShanBi(values[0], m_skillBPosStr);
        ApplyLock(values);
    });
}

void NewbieGuide::OnExAttack(std::any arg)
{
    Run("OnExAttack", arg, Shape::None, [this](const std::vector<int>&) {
        SetTimeScale(0.0f);
        // Opens the m_GuideCategoryEx branch of HandleSkillBarClicked, where the press lifts the
        // freeze set above.
        m_HasSkillExTeachStarted = true;
        Placer().TransHandInExAttact();
        Placer().ShowGuideDlgAboveEx();
    });
}

void NewbieGuide::ShowSkill() { Placer().TransHandInFirstSkill("Skill0/skill0", 3); }

void NewbieGuide::OnShowSkill(std::any arg)
{
    Run("OnShowSkill", arg, Shape::None, [this](const std::vector<int>&) { ShowSkill(); });
}

void NewbieGuide::OnAllNpcDead(std::any arg)
{
    // The integer is required but not used: any value shows the same hint.
    Run("OnAllNpcDead", arg, Shape::OneInt, [this](const std::vector<int>&) { ShowSkill(); });
}

void NewbieGuide::OnSummonPartner(std::any arg)
{
    Run("OnSummonPartner", arg, Shape::None, [](const std::vector<int>&) {
        UIBeginnerGuideManager& manager = UIBeginnerGuideManager::Instance();
        Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
        // Both the finished guide and an existing fight window are needed; otherwise nothing is
        // started.
        if (manager.IsGuideFinished(c_PartnerGuideId) && fight)
            manager.TriggerNewbieGuide(UINewbieGuideTriggerType::T_PartnerSummon, fight);
    });
}

void NewbieGuide::OnCloseController(std::any arg)
{
    Run("OnCloseController", arg, Shape::None,
        [](const std::vector<int>&) { JoyStickInputProvider::SetJoyStickEnable(false); });
}

void NewbieGuide::OnStartAttackNpc(std::any arg)
{
    Run("OnStartAttackNpc", arg, Shape::None, [](const std::vector<int>&) {});
}

// ---- Routines and handlers ----

void NewbieGuide::OnCreateNomalAttackNpc()
{
    if (!m_HintEffect.empty()) {
        // Detection starts only if the marker was created. With no effect named, or none made, the
        // hint still comes but this path sends no "reachenemy".
        if (Engine::GameObject* effect = ResourceSystem::NewObject(m_HintEffect)) {
            m_RuntimeEffect = effect;
            effect->GetTransform().SetPosition(m_NpcPos);
            m_IsDetect = true;
        }
    }
    m_HintIn = c_HintDelay;
}

// Runs once per marker. The effect goes back through ResourceSystem, where it came from, and the
// reference is cleared so that it is not recycled again.
void NewbieGuide::OnReachEnemy()
{
    ShowGuideDlgInControl(false);
    if (Engine::GameObject* effect = m_RuntimeEffect.Get())
        ResourceSystem::RecycleObject(effect);
    m_RuntimeEffect = nullptr;
    LogicSystem::SendStoryMessage("reachenemy");
}

void NewbieGuide::On_JoystickMoveStart(float, float)
{
    // The hook can stay in place until OnUpdate removes it, so further moves may arrive; only the
    // first one after arming counts.
    if (!m_JoystickArmed)
        return;
    m_JoystickArmed = false;
    SetTimeScale(1.0f);
    // The first move opens the lessons of both skill A and skill B, so the player may press either
    // one next.
    m_HasSkillTeachStarted = true;
    m_HasSkillBTeachStarted = true;
    ShowGuideDlgInControl(false);
    QueueWorldCall(&WorldMissions::GuideMoved, "GuideMoved");
}

void NewbieGuide::HandlerOnSkillCommonButtonClick()
{
    // The bar calls this on the press and on the release: only the press acts.
    if (!m_IsCommonSkillGuid)
        return;
    SetTimeScale(1.0f);
    HideAllGuide();
    // Clearing the flag makes the release that follows this press do nothing, so GuideAttacked is
    // queued once per lesson.
    m_IsCommonSkillGuid = false;
    QueueWorldCall(&WorldMissions::GuideAttacked, "GuideAttacked");
}

// A press that belongs to an open lesson is handled by its branch; any other, including a skill
// whose lesson is finished, falls through to the plain cast at the end.
void NewbieGuide::HandleSkillBarClicked(SkillCategory category)
{
    if (category == m_GuideCategoryA && m_HasSkillTeachStarted && !m_HasSkillTeached) {
        // The first press casts and records the time. With a delay of 0.5 and a press at 12.0, a
        // press at 12.3 is swallowed; after 12.5 OnUpdate sets m_HasLockFrame, and a press at 12.8
        // ends the lesson.
        if (m_LockFrameStartTime < m_Epsilon) {
            m_LockFrameStartTime = Engine::Time::GameTime();
            EnableController(false);
            CastSkill(category);
            OnSkillAAttack(ObjectArray{std::any(std::int32_t{2})});
            return;
        }
        if (Engine::Time::GameTime() - m_LockFrameStartTime > GetLockFrameDelay() && m_HasLockFrame) {
            SetTimeScale(1.0f);
            m_HasSkillTeached = true;
            HideAllGuide();
            EnableController(true);
            m_LockFrameStartTime = 0.0f;
            m_HasLockFrame = false;
        }
        return;
    }
    if (category == m_GuideCategoryB && m_HasSkillBTeachStarted && !m_HasSkillBTeached) {
        SetTimeScale(1.0f);
        CastSkill(category);
        m_HasSkillBTeached = true;
        HideAllGuide();
        EnableController(true);
        // Also clears a lock that skill A may have left running, so OnUpdate does not act on it
        // later.
        m_LockFrameStartTime = 0.0f;
        m_HasLockFrame = false;
        return;
    }
    if (category == m_GuideCategoryEx && m_HasSkillExTeachStarted && !m_HasSkillExTeached) {
        m_HasSkillExTeached = true;
        HideAllGuide();
        SetTimeScale(1.0f);
        return;
    }
    CastSkill(category);
}
