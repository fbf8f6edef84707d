#pragma once
// The one holder of the interfaces through which a subsystem calls one above
// it in the library order (start-up, the bridge, the client world).  Each
// interface lives where its callers see it (named beside its entry) with a
// null implementation that does what the absent subsystem does; the
// composition root (app/CompositionRoot.h) wires the implementations that
// exist, once, before the root object starts.  A caller includes the
// interface's header and calls through the entry:
// Environment::Instance().WorldViews->TickViews().
// Calls down or sideways in the library order are plain calls instead.

#include <string>
#include <vector>

#include "GfxLogicBridge/Seam.h"

class IStoryConfigStore;
// GfxModule/Scene/ILaunchProgress.h
class ILaunchProgress;
// Client/Interfaces/
class IWorldViews;
class IWorldRoomClient;
class ILobbyClient;
class IClientStoryCommands;
// frontend/Interfaces/
class IWindowManager;
class IHallFrontend;
class IStoryDialogs;
class IMainCity;
class IAdsController;
class IInputSwitches;
class IBattleWindow;
class IBattleResultWindow;
class IReportWindow;
class IMechaWindows;
class IClickNpcManager;
class IToolkitRootHost;
class INewbieGuide;
class IToolkitHudHandlers;
class IPvpOverlays;
class ICorpsWarResult;
class IPlayerBadges;
class IBeginnerGuide;
class ISystemTips;
class ITaskGuide;
class IStoreSwitch;
class IForgeChecks;
class ISkillSetting;
class IMallPanel;
class ITaskAward;
class IDynamicFriend;
class IShowRoleProperty;
class IVerificationDialog;

class Environment {
    // First: every entry below adds itself to it.
    std::vector<SeamBase*> m_Seams;

public:
    static Environment& Instance();

    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // Called by the bridge's scene loader.
    Seam<IStoryConfigStore> StoryStore{m_Seams, "IStoryConfigStore"};

    // Called by the graphic module's scene components on the main thread.
    Seam<ILaunchProgress> LaunchProgress{m_Seams, "ILaunchProgress"};

    // Called by the client world, the views and start-up's logic side (the
    // lobby client is also swapped for the offline one at run time).
    Seam<ILobbyClient> LobbyClient{m_Seams, "ILobbyClient"};
    Seam<IClientStoryCommands> StoryCommands{m_Seams, "IClientStoryCommands"};

    // Called by the client world (the room client's also by the views).
    Seam<IWorldViews> WorldViews{m_Seams, "IWorldViews"};
    Seam<IWorldRoomClient> WorldRoomClient{m_Seams, "IWorldRoomClient"};

    // Called by the root object, the launch and the loading screens.
    Seam<IWindowManager> WindowManager{m_Seams, "IWindowManager"};
    Seam<IHallFrontend> HallFrontend{m_Seams, "IHallFrontend"};
    Seam<IStoryDialogs> StoryDialogs{m_Seams, "IStoryDialogs"};
    Seam<IMainCity> MainCity{m_Seams, "IMainCity"};
    Seam<IAdsController> AdsController{m_Seams, "IAdsController"};
    Seam<IClickNpcManager> ClickNpcManager{m_Seams, "IClickNpcManager"};
    // Called by the main city's click-NPC manager.
    Seam<ITaskGuide> TaskGuide{m_Seams, "ITaskGuide"};
    Seam<IStoreSwitch> StoreSwitch{m_Seams, "IStoreSwitch"};

    // Called by the toolkit's guide widgets.
    Seam<IBeginnerGuide> BeginnerGuide{m_Seams, "IBeginnerGuide"};
    // Called by the toolkit's "new" markers.
    Seam<ISystemTips> SystemTips{m_Seams, "ISystemTips"};
    // Called by the main city's notice keeper: the forge's checks and the
    // skill setting's free slot.
    Seam<IForgeChecks> ForgeChecks{m_Seams, "IForgeChecks"};
    Seam<ISkillSetting> SkillSetting{m_Seams, "ISkillSetting"};

    // Called by the toolkit window manager.
    Seam<IInputSwitches> InputSwitches{m_Seams, "IInputSwitches"};
    // Called by the toolkit window root.
    Seam<IToolkitRootHost> ToolkitRootHost{m_Seams, "IToolkitRootHost"};
    Seam<INewbieGuide> NewbieGuide{m_Seams, "INewbieGuide"};
    Seam<IToolkitHudHandlers> ToolkitHud{m_Seams, "IToolkitHudHandlers"};
    // Called by the window root's battle overlays (the PvP timer and map,
    // the corps-war stage result).
    Seam<IPvpOverlays> PvpOverlays{m_Seams, "IPvpOverlays"};
    Seam<ICorpsWarResult> CorpsWarResult{m_Seams, "ICorpsWarResult"};
    Seam<IPlayerBadges> PlayerBadges{m_Seams, "IPlayerBadges"};
    // Called by the hall's global event routing (the mecha windows).
    Seam<IBattleWindow> BattleWindow{m_Seams, "IBattleWindow"};
    Seam<IBattleResultWindow> BattleResultWindow{m_Seams, "IBattleResultWindow"};
    Seam<IReportWindow> ReportWindow{m_Seams, "IReportWindow"};
    Seam<IMechaWindows> MechaWindows{m_Seams, "IMechaWindows"};
    // Called by the PvP entrance (the mall opened on a tab).
    Seam<IMallPanel> MallPanel{m_Seams, "IMallPanel"};
    // Called by the stage, trial and activity windows (the award pop-up, the
    // player pop-up).
    Seam<ITaskAward> TaskAward{m_Seams, "ITaskAward"};
    Seam<IDynamicFriend> DynamicFriend{m_Seams, "IDynamicFriend"};
    // Called by the social windows' player pop-up (another player's properties).
    Seam<IShowRoleProperty> ShowRoleProperty{m_Seams, "IShowRoleProperty"};
    // Called by the older friend window (the add-friend question of the
    // corps windows' typed confirmation).
    Seam<IVerificationDialog> VerificationDialog{m_Seams, "IVerificationDialog"};

    // Every entry's interface, in the order above.
    std::vector<std::string> Names() const;
    // The interfaces still on their null implementation, in the order above.
    std::vector<std::string> UnwiredNames() const;
    // Every entry back on its null implementation (tests).
    void UnwireAll();
};
