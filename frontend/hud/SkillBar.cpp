/*
 * Runs the battle skill bar: it turns button presses into attack and skill requests and shows
 * cooldowns, input windows, rage and skill changes. Presses go to registered override handlers or
 * to the battle's request service, while logic events set durations, fills and delays that OnFrame
 * then counts down. A button is known by its index 0 to 4, which ties together its group name, its
 * category and its "Skill<i>" child. Attack state is kept in two flags, one for the button being
 * held and one for an attack already requested, so that a stop is sent once. The override lists
 * are shared by all bars.
 */
#include "frontend/hud/SkillBar.h"

#include <algorithm>
#include <utility>

#include "Client/Control/SkillController.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Both tables are indexed by button and must stay in step: "SkillC" is index 2 and so kSkillC. The
// last button goes by "SkillE" in events but casts kBlock.
constexpr std::string_view c_GroupNames[SkillBar::c_SkillNum] = {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"};
constexpr SkillCategory c_Categories[SkillBar::c_SkillNum] = {SkillCategory::kSkillA, SkillCategory::kSkillB,
                                                              SkillCategory::kSkillC, SkillCategory::kSkillD,
                                                              SkillCategory::kBlock};
constexpr float c_FlashSeconds = 0.4f;

struct ButtonOverride {
    SkillBar::OverrideToken Token;
    SkillBar::OnButtonClickDelegate Handler;
};
struct CommonOverride {
    SkillBar::OverrideToken Token;
    SkillBar::OnCommonButtonDelegate Handler;
};
// Static, so handlers outlast the bar that was present when they were added; whoever adds one has
// to remove it with its token.
std::vector<ButtonOverride> s_ButtonOverrides;
std::vector<CommonOverride> s_CommonOverrides;
// One counter serves both lists, so a token never names a handler in each. It is raised before
// use, which keeps 0 free to mean no handler.
SkillBar::OverrideToken s_LastToken = 0;

// The children the bar looks up every frame, by button and kind, made once
// so that a frame allocates nothing.
enum class Part : int { CD, InputTime, Bright, SkillTab, Count };
// In the order of Part: PartPath indexes this table by the enum and PartOf casts a position back
// to it.
constexpr std::string_view c_PartNames[] = {"skill0/CD", "skill0/InputTime", "skill0/bright",
                                            "skill0/fight_UI_skilltab"};

std::string SkillPath(int index, std::string_view name);

// Builds the 20 paths on the first call; button 2 with Part::CD gives "Skill2/skill0/CD". There is
// no range check here, so callers must rule out a bad index and Part::Count first.
const std::string& PartPath(int index, Part part)
{
    static const auto s_Paths = [] {
        std::array<std::array<std::string, static_cast<int>(Part::Count)>, SkillBar::c_SkillNum> paths;
        for (int i = 0; i < SkillBar::c_SkillNum; ++i)
            for (int k = 0; k < static_cast<int>(Part::Count); ++k)
                paths[i][k] = SkillPath(i, c_PartNames[k]);
        return paths;
    }();
    return s_Paths[index][static_cast<int>(part)];
}

// Part::Count means the name has no prepared path.
Part PartOf(std::string_view name)
{
    for (int k = 0; k < static_cast<int>(Part::Count); ++k)
        if (c_PartNames[k] == name)
            return static_cast<Part>(k);
    return Part::Count;
}

// With an empty name the result is the button's own object, such as "Skill3", which
// OnSkillButtonPress compares with.
std::string SkillPath(int index, std::string_view name)
{
    std::string path = "Skill" + std::to_string(index);
    if (!name.empty()) {
        path += '/';
        path += name;
    }
    return path;
}

}

SkillBar::SkillBar()
    : WindowBase(WindowFamily::Hud)
{ }

