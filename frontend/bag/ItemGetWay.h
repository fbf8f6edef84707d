#pragma once
// The item-source window ("ItemGetWayUI") and the small components bag cells
// carry.  The window lists where an item can be obtained, one entry a source;
// a tapped entry closes the item windows, returns to the main city panel and
// sends the player's character towards the source (queued onto the logic
// thread: the main thread never touches the world).  The window makes no
// entries of its own: whoever knows an item's sources adds them with
// AddSource after InitItemGetWay; hiding the window destroys them.
// Main thread.

#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/toolkitui/UIGridForQOR.h"
#include "frontend/windows/WindowBase.h"

// One source entry.
class ItemGetWayItem : public Engine::Component {
public:
    // Where the character goes in the main city before a path finding.
    static constexpr float c_CityX = 10.3f, c_CityY = 11.2f, c_CityZ = 24.64f;

    // Keeps the five values; the target is the decimal number targetid reads
    // as (0 when it is none); the name label shows the kind of source and
    // keeps its text for an unknown kind.
    void SetItemInfo(int id, int scene, int type, const std::string& targetid, const std::string& description);
    void FindItem();

    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;

    int m_ID = 0;
    int m_itemSourceScene = 0;
    int m_itemSourceType = 0;
    int m_itemSourceTargetID = 0;
    std::string m_itemDescription;
    // Child paths of the labels.
    std::string nameLabel = "Name";
    std::string descriptionLabel = "Description";

private:
    Ui::UILabel* Label(const std::string& path) const;
};

// A selection marker shared by every enabled cell that carries one: a tap or
// SetSelected shows this cell's marker and hides all the others.
class KnapsackItemToggle : public Engine::Component {
public:
    KnapsackItemToggle() = default;
    KnapsackItemToggle(const KnapsackItemToggle& other)
        : Component(other)
        , selectPath(other.selectPath)
    { }
    ~KnapsackItemToggle() override;

    void SetSelected();
    void OnClick() { SetSelected(); }
    Engine::GameObject* Marker() const;
    // The markers of the enabled cells.
    static std::size_t SharedCount();

    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The marker's child path ("select").
    std::string selectPath = "select";

private:
    static std::vector<Engine::ObjectRef<Engine::GameObject>>& Shared();
    void Leave();
};

// A ranking list's equipment cell: its icon (a texture at "icon"), level and
// stage labels, and the star sprites below "Intensify/Stars".
class RankEquipItem : public Engine::Component {
public:
    static constexpr int c_PictureItem = 35102;

    void OnStart() override;
    void SetPropertys();
    void UpdateStars(int level);
    std::size_t StarCount() const { return stars.size(); }

private:
    void Find();

    std::vector<Engine::ObjectRef<Ui::UISprite>> stars;
    Engine::ObjectRef<Ui::UILabel> level;
    Engine::ObjectRef<Ui::UILabel> Stage;
    bool m_Found = false;
};
