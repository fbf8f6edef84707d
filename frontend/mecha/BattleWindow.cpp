/*
 * Runs the battle HUD: the own health bar with its trailing hurt bar, name plates, match data,
 * countdown and kill messages. OnInitMenu binds the parts to the container and
 * OnDestroyUIContainer drops them, so a new container is bound afresh. Battle events only set
 * state or fill rows; OnFrame then advances the bars, the clock, the countdown and the message
 * timers. When a countdown runs out, OnFrame queues BattleStart for the logic side, and
 * OnMatchStart later sets the clock going. Plates move between curBars, keyed by actor, and the
 * spare list unUsedBars.
 */
#include "frontend/mecha/BattleWindow.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/RichText.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/NameBar.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIEventHandlers.h"

namespace {

Engine::GameObject* ObjectOf(Engine::Component* component) { return component ? &component->GetGameObject() : nullptr; }

void SetShown(Engine::Component* component, bool shown)
{
    if (Engine::GameObject* obj = ObjectOf(component))
        obj->SetActive(shown);
}

// The own mecha's health, when the world holds an own mecha and the bridge
// its shared record.
bool OwnHealth(float& health)
{
    // Either condition can fail alone, since the state copy and the shared record are separate
    // sources. On false the output is left untouched.
    if (!MechaBattleState::Instance().Current().HasOwnMecha)
        return false;
    const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
    if (!self)
        return false;
    health = self->Blood;
    return true;
}

}

// Shared by the class and not reset with the container, so OnKillTip checks its range before using
// it.
int BattleWindow::tipIndex = 0;

// ---- KillTip ----

void KillTip::Init(Engine::GameObject* row, int rowIndex)
{
    m_TipBase = row;
    m_KillTxt = row != nullptr ? row->GetComponent<Ui::Text>() : nullptr;
    index = rowIndex;
    started = false;
    showTime = max_show_time;
}

void KillTip::Show(const std::string& text)
{
    if (Ui::Text* label = m_KillTxt.Get())
        label->SetText(text);
    if (Engine::GameObject* row = m_TipBase.Get())
        row->SetActive(true);
    started = true;
    // Restarted even if the row is already showing, so a message that overwrites another gets the
    // full time.
    showTime = max_show_time;
}

void KillTip::Step(float dt, int& nextIndex)
{
    if (!started)
        return;
    showTime -= dt;
    if (showTime > 0.0f)
        return;
    if (Engine::GameObject* row = m_TipBase.Get())
        row->SetActive(false);
    started = false;
    // A freed row takes the next message first.
    if (index < nextIndex)
        nextIndex = index;
}

// ---- BattleModeInfo ----

void BattleModeInfo::Init(Engine::Transform& container)
{
    m_Root = &container.GetGameObject();
    auto text = [&container](const char* path) -> Ui::Text* {
        Engine::Transform* child = container.Find(path);
        Ui::Text* found = child != nullptr ? child->GetGameObject().GetComponent<Ui::Text>() : nullptr;
        if (found == nullptr)
            LogicSystem::LogicErrorLog("BattleWindow: the countdown panel lacks {0}", std::string(path));
        return found;
    };
    m_Mode = text(c_Mode);
    m_WaitTimeTxt = text(c_Time);
    inCountDown = false;
}

void BattleModeInfo::StartCountDown(float seconds)
{
    waitTime = seconds;
    inCountDown = true;
    if (Engine::GameObject* root = m_Root.Get())
        root->SetActive(true);
    // Set before the first ShowTime so that Step compares against the number on screen.
    IWaitTime = static_cast<int>(waitTime);
    ShowTime();
}

void BattleModeInfo::Hide()
{
    inCountDown = false;
    if (Engine::GameObject* root = m_Root.Get())
        root->SetActive(false);
}

bool BattleModeInfo::Step(float dt)
{
    if (!inCountDown)
        return false;
    waitTime -= dt;
    // Truncation toward zero: the last second shows "0".
    const int shown = static_cast<int>(waitTime);
    // The text is rewritten only when the whole number changes. From 5 seconds, the first step to
    // 4.98 already shows "4".
    if (shown != IWaitTime) {
        IWaitTime = shown;
        ShowTime();
    }
    if (waitTime > 0.0f)
        return false;
    // Clears inCountDown, so true is returned once for each countdown and the caller starts the
    // match once.
    Hide();
    return true;
}

void BattleModeInfo::ShowTime()
{
    if (Ui::Text* text = m_WaitTimeTxt.Get())
        text->SetText(std::to_string(IWaitTime));
}

// ---- BattleWindow ----