// Takes over the widgets and settings but not the running state. Sharing the runtime effect in
// particular would let one bar destroy the other's.
SkillBar::SkillBar(const SkillBar& other)
    : WindowBase(other)
    , SkillBarView(other.SkillBarView)
    , CommonSkillGo(other.CommonSkillGo)
    , btnSkill0(other.btnSkill0)
    , btnSkill1(other.btnSkill1)
    , btnSkill2(other.btnSkill2)
    , btnSkill3(other.btnSkill3)
    , btnSkill4(other.btnSkill4)
    , spAgeryValueEx(other.spAgeryValueEx)
    , spFullEx(other.spFullEx)
    , spAshEx(other.spAshEx)
    , btnEx(other.btnEx)
    , goEffect(other.goEffect)
    , m_DelayForExGuideDlg(other.m_DelayForExGuideDlg)
    , m_TipsDelta(other.m_TipsDelta)
{ }

// UpdateAngryValue positions the effect without putting it under the bar, so the bar ends it
// explicitly.
SkillBar::~SkillBar() { DestroyEffect(); }

std::span<const WidgetPath> SkillBar::WidgetPaths() const
{
    // "ExSkill" appears twice because one object carries both the sprite and the button. The
    // optional entries may resolve to null, so their users check them.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SkillBar::SkillBarView>("SkillBarView", WidgetNeed::Required),
        Widget<&SkillBar::btnSkill0>("SkillBarView/Skill0/skill0", WidgetNeed::Required),
        Widget<&SkillBar::btnSkill1>("SkillBarView/Skill1/skill0", WidgetNeed::Required),
        Widget<&SkillBar::btnSkill2>("SkillBarView/Skill2/skill0", WidgetNeed::Required),
        Widget<&SkillBar::btnSkill3>("SkillBarView/Skill3/skill0", WidgetNeed::Required),
        Widget<&SkillBar::btnSkill4>("SkillBarView/Skill4/skill0", WidgetNeed::Required),
        Widget<&SkillBar::CommonSkillGo>("CommonSkill", WidgetNeed::Required),
        Widget<&SkillBar::spAshEx>("ExSkill", WidgetNeed::Optional),
        Widget<&SkillBar::btnEx>("ExSkill", WidgetNeed::Optional),
        Widget<&SkillBar::spAgeryValueEx>("ExSkill/AgeryValue", WidgetNeed::Optional),
        Widget<&SkillBar::spFullEx>("ExSkill/Full", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// The sprites and buttons that each button's overlays name, for the template
// check: "Skill<i>/skill0/CD", "/InputTime", "/bright" are sprites.
void SkillBar::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("goEffect", goEffect);
    fields.Read("tipsDelta", m_TipsDelta);
    fields.Read("delayForExGuideDlg", m_DelayForExGuideDlg);
}

// ---- Overrides ----

SkillBar::OverrideToken SkillBar::AddOnButtonClickedHandler(OnButtonClickDelegate handler)
{
    // An empty handler is refused, since in the list it would count as an override and keep skill
    // requests from being pushed.
    if (handler.IsEmpty())
        return 0;
    s_ButtonOverrides.push_back({++s_LastToken, std::move(handler)});
    return s_LastToken;
}

SkillBar::OverrideToken SkillBar::AddOnCommomButtonClickHandler(OnCommonButtonDelegate handler)
{
    if (handler.IsEmpty())
        return 0;
    s_CommonOverrides.push_back({++s_LastToken, std::move(handler)});
    return s_LastToken;
}

void SkillBar::RemoveOverride(OverrideToken token)
{
    if (token == 0)
        return;
    // The token does not say which list it came from, so both are searched; an unknown token
    // removes nothing.
    std::erase_if(s_ButtonOverrides, [token](const ButtonOverride& o) { return o.Token == token; });
    std::erase_if(s_CommonOverrides, [token](const CommonOverride& o) { return o.Token == token; });
}

bool SkillBar::HasOnButtonClickedHandler() { return !s_ButtonOverrides.empty(); }
bool SkillBar::HasOnCommomButtonClickHandler() { return !s_CommonOverrides.empty(); }

void SkillBar::ClearOverridesForTests()
{
    s_ButtonOverrides.clear();
    s_CommonOverrides.clear();
}

// ---- Look-ups ----

int SkillBar::GetIndexByGroup(SkillCategory category)
{
    // Categories without a button here, kEx among them, give -1.
    for (int i = 0; i < c_SkillNum; ++i)
        if (c_Categories[i] == category)
            return i;
    return -1;
}

int SkillBar::GetIndexByGroup(std::string_view group)
{
    for (int i = 0; i < c_SkillNum; ++i)
        if (c_GroupNames[i] == group)
            return i;
    return -1;
}

SkillCategory SkillBar::CategoryOfIndex(int index)
{
    return InRange(index) ? c_Categories[index] : SkillCategory::kNone;
}

Ui::UIButton* SkillBar::SkillButton(int index)
{
    switch (index) {
    case 0:
        return btnSkill0.Resolve(*this);
    case 1:
        return btnSkill1.Resolve(*this);
    case 2:
        return btnSkill2.Resolve(*this);
    case 3:
        return btnSkill3.Resolve(*this);
    case 4:
        return btnSkill4.Resolve(*this);
    default:
        return nullptr;
    }
}

Engine::GameObject* SkillBar::GetGoByPath(const std::string& path)
{
    // Paths are relative to SkillBarView, not to the bar's own object.
    Engine::Transform* view = SkillBarView.Resolve(*this);
    if (!view)
        return nullptr;
    Engine::Transform* found = view->Find(path);
    if (!found) {
        // Logged on each failed look-up, so a missing child that is polled per frame repeats this
        // line.
        Engine::Console::Log("Can not find " + path);
        return nullptr;
    }
    return &found->GetGameObject();
}

Engine::GameObject* SkillBar::GetGoByIndexAndName(int index, std::string_view name)
{
    const Part part = PartOf(name);
    if (InRange(index) && part != Part::Count)
        return GetGoByPath(PartPath(index, part));
    // Also taken for an index out of range: 11 asks for "Skill11/...", which is not found and ends
    // in null instead of reading past the path table.
    return GetGoByPath(SkillPath(index, name));
}

Ui::UISprite* SkillBar::OverlayOf(int index, std::string_view name)
{
    Engine::GameObject* object = GetGoByIndexAndName(index, name);
    return object ? object->GetComponent<Ui::UISprite>() : nullptr;
}

// These two return the full duration last set, not the time left.
float SkillBar::GetCDTimeByIndex(int index) const { return InRange(index) ? skillsCDTime[index] : 0.0f; }
float SkillBar::GetInputTimeByIndex(int index) const { return InRange(index) ? skillsInputTime[index] : 0.0f; }

// ---- Start-up ----

void SkillBar::OnInit()
{
    // Subscribed before the request below, so an answer published during that call is not missed.
    Subscribe(GfxTopics::GeEquipedSkills,
              [this](const std::vector<std::shared_ptr<SkillInfo>>& infos) { InitSkillBar(&infos); });
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestEquipedSkills);

    // A bar without a current role still works its buttons: the ex skill id
    // stays 0 and the ex skill counts as ready.
    GetExSkillID();
    InitEventListner();

    Subscribe(GfxTopics::GeCastSkillCd,
              [this](const std::string& group, float seconds) { CastCDByGroup(group, seconds); });
    // Published only by scene scripts: the values are checked before use.
    Subscribe(GfxTopics::GeCastInputTime, [this](const std::any& group, const std::any& seconds) {
        const std::string* name = std::any_cast<std::string>(&group);
        float duration = 0.0f;
        bool number = true;
        if (const float* f = std::any_cast<float>(&seconds))
            duration = *f;
        else if (const double* d = std::any_cast<double>(&seconds))
            duration = float(*d);
        else if (const std::int32_t* i = std::any_cast<std::int32_t>(&seconds))
            duration = float(*i);
        else
            number = false;
        // Whole numbers are accepted as seconds, but a number sent as text is refused.
        if (!name || !number) {
            LogicSystem::LogicLog("SkillBar: ge_cast_input_time refused: it takes a group name and a duration");
            return;
        }
        CastInputTimeByGroup(*name, duration);
    });
    Subscribe(GfxTopics::GeSetSkillEnable,
              [this](std::int32_t index, bool enable) { SetSkillEnableByIndex(index, enable); });
    Subscribe(GfxTopics::GeSkillCannotCast, [this](SkillCannotCastType result) { HandleCastSkillResult(result); });
    Subscribe(GfxTopics::GeSkillChangeIcon, [this](SkillCategory category, std::int32_t current, std::int32_t next) {
        ChangeCategorySkillIcon(category, current, next);
    });
    Subscribe(GfxTopics::GeSkillInitIcon, [this](SkillCategory category) { InitCategorySkillIcon(category); });
}

