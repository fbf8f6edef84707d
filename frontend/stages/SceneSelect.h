#pragma once
// Three buttons that ask the lobby to start a mode at once: single-player
// PvE, PvP and multi-player PvE, each "ge_select_scene" with its scene id
// (template fields "pveSceneId", "pvpSceneId", "mpveSceneId"; 1, 2 and 3 by
// default).  An id without a stage row, or the main city's, sends nothing
// and is logged once per button.  Main thread.

#include <array>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class SceneSelect : public WindowBase {
public:
    SceneSelect()
        : WindowBase(WindowFamily::Toolkit)
    { }
    SceneSelect(const SceneSelect& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnPveBtnClick() { ChangeToScene(pveSceneId, 0); }
    void OnPvpBtnClick() { ChangeToScene(pvpSceneId, 1); }
    void OnMpveBtnClick() { ChangeToScene(mpveSceneId, 2); }
    // False, with a line the first time for that button, when the id names
    // no stage that can be entered.
    bool ChangeToScene(int sceneId, int button);

    int pveSceneId = 1;
    int pvpSceneId = 2;
    int mpveSceneId = 3;
    Ui::WidgetRef<Ui::UIButton> btnPve;
    Ui::WidgetRef<Ui::UIButton> btnPvp;
    Ui::WidgetRef<Ui::UIButton> btnMpve;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::array<bool, 3> m_Refused{};
};