std::span<const WidgetPath> BattleWindow::WidgetPaths() const
{
    using W = BattleWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static storage, since the span handed back refers to this array after the function returns.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_UserName>("tittle/roleData/name", R),
        Widget<&W::m_ExitGame>("tittle/exitBtn", R),
        Widget<&W::m_SettingBtn>("tittle/setting", R),
        Widget<&W::m_HpBar>("tittle/roleData/Bg/bar", R),
        Widget<&W::m_HurtBar>("tittle/roleData/Bg/hurt", R),
        Widget<&W::m_BaseBar>("Names/NameBar", R),
        Widget<&W::m_MatchData>(c_MatchData, R),
        Widget<&W::m_MatchMode>(c_MatchMode, R),
        Widget<&W::m_Kill1>("tittle/Tips/kill1", R),
        Widget<&W::m_Kill2>("tittle/Tips/kill2", R),
        Widget<&W::m_Kill3>("tittle/Tips/kill3", R),
    };
    return s_Widgets;
}

void BattleWindow::OnInitMenu()
{
    HpBarInitLen = 0.0f;
    // The bar's width in the template stands for full health. It is read here, before Show or a
    // hit changes it, and every later width is a share of it.
    if (Ui::RectTransform* hp = m_HpBar.Resolve(*this))
        HpBarInitLen = hp->SizeDelta().x;
    if (Ui::Button* exit = m_ExitGame.Resolve(*this)) {
        exit->GetGameObject().SetActive(false);
        Extensions::SetListener(exit->OnClick(), [this] { Guarded("ExitGame", [this] { ExitGame(); }); });
    }
    if (Ui::Button* setting = m_SettingBtn.Resolve(*this))
        Extensions::SetListener(setting->OnClick(), [this] { Guarded("ShowExit", [this] { ShowExit(); }); });

    unUsedBars.clear();
    curBars.clear();
    baseBar = ObjectOf(m_BaseBar.Resolve(*this));
    if (Engine::GameObject* bar = baseBar.Get()) {
        bar->SetActive(false);
        // The template itself is the first spare bar, and TakeBar copies it only when the spares
        // run out.
        unUsedBars.emplace_back(bar->GetOrAddComponent<NameBar>());
    }

    // The panel objects are created even when their widget is not found; they are then left
    // unbound. OnDestroyUIContainer resets them, so a rebuilt container passes this check and
    // binds again.
    if (!m_BattleInfo) {
        m_BattleInfo = std::make_unique<BattleInfo>();
        if (Ui::RectTransform* data = m_MatchData.Resolve(*this))
            m_BattleInfo->Init(data->GetGameObject().GetTransform());
    }
    if (!m_BattleModeInfo) {
        m_BattleModeInfo = std::make_unique<BattleModeInfo>();
        if (Ui::RectTransform* mode = m_MatchMode.Resolve(*this))
            m_BattleModeInfo->Init(mode->GetGameObject().GetTransform());
    }
    Ui::WidgetRef<Ui::RectTransform>* rows[Max_Kill_Tip] = {&m_Kill1, &m_Kill2, &m_Kill3};
    for (int i = 0; i < Max_Kill_Tip; ++i) {
        Engine::GameObject* row = ObjectOf(rows[i]->Resolve(*this));
        if (row != nullptr)
            row->SetActive(false);
        // A row that is not found is still initialised with null: it keeps its index and timer but
        // shows nothing.
        m_KillTips[static_cast<std::size_t>(i)].Init(row, i);
    }
}

void BattleWindow::OnDestroyUIContainer()
{
    // The panels and bars belong to the container that goes now.
    m_BattleInfo.reset();
    m_BattleModeInfo.reset();
    unUsedBars.clear();
    curBars.clear();
    baseBar = nullptr;
    // The maximum is taken again from the own mecha once the window is in use.
    inited = false;
    hurted = false;
}

void BattleWindow::OnOpened()
{
    std::string nick;
    LobbyClient::Instance().ReadRole([&nick](const RoleInfo& role) { nick = role.m_Nickname; });
    // On a rich text label the nickname is escaped, so markup typed into a name appears as plain
    // characters.
    if (Ui::Text* name = m_UserName.Resolve(*this))
        name->SetText(name->SupportRichText() ? Ui::RichText::Escape(nick) : nick);
    TryInitMaxHp();
}

void BattleWindow::Show(bool showExit)
{
    Open();
    // Both bars go back to full width and the hurt bar is hidden, so nothing of an earlier hit
    // remains on screen.
    SetWidth(m_HpBar.Resolve(*this), HpBarInitLen);
    Ui::RectTransform* hurt = m_HurtBar.Resolve(*this);
    SetWidth(hurt, HpBarInitLen);
    SetShown(hurt, false);
    ShowBattleExit(showExit);
}

