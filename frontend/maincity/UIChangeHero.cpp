/*
 * Runs the scene where a player picks one of the account's roles or creates a new one. Gfx topics
 * drive it: the scene topic fills the slots from the account, a slot click selects its role or
 * switches to creation, and the enter button either sends the selected slot or submits the new
 * name and hero. The slot lists, the chosen hero number, the marked slot and the creation flag are
 * shared by nearly all handlers, so a handler that changes the choice also updates model,
 * introduction and mark. Wait hints put up for the lobby end on a result, a failure or a timeout.
 */
#include "frontend/maincity/UIChangeHero.h"

#include <algorithm>
#include <any>
#include <type_traits>
#include <utility>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyLink.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchManager.h"
#include "frontend/maincity/NicknameCheck.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Turns m_AngleVelocity, which OnHeroRotate treats as radians per second, into the degrees that
// Rotate is given.
constexpr float c_RadiansToDegrees = 180.0f / 3.14159265358979f;

// Slot i: the slot sprite, its empty mark, its card and the card's parts.
constexpr const char* c_SlotPaths[UIChangeHero::c_SlotCount] = {
    "UIRoot/SelectHeroPanel/SelectHero0",
    "UIRoot/SelectHeroPanel/SelectHero1",
    "UIRoot/SelectHeroPanel/SelectHero2",
};
// Entry i belongs to slot i; SelectHero shows the button of the selected role's slot and hides the
// others.
constexpr const char* c_DeletePaths[UIChangeHero::c_SlotCount] = {
    "UIRoot/SelectHeroPanel/DeleteButton0",
    "UIRoot/SelectHeroPanel/DeleteButton1",
    "UIRoot/SelectHeroPanel/DeleteButton2",
};
// Entry i picks hero i + 1 through ButtonCreateHero, so the order here has to follow the hero ids.
constexpr const char* c_HeroButtonPaths[3] = {
    "UIRoot/IntroducePanelCopy/Container/Hero0",
    "UIRoot/IntroducePanelCopy/Container/Hero1",
    "UIRoot/IntroducePanelCopy/Container/Hero2",
};

// Per hero: the model, then weapon, hand mount and back mount of each of
// its weapons ("" where it has only one).
struct HeroPaths {
    const char* Model;
    const char* Weapons[2];
    const char* Hands[2];
    const char* Backs[2];
};
// Entry h fills m_Heroes[h] in OnInit. The weapon, hand and back at the same index belong
// together, because the weapon is moved between exactly those two mounts.
constexpr HeroPaths c_HeroPaths[3] = {
    {"Heroes/Jianshi", {"Heroes/Jianshi/Hand/Weapon", ""}, {"Heroes/Jianshi/Hand", ""}, {"Heroes/Jianshi/Back", ""}},
    {"Heroes/Cike",
     {"Heroes/Cike/HandLeft/WeaponLeft", "Heroes/Cike/HandRight/WeaponRight"},
     {"Heroes/Cike/HandLeft", "Heroes/Cike/HandRight"},
     {"Heroes/Cike/BackLeft", "Heroes/Cike/BackRight"}},
    {"Heroes/Mage", {"Heroes/Mage/Hand/Weapon", ""}, {"Heroes/Mage/Hand", ""}, {"Heroes/Mage/Back", ""}},
};
// The layout's field names of each hero: animation, idle animation, weapon
// delay, select sounds, weapon sounds.
struct HeroFields {
    const char* Anim;
    const char* IdleAnim;
    const char* Delay;
    const char* SelectMusic;
    const char* WeaponMusic;
};
// The order must match c_HeroPaths: entry i of both tables fills the same m_Heroes[i], and a swap
// would give one model another hero's clips and sounds.
constexpr HeroFields c_HeroFields[3] = {
    {"m_HeroJianshiAnim", "m_HeroJianshiIdleAnim", "m_JianshiChangeWeaponDelay", "m_JianshiSelectMusic",
     "m_JianshiWeaponMusic"},
    {"m_HeroCikeAnim", "m_HeroCikeIdleAnim", "m_CikeChangeWeaponDelay", "m_CikeSelectMusic", "m_CikeWeaponMusic"},
    {"m_HeroMageAnim", "m_HeroMageIdleAnim", "m_MageChangeWeaponDelay", "m_MageSelectMusic", "m_MageWeaponMusic"},
};

// Accepts null, so callers can pass the result of a failed lookup or an absent optional widget
// straight in.
void SetActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

// Looks the path up relative to the widget itself. Null comes back for a missing widget as well as
// for a missing child, which SetActive then ignores.
Engine::Transform* Child(Engine::Component* widget, const char* path)
{
    return widget ? widget->GetGameObject().GetTransform().Find(path) : nullptr;
}

void PublishWaitHint(bool shown) { GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWaitHint, shown); }

void RecordEvent(GameEventCode code) { NormLog::Instance().Record(static_cast<std::int32_t>(code)); }

// Replaces the two characters backslash and n, as they stand in the table text, with one real line
// break. The text shrinks by one each time, so the search goes on at at + 1: in a text of two such
// pairs the first is replaced at 0 and the second is then found at 1.
void ReplaceLineBreaks(std::string& text)
{
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
}

// The slot portrait of a hero's PortraitForCell; empty leaves the sprite.
std::string PortraitSprite(const std::string& portrait)
{
    if (portrait == "ci-ke-tou-xiang2")
        return "cike";
    if (portrait == "kuang-zhan-shi-tou-xiang2")
        return "jianshi";
    if (portrait == "fa-shi-tou-xiang2")
        return "fashi";
    // A portrait name outside the three known ones gives an empty string, and SetHeroInfo then
    // keeps the sprite the slot already has.
    return {};
}

}

