#pragma once
// The role scene, the window "SelectCreateHero" (template
// "UI/SelectCreateHero"): the account's first three roles in slots, the
// selected role's hero as a model with its entrance animation, its weapon
// moved from hand to back after a delay and its sounds, a finger turning the
// model, entering the game with the selected role and deleting a role.  An
// empty slot (or an account without roles) switches it to creation mode: one
// of the three heroes, a nickname typed or taken from the lobby's batch,
// tested here before the create request leaves.
//
// The login screen shows the window and then publishes
// "ge_create_hero_scene" true.  The role-enter answer 0 hides it and ends its
// subscriptions; loading the city then unloads it with the other windows.
//
// Everything under "UIRoot" is the panels; "Heroes" holds the three models
// with their weapons and mounts, the touch area and the two audio sources.
// The mage is treated as the other two heroes: its weapon starts in the hand
// and moves to the back, its sounds play and it is hidden with them.
//
// Nicknames of roles come from other players: the role card escapes them.
// Player data is read inside LobbyClient::ReadAccount only.  Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class FingerEvent;
class FingerMotionEvent;

class UIChangeHero : public WindowBase {
public:
    enum class HeroIdEnum : std::int32_t { WARRIOR = 1, ASSASSIN = 2, MAGE = 3 };
    enum class RoleEnterResult : std::int32_t { Success = 0, Wait = 1, UnknownError = 2 };

    static constexpr const char* c_WindowName = "SelectCreateHero";
    static constexpr int HeroCount = 4;
    static constexpr int c_SlotCount = 3;
    static constexpr float c_ChangeWeaponDelay = 2.0f;
    // The create hint gives up after this long without an answer.
    static constexpr float c_CreateHintSeconds = 20.0f;
    static constexpr int c_SlotWidth = 400;
    static constexpr int c_SelectedSlotWidth = 512;
    // Texts of the string dictionary.
    static constexpr int c_ConfirmText = 4;
    static constexpr int c_CancelText = 9;
    static constexpr int c_EnterFailedText = 42;
    static constexpr int c_CreateFailedText = 127;
    static constexpr int c_SelectBackText = 130;
    static constexpr int c_CreateBackText = 131;
    static constexpr int c_SelectEnterText = 132;
    static constexpr int c_CreateEnterText = 133;
    static constexpr int c_EnterTimeoutText = 215;
    static constexpr int c_DeleteConfirmText = 4004;

    UIChangeHero()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIChangeHero(const UIChangeHero& other) = default;

    // The paths under the window's object of the widgets that come one per
    // slot or per hero (the table holds the single ones); each resolved once
    // at init, so a weapon moved to another mount stays found.
    static std::vector<std::string> RepeatedPaths();

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    // ---- Selection (the scene's slots)
    void SetSceneAndLoadHero(bool vis);
    // The roles as the scene shows them: (guid, hero id, level, nickname).
    struct SlotRole {
        std::uint64_t Guid = 0;
        std::int32_t HeroId = 0;
        std::int32_t Level = 0;
        std::string Nickname;
    };
    void OkToLoadHero(const std::vector<SlotRole>& playlist);
    void SetHeroInfo(int num, const SlotRole& pi);
    void SelectHero(int slot);
    // Slots 3 and 4, for a layout of five: as SelectHero but with no delete
    // button to show, and slot 4 shows only its hero's introduction, not the
    // model.  The three-slot layout lists no role there, so both start
    // creation mode in it.
    void SelectHero3();
    void SelectHero4();
    void WitchButtonPress(int sign);
    void EnterGame();
    void DeleteButtonClick(int slot);

    // ---- The models
    void ShowHeroAndDoAction(int heroId);
    void SetOnlyHeroVisible(int onlyHeroId);
    void SetHeroVisibleById(int heroId, bool visible);
    // Hides all three heroes.
    void SetHeroVisibleFalse();
    void ChangeHeroIntroduce(int heroid);
    void SetSceneVisible(bool vis);
    void OnHeroRotate(int heroId, int clockwise);
    // A motion of a finger, and whether it is over the hero's touch area.
    void OnFingerMotion(const FingerMotionEvent& motion, bool overCollider);

    // ---- Creation mode
    void CreateHero();
    void ChangeActionShowAbout(int actionsign);
    void ReturnLogin();
    // Hero buttons 0 to 2: heroes 1 to 3.
    void ButtonCreateHero(int index);
    void ButtonCreateHeroColourScale(int newnum);
    void LeftButtonClick();
    void RightButtonClick();
    void ButtonForNickName();
    void SetHeroNickName(const std::string& nickname);
    // The nickname's label text; false without the label.
    bool GetHeroNickName(std::string& nickname);
    void Change();
    void Yes();
    void ChooseYesOrNoVisible(const std::string& str, bool vis);
    void OnReceiveNicknames(const std::vector<std::string>& nicknameList);
    void CreateHeroResult(bool result);

    // ---- State, for the scene's callers and tests
    int CurHeroId() const { return m_CurHeroId; }
    int Num() const { return num; }
    int SelectedSlot() const { return signforbuttonpress; }
    bool IsCreating() const { return signforcreate; }
    bool IsAwaitingCreate() const { return m_AwaitingCreate; }
    const std::vector<std::int32_t>& HeroIds() const { return heroidlist; }
    const std::vector<std::uint64_t>& RoleGuids() const { return playguidlist; }