void BattleWindow::ShowBattleExit(bool show)
{
    // The two buttons exclude each other here. ShowExit, behind the setting button, later toggles
    // the exit button alone.
    SetShown(m_ExitGame.Resolve(*this), show);
    SetShown(m_SettingBtn.Resolve(*this), !show);
}

void BattleWindow::ShowExit()
{
    if (Ui::Button* exit = m_ExitGame.Resolve(*this))
        exit->GetGameObject().SetActive(!exit->GetGameObject().ActiveSelf());
}

void BattleWindow::ExitGame()
{
    // Queued for the logic side rather than called from the button's click.
    LogicSystem::QueueLogicAction(
        MyAction<bool>::Bind(&WorldSystem::Instance().Scenes(), &WorldSceneChange::ReturnToLogin, "ReturnToLogin"),
        true);
}

void BattleWindow::OnMechaSelected(float hp)
{
    // The first positive value wins; later ones are ignored until inited is cleared, as
    // OnCurUserDead does, so the next mecha brings its own maximum.
    if (hp > 0.0f && !inited) {
        MaxHp = hp;
        LastHp = hp;
        inited = true;
    }
}

void BattleWindow::OnCurUserDead()
{
    inited = false;
    if (UIController::Instance().isUIAviable<ControlerWindow>())
        UIController::Instance().getUI<ControlerWindow>().HidenTarget();
}

void BattleWindow::TryInitMaxHp()
{
    float health = 0.0f;
    // The health found now becomes the maximum, so the bar counts as full at that value. Zero
    // health is refused, and UpdatePlayerHurt tries again next frame.
    if (OwnHealth(health) && health > 0.0f) {
        MaxHp = health;
        LastHp = health;
        inited = true;
        return;
    }
    inited = false;
}

void BattleWindow::SetWidth(Ui::RectTransform* bar, float width)
{
    if (bar != nullptr)
        bar->SetSizeDelta(Engine::Vector2(width, bar->SizeDelta().y));
}

void BattleWindow::UpdatePlayerHurt(float dt)
{
    if (!inited) {
        TryInitMaxHp();
        return;
    }
    float health = 0.0f;
    if (!OwnHealth(health))
        return;
    Ui::RectTransform* hpBar = m_HpBar.Resolve(*this);
    Ui::RectTransform* hurtBar = m_HurtBar.Resolve(*this);
    // Catches gains as well as losses. With a full width of 200 and a maximum of 1000, a drop to
    // 500 sets the health bar to 100 at once, while the hurt bar slides from 200 to 100 and stands
    // at 150 halfway through.
    if (health != LastHp) {
        hurted = true;
        hurtShowTime = 0.0f;
        DestHp = health;
        SetShown(hurtBar, true);
        // A maximum of 0 shows an empty bar rather than divide by it.
        DestHpBarLen = MaxHp > 0.0f ? HpBarInitLen * health / MaxHp : 0.0f;
        // Starts from the hurt bar's present width, so a second hit during the slide carries on
        // from there instead of jumping back.
        SrcHpBarLen = hurtBar != nullptr ? hurtBar->SizeDelta().x : DestHpBarLen;
        SetWidth(hpBar, DestHpBarLen);
        LastHp = health;
    }
    if (!hurted)
        return;
    hurtShowTime += dt;
    // Checked before the division below, which keeps t at 1 or less, so the slide does not run
    // past its goal.
    if (hurtShowTime > Max_Hurt_Show_Time) {
        hurted = false;
        LastHp = DestHp;
        SetShown(hurtBar, false);
        return;
    }
    const float t = hurtShowTime / Max_Hurt_Show_Time;
    SetWidth(hurtBar, SrcHpBarLen + (DestHpBarLen - SrcHpBarLen) * t);
}

// ---- name bars ----

NameBar* BattleWindow::TakeBar()
{
    // Spare entries whose object has been destroyed are thrown away on the way to a usable one.
    while (!unUsedBars.empty()) {
        NameBar* bar = unUsedBars.front().Get();
        unUsedBars.pop_front();
        if (bar != nullptr)
            return bar;
    }
    Engine::GameObject* model = baseBar.Get();
    if (model == nullptr)
        return nullptr;
    // The template may itself be in use as a plate, so the copy can start with another actor's
    // data; OnNewUser fills in its own before it is stored.
    Engine::GameObject* copy = Engine::Instantiate(*model, model->GetTransform().Parent(), false);
    return copy != nullptr ? copy->GetOrAddComponent<NameBar>() : nullptr;
}

