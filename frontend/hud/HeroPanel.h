#pragma once
// The hero portrait panel of the battle HUD: portrait, level, hit-point and
// mana bars with their "current/maximum" labels, and the quit button.  The
// window root hands it a hero's user record; from then on it refreshes every
// frame from that hero's shared state record (atomics of the bridge) and its
// portrait from the player table's row, both on the main thread.  The level
// is written only when it changes; the portrait is set once, on the first
// frame its row is found.
//
// "ge_update_gfxuserinfo" replaces the record only when the panel has one
// and the nicknames are equal, compared as received; the shown name goes
// through the escape function.  The panel sits on "FightUI" itself, and is
// the window of "PVPmyHero" and "PVPmyEnemy"; it also carries the switch of
// the HUD to the field layout.  Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class HeroPanel final : public WindowBase {
public:
    enum class PanelType : std::int32_t { MySelf = 0, Enemy = 1 };
    // The quit button's place in the layout LayoutQuitBtn sets.
    static constexpr Engine::Vector3 c_QuitPos{433.0f, -26.0f, 0.0f};
    // Rows from this one on are the field layout's, found on "FightUI" only.
    static constexpr std::size_t c_CoreRows = 9;

    HeroPanel()
        : WindowBase(WindowFamily::Hud)
    { }
    HeroPanel(const HeroPanel& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    // The rows every panel has (portrait, bars, labels, quit button).
    std::span<const WidgetPath> CoreWidgetPaths() const { return WidgetPaths().first(c_CoreRows); }

    void SetUserInfo(const GfxUserInfo& userinfo) { m_GfxUserInfo = userinfo; }
    const std::optional<GfxUserInfo>& UserInfo() const { return m_GfxUserInfo; }
    void SetActive(bool active);
    void SetExitActive(bool vis);

    void OpenFieldUI();
    void MonsterHpBarToField();
    void PlayerHpBarToField();
    void ChainBeatToField();
    void SetHeadChange(bool isField);
    void SetTaskGuidActive(bool isField);
    void SetChatActive(bool isField);
    void SetMiniMapActive(bool isField);
    void LayoutQuitBtn();
    void SetHeroNickName(const std::string& nickName);
    // The trailing red fill "Sprite(red)" of a bar object.
    static void CastAnimation(Engine::Transform* father, float deltaTime);
    void OnPortraitClick() { }

    // One refresh, as each frame runs it.
    void Refresh();
    static void UpdateBar(Ui::UIProgressBar* bar, Ui::UILabel* label, int curValue, int maxValue);

    // The "Portrait" of a hero's player-table row, none without the row (the
    // table's unless a test sets its own; null puts it back).
    using PortraitLookup = std::optional<std::string> (*)(int heroId);
    static void SetPortraitLookupForTests(PortraitLookup lookup);

    PanelType Type() const { return panelType; }
    int PreLevel() const { return preLevel; }
    bool IsInitialized() const { return m_IsInitialized; }
    // Times the level label was written (tests, the benchmark).
    int LevelWrites() const { return m_LevelWrites; }

    Ui::WidgetRef<Engine::Transform> HeroView;
    Ui::WidgetRef<Ui::UISprite> heroViewBg;
    Ui::WidgetRef<Ui::UISprite> spHeroPortrait;
    Ui::WidgetRef<Ui::UIProgressBar> hpProgressBar;
    Ui::WidgetRef<Ui::UIProgressBar> mpProgressBar;
    Ui::WidgetRef<Ui::UILabel> lblLevel;
    Ui::WidgetRef<Ui::UILabel> lblHp;
    Ui::WidgetRef<Ui::UILabel> lblMp;
    Ui::WidgetRef<Engine::Transform> btnQuit;
    Ui::WidgetRef<Engine::Transform> monsterHpBar;
    Ui::WidgetRef<Engine::Transform> bossHpBar;
    Ui::WidgetRef<Engine::Transform> playerHpBarBorder;
    Ui::WidgetRef<Engine::Transform> playerMpBarBorder;
    Ui::WidgetRef<Engine::Transform> chainBeat;
    Ui::WidgetRef<Engine::Transform> expBar;
    Ui::WidgetRef<Engine::Transform> fightValue;
    Ui::WidgetRef<Engine::Transform> TaskGuid;
    Ui::WidgetRef<Engine::Transform> chat;
    Ui::WidgetRef<Engine::Transform> miniMap;
    Ui::WidgetRef<Ui::UILabel> nickName;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    static void MoveTo(Engine::Transform* node, const Engine::Vector3& position);
    static void SetNodeActive(Engine::Transform* node, bool active);
    void UpdateGfxUserinfo(const GfxUserInfo& userinfo);

    PanelType panelType = PanelType::MySelf;
    std::optional<GfxUserInfo> m_GfxUserInfo;
    int preLevel = -1;
    bool m_IsInitialized = false;
    int m_LevelWrites = 0;
    Engine::Vector3 monsterHpBarFieldPos;
    Engine::Vector3 bossHpBarFieldPos;
    Engine::Vector3 playerHpBarBorderFieldPos;
    Engine::Vector3 playerHpBarFieldPos;
    Engine::Vector3 playerMpBarBorderFieldPos;
    Engine::Vector3 playerMpBarFieldPos;
    Engine::Vector3 chainBeatFieldPos;
};