// Lists the layout paths that are looked up by index in OnInit and therefore do not appear in
// WidgetPaths. A path added to one of the tables above is picked up here by itself; a new child of
// a slot has to be added to the part list.
std::vector<std::string> UIChangeHero::RepeatedPaths()
{
    std::vector<std::string> paths;
    for (int i = 0; i < c_SlotCount; ++i) {
        const std::string slot = c_SlotPaths[i];
        // The empty part yields the slot's own path, so slot 0 gives
        // "UIRoot/SelectHeroPanel/SelectHero0", then the same with "/Sprite", "/Back" and so on.
        for (const char* part : {"", "/Sprite", "/Back", "/Back/Label", "/Back/Head", "/Back/Frame"})
            paths.push_back(slot + part);
        paths.emplace_back(c_DeletePaths[i]);
        paths.emplace_back(c_HeroButtonPaths[i]);
    }
    for (const HeroPaths& hero : c_HeroPaths) {
        paths.emplace_back(hero.Model);
        // A hero with one weapon has "" as its second entry, which is left out: it names no node.
        for (int w = 0; w < 2; ++w)
            for (const char* path : {hero.Weapons[w], hero.Hands[w], hero.Backs[w]})
                if (*path != '\0')
                    paths.emplace_back(path);
    }
    return paths;
}

void UIChangeHero::DeclareMethods(Engine::MethodTable& methods)
{
    // The slots past the three of the layout have no button of their own.
    methods.Add("SelectHero3", &UIChangeHero::SelectHero3);
    methods.Add("SelectHero4", &UIChangeHero::SelectHero4);
}

std::span<const WidgetPath> UIChangeHero::WidgetPaths() const
{
    using W = UIChangeHero;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // The table is static because the returned span only points at it; a local array would be gone
    // once the method returns.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::UIRootGO>("UIRoot", R),
        Widget<&W::m_HeroRoot>("Heroes", R),
        Widget<&W::m_HeroCollider>("Heroes/Collider", O),
        Widget<&W::m_AudioSource>("Heroes/SelectAudio", O),
        Widget<&W::m_WeaponAudioSource>("Heroes/WeaponAudio", O),
        Widget<&W::m_SelectHeroPanel>("UIRoot/SelectHeroPanel", R),
        Widget<&W::m_IntroducePanel>("UIRoot/IntroducePanelCopy", R),
        Widget<&W::m_Introduce>("UIRoot/IntroducePanelCopy/Container/Introduce", O),
        Widget<&W::m_Bula>("UIRoot/IntroducePanelCopy/Container/Bula", O),
        Widget<&W::m_Hint>("UIRoot/IntroducePanelCopy/Container/Label", R),
        Widget<&W::m_NicknameInput>("UIRoot/IntroducePanelCopy/Container/ChatInput/Back", R),
        Widget<&W::m_NicknameLabel>("UIRoot/IntroducePanelCopy/Container/ChatInput/Back/Label", R),
        Widget<&W::m_DiceButton>("UIRoot/IntroducePanelCopy/Container/Dice", O),
        Widget<&W::m_LeftButton>("UIRoot/IntroducePanelCopy/Container/Left", O),
        Widget<&W::m_RightButton>("UIRoot/IntroducePanelCopy/Container/Right", O),
        Widget<&W::m_ChatInput>("UIRoot/ChatInput", O),
        Widget<&W::m_EnterButton>("UIRoot/ScenePanel/EnterGame", R),
        Widget<&W::m_EnterLabel>("UIRoot/ScenePanel/EnterGame/Label", O),
        Widget<&W::m_ReturnButton>("UIRoot/ScenePanel/ReturnLogin", R),
        Widget<&W::m_ReturnLabel>("UIRoot/ScenePanel/ReturnLogin/Label", O),
        Widget<&W::m_TitleSprite>("UIRoot/Title/Sprite", O),
    };
    return s_Widgets;
}

// Reads the layout's tuning values and, for each hero, the clips, sounds and weapon delay under
// the names in c_HeroFields.
void UIChangeHero::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("m_AngleVelocity", m_AngleVelocity);
    for (std::size_t i = 0; i < m_Heroes.size(); ++i) {
        HeroParts& hero = m_Heroes[i];
        const HeroFields& names = c_HeroFields[i];
        fields.Read(names.Anim, hero.Anim);
        fields.Read(names.IdleAnim, hero.IdleAnim);
        fields.Read(names.Delay, hero.ChangeWeaponDelay);
        // When the field cannot be read, the clips already held stay as they are. Otherwise they
        // are replaced, and a path that loads no clip is reported while the remaining paths are
        // still loaded.
        const auto readClips = [&fields](const char* name, std::vector<std::shared_ptr<Engine::AudioClip>>& clips) {
            std::vector<std::string> paths;
            if (!fields.Read(name, paths))
                return;
            clips.clear();
            for (const std::string& path : paths) {
                if (auto clip = fields.LoadAsset<Engine::AudioClip>(path))
                    clips.push_back(std::move(clip));
                else
                    fields.Fail(std::string(name) + ": no audio clip \"" + path + "\"");
            }
        };
        readClips(names.SelectMusic, hero.SelectMusic);
        readClips(names.WeaponMusic, hero.WeaponMusic);
    }
}