void SkillBar::GetExSkillID()
{
    // Starts from the current id, so without a role or an ex skill the value is unchanged.
    std::int32_t id = EXSkillId;
    LobbyClient::Instance().ReadRole([&id](const RoleInfo& role) {
        for (const auto& skill : role.Skills().m_AllSkillInfos)
            if (skill && skill->Category == SkillCategory::kEx)
                id = skill->SkillId;
    });
    EXSkillId = id;
}

void SkillBar::InitEventListner()
{
    // Press events, not clicks, because the release matters too: it ends the attack here and
    // breaks the skill on the buttons below.
    if (Ui::UIButton* common = CommonSkillGo.Resolve(*this))
        Ui::UIEventListener::Get(common->GetGameObject())->onPress.Add([this](Engine::GameObject*, bool pressed) {
            OnCommonButtonPress(pressed);
        });
    for (int i = 0; i < c_SkillNum; ++i)
        if (Ui::UIButton* button = SkillButton(i))
            Ui::UIEventListener::Get(button->GetGameObject())
                ->onPress.Add(
                    [this](Engine::GameObject* pressed, bool isPressed) { OnSkillButtonPress(pressed, isPressed); });
    if (Ui::UIButton* ex = btnEx.Resolve(*this))
        ex->onClick.Add([this] { OnExButtonClick(); });
}

