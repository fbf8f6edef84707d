#pragma once
// One server entry of the server list: its number, name and state sprite.
// Tapping it picks the server through the list window above it (an entry
// with no list window above it does nothing).  Main thread.

#include <cstdint>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"

class UIServerItem : public Engine::Component {
public:
    UIServerItem();
    UIServerItem(const UIServerItem& other) = default;

    std::int32_t ServerId() const { return m_ServerId; }
    void SetServerInfo(std::int32_t id, const std::string& serverName, const std::string& state);
    void OnClick();

    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> lblId;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UISprite> m_state;

private:
    std::int32_t m_ServerId = 0;
};

// One row of the server list: its entries are the server entries among its
// children, in child order.
class UIServerItemContainer : public Engine::Component {
public:
    static constexpr int c_ItemNum = 3;

    // Fills entry index; an index the row does not have is skipped.
    void SetServerItem(int index, std::int32_t serverId, const std::string& serverName, const std::string& state);
    // Hides the entries from showCount to the end of the row.
    void HideServerItem(int showCount);
};