// Looks up the nodes first, since BindButtons works on the references found here, then subscribes
// to the topics. The scene ends up hidden and waits for GeCreateHeroScene to show it.
void UIChangeHero::OnInit()
{
    // The delete dialog's callback holds a weak reference to this token. When the token goes, an
    // answer that comes late finds it expired and does not touch the window.
    m_CallbackLife = std::make_shared<int>(0);
    Engine::Transform& own = GetGameObject().GetTransform();
    // Fills a reference from a path below this window. An empty path leaves the reference unset,
    // which is how the missing second weapon of a hero stays null.
    const auto find = [&own]<class T>(Engine::ObjectRef<T>& ref, const char* path) {
        if (*path == '\0')
            return;
        Engine::Transform* node = own.Find(path);
        T* found = nullptr;
        // A Transform is the found node itself; any other type is fetched as a component of the
        // node's object.
        if constexpr (std::is_same_v<T, Engine::Transform>)
            found = node;
        else
            found = node ? node->GetGameObject().template GetComponent<T>() : nullptr;
        ref = found;
    };
    for (int i = 0; i < c_SlotCount; ++i) {
        find(m_Slots[static_cast<std::size_t>(i)], c_SlotPaths[i]);
        find(DeleteButtons[static_cast<std::size_t>(i)], c_DeletePaths[i]);
        find(m_HeroButtons[static_cast<std::size_t>(i)], c_HeroButtonPaths[i]);
    }
    for (std::size_t h = 0; h < m_Heroes.size(); ++h) {
        HeroParts& hero = m_Heroes[h];
        find(hero.Model, c_HeroPaths[h].Model);
        for (std::size_t w = 0; w < 2; ++w) {
            find(hero.Weapons[w], c_HeroPaths[h].Weapons[w]);
            find(hero.Hands[w], c_HeroPaths[h].Hands[w]);
            find(hero.Backs[w], c_HeroPaths[h].Backs[w]);
        }
        // The facing each hero turns back to when it is shown again.
        if (Engine::Transform* model = hero.Model.Get())
            hero.InitRotation = model->Rotation();
    }

    Subscribe(GfxTopics::GeCreateHeroScene, [this](bool visible) { SetSceneAndLoadHero(visible); });
    Subscribe(GfxTopics::GeNicknameResult,
              [this](const std::vector<std::string>& names) { OnReceiveNicknames(names); });
    Subscribe(GfxTopics::GeRoleEnterLog, [](const std::string&, std::int32_t, const std::string&, std::uint64_t,
                                            std::int32_t, const std::string&) { RecordEvent(GameEventCode::Enter); });
    Subscribe(GfxTopics::GeCreateheroResult, [this](bool result) { CreateHeroResult(result); });
    // A creation the lobby never got (a name it cannot carry) fails as a refused one does.
    Subscribe(GfxTopics::GeLobbyRequestFailed, [this](std::int32_t request) {
        // The topic carries failures of every kind of request, so the id is compared. Without a
        // pending creation the failure is ignored, for instance when OnFrame has already ended the
        // wait and shown the same text.
        if (request == static_cast<std::int32_t>(JsonMessageID::CreateRole) && m_AwaitingCreate)
            CreateHeroResult(false);
    });
    Subscribe(GfxTopics::GeEnterResult, [this](std::int32_t ret) { OnRoleEnterResult(ret); });
    Subscribe(GfxTopics::GeRoleenterTimeout, [this] { OnRoleEnterTimeout(); });
    Subscribe(GfxTopics::GeRolelistResult, [this](bool success) { OnRoleListResult(success); });

    ChangeHeroIntroduce(-1);
    // Hidden until the scene topic arrives; the subscriptions above must already be in place by
    // then.
    SetSceneVisible(false);
    ListenToFingers(true);
    BindButtons();
}

void UIChangeHero::BindButtons()
{
    // Wraps each handler in Guarded under a site name and skips a button the layout does not have.
    // The handler is copied into the click closure because the one passed in ends with this call.
    const auto bind = [this](Ui::UIButton* button, const char* site, auto handler) {
        if (button)
            button->onClick.Add([this, site, handler] { Guarded(site, [this, handler] { handler(); }); });
    };
    for (int i = 0; i < c_SlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The slot is referenced as a sprite, so its button is taken from the same object.
        if (Ui::UISprite* slot = m_Slots[index].Get())
            bind(slot->GetGameObject().GetComponent<Ui::UIButton>(), "SelectHero", [this, i] { SelectHero(i); });
        bind(DeleteButtons[index].Get(), "DeleteButtonClick", [this, i] { DeleteButtonClick(i); });
        bind(m_HeroButtons[index].Get(), "ButtonCreateHero", [this, i] { ButtonCreateHero(i); });
        // No role is selected yet, so no delete button may show; SelectHero turns on the one that
        // belongs to the selection.
        if (Ui::UIButton* button = DeleteButtons[index].Get())
            button->GetGameObject().SetActive(false);
    }
    bind(m_EnterButton.Resolve(*this), "EnterGame", [this] { EnterGame(); });
    bind(m_ReturnButton.Resolve(*this), "ReturnLogin", [this] { ReturnLogin(); });
    bind(m_DiceButton.Resolve(*this), "ButtonForNickName", [this] { ButtonForNickName(); });
    bind(m_LeftButton.Resolve(*this), "LeftButtonClick", [this] { LeftButtonClick(); });
    bind(m_RightButton.Resolve(*this), "RightButtonClick", [this] { RightButtonClick(); });
    if (Ui::UIInput* input = m_NicknameInput.Resolve(*this))
        input->onChange.Add([this] { Guarded("Change", [this] { Change(); }); });
}

void UIChangeHero::OnHide()
{
    // A hint this scene put up does not outlive it.
    EndCreateHint();
}