void BattleWindow::OnNewUser(const GfxUserInfo& user)
{
    // A second plate for the same actor reuses its bar rather than leave the
    // first one standing.
    // A mecha may come before the window opens: its bar waits in the hidden
    // container.
    if (TransUIContainer() == nullptr && !LoadUIContainer())
        return;
    NameBar* bar = nullptr;
    if (auto it = curBars.find(user.m_ActorId); it != curBars.end())
        bar = it->second.Get();
    if (bar == nullptr)
        bar = TakeBar();
    if (bar == nullptr) {
        LogicSystem::LogicErrorLog("BattleWindow: no name bar template for actor {0}", user.m_ActorId);
        return;
    }
    Engine::GameObject& obj = bar->GetGameObject();
    // A bar is put back under the template's parent; the template is skipped because it already
    // hangs there.
    if (Engine::GameObject* model = baseBar.Get(); model != nullptr && &obj != model)
        obj.GetTransform().SetParent(model->GetTransform().Parent(), false);
    obj.SetActive(true);
    obj.GetTransform().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    // The actor is set before the position is updated, because a reused bar still belongs to its
    // previous actor.
    bar->SetInfo(user.m_CampId, user.m_Nick, user.m_ActorId);
    bar->UpdateActorPos();
    curBars[user.m_ActorId] = bar;
}

void BattleWindow::OnUserDead(std::int32_t actorID)
{
    auto it = curBars.find(actorID);
    if (it == curBars.end())
        return;
    // The bar returns to the spares and its entry is erased, so a repeated death message finds
    // nothing and cannot put the same bar in the list twice.
    if (NameBar* bar = it->second.Get()) {
        bar->OnDead();
        bar->GetGameObject().SetActive(false);
        unUsedBars.emplace_back(bar);
    }
    curBars.erase(it);
}

Engine::GameObject* BattleWindow::CurBar(std::int32_t actorID) const
{
    auto it = curBars.find(actorID);
    NameBar* bar = it != curBars.end() ? it->second.Get() : nullptr;
    return bar != nullptr ? &bar->GetGameObject() : nullptr;
}

// ---- match data, clock and countdown ----

void BattleWindow::OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info)
{
    if (m_BattleInfo)
        m_BattleInfo->Refresh(info, MechaBattleState::Instance().Current().MyCampId);
}

void BattleWindow::OnSetBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t /*gameMode*/)
{
    if (!IsInited() || !m_BattleInfo || !m_BattleModeInfo)
        return;
    // Stored in both cases, but the clock runs only once matchStarted is set. A start of 10 and an
    // end of 600 count down from 10 while the clock waits at 600; a start of 0 sets it running at
    // once.
    m_BattleInfo->matchTime = static_cast<float>(endTime);
    if (startTime > 0) {
        m_BattleModeInfo->StartCountDown(static_cast<float>(startTime));
        return;
    }
    m_BattleModeInfo->Hide();
    m_BattleInfo->matchStarted = true;
}

void BattleWindow::OnMatchStart()
{
    if (MechaBattleState::Instance().Current().HasOwnMecha)
        BattleRobotEventHandler::Instance().ShowSkillWindow();
    // The start can arrive while the countdown is still showing, or before the panels exist, hence
    // the hide and the null checks.
    if (m_BattleModeInfo)
        m_BattleModeInfo->Hide();
    if (m_BattleInfo)
        m_BattleInfo->matchStarted = true;
}

// ---- kill messages ----

void BattleWindow::OnKillTip(const std::string& attacker, const std::string& /*player*/)
{
    // Two rows take turns (the third is bound and ticks but shows none); a
    // new message overwrites the older one when both are busy.
    if (tipIndex >= c_KillRowsInTurn || tipIndex < 0)
        tipIndex = 0;
    KillTip& row = m_KillTips[static_cast<std::size_t>(tipIndex)];
    row.Show(attacker);
    // With both rows free, the first message takes row 0 and moves the index to 1, the second
    // takes row 1 and moves it to 2, and a third wraps to row 0. If row 0 runs out first,
    // KillTip::Step has already set the index back to 0.
    if (row.index == tipIndex)
        ++tipIndex;
}

// ---- the frame ----

void BattleWindow::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    UpdatePlayerHurt(dt);
    if (m_BattleInfo && m_BattleInfo->matchStarted)
        m_BattleInfo->Step(dt);
    if (m_BattleModeInfo && m_BattleModeInfo->Step(dt))
        // The world answers with "ge_matchStart" (and "ge_showSkill" once the
        // own mecha exists).
        LogicSystem::QueueLogicActionWithDelegation(
            MyAction<>::Bind(&WorldSystem::Instance().Mechas(), &WorldMechas::BattleStart, "BattleStart"), {});
    // Each row gets tipIndex by reference and may lower it, so a row freed in this frame is the
    // one the next message uses.
    for (KillTip& tip : m_KillTips)
        tip.Step(dt, tipIndex);
}
