/*
 * Keeps a copy of one applicant's record for the window, together with a flag that one was given,
 * and declares the yes and no handlers.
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

// The applicant list of the older corps window's applicant view.
class Claimer final : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Corps/Claimer";

    Claimer()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // Copies the base only: the new window starts with a default record and no info, and needs its
    // own setClaimerInfo call.
    Claimer(const Claimer& other)
        : WindowBase(other)
    { }

    void setClaimerInfo(const CorpsClaimerInfo& info)
    {
        claimerInfo = info;
        m_HasInfo = true;
    }
    const CorpsClaimerInfo& ClaimerInfo() const { return claimerInfo; }
    void onClickYes();
    void onClickNo();

protected:
    void OnInit() override;

private:
    CorpsClaimerInfo claimerInfo;
    bool m_HasInfo = false;
};
