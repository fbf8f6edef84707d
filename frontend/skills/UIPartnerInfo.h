#pragma once
// The detail pane of the partner window ("Partner"): three pages, one shown
// at a time.  The biography; the strengthen page (the inheritance of this
// level and the next, the success chance, the cost item against the count
// held, and the strengthen button); the skill-lift page (the four stages,
// the cost of the next one and the lift button).  The partner window fills
// it with each selection and opens it on a page; its close button gives the
// list back.  The two buttons send the level and stage requests; the partner
// window handles their results.  The pane reads a copy of the partner and
// the held counts (Partners::RoleView).  Main thread.

#include <array>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "frontend/skills/PartnerRecord.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class UIButton;
class UILabel;
}

enum class UIPartnerInfoTypeEnum : int { Biography = 0, Strengthen = 1, SkillLift = 2 };

class UIPartnerInfo : public Engine::Component {
public:
    static constexpr int c_AppendAttrNumMax = 5;
    static constexpr int c_FullLevelText = 705;
    static constexpr int c_StrengthenText = 706;
    static constexpr int c_FailedDemoteText = 703;
    static constexpr int c_LastStageText = 359;
    static constexpr const char* c_ReachedArrow = "sheng-ji-jian-tou1";
    static constexpr const char* c_OpenArrow = "sheng-ji-jian-tou2";
    // Every child path the pane looks up, for the template check.
    static const std::vector<const char*>& ChildPaths();

    // Fills the three pages with the partner and the counts the view holds.
    void SetPartnerInfo(const Partners::PartnerRecord& info, const Partners::RoleView& view);
    void ShowPartnerInfoType(UIPartnerInfoTypeEnum type);
    void SetBiographyDesc(const std::string& des);

    // The buttons.
    void OnStrenthenClick();
    void OnLiftSkillClick();
    void OnPartnerLevelUpItemClick();
    void OnLiftSkillItemClick();
    void OnCloseButtonClick();

    int PartnerId() const { return m_PartnerId; }
    Engine::GameObject* ShownPage() const { return m_GoRuntimeShowInfo.Get(); }

    void OnCreate() override;
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Engine::Color SectionColor{1.0f, 0.85f, 0.4f, 1.0f};
    Engine::Color AshColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Color LightColor = Engine::Color::White();

private:
    void SetLiftSkillInfo(const PartnerConfig& cfg, int stage, int itemId, const Partners::RoleView& view);
    void SetStrengthenAttr(const Partners::PartnerRecord& info, int cur, int next, bool fullLevel,
                           const Partners::RoleView& view);
    void SetAppendAttr(const char* group, int appendAttrId);
    void EnableButton(Ui::UIButton* button, bool enable);
    void OpenItemSource(int itemId);
    template <class T>
    T* Find(const char* path) const;
    Engine::GameObject* Page(UIPartnerInfoTypeEnum type) const;

    int m_PartnerId = -1;
    int m_PartnerLevelUpItemId = -1;
    int m_PartnerSkillLiftUpItemId = -1;
    Engine::ObjectRef<Engine::GameObject> m_GoRuntimeShowInfo;
};
