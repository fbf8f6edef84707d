#pragma once
// The corps map, the window "NewCorpsMapUI": the hub of a player in a
// corps.  Seven buildings, each a button that opens its window by name; the
// magic hall, the altar, the training ground and the store stay grey, with a
// lock label naming the corps level that opens them and no click, while the
// row of the corps level in the corps level table gives them a level below
// 1.  Each showing refreshes the labels and the locks from the role's corps
// record and starts the corps-map guide while one of its steps is left.
// The altar refreshes the map after a blessing.  Sends and subscribes
// nothing.  Main thread.

#include <array>
#include <optional>
#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Corps/CorpsLevelConfig.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsMapManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMapUI";
    static constexpr int c_LockText = 17293;
    // MallTypeEnum.MALL: the mall's tab the store opens.
    static constexpr int c_MallType = 6;
    static constexpr int c_GuideTrigger = 21;

    NewCorpsMapManager()
        : WindowBase(WindowFamily::Toolkit)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void Refresh();
    void SetLock();
    // The map when "NewCorpsMapUI" is loaded; then Refresh.
    static void RefreshLoaded();
    // The corps level that opens a building: among the rows scanned by id
    // from 1 up to the first missing id, the lowest whose building level is
    // 1 or more; 0 when none.
    static int OpeningLevel(int CorpsLevelConfig::*building);

    const std::optional<CorpsInfo>& ShownCorps() const { return m_CorpsInfo; }

    Ui::WidgetRef<Ui::UIButton> returnButton;
    Ui::WidgetRef<Ui::UIButton> baseButton, magicButton, altarButton, trainingButton, storeButton, tavernButton,
        CorpsFightButton;
    Ui::WidgetRef<Ui::UISprite> magicSprit, altarSprit, trainingSprit, storeSprit;
    Ui::WidgetRef<Ui::UILabel> magicLock, altarLock, trainingLock, storeLock;
    Ui::WidgetRef<Engine::BoxCollider> magicCollider, altarCollider, trainingCollider, storeCollider;
    Ui::WidgetRef<Ui::UILabel> baseLevel, magicLevel, altarLevel, trainingLevel, storeLevel;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void OpenStore();
    void Guide();

    std::optional<CorpsInfo> m_CorpsInfo;
};