// ---- Buttons ----

void SkillBar::OnCommonButtonPress(bool pressed)
{
    Guarded("OnCommonButtonPress", [&] {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeAttack, pressed);
        // Only noted here; OnFrame turns the held state into attack requests.
        m_IsPressed = pressed;
        // A handler may remove itself (or another) while the list runs.
        const std::vector<CommonOverride> handlers = s_CommonOverrides;
        // Runs on press and on release alike, and the handlers are not told which it was.
        for (const CommonOverride& o : handlers)
            o.Handler();
    });
}

void SkillBar::OnSkillButtonPress(Engine::GameObject* pressed, bool isPressed)
{
    Guarded("OnSkillButtonPress", [&] {
        if (isPressed) {
            SkillCategory category = SkillCategory::kNone;
            // The listener reports the inner "skill0" object, which has the same name on all five
            // buttons, so the parent identifies it: under "Skill3" the category is kSkillD. A
            // parent with another name leaves kNone.
            if (pressed) {
                if (Engine::Transform* parent = pressed->GetTransform().Parent()) {
                    const std::string& name = parent->GetGameObject().Name();
                    for (int i = 0; i < c_SkillNum; ++i)
                        if (name == SkillPath(i, {}))
                            category = c_Categories[i];
                }
            }
            // Remembered before casting, as the release uses this category and not the object it
            // is reported on.
            m_OnPressedSkillCategory = category;
            CastSkillBySkillType(category);
        } else {
            BattleHudServices::Requests().BreakSkill(m_OnPressedSkillCategory);
            m_OnPressedSkillCategory = SkillCategory::kNone;
        }
    });
}

// Any registered handler takes the place of the request: PushSkill is reached only while the list
// is empty.
void SkillBar::CastSkillBySkillType(SkillCategory category)
{
    if (!s_ButtonOverrides.empty()) {
        // Iterates over a copy, so a handler can add or remove overrides without invalidating the
        // loop.
        const std::vector<ButtonOverride> handlers = s_ButtonOverrides;
        for (const ButtonOverride& o : handlers)
            o.Handler(category);
        return;
    }
    BattleHudServices::Requests().PushSkill(category);
}