void UIChangeHero::OnFrame()
{
    // Ends a creation wait that got no answer in time and shows the text a refusal shows. The
    // panel stays in creation mode, so the player can submit again.
    if (m_AwaitingCreate && Engine::Time::GameTimeAsDouble() - m_CreateHintAt >= c_CreateHintSeconds) {
        EndCreateHint();
        ChooseYesOrNoVisible(Dict(c_CreateFailedText), true);
    }
}

std::string UIChangeHero::Dict(int id) const { return StrDictionaryProvider::Instance().GetDictString(id); }

// Copies the needed fields while ReadAccount runs, so nothing points into the account afterwards.
// Null entries are skipped, which closes gaps: with the second of three entries null, the third
// role gets index 1.
std::vector<UIChangeHero::SlotRole> UIChangeHero::AccountRoles() const
{
    std::vector<SlotRole> roles;
    LobbyClient::Instance().ReadAccount([&roles](const AccountInfo& account, const DeviceInfo&) {
        for (const auto& role : account.Players)
            if (role)
                roles.push_back({role->m_Guid, role->m_HeroId, role->m_Level, role->m_Nickname});
    });
    return roles;
}

// ---- Selection

void UIChangeHero::SetSceneAndLoadHero(bool vis)
{
    InitHeroInfoUI();
    UIManager::Instance().HideWindowByName("Dialog");
    UIManager::Instance().HideWindowByName("ServerSelect");
    SetSceneVisible(vis);
    OkToLoadHero(AccountRoles());
}

// Puts each slot into its empty look: no text, card hidden, empty mark shown, delete button
// hidden. Whether the slot itself is active and how wide it is stays unchanged; ShowSlot and
// WitchButtonPress handle those.
void UIChangeHero::InitHeroInfoUI()
{
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        Ui::UISprite* slot = m_Slots[i].Get();
        if (Engine::Transform* label = Child(slot, "Back/Label"))
            if (Ui::UILabel* text = label->GetGameObject().GetComponent<Ui::UILabel>())
                text->SetText(std::string());
        SetActive(Child(slot, "Back"), false);
        SetActive(Child(slot, "Sprite"), true);
        if (Ui::UIButton* button = DeleteButtons[i].Get())
            button->GetGameObject().SetActive(false);
    }
}

// Rebuilds the slot lists and selects the first role. Both lists are indexed by slot and have to
// stay equally long, since SelectHero checks the length of playguidlist and then reads heroidlist.
void UIChangeHero::OkToLoadHero(const std::vector<SlotRole>& playlist)
{
    RecordEvent(GameEventCode::ShowHeroUI);
    heroidlist.clear();
    playguidlist.clear();
    if (Engine::Camera* camera = Engine::Camera::Main())
        camera->GetTransform().SetPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    // Without roles, slot 0 counts as empty, so selecting it goes straight to creation, which also
    // sets num to a real hero.
    if (playlist.empty()) {
        num = 0;
        SelectHero(0);
        return;
    }
    InitHeroInfoUI();
    // Roles beyond the slots are not listed. With five roles and three slots, the first three are
    // filled.
    const int n = std::min(static_cast<int>(playlist.size()), c_SlotCount);
    for (int i = 0; i < n; ++i) {
        const SlotRole& role = playlist[static_cast<std::size_t>(i)];
        SetHeroInfo(i, role);
        playguidlist.push_back(role.Guid);
        heroidlist.push_back(role.HeroId);
    }
    // Shows the first free slot as the place to create a role: with one role that is slot 1. With
    // all three slots taken there is none left to show.
    if (n <= 2)
        ShowSlot(n, true);
    num = heroidlist.front();
    ChangeHeroIntroduce(num % HeroCount);
    ShowHeroAndDoAction(num);
    WitchButtonPress(0);
}

void UIChangeHero::ShowSlot(int slot, bool shown)
{
    if (slot < 0 || slot >= c_SlotCount)
        return;
    if (Ui::UISprite* sprite = m_Slots[static_cast<std::size_t>(slot)].Get())
        sprite->GetGameObject().SetActive(shown);
}

// Fills a slot's card and swaps the empty mark for it. Missing parts of the card are skipped one
// by one, so the others are still filled.
void UIChangeHero::SetHeroInfo(int slot, const SlotRole& pi)
{
    if (slot < 0 || slot >= c_SlotCount)
        return;
    Ui::UISprite* sprite = m_Slots[static_cast<std::size_t>(slot)].Get();
    if (!sprite)
        return;
    sprite->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    sprite->GetGameObject().SetActive(true);
    SetActive(Child(sprite, "Back"), true);
    // The nickname is escaped so that brackets a player typed are not read as label markup, while
    // the italic tags around it are. Level 12 and the name Ann give "[i]Lv.12", a line break and
    // "Ann[-]".
    if (Engine::Transform* label = Child(sprite, "Back/Label"))
        if (Ui::UILabel* text = label->GetGameObject().GetComponent<Ui::UILabel>())
            text->SetText("[i]Lv." + std::to_string(pi.Level) + "\n" + Ui::Markup::Escape(pi.Nickname) + "[-]");
    if (Engine::Transform* head = Child(sprite, "Back/Head"))
        if (Ui::UISprite* portrait = head->GetGameObject().GetComponent<Ui::UISprite>())
            if (const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(pi.HeroId)) {
                std::string name = PortraitSprite(row->m_PortraitForCell);
                if (!name.empty())
                    portrait->SetSpriteName(std::move(name));
            }
    SetActive(Child(sprite, "Sprite"), false);
}

