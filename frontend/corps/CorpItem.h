/*
 * Gives a toolkit window the id and name of one corps, kept as plain values that the setters
 * replace and the readers hand back.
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

class CorpItem final : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Corps/CorpItem";
    static constexpr int c_JoinTip = 1705;

    CorpItem()
        : WindowBase(WindowFamily::Toolkit)
    { }
    /* Copies only the window base; the id starts again at 0 and the name empty, so a copy needs
       both setters called afterwards. */
    CorpItem(const CorpItem& other)
        : WindowBase(other)
    { }

    void setCorpID(std::uint64_t id) { corpID = id; }
    void setCorpsName(std::string name) { m_Name = std::move(name); }
    std::uint64_t CorpID() const { return corpID; }
    const std::string& CorpsName() const { return m_Name; }
    void JoinCorps();

protected:
    void OnInit() override;

private:
    std::uint64_t corpID = 0;
    std::string m_Name;
};