void SkillBar::OnExButtonClick()
{
    Guarded("OnExButtonClick", [&] {
        if (!s_ButtonOverrides.empty()) {
            const std::vector<ButtonOverride> handlers = s_ButtonOverrides;
            for (const ButtonOverride& o : handlers)
                o.Handler(SkillCategory::kEx);
        }
        // The request depends on the scene type, while handlers are given kEx in both cases.
        const bool pvp = BattleHudServices::Scene().SceneType() == 3;
        BattleHudServices::Requests().PushSkill(pvp ? SkillCategory::kExPvp : SkillCategory::kEx);
    });
}

// ---- Operations ----

void SkillBar::DeclareMethods(Engine::MethodTable& methods) { methods.Add("SetActive", &SkillBar::SetActive); }

void SkillBar::SetActive(bool active)
{
    Engine::Transform* view = SkillBarView.Resolve(*this);
    // A call that changes nothing must not reach the lines below, which would end a held attack
    // and the effect.
    if (!view || view->GetGameObject().ActiveSelf() == active)
        return;
    view->GetGameObject().SetActive(active);
    // Only the view is switched, not the bar's own object; the next OnFrame sees the cleared flag
    // and sends StopAttack.
    m_IsPressed = false;
    DestroyEffect();
}

void SkillBar::InitSkillBar(const std::vector<std::shared_ptr<SkillInfo>>* skillInfos)
{
    (void)skillInfos;
    // The arrival of the skills is the signal; the list itself is not read.
    if (BattleHudServices::Scene().IsMultiPveScene())
        SetExButtonVisble(false);
}

void SkillBar::SetLockFrame(bool isLock)
{
    Engine::Time::SetTimeScale(isLock ? 0.0f : 1.0f);
    m_IsNeedLockGameFrame = isLock;
}

// Reapplies the lock if something else changed the time scale meanwhile. When unlocked it only
// lifts a full stop: a scale of 0 becomes 1, while 0.5 is left alone.
void SkillBar::LockGameFrame()
{
    if (m_IsNeedLockGameFrame)
        Engine::Time::SetTimeScale(0.0f);
    else if (Engine::Time::TimeScale() == 0.0f)
        Engine::Time::SetTimeScale(1.0f);
}

void SkillBar::SetExButtonVisble(bool visible)
{
    if (Ui::UISprite* face = spAshEx.Resolve(*this))
        face->GetGameObject().SetActive(visible);
}

// ---- Frame ----

void SkillBar::OnFrame()
{
    UpdateAngryValue();
    const float delta = Engine::Time::DeltaTime();
    if (m_TipsCD >= 0.0f)
        m_TipsCD -= delta;
    // A button disabled while held counts as released, so the attack does not go on without it.
    if (Ui::UIButton* common = CommonSkillGo.Resolve(*this); common && !common->IsEnabled())
        m_IsPressed = false;
    // StartAttack is repeated on each frame the button is held, StopAttack is sent once on the
    // change. m_IsAttact remembers that a stop is still owed.
    if (m_IsPressed) {
        m_IsAttact = true;
        BattleHudServices::Requests().StartAttack();
    } else if (m_IsAttact) {
        m_IsAttact = false;
        BattleHudServices::Requests().StopAttack();
    }
    // Overlays run on unscaled time and keep emptying while the game is frozen. The tip, guide and
    // flash delays in this method use scaled time and stand still.
    RunOverlays(Engine::Time::UnscaledDeltaTime());
    if (m_ExGuideIn >= 0.0f) {
        m_ExGuideIn -= delta;
        if (m_ExGuideIn <= 0.0f) {
            // Back to the idle value before the dialog opens, so it opens once per request.
            m_ExGuideIn = -1.0f;
            OpenExGuideDlg();
        }
    }
    for (int i = 0; i < c_SkillNum; ++i) {
        // A negative value means no flash is waiting for this button.
        if (m_ChangeFlashIn[i] < 0.0f)
            continue;
        m_ChangeFlashIn[i] -= delta;
        if (m_ChangeFlashIn[i] <= 0.0f) {
            m_ChangeFlashIn[i] = -1.0f;
            PlayerChangeSkillEffect(c_Categories[i]);
        }
    }
}

