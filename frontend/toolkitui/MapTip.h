#pragma once
// The tip panel of the main-city map: a main-city scene's name, description,
// the two chapters it opens and its level limit (red while the role is
// below it, green once it reaches it), and a go button that travels there
// ("ge_change_scene", queued onto the logic thread) when the level allows
// it and the player is elsewhere; otherwise a centred screen tip says why.
// The role's level is read inside LobbyClient::ReadRole.  Main thread.

#include <cstdint>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class MapTip : public WindowBase {
public:
    static constexpr int c_NoScene = -1;
    // Texts of the string dictionary.
    static constexpr int c_NotOpenText = 31;
    static constexpr int c_AlreadyHereText = 1304;

    MapTip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // A copy shows no scene until told.
    MapTip(const MapTip& other)
        : WindowBase(other)
        , lblName(other.lblName)
        , lblDes(other.lblDes)
        , lblOpen1(other.lblOpen1)
        , lblOpen2(other.lblOpen2)
        , lblLvLimit(other.lblLvLimit)
        , btnGo(other.btnGo)
    { }

    void UpdateView(std::int32_t sceneId);
    void OnClickGo();

    std::int32_t SceneId() const { return m_sceneId; }
    bool HasOpen() const { return m_hasOpen; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblDes;
    Ui::WidgetRef<Ui::UILabel> lblOpen1;
    Ui::WidgetRef<Ui::UILabel> lblOpen2;
    Ui::WidgetRef<Ui::UILabel> lblLvLimit;
    Ui::WidgetRef<Ui::UIButton> btnGo;

protected:
    void OnInit() override;

private:
    std::int32_t m_sceneId = c_NoScene;
    bool m_hasOpen = false;
};
