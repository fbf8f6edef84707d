#pragma once
// The player's own profile in the hall: level and nickname, the battle
// statistics the lobby keeps, the five battle robots with their mounted
// equipment, and the name-edit panel.  The first rename is free, later ones
// cost row 1 of the change-name table; every new name must be 6 to 15
// UTF-16 units.  The role
// is read inside LobbyClient::ReadRole; the lobby client writes the new
// nickname on the logic thread, the window shows the result's name.
// Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/InputField.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

namespace MerrowgateMessage {
class MSG_LC_GetPersonalInfoResult;
}

class PlayerCenterWindow : public UIWindow {
public:
    static constexpr int MAX_ROBOT_NUM = 5;
    // The length rule of a new nickname, in UTF-16 units.
    static constexpr int c_NameMinLength = 6;
    static constexpr int c_NameMaxLength = 15;
    static constexpr const char* c_LimitText = "Limit 6~15 characters";

    // What a robot slot shows of one battle robot, copied out of the role.
    struct RobotView {
        std::string Name;
        // "<level> name" per mounted equipment, in mounting order.
        std::vector<std::string> Equips;
    };

    // One robot slot: bound to a child of "robotsInfoPanel/robotsInfo".
    class RobotInfo {
    public:
        // The paths under the slot's object.
        static constexpr const char* c_Name = "Dropdown/robotName";
        static constexpr const char* c_List = "Dropdown";
        static constexpr const char* c_Arrow = "Dropdown/Arrow";
        static constexpr const char* c_Image = "RawImage";

        void init(Engine::Transform& trans, int slot);
        // Null empties the slot.
        void SetRobotInfo(const std::optional<RobotView>& robot);

        int Slot() const { return m_Slot; }
        Ui::Text* Name() const { return m_Name; }
        Ui::Dropdown* List() const { return m_List; }
        Ui::Image* Arrow() const { return m_Arrow; }
        Ui::RawImage* Image() const { return m_Image; }

    private:
        int m_Slot = -1;
        Ui::Text* m_Name = nullptr;
        Ui::Dropdown* m_List = nullptr;
        Ui::Image* m_Arrow = nullptr;
        Ui::RawImage* m_Image = nullptr;
    };

    class NameEditPanel {
    public:
        explicit NameEditPanel(PlayerCenterWindow& window)
            : m_Window(window)
        { }
        void Open();
        void Close();
        void OnClickSureBtn();
        // The panel's share of a name-change result.
        void OnRecvMsg(std::int32_t result);
        bool IsOpen() const;

        int nameChangedTimes = 0;
        // The x of the sure label's position in the template.
        float sureTextPosX = 0.0f;

    private:
        PlayerCenterWindow& m_Window;
    };

    PlayerCenterWindow();
    // A copy's panel belongs to the copy.
    PlayerCenterWindow(const PlayerCenterWindow& other);
    std::span<const WidgetPath> WidgetPaths() const override;

    NameEditPanel& nameEditPanel() { return m_NameEditPanel; }
    const std::array<RobotInfo, MAX_ROBOT_NUM>& robotInfos() const { return m_RobotInfos; }

    // Whether a typed name passes the length rule.
    static bool IsNameLengthAllowed(const std::string& name);
    // The average-kill text of a value in hundredths: 1234 is "12.3".
    static std::string AverageKillText(std::int32_t hundredths);

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    friend class NameEditPanel;

    void OnRecvMsgPlayerInfo(std::int64_t guid, const MerrowgateMessage::MSG_LC_GetPersonalInfoResult& msg);
    void OnRecvMsgChangeNickName(std::int32_t result, const std::string& nickName, const std::string& countryCode);
    void OnClickBackBtn();
    void OnClickNameEditBtn();
    void ShowName(const std::string& nickName);

    Ui::WidgetRef<Ui::Text> playerLvlText;
    Ui::WidgetRef<Ui::Text> playerNameText;
    Ui::WidgetRef<Ui::Text> winTimeText;
    Ui::WidgetRef<Ui::Text> maxDamageText;
    Ui::WidgetRef<Ui::Text> MaxDestoryText;
    Ui::WidgetRef<Ui::Text> streakWinText;
    Ui::WidgetRef<Ui::Text> averageDestoryText;
    Ui::WidgetRef<Ui::Text> averageDamageText;
    Ui::WidgetRef<Ui::Text> winRateText;
    Ui::WidgetRef<Ui::RectTransform> m_RobotsInfo;
    Ui::WidgetRef<Ui::Button> m_ReturnBtn;
    Ui::WidgetRef<Ui::Button> m_NameEditBtn;
    Ui::WidgetRef<Ui::RectTransform> m_Panel;
    Ui::WidgetRef<Ui::Button> m_SureBtn;
    Ui::WidgetRef<Ui::Text> m_SureText;
    Ui::WidgetRef<Ui::Image> m_Currency;
    Ui::WidgetRef<Ui::Text> m_Money;
    Ui::WidgetRef<Ui::InputField> m_InputField;
    Ui::WidgetRef<Ui::Text> m_PlaceHolder;
    Ui::WidgetRef<Ui::RectTransform> m_Warning;
    Ui::WidgetRef<Ui::Button> m_CancelBtn;
    Ui::WidgetRef<Ui::Button> m_CloseBtn;

    std::array<RobotInfo, MAX_ROBOT_NUM> m_RobotInfos;
    NameEditPanel m_NameEditPanel;
};