    // Per hero: the model, its weapons with their hand and back mounts, the
    // animation names, the sounds and the facing recorded at start.
    struct HeroParts {
        Engine::ObjectRef<Engine::Transform> Model;
        std::array<Engine::ObjectRef<Engine::Transform>, 2> Weapons;
        std::array<Engine::ObjectRef<Engine::Transform>, 2> Hands;
        std::array<Engine::ObjectRef<Engine::Transform>, 2> Backs;
        std::string Anim;
        std::string IdleAnim;
        float ChangeWeaponDelay = c_ChangeWeaponDelay;
        std::vector<std::shared_ptr<Engine::AudioClip>> SelectMusic;
        std::vector<std::shared_ptr<Engine::AudioClip>> WeaponMusic;
        Engine::Quaternion InitRotation = Engine::Quaternion::Identity();
    };
    // Heroes 1 to 3 at index 0 to 2.
    HeroParts& Hero(int heroId) { return m_Heroes[static_cast<std::size_t>(heroId - 1)]; }
    static bool IsHero(int heroId) { return heroId >= 1 && heroId <= 3; }

    float m_AngleVelocity = 4.0f;

    std::array<HeroParts, 3> m_Heroes;
    Ui::WidgetRef<Engine::Transform> UIRootGO;
    Ui::WidgetRef<Engine::Transform> m_HeroRoot;
    Ui::WidgetRef<Engine::Transform> m_HeroCollider;
    Ui::WidgetRef<Engine::AudioSource> m_AudioSource;
    Ui::WidgetRef<Engine::AudioSource> m_WeaponAudioSource;
    std::array<Engine::ObjectRef<Ui::UISprite>, c_SlotCount> m_Slots;
    std::array<Engine::ObjectRef<Ui::UIButton>, c_SlotCount> DeleteButtons;
    Ui::WidgetRef<Engine::Transform> m_SelectHeroPanel;
    Ui::WidgetRef<Engine::Transform> m_IntroducePanel;
    Ui::WidgetRef<Ui::UILabel> m_Introduce;
    Ui::WidgetRef<Ui::UILabel> m_Bula;
    Ui::WidgetRef<Ui::UILabel> m_Hint;
    Ui::WidgetRef<Ui::UIInput> m_NicknameInput;
    Ui::WidgetRef<Ui::UILabel> m_NicknameLabel;
    Ui::WidgetRef<Engine::Transform> m_ChatInput;
    Ui::WidgetRef<Ui::UIButton> m_EnterButton;
    Ui::WidgetRef<Ui::UILabel> m_EnterLabel;
    Ui::WidgetRef<Ui::UIButton> m_ReturnButton;
    Ui::WidgetRef<Ui::UILabel> m_ReturnLabel;
    Ui::WidgetRef<Ui::UISprite> m_TitleSprite;
    Ui::WidgetRef<Ui::UIButton> m_DiceButton;
    std::array<Engine::ObjectRef<Ui::UIButton>, 3> m_HeroButtons;
    Ui::WidgetRef<Ui::UIButton> m_LeftButton;
    Ui::WidgetRef<Ui::UIButton> m_RightButton;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void BindButtons();
    // A slot beyond the delete buttons: creation mode past the roles, else
    // its hero's introduction and, with showModel, its model.
    void SelectExtraHero(int slot, bool showModel);
    void InitHeroInfoUI();
    void ShowSlot(int slot, bool shown);
    void ShowEnterButton(bool shown);
    void OnFingerEvent(FingerEvent* event);
    void ListenToFingers(bool listen);
    void OnRoleEnterResult(std::int32_t ret);
    void OnRoleEnterTimeout();
    void OnRoleListResult(bool success);
    void EndCreateHint();
    void PlayRandom(Engine::AudioSource* source, const std::vector<std::shared_ptr<Engine::AudioClip>>& clips);
    void PlayAnimations(HeroParts& hero);
    Engine::Routine MoveWeaponToBack(int heroId, std::size_t weapon, float delay);
    std::vector<SlotRole> AccountRoles() const;
    std::string Dict(int id) const;

    int m_CurHeroId = 0;
    int num = 4;
    int signforbuttonpress = 0;
    bool signforcreate = false;
    int lastselectbut = 0;
    std::vector<std::uint64_t> playguidlist;
    std::vector<std::int32_t> heroidlist;
    Engine::Vector2 m_LastFingerPos;
    std::vector<std::string> m_NicknameList;
    std::size_t m_NicknameCount = 0;
    // The create request is out: the hint waits for its answer, the
    // role-enter answer, a time-out or c_CreateHintSeconds.
    bool m_AwaitingCreate = false;
    double m_CreateHintAt = 0.0;
    // A deletion asked the lobby for the role list again.
    bool m_AwaitingRoleList = false;
    bool m_ListeningToFingers = false;
    // Held while the window lives: a dialog's answer after it is gone does nothing.
    std::shared_ptr<int> m_CallbackLife;
    MyAction<FingerEvent*> m_FingerHandler;
    std::minstd_rand m_Random{std::random_device{}()};
};
