#pragma once
// The artifact window ("ArtifactPanel"): artifacts are bag items with an
// unlocked flag, and a mission may name the artifact it unlocks.
//   UIArtifactPanel      the window: refreshes its title and right-hand
//                        information when shown, reacts to an artifact
//                        level-up result (a dialog on a failure; on success
//                        a refresh, the red dot goes off and the position's
//                        level-up effect plays), and tells its operation
//                        area which artifact is in view;
//   UIArtifactSlot       one artifact's cell: picture, lock, unlock hint;
//   UIArtifactTitle      diamonds, coins, fighting score, level, portrait;
//   UIArtifactIntroduce  the name, picture, description and the locked or
//                        unlocked area with its bonus lines.
// The role is read inside LobbyClient::ReadRole.  Main thread.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "GfxLogicBridge/TopicArgumentTypes.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/ArtifactRightInfo.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class ObjectTemplate;
}
class ItemDataInfo;
class UIArtifactTitle;
class UIArtifactIntroduce;

// The bag item an artifact window reads: a copy.
struct ArtifactItemCopy {
    int ItemId = 0;
    bool IsUnlock = false;
};

class UIArtifactPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ArtifactPanel";
    static constexpr int c_ArtifactNum = 4;
    static constexpr int c_FailureText = 403;
    static constexpr int c_ButtonText = 4;

    UIArtifactPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIArtifactPanel(const UIArtifactPanel& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

    // The artifact in view, for the panel and its operation area.
    void SetArtifactId(int id);
    int CurrentArtifactId() const { return m_CurrentArtifactId; }
    static std::optional<ArtifactItemCopy> GetItemDataInfoById(int itemId);
    static const ItemDataInfo* GetArtifactInfoById(int) { return nullptr; }
    void InitArtifact(int) { }
    void LocationToItem(int) { }
    void HandleLeveUpResult(int index, int artifactId, GeneralOperationResult result);

    std::array<std::string, c_ArtifactNum> upgradeEffects;
    float effectDuration = 2.0f;
    Ui::WidgetRef<Engine::Transform> upEffGO;
    Ui::WidgetRef<UIArtifactTitle> artifactTitle;
    Ui::WidgetRef<UIArtifactIntroduce> artifactIntroduce;
    Ui::WidgetRef<ArtifactRightInfo> artifactRightInfo;
    Ui::WidgetRef<ArtifactOperation> artifactOperation;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void Refresh();

    int m_CurrentArtifactId = -1;
};

class UIArtifactSlot : public Engine::Component {
public:
    static constexpr int c_UnlockHintText = 409;

    void ReadFields(Engine::FieldReader& fields) override;
    int Index() const { return m_Index; }
    int ArtifactId() const { return m_ArtifactId; }
    void Unlock(bool isUnlock);
    void InitSlot(int index, const ArtifactItemCopy& itemInfo);

    Ui::WidgetRef<Ui::UISprite> spImage;
    Ui::WidgetRef<Ui::UISprite> spLock;
    Ui::WidgetRef<Ui::UISprite> spLockBg;
    Ui::WidgetRef<Ui::UILabel> lblUnlockHint;

private:
    int m_Index = -1;
    int m_ArtifactId = -1;
};

class UIArtifactTitle : public Engine::Component {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void UpdateTitleInfo();
    void OnHideButtonClick();
    void OnBuyCoinClick();
    void OnBuyDiamondClick() { }

    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblFightScore;
    Ui::WidgetRef<Ui::UILabel> lblLevel;
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> buyCoinButton;
    Ui::WidgetRef<Ui::UIButton> buyDiamondButton;

private:
    // The three numbers of every frame; false without a role.
    bool WriteNumbers();
};

class UIArtifactIntroduce : public Engine::Component {
public:
    static constexpr const char* c_EffectPath = "UI_Fx/7_FX_UI_ShengJi_01";
    // The world x every introduction effect takes.
    static constexpr float c_EffectX = 0.9f;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnCreate() override;
    void SetIntroduce(int itemId, bool isUnLock, bool isUpgrade);
    bool HasEffect() const { return effect != nullptr; }
    // The Description of the last mission (in table order) that unlocks the item.
    static std::string UnlockTip(int itemId);

    Ui::WidgetRef<Engine::Transform> lockArea;
    Ui::WidgetRef<Engine::Transform> unlockArea;
    Ui::WidgetRef<Ui::UILabel> lblAddDamage;
    Ui::WidgetRef<Ui::UILabel> lblAddHp;
    Ui::WidgetRef<Ui::UILabel> lblAddArmor;
    Ui::WidgetRef<Ui::UILabel> lblAddMp;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblDesc;
    Ui::WidgetRef<Ui::UILabel> lblUnlockHint;
    Ui::WidgetRef<Ui::UISprite> spImage;
    float duration = 1.0f;

private:
    void PlayEffect(Ui::UILabel* at);

    std::shared_ptr<Engine::ObjectTemplate> effect;
};