// Empties the overlays by the share of the duration that has passed. With a duration of 4 s and a
// frame of 0.1 s the fill drops by 0.025, from 1 to 0.975.
void SkillBar::RunOverlays(float unscaledDelta)
{
    auto run = [&](std::array<float, c_SkillNum>& remain, const std::array<float, c_SkillNum>& durations,
                   std::string_view overlay, bool flash) {
        for (int i = 0; i < c_SkillNum; ++i) {
            if (remain[i] <= 0.0f)
                continue;
            Ui::UISprite* sprite = OverlayOf(i, overlay);
            // The sprite's own fill is the running value, so a fill set elsewhere, as by
            // SetSkillEnableByIndex, moves the countdown with it. Without a sprite the stored
            // share continues alone.
            float fill = sprite ? sprite->FillAmount() : remain[i];
            // A zero duration empties at once and avoids a division by zero.
            fill = durations[i] != 0.0f ? fill - unscaledDelta / durations[i] : 0.0f;
            fill = std::clamp(fill, 0.0f, 1.0f);
            if (sprite)
                sprite->SetFillAmount(fill);
            remain[i] = fill;
            // Happens once per countdown, since an empty one is skipped at the top of the loop.
            if (fill <= 0.0f && flash)
                IconFlashByIndex(i);
        }
    };
    run(remainCdTime, skillsCDTime, "skill0/CD", true);
    run(remainInputTime, skillsInputTime, "skill0/InputTime", false);
}

void SkillBar::UpdateAngryValue()
{
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::PlayerSelfInfo();
    // Without player info the gauge keeps its last state.
    if (!info)
        return;
    const bool exInCd = info->IsExSkillInCD.load();
    const float maxRage = info->MaxRage.load();
    // 0 of 0 is empty, never NaN.
    const float share = maxRage > 0.0f ? info->Rage.load() / maxRage : 0.0f;
    if (Ui::UISprite* gauge = spAgeryValueEx.Resolve(*this))
        gauge->SetFillAmount(share > 0.9f && share < 1.0f ? 0.9f : std::clamp(share, 0.0f, 1.0f));
    Ui::UISprite* full = spFullEx.Resolve(*this);
    if (share >= 1.0f && full && BattleHudServices::Scene().IsLoadingEnd()) {
        if (Ui::UISprite* gauge = spAgeryValueEx.Resolve(*this))
            gauge->SetFillAmount(1.0f);
        full->GetGameObject().SetActive(true);
        Ui::UISprite* face = spAshEx.Resolve(*this);
        // One effect at a time, and none while the ex button is hidden or cooling down. An effect
        // already shown is not removed by the cooldown itself but when the rage falls below full.
        if (!goEffect.empty() && !m_RuntimeEffect.Get() && face && face->GetGameObject().ActiveSelf() && !exInCd) {
            Engine::GameObject* effect = ResourceManager::Instance().NewObject(goEffect);
            if (effect) {
                m_RuntimeEffect = effect;
                effect->GetTransform().SetPosition(full->GetTransform().Position());
            }
        }
    } else if (full) {
        // Also reached at full rage while the scene is still loading.
        full->GetGameObject().SetActive(false);
        DestroyEffect();
    }
}

void SkillBar::DestroyEffect()
{
    if (Engine::GameObject* effect = m_RuntimeEffect.Get())
        Engine::Destroy(effect);
    // Cleared at once, so repeated calls do nothing and a new effect need not wait for the old
    // object to go.
    m_RuntimeEffect = nullptr;
}

// ---- Overlays ----

void SkillBar::CastCDByGroup(const std::string& group, float cdTime)
{
    const int index = GetIndexByGroup(group);
    // A negative time or an unknown group is ignored. Zero is allowed: the overlay fills and the
    // next OnFrame empties it and flashes the icon.
    if (cdTime < 0.0f || index < 0)
        return;
    skillsCDTime[index] = cdTime;
    if (Ui::UISprite* overlay = OverlayOf(index, "skill0/CD"))
        overlay->SetFillAmount(1.0f);
    // A share of the overlay, not seconds: 1 is full and makes RunOverlays start counting.
    remainCdTime[index] = 1.0f;
}