// A slot past the known roles starts creation, any other selects its role. With two roles, slots 0
// and 1 select and slot 2 creates.
void UIChangeHero::SelectHero(int slot)
{
    if (slot < 0 || slot >= c_SlotCount)
        return;
    if (static_cast<int>(playguidlist.size()) <= slot) {
        // CreateHero has to run before WitchButtonPress below: it remembers the slot marked until
        // now as the one ReturnLogin goes back to.
        CreateHero();
    } else {
        // The button of the chosen slot is shown and the rest are hidden, so a deletion can be
        // started for the selected role alone.
        for (std::size_t i = 0; i < DeleteButtons.size(); ++i)
            if (Ui::UIButton* button = DeleteButtons[i].Get())
                button->GetGameObject().SetActive(static_cast<int>(i) == slot);
        num = heroidlist[static_cast<std::size_t>(slot)];
        ShowHeroAndDoAction(num);
        ChangeHeroIntroduce(num % HeroCount);
    }
    ShowEnterButton(true);
    WitchButtonPress(slot);
}

void UIChangeHero::SelectHero3() { SelectExtraHero(3, true); }

void UIChangeHero::SelectHero4() { SelectExtraHero(4, false); }

// Works like SelectHero but leaves the delete buttons alone, and the caller decides whether the
// model on show changes.
void UIChangeHero::SelectExtraHero(int slot, bool showModel)
{
    if (static_cast<int>(playguidlist.size()) <= slot) {
        CreateHero();
    } else {
        num = heroidlist[static_cast<std::size_t>(slot)];
        if (showModel)
            ShowHeroAndDoAction(num);
        ChangeHeroIntroduce(num % HeroCount);
    }
    ShowEnterButton(true);
    WitchButtonPress(slot);
}

void UIChangeHero::ShowEnterButton(bool shown)
{
    if (Ui::UIButton* button = m_EnterButton.Resolve(*this))
        button->GetGameObject().SetActive(shown);
}

// Moves the selection mark and stores the slot that EnterGame later sends. A negative slot changes
// nothing.
void UIChangeHero::WitchButtonPress(int sign)
{
    if (sign < 0)
        return;
    // Slots 3 and 4 have no sprite in the three-slot layout: only the mark moves.
    if (signforbuttonpress >= 0 && signforbuttonpress < c_SlotCount)
        if (Ui::UISprite* previous = m_Slots[static_cast<std::size_t>(signforbuttonpress)].Get()) {
            previous->SetWidth(c_SlotWidth);
            SetActive(Child(previous, "Back/Frame"), false);
        }
    if (sign < c_SlotCount)
        if (Ui::UISprite* current = m_Slots[static_cast<std::size_t>(sign)].Get()) {
            current->SetWidth(c_SelectedSlotWidth);
            SetActive(Child(current, "Back/Frame"), true);
        }
    signforbuttonpress = sign;
    RecordEvent(GameEventCode::SelectHero);
}

// The button serves both modes: in creation mode it submits the new role, otherwise it enters with
// the marked slot.
void UIChangeHero::EnterGame()
{
    if (signforcreate) {
        Yes();
        return;
    }
    SetHeroVisibleById(m_CurHeroId, false);
    // The hint goes up before the event is published, so a result that arrives during the call
    // takes it down afterwards and not before.
    PublishWaitHint(true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRoleEnter, signforbuttonpress);
}

void UIChangeHero::OnRoleEnterResult(std::int32_t ret)
{
    // One hint end: the creation's wait, if any, is this same hint.
    m_AwaitingCreate = false;
    PublishWaitHint(false);
    if (ret == static_cast<std::int32_t>(RoleEnterResult::Success)) {
        // The scene is done: the city's loading unloads the window.
        DropSubscriptions();
        // The handler held by TouchManager captures this window, so it has to be removed before
        // the window goes.
        ListenToFingers(false);
        StopAllRoutines();
        UIManager::Instance().HideWindowByName(c_WindowName);
        return;
    }
    // Only this code brings up the failure dialog; for other unsuccessful codes nothing more
    // happens than the end of the hint.
    if (ret == static_cast<std::int32_t>(RoleEnterResult::UnknownError))
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict(c_EnterFailedText),
                                                           Dict(c_ConfirmText), std::any(), std::any(),
                                                           MyAction<std::int32_t>(), false);
}

// Ends the wait as a result would, and tells the player with a timeout text of its own. The
// subscriptions stay, so the scene can be used further.
void UIChangeHero::OnRoleEnterTimeout()
{
    m_AwaitingCreate = false;
    PublishWaitHint(false);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict(c_EnterTimeoutText),
                                                       Dict(c_ConfirmText), std::any(), std::any(),
                                                       MyAction<std::int32_t>(), false);
}

void UIChangeHero::DeleteButtonClick(int slot)
{
    // The role is the one the slot shows when the dialog opens: a reload
    // before the answer cannot turn the confirm into another role's deletion.
    const std::vector<SlotRole> roles = AccountRoles();
    // The slot must exist both in the account as it is now and among the roles on show, because
    // the two can differ after a change that was not reloaded.
    if (slot < 0 || slot >= static_cast<int>(roles.size()) || slot >= static_cast<int>(playguidlist.size()))
        return;
    const std::int32_t heroId = roles[static_cast<std::size_t>(slot)].HeroId;
    const std::string nickname = roles[static_cast<std::size_t>(slot)].Nickname;
    // Hero id and nickname are captured by value, since the local role list is gone when the
    // dialog answers.
    MyAction<std::int32_t> callback(
        [this, heroId, nickname, alive = std::weak_ptr<int>(m_CallbackLife)](std::int32_t btn) {
            // Button 1 is the confirm; any other answer deletes nothing. The token is checked
            // before Guarded is called, because that call already uses the window.
            if (btn != 1 || alive.expired())
                return;
            Guarded("DeleteRole", [&] {
                LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteRole, heroId, nickname);
                // Queued behind the deletion: the list that answers lacks the role.
                LogicSystem::QueueLogicAction(
                    MyAction<bool>([](bool) { LobbyNetworkSystem::Instance().Link().OnRequestRoleList(); }), true);
                // Marks the next role list as the one this deletion waits for, so that
                // OnRoleListResult reloads the slots.
                m_AwaitingRoleList = true;
            });
        });
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict(c_DeleteConfirmText),
                                                       std::string(), std::any(Dict(c_ConfirmText)),
                                                       std::any(Dict(c_CancelText)), std::move(callback), false);
}

