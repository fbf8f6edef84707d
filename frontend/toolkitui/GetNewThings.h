#pragma once
// The pop-up that announces a newly opened function, a new partner or a
// new skill (the template "UI/Common/GetNewThings"): an icon and a line of
// text.  When its centring tween ends (publishing "ge_trigger_newbie_guide"
// first for a function), or at the latest 1.2 s after it is filled, it
// removes itself and publishes "get_new_function_effect" once, with the
// function's entrance name ("" for the other kinds).  A function outside the entrance table shows an empty icon
// and still its texts.  Main thread.

#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

enum class GetNewThingsType : int { T_Skill = 0, T_Function = 1, T_Partner = 2, T_Achievement = 3 };

class GetNewThings : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Common/GetNewThings";
    static constexpr float c_ShowTime = 1.2f;
    static constexpr int c_NewPartnerText = 750;
    static constexpr int c_NewFunctionText = 752;

    GetNewThings()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GetNewThings(const GetNewThings& other) = default;

    // The count and the transform are not used.
    void InitPanel(const std::string& newThings_name, int newThings_id, int newThings_num,
                   Engine::Transform* newThings_tf, GetNewThingsType newThings_type);
    void NewPartner(int linkId);
    void NewFunction(const std::string& btn, int id);
    void NewSkill() { }
    void OnTweenIcon();
    void OnTweenCenterFinished();
    const std::string& FunctionName() const { return functionName; }

    // The sprite of an entrance ("" outside the table).
    static std::string_view EntranceSprite(std::string_view entrance);
    // The dictionary text of id, with insert_name as {0} when it is not empty.
    static std::string StrTools(int id, const std::string& insert_name);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UISprite> skillIcon;
    Ui::WidgetRef<Ui::UISprite> partnerIcon;
    Ui::WidgetRef<Ui::UISprite> fuctionIcon;
    Ui::WidgetRef<Engine::Transform> fuctionPanel;
    Ui::WidgetRef<Ui::UILabel> fuctionLabel;
    Ui::WidgetRef<Ui::UILabel> label;
    Ui::WidgetRef<Engine::Transform> tweencontain;
    Ui::WidgetRef<Engine::Transform> tweenEffect;

protected:
    void OnInit() override;

private:
    void SetIcon(const std::string& name, Ui::UISprite* icon);
    void ShowParts(bool skill, bool partner, bool function);
    void Finish();

    std::string functionName;
    bool m_Finished = false;
};