void SkillBar::CastInputTimeByGroup(const std::string& group, float inputTime)
{
    const int index = GetIndexByGroup(group);
    // The same rules as for a cooldown, but the end of an input window brings no flash.
    if (inputTime < 0.0f || index < 0)
        return;
    skillsInputTime[index] = inputTime;
    if (Ui::UISprite* overlay = OverlayOf(index, "skill0/InputTime"))
        overlay->SetFillAmount(1.0f);
    remainInputTime[index] = 1.0f;
}

void SkillBar::IconFlashByIndex(int index)
{
    if (Engine::GameObject* bright = GetGoByIndexAndName(index, "skill0/bright")) {
        bright->SetActive(true);
        Ui::TweenAlpha* fade = bright->GetComponent<Ui::TweenAlpha>();
        const bool added = fade == nullptr;
        // An object without a tween gets one, which is then started by hand once its values are
        // set.
        if (added)
            fade = bright->AddComponent<Ui::TweenAlpha>();
        fade->SetFrom(0.0f);
        fade->SetTo(1.0f);
        fade->SetDuration(c_FlashSeconds);
        // Lets the flash play while the time scale is 0, as the cooldown that triggers it also
        // runs then.
        fade->SetIgnoreTimeScale(true);
        if (added)
            fade->PlayForward();
    }
    // Done even when the "bright" child is missing.
    if (Ui::UIButton* button = SkillButton(index))
        button->SetIsEnabled(true);
}

// Changes the fills but starts no countdown: with none running, a disabled button stays covered
// until another event changes it.
void SkillBar::SetSkillEnableByIndex(std::int32_t index, bool enable)
{
    if (index < 0)
        return;
    // The logic sends the started skill's category minus 2, which is the
    // button's index for the four skills; a kBlock start (13) names no
    // button, and the look-up says so on the console.
    const float fill = enable ? 0.0f : 1.0f;
    if (Ui::UISprite* input = OverlayOf(index, "skill0/InputTime"))
        input->SetFillAmount(fill);
    if (Ui::UISprite* cd = OverlayOf(index, "skill0/CD"))
        cd->SetFillAmount(fill);
}

void SkillBar::HandleCastSkillResult(SkillCannotCastType result)
{
    // The text for any reason other than the two tested below.
    int text = 14;
    if (result == SkillCannotCastType::kInCD)
        text = 12;
    else if (result == SkillCannotCastType::kCostNotEnough)
        text = 13;
    // Repeated failed casts stay silent until the wait set by the last tip has run down in
    // OnFrame.
    if (m_TipsCD > 0.0f)
        return;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(text),
                                              UIScreenTipPosEnum::AlignBottom, ScriptRuntime::Vector3());
    m_TipsCD = m_TipsDelta;
}

void SkillBar::ChangeCategorySkillIcon(SkillCategory category, std::int32_t currentSkillId, std::int32_t nextSkillId)
{
    const int index = GetIndexByGroup(category);
    // Only the four skill buttons change icons; kBlock sits at index 4 and is left out.
    if (index < 0 || index > 3)
        return;
    // Stays negative unless the role owns both skills, which tells that case apart from a lock
    // time of 0.
    float lockInputTime = -1.0f;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const SkillInfo* current = nullptr;
        const SkillInfo* next = nullptr;
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            if (!skill)
                continue;
            // Two separate tests, so one skill can match both ids when they are equal.
            if (skill->SkillId == currentSkillId)
                current = skill.get();
            if (skill->SkillId == nextSkillId)
                next = skill.get();
        }
        if (current && next)
            lockInputTime = current->ConfigData ? current->ConfigData->LockInputTime : 0.0f;
    });
    if (lockInputTime < 0.0f)
        return;
    // Run on the next frame at the earliest, as a delayed step does.
    m_ChangeFlashIn[index] = std::max(lockInputTime, 0.0f);
    // Slightly above 0, so that in a frozen game, where the frame's delta is 0, the flash waits
    // until time moves again.
    if (m_ChangeFlashIn[index] == 0.0f)
        m_ChangeFlashIn[index] = 1e-6f;
}

