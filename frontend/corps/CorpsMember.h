/*
 * Keeps a copy of one corps member's record in a list row, so that the row's kick-out control
 * knows whom it concerns.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class CorpsMember final : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Corps/CorpsMember";

    CorpsMember()
        : WindowBase(WindowFamily::Toolkit)
    { }
    /* The member record is not copied: a cloned row starts with a default one until
       setCorpsMemberInfo is called. */
    CorpsMember(const CorpsMember& other)
        : WindowBase(other)
    { }

    void setCorpsMemberInfo(const CorpsMemberInfo& info) { m_corpsMemberInfo = info; }
    const CorpsMemberInfo& MemberInfo() const { return m_corpsMemberInfo; }
    void onButtonKickout();

protected:
    void OnInit() override;

private:
    CorpsMemberInfo m_corpsMemberInfo;
};