void UIChangeHero::OnRoleListResult(bool success)
{
    // Lists that no deletion asked for leave the selection alone; reacting to each one would throw
    // the player back to the first role.
    if (!m_AwaitingRoleList)
        return;
    // Cleared before the success check, so a failed list ends the wait too and the slots keep what
    // they show.
    m_AwaitingRoleList = false;
    if (!success)
        return;
    InitHeroInfoUI();
    OkToLoadHero(AccountRoles());
}

// ---- The models

void UIChangeHero::SetHeroVisibleById(int heroId, bool visible)
{
    // The id is checked before Hero() is called, which is meant for real heroes only. Hero 0, for
    // example, is ignored.
    if (!IsHero(heroId))
        return;
    SetActive(Hero(heroId).Model.Get(), visible);
}

// Switches each of the three models on or off. An id outside 1 to 3 matches none and hides them
// all.
void UIChangeHero::SetOnlyHeroVisible(int onlyHeroId)
{
    for (int id = 1; id <= 3; ++id)
        SetHeroVisibleById(id, id == onlyHeroId);
}

void UIChangeHero::SetHeroVisibleFalse()
{
    for (int id = 1; id <= 3; ++id)
        SetHeroVisibleById(id, false);
}

// Shows one hero and plays its entrance: weapons in the hands, sounds, the clip, then after the
// hero's delay the weapons move to the back. An id that is no hero leaves all models hidden and
// stops there, though m_CurHeroId takes it.
void UIChangeHero::ShowHeroAndDoAction(int heroId)
{
    SetOnlyHeroVisible(heroId);
    m_CurHeroId = heroId;
    // An earlier hero's weapon move is cancelled.
    StopAllRoutines();
    if (!IsHero(heroId))
        return;
    HeroParts& hero = Hero(heroId);
    for (std::size_t w = 0; w < hero.Weapons.size(); ++w) {
        Engine::Transform* weapon = hero.Weapons[w].Get();
        Engine::Transform* hand = hero.Hands[w].Get();
        if (!weapon || !hand)
            continue;
        // An earlier showing may have left the weapon on the back, so it returns to the hand with
        // no offset or turn of its own before the animation starts.
        weapon->SetParent(hand, false);
        weapon->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
        weapon->SetLocalRotation(Engine::Quaternion::Identity());
    }
    PlayRandom(m_AudioSource.Resolve(*this), hero.SelectMusic);
    PlayRandom(m_WeaponAudioSource.Resolve(*this), hero.WeaponMusic);
    PlayAnimations(hero);
    // One routine runs for each weapon present, so a hero with two weapons moves both after the
    // same delay.
    for (std::size_t w = 0; w < hero.Weapons.size(); ++w)
        if (hero.Weapons[w].Get())
            StartRoutine(MoveWeaponToBack(heroId, w, hero.ChangeWeaponDelay));
    // Undoes the turning done by finger, so a hero shown again faces as it did at the start.
    if (Engine::Transform* model = hero.Model.Get())
        model->SetRotation(hero.InitRotation);
}

void UIChangeHero::PlayRandom(Engine::AudioSource* source, const std::vector<std::shared_ptr<Engine::AudioClip>>& clips)
{
    if (!source || clips.empty())
        return;
    // Both bounds are inclusive, hence the minus one: three clips give 0 to 2. The empty list has
    // to be turned away above, as its size minus one would wrap around.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    source->SetClip(clips[pick(m_Random)]);
    source->Play();
}

void UIChangeHero::PlayAnimations(HeroParts& hero)
{
    Engine::Transform* model = hero.Model.Get();
    if (!model)
        return;
    Engine::GameObject& object = model->GetGameObject();
    Engine::Animation* animation = object.GetComponent<Engine::Animation>();
    if (!animation)
        return;
    // A clip that is unnamed or cannot be prepared is skipped by itself; the idle clip is still
    // queued.
    if (!hero.Anim.empty() && ResourceSystem::PrepareAnimation(&object, hero.Anim)) {
        // A clip that is still running is stopped first, so picking the same hero twice starts it
        // over.
        if (animation->IsPlaying(hero.Anim))
            animation->Stop(hero.Anim);
        animation->Play(hero.Anim);
    }
    if (!hero.IdleAnim.empty() && ResourceSystem::PrepareAnimation(&object, hero.IdleAnim))
        animation->PlayQueued(hero.IdleAnim);
}

// Takes an id and an index by value and looks the nodes up after the wait, because a node may be
// gone by then. StopAllRoutines cancels it when another hero is shown during the delay.
Engine::Routine UIChangeHero::MoveWeaponToBack(int heroId, std::size_t weapon, float delay)
{
    co_await Engine::Wait::Seconds{delay};
    Guarded("ChangeWeapon", [&] {
        HeroParts& hero = Hero(heroId);
        Engine::Transform* item = hero.Weapons[weapon].Get();
        Engine::Transform* back = hero.Backs[weapon].Get();
        // Without a back mount the weapon simply stays in the hand.
        if (!hero.Model.Get() || !item || !back)
            return;
        item->SetParent(back, false);
        item->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
        item->SetLocalRotation(Engine::Quaternion::Identity());
    });
}

