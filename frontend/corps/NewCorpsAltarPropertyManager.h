/*
 * Declares the panel that shows altar awards; it stores no lobby data, so each answer is written
 * straight to the widgets.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsAltarPropertyManager : public WindowBase {
public:
    /* Bounds the attribute texts written at initialisation; the lobby's answer is walked by its
       own length. */
    static constexpr int c_Awards = 6;
    static constexpr int c_LevelText = 1733;

    NewCorpsAltarPropertyManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsAltarPropertyManager(const NewCorpsAltarPropertyManager& other)
        : WindowBase(other)
    { }

    void HandleRequestAltarInfo(std::int32_t result, std::int32_t altarLevel, const std::vector<AltarInfo>& infos);
    /* Counts n from 1, as the child names do; a null info leaves the award unchanged. */
    void SetAwardInfo(int n, const AltarInfo* info);

protected:
    void OnInit() override;
    void OnShow() override;
};