void SkillBar::InitCategorySkillIcon(SkillCategory category)
{
    const int index = GetIndexByGroup(category);
    if (index < 0 || index > 3)
        return;
    std::int32_t first = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // Looks for the skill placed first in this category's chain. The preset is one lower than
        // the category's value, so a preset of 3 matches the category whose value is 4.
        for (const auto& skill : role.Skills().m_AllSkillInfos)
            if (skill && static_cast<int>(skill->Postions.Presets[0]) + 1 == static_cast<int>(category) &&
                skill->Postions.SubPos[0] == 1) {
                first = skill->SkillId;
                return;
            }
    });
    // No such skill: the stored id and a waiting flash are both left as they are.
    if (first == 0)
        return;
    m_InitialSkillIds[index] = first;
    // The button is back at the first skill of its chain: a flash still
    // waiting for a step to the next skill would announce a change undone.
    m_ChangeFlashIn[index] = -1.0f;
}

// Shows the tab effect and restarts its particles; OnFrame calls it when a button's delay has run
// out.
void SkillBar::PlayerChangeSkillEffect(SkillCategory category)
{
    const int index = GetIndexByGroup(category);
    if (index < 0)
        return;
    if (Engine::GameObject* tab = GetGoByIndexAndName(index, "skill0/fight_UI_skilltab")) {
        tab->SetActive(true);
        if (Engine::ParticleSystem* particles = tab->GetComponent<Engine::ParticleSystem>())
            particles->Play();
    }
}

// ---- Hiding ----

void SkillBar::OnHideWindow(const std::string& windowName)
{
    if (windowName != "FightUI")
        return;
    // The stop is sent here and not left to a later frame, and both flags are cleared so OnFrame
    // does not send it again.
    if (m_IsAttact) {
        m_IsAttact = false;
        m_IsPressed = false;
        BattleHudServices::Requests().StopAttack();
    }
    // Breaks a skill still held down and forgets it, so a late release carries kNone and not the
    // same skill again.
    if (m_OnPressedSkillCategory != SkillCategory::kNone) {
        BattleHudServices::Requests().BreakSkill(m_OnPressedSkillCategory);
        m_OnPressedSkillCategory = SkillCategory::kNone;
    }
}

void SkillBar::OnHide()
{
    m_IsPressed = false;
    // Stops a running attack right away, and only if one was requested.
    if (m_IsAttact) {
        m_IsAttact = false;
        BattleHudServices::Requests().StopAttack();
    }
    DestroyEffect();
}

bool SkillBar::IsSceneFinished(int sceneId)
{
    // Stays false when there is no role to read.
    bool finished = false;
    LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { finished = role.Progress().m_SceneInfo.contains(sceneId); });
    return finished;
}

// Only starts the delay, which OnFrame counts down in scaled time before opening the dialog.
// Calling it again restarts the wait.
void SkillBar::ShowExGuideDlg()
{
    // Run on the next frame at the earliest, as a delayed step does.
    m_ExGuideIn = std::max(m_DelayForExGuideDlg, 1e-6f);
}

void SkillBar::OpenExGuideDlg()
{
    SetLockFrame(true);
    Engine::GameObject* dialog = UIManager::Instance().LoadWindowByName(c_ExGuideWindow, Ui::UICamera::MainCamera());
    if (!dialog)
        return;
    int hero = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; }))
        return;
    // Guide texts exist for heroes 1 and 2; for another hero the dialog keeps its own words.
    const int text = hero == 1 ? c_SwordsmanGuideText : hero == 2 ? c_AssassinGuideText : 0;
    if (text == 0)
        return;
    // The dialog may lack either method; the message is then dropped without an error.
    constexpr auto optional = Engine::MessageOptions::DontRequireReceiver;
    dialog->SendMessage("SetTeachWords", Dict::Get(text), optional);
    dialog->SendMessage("SetTweenAlphaDelay", hero, optional);
}