// Shows the hero's two texts. A negative id or one without a table row leaves the texts of the
// hero before.
void UIChangeHero::ChangeHeroIntroduce(int heroid)
{
    if (heroid < 0)
        return;
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroid);
    if (!row)
        return;
    // The texts are copied because the line breaks are replaced in place, and the table row must
    // stay as loaded.
    std::string bula = row->m_HeroIntroduce2;
    std::string introduce = row->m_HeroIntroduce1;
    ReplaceLineBreaks(bula);
    ReplaceLineBreaks(introduce);
    if (Ui::UILabel* label = m_Bula.Resolve(*this))
        label->SetText(std::move(bula));
    if (Ui::UILabel* label = m_Introduce.Resolve(*this))
        label->SetText(std::move(introduce));
}

// Interface and models hang under separate roots, so both are switched together.
void UIChangeHero::SetSceneVisible(bool vis)
{
    SetActive(UIRootGO.Resolve(*this), vis);
    SetActive(m_HeroRoot.Resolve(*this), vis);
}

void UIChangeHero::ListenToFingers(bool listen)
{
    // Asking for the present state again does nothing, so the handler is never added twice and
    // each turn counts once.
    if (listen == m_ListeningToFingers)
        return;
    if (listen) {
        // The handler is kept in a member because the same one is needed again for the removal.
        m_FingerHandler = MyAction<FingerEvent*>(
            [this](FingerEvent* event) { Guarded("OnFingerEvent", [&] { OnFingerEvent(event); }); });
        TouchManager::OnFingerEvent() += m_FingerHandler;
    } else {
        TouchManager::OnFingerEvent() -= m_FingerHandler;
        m_FingerHandler = {};
    }
    m_ListeningToFingers = listen;
}

void UIChangeHero::OnFingerEvent(FingerEvent* event)
{
    // Events of other kinds, and a null event, give null here and are ignored.
    const auto* motion = dynamic_cast<const FingerMotionEvent*>(event);
    if (!motion)
        return;
    Engine::Transform* collider = m_HeroCollider.Resolve(*this);
    const Engine::GameObject* hovered = Ui::UICamera::HoveredObject();
    OnFingerMotion(*motion, collider && hovered == &collider->GetGameObject());
}

void UIChangeHero::OnFingerMotion(const FingerMotionEvent& motion, bool overCollider)
{
    if (!overCollider)
        return;
    const Engine::Vector2 position = motion.Position();
    // Only an update turns the model; other phases just record the position, so the first update
    // has a start to compare with. Moving from x 100 to x 120 gives -1, moving back gives 1.
    if (motion.Phase() == FingerMotionPhase::Updated)
        OnHeroRotate(m_CurHeroId, position.x > m_LastFingerPos.x ? -1 : 1);
    m_LastFingerPos = position;
}

void UIChangeHero::OnHeroRotate(int heroId, int clockwise)
{
    if (!IsHero(heroId))
        return;
    Engine::Transform* model = Hero(heroId).Model.Get();
    if (!model)
        return;
    // The turn depends on frame time and not on how far the finger moved. With a velocity of 1 and
    // a frame of 0.02 seconds it is about 1.15 degrees.
    const float degrees =
        static_cast<float>(clockwise) * Engine::Time::DeltaTime() * m_AngleVelocity * c_RadiansToDegrees;
    model->Rotate(Engine::Vector3(0.0f, degrees, 0.0f));
}

// ---- Creation mode

void UIChangeHero::CreateHero()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateNickname);
    ShowHeroAndDoAction(static_cast<int>(HeroIdEnum::WARRIOR));
    ChangeHeroIntroduce(static_cast<int>(HeroIdEnum::WARRIOR));
    num = static_cast<int>(HeroIdEnum::WARRIOR);
    // Taken while the mark is still on the old slot; the callers move it to the clicked one after
    // this method returns.
    lastselectbut = signforbuttonpress;
    ChangeActionShowAbout(1);
}

// Switches the panels, title and button texts between creation (1) and selection (any other
// value). The flag set here also decides what the enter button does.
void UIChangeHero::ChangeActionShowAbout(int actionsign)
{
    const bool creating = actionsign == 1;
    signforcreate = creating;
    SetActive(m_SelectHeroPanel.Resolve(*this), !creating);
    SetActive(m_ChatInput.Resolve(*this), creating);
    SetActive(m_IntroducePanel.Resolve(*this), creating);
    // The return button exists for leaving creation mode, so it is hidden while selecting.
    if (Ui::UIButton* back = m_ReturnButton.Resolve(*this))
        back->GetGameObject().SetActive(creating);
    if (Ui::UISprite* title = m_TitleSprite.Resolve(*this))
        title->SetSpriteName(creating ? "chuang-jian-jue-se" : "xuan-ze-jue-se");
    if (Ui::UILabel* label = m_EnterLabel.Resolve(*this))
        label->SetText(Dict(creating ? c_CreateEnterText : c_SelectEnterText));
    if (Ui::UILabel* label = m_ReturnLabel.Resolve(*this))
        label->SetText(Dict(creating ? c_CreateBackText : c_SelectBackText));
}

