#pragma once
// The treasure map of the expedition mode, the window "cangbaotu": twelve
// stage nodes in a zigzag under the map, a level panel with the start
// button, the currency and stamina strip, and the reward pop-up when the
// expedition answers with an award.  A node click chooses its level and
// opens the level panel; start asks "ge_request_expedition" (4001, level).
// Node 1 is open to play, the others locked.  The expedition service is not
// part of this client: the window speaks to it only through its topics
// ("ge_request_expedition", "ge_expedition_reset" out; "ge_expedition_info",
// "ge_expedition_award" in).  Subscribed from the first showing until
// "ge_ui_unsubscribe".  Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class AudioClip;
}

// A stage node ("UI/Trial/TreasureButton").
class UITreasureButton : public Engine::Component {
public:
    // A node's look.
    enum class ButtonState : int { Openned = 0, Finished = 1, UnLock = 2, Lock = 3 };

    void SetTreasureButtonState(ButtonState state);
    void SetButtonEnable(bool enable);
    void SetLabelNumber(int number);

    // The parts, found by name under the node when it starts.
    Engine::GameObject* spNormal() const { return Part("Normal"); }
    Engine::GameObject* goLock() const { return Part("Lock"); }
    Engine::GameObject* goBaoxiang() const { return Part("Baoxiang"); }
    Engine::GameObject* goBaoxiangOpen() const { return Part("BaoxiangOpen"); }
    Engine::GameObject* goNumber() const { return Part("Number"); }

private:
    Engine::GameObject* Part(const char* name) const;
};

// The diamonds, gold and stamina strip ("PlayerInfo"): its labels and bar,
// found by name, follow the current role every frame; the two buttons open
// the gold and stamina purchase windows.
class UITreasurePlayerInfo : public Engine::Component {
public:
    static constexpr const char* c_LabelMoney = "Money";
    static constexpr const char* c_LabelDiamond = "Diamond";
    static constexpr const char* c_LabelStamina = "Stamina";
    static constexpr const char* c_StaminaBar = "StaminaBar";

    void OnBuyMoney();
    void OnBuyStamina();
    void ResetPlayerInfo() { }
    // The labels and bar from the current role (nothing without one).
    void Refresh();

    void OnStart() override;
    void OnUpdate() override { Refresh(); }

private:
    bool m_Bound = false;
};

// A monster of the level panel: "Level", "Name", "Portrait" and "Fighting".
class UITreasureSlot : public Engine::Component {
public:
    // The NPC row's name and portrait, with the player's own level.
    void SetLevelInfo(int monsterId, int attrId);
};

class UITreasureMap : public WindowBase {
public:
    static constexpr const char* c_WindowName = "cangbaotu";
    static constexpr const char* c_NodeTemplate = "UI/Trial/TreasureButton";
    static constexpr int c_LevelNum = 12;
    static constexpr std::int32_t c_ExpeditionScene = 4001;
    static constexpr int c_TipNoTime = 459;
    static constexpr int c_TextAwardFailed = 454;
    static constexpr int c_TextOk = 4;

    UITreasureMap()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UITreasureMap(const UITreasureMap& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitTreasureMap();
    void HideLevelInfo();
    void ShowLevelInfo(int index) { (void)index; }
    void OnLevelButtonClick(Engine::GameObject* node);
    void OnStartButton();
    void OnResetButton() { }
    void OnCloseButton();
    void OnCloseLevelInfo() { HideLevelInfo(); }
    void HandleDialog(std::int32_t action);
    static void EnableBoxCollider(Engine::GameObject* object, bool enable);
    void DestroyChildrenInGrid();

    // Answers of the expedition service.
    void HandlerResetResult(GeneralOperationResult result);
    void HandlerAwardResult(std::int32_t money, const std::optional<std::vector<std::int32_t>>& items,
                            const std::optional<std::vector<std::int32_t>>& nums, GeneralOperationResult result);

    int LevelIndex() const { return m_LevelIndex; }
    int CurrentClickIndex() const { return m_CurrentClickIndex; }
    bool IsInitializedMap() const { return m_IsInitializedMap; }
    Engine::GameObject* Node(int index) const;
    int ChestSoundsPlayed() const { return m_ChestSounds; }

    Ui::WidgetRef<Engine::Transform> goLevelInfo;
    Ui::WidgetRef<Engine::Transform> goMap;
    Ui::WidgetRef<Ui::UIGrid> uiGrid;
    Ui::WidgetRef<UITreasurePlayerInfo> uiPlayerInfo;
    Ui::WidgetRef<Ui::UIButton> btnStart;
    Ui::WidgetRef<Ui::UIButton> btnReset;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UIButton> btnCloseLevelInfo;

    Engine::Vector3 originalPos{-720.0f, 68.5f, 0.0f};
    float UpPosY = 68.5f;
    float DownPosY = -120.0f;
    float DeltaX = 120.0f;

protected:
    void OnInit() override;
    void OnShow() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::array<Engine::ObjectRef<Engine::GameObject>, c_LevelNum> buttonArr{};
    std::shared_ptr<Engine::AudioClip> m_AudioClipOpenChest;
    bool m_IsInitializedMap = false;
    int m_LevelIndex = -1;
    int m_CurrentClickIndex = -1;
    int m_ChestSounds = 0;
};
