#pragma once
// One window of the widget-toolkit front-end: its template, placement, when
// it is created and how it excludes other windows.  The window manager
// interprets the values; the table only stores them.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class UiConfig : public IData {
public:
    // Values of m_ShowType: not created with the scene, created and shown;
    // any other value creates the window hidden.
    static constexpr int c_ShowTypeDontLoad = -1;
    static constexpr int c_ShowTypeActive = 1;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // Whether scene loads of that kind create the window.
    bool IsOwnedByScene(int sceneType) const;

    int m_Id = 0;
    // The name by which the window is shown, hidden and found.
    std::string m_WindowName;
    // The resource path of the window's template.
    std::string m_WindowPath;
    // Placement from each edge; -1 means not set.
    int m_OffsetLeft = -1;
    int m_OffsetRight = -1;
    int m_OffsetBottom = -1;
    int m_OffsetTop = -1;
    // Showing the window hides the other shown windows of its group.
    bool m_IsExclusion = false;
    // Loaded on demand when first shown.
    bool m_IsDynamic = false;
    // Hidden after its close animations.
    bool m_IsDelayClose = false;
    // An empty cell gives 0: created with the scene, hidden.
    int m_ShowType = 0;
    // Read from "SceneType": the scene kinds whose loads create the window.
    std::vector<int> m_OwnToSceneList;
    // Exclusion group.
    int m_Group = 0;
    // Read from "Layer": where the window stands among the windows on
    // screen, "FullScreen", "PopUp", "Dialog" or "Tip"; empty (or a table
    // without the column) for a window of the scene.
    std::string m_Layer;
};