// Goes back from creation to the role selected before. With no role left, no model is shown and
// the enter button is hidden.
void UIChangeHero::ReturnLogin()
{
    const int roles = static_cast<int>(playguidlist.size());
    // The slot to go back to is a role's: an empty one would start creating again.
    const int slot = lastselectbut >= 0 && lastselectbut < roles ? lastselectbut : 0;
    // All models are hidden first, so the hero picked for creation disappears even when there is
    // no role to show in its place.
    SetHeroVisibleFalse();
    if (roles > 0)
        SelectHero(slot);
    ShowEnterButton(roles > 0);
    if (!signforcreate)
        return;
    if (slot < roles) {
        num = heroidlist[static_cast<std::size_t>(slot)];
        ChangeHeroIntroduce(num % HeroCount);
    }
    WitchButtonPress(slot);
    ChangeActionShowAbout(0);
}

void UIChangeHero::ButtonCreateHero(int index)
{
    if (index < 0 || index > 2)
        return;
    // Buttons count from 0 and heroes from 1: button 2 picks hero 3.
    num = index + 1;
    ShowHeroAndDoAction(num);
    ChangeHeroIntroduce(num);
}

void UIChangeHero::ButtonCreateHeroColourScale(int newnum)
{
    // Hero 0 is no hero: the number stays one of the three.
    if (!IsHero(newnum))
        return;
    num = newnum;
    ChangeHeroIntroduce(num);
}

void UIChangeHero::LeftButtonClick()
{
    // Wraps around within 1 to 3: from 1 it goes to 3, from 3 to 2. A num of 0 also leads to 3.
    num = num <= 1 ? 3 : num - 1;
    ShowHeroAndDoAction(num);
    ChangeHeroIntroduce(num);
}

void UIChangeHero::RightButtonClick()
{
    // The opposite direction: from 3 it goes to 1, from 1 to 2.
    num = num >= 3 ? 1 : num + 1;
    ShowHeroAndDoAction(num);
    ChangeHeroIntroduce(num);
}

// A new list replaces the old one and the position returns to the start, so unused names of the
// old list are dropped.
void UIChangeHero::OnReceiveNicknames(const std::vector<std::string>& nicknameList)
{
    m_NicknameList = nicknameList;
    m_NicknameCount = 0;
}

void UIChangeHero::ButtonForNickName()
{
    // Each click uses up one name. With two names the first two clicks fill the input, and the
    // third asks for a new list without setting a name itself.
    if (m_NicknameCount < m_NicknameList.size()) {
        SetHeroNickName(m_NicknameList[m_NicknameCount]);
        ++m_NicknameCount;
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateNickname);
}

void UIChangeHero::SetHeroNickName(const std::string& nickname)
{
    // The input receives the name as it is, since that value is what gets submitted; only the
    // label needs the escaped form.
    if (Ui::UIInput* input = m_NicknameInput.Resolve(*this))
        input->SetValue(nickname);
    if (Ui::UILabel* label = m_NicknameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(nickname));
}

// Reads the name from the input, or from the label when there is no input. False means neither
// widget exists and nickname is unchanged.
bool UIChangeHero::GetHeroNickName(std::string& nickname)
{
    // The input's value is the text as typed; its label shows it escaped.
    if (Ui::UIInput* input = m_NicknameInput.Resolve(*this)) {
        nickname = input->Value();
        return true;
    }
    if (Ui::UILabel* label = m_NicknameLabel.Resolve(*this)) {
        nickname = label->PrintedText();
        return true;
    }
    return false;
}

// Runs on each change of the input. The hint is cleared first, so an old complaint or failure text
// vanishes as soon as the name passes the typing check.
void UIChangeHero::Change()
{
    ChooseYesOrNoVisible(std::string(), true);
    std::string nickname;
    if (!GetHeroNickName(nickname))
        return;
    if (int text = NicknameCheck::CheckWhileTyping(nickname); text != 0)
        ChooseYesOrNoVisible(Dict(text), true);
}

// Submits the new role. The stricter check applies here, to the trimmed name, and that trimmed
// name is also the one sent.
void UIChangeHero::Yes()
{
    std::string nickname;
    if (!GetHeroNickName(nickname))
        return;
    const std::string trimmed = NicknameCheck::Trim(nickname);
    if (int text = NicknameCheck::Check(trimmed); text != 0) {
        ChooseYesOrNoVisible(Dict(text), true);
        return;
    }
    // Hero 0 never leaves: num is one of the three heroes here.
    const int heroId = num % HeroCount;
    if (!IsHero(heroId))
        return;
    RecordEvent(GameEventCode::CreateHero);
    PublishWaitHint(true);
    // The wait is marked before the event is published: a failure reported during the call would
    // otherwise be ignored, as its handler requires this flag.
    m_AwaitingCreate = true;
    m_CreateHintAt = Engine::Time::GameTimeAsDouble();
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateRole, heroId, trimmed);
}

// An empty text clears the hint label; with vis false the label keeps its text.
void UIChangeHero::ChooseYesOrNoVisible(const std::string& str, bool vis)
{
    if (!vis)
        return;
    if (Ui::UILabel* label = m_Hint.Resolve(*this))
        label->SetText(str);
}

void UIChangeHero::EndCreateHint()
{
    // The hint is shared with entering a role, so without a pending creation it is left alone.
    if (!m_AwaitingCreate)
        return;
    m_AwaitingCreate = false;
    PublishWaitHint(false);
}

// Ends the wait and either hides the model or shows the failure text, staying in creation mode for
// another try. The flag is not required, so a result that comes after the timeout is still
// handled.
void UIChangeHero::CreateHeroResult(bool result)
{
    m_AwaitingCreate = false;
    PublishWaitHint(false);
    if (result) {
        RecordEvent(GameEventCode::CreateResult);
        SetHeroVisibleById(m_CurHeroId, false);
        return;
    }
    ChooseYesOrNoVisible(Dict(c_CreateFailedText), true);
}
