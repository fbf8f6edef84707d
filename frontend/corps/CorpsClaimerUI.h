/*
 * Declares a list window whose records outlast its rows: each applicant is kept as a row reference
 * beside a copy of the record. removeClaimer empties the reference, and getClaimerName searches
 * the records.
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

class CorpsClaimerUI final : public WindowBase {
public:
    static constexpr const char* c_GridPath = "ScrollView/Grid";

    CorpsClaimerUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // The entries are not copied; a copy starts with an empty list.
    CorpsClaimerUI(const CorpsClaimerUI& other)
        : WindowBase(other)
    { }

    // The nickname of an applicant this list shows; none for another guid
    // (an entry leaves with its row).
    std::optional<std::string> getClaimerName(std::uint64_t guid) const;
    void removeClaimer(std::uint64_t guid);
    std::size_t RowCount() const;

protected:
    void OnInit() override;

private:
    void AddRow(const CorpsClaimerInfo& info);
    void Reposition();

    // Row may be empty while Info still holds the applicant, so test Row before using it.
    struct Entry {
        Engine::ObjectRef<Engine::GameObject> Row;
        CorpsClaimerInfo Info;
    };
    std::vector<Entry> myCorpsClaimer;
};
