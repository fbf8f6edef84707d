/*
 * Puts doubles in the two places through which views reach the outside: RecordingGfx for graphic
 * commands and FakeWorld for characters, clocks and scene kind. ViewFixture installs both before a
 * test body runs; the body sets up characters and flags, drives a view, then compares the text
 * lines the doubles gathered. Graphic commands and service calls go into separate lists, so their
 * order relative to each other is not recorded. Installation is global, so only one fixture can be
 * active at a time.
 */
#pragma once
// What the view tests stand on: a recorder of the views' graphic commands (one
// line per command, in order), a small world of characters owned by the test
// with its own clocks and actor ids, fresh tables and an empty entity manager.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/OperateType.h"

namespace ViewTests {

// Default stream formatting keeps six significant digits and drops trailing zeros: 0.3f gives
// "0.3", 1.0f gives "1" and 1234567.0f gives "1.23457e+06". Expected lines must be written in that
// form.
inline std::string Text(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// any_cast matches the exact stored type without converting. A double or a char pointer therefore
// ends as "?", and an empty value as "-", which keeps a missing argument apart from one of an
// unlisted type.
inline std::string Text(const std::any& value)
{
    if (const int* i = std::any_cast<int>(&value))
        return std::to_string(*i);
    if (const float* f = std::any_cast<float>(&value))
        return Text(*f);
    if (const bool* b = std::any_cast<bool>(&value))
        return *b ? "true" : "false";
    if (const std::string* s = std::any_cast<std::string>(&value))
        return *s;
    return value.has_value() ? "?" : "-";
}

// Records every command as a line of text; sends nothing to the bridge.
class RecordingGfx final : public ViewGfxCommands {
public:
    std::vector<std::string> Lines;
    // Shares ownership of the info given to the first CreateGameObject overload, so a test can
    // reach the same record as the view. A second creation under the same id replaces the entry,
    // and Destroy leaves it in place.
    std::map<int, std::shared_ptr<SharedGameObjectInfo>> Records;

    // Leaves the list empty, so the next call returns just the commands sent since this one.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
    // The lines that begin with the prefix.
    std::vector<std::string> Starting(const std::string& prefix) const
    {
        // Copies matches and leaves Lines as it is. The prefix is plain text: "Create 5" also
        // finds "Create 50 ...", and "Create" also finds "CreateAt ...", so end it with a space
        // where that matters.
        std::vector<std::string> found;
        for (const std::string& line : Lines)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    void CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info) override
    {
        Records[id] = info;
        Add("Create " + std::to_string(id) + " " + resource);
    }
    // The three unnamed floats are not written to the line, so a test cannot check them through
    // this recorder.
    void CreateGameObject(int id, const std::string& resource, float x, float y, float z, float, float, float,
                          bool attachTerrain) override
    {
        Add("CreateAt " + std::to_string(id) + " " + resource + " " + Text(x) + "," + Text(y) + "," + Text(z) +
            (attachTerrain ? " terrain" : ""));
    }
    void CreateGameObjectForAttach(int id, const std::string& resource) override
    {
        Add("ForAttach " + std::to_string(id) + " " + resource);
    }
    void CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                   float recycleTime) override
    {
        Add("AttachNew " + resource + " " + std::to_string(parentId) + " " + path + " " + Text(recycleTime));
    }
    // The path stands in quotes so that an empty one still shows, as '', instead of vanishing
    // between two spaces.
    void CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path, float scale,
                                 float recycleTime) override
    {
        Add("Particle " + resource + " " + std::to_string(parentId) + " '" + path + "' " + Text(scale) + " " +
            Text(recycleTime));
    }
    void CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y, float z,
                                           float recycleTime) override
    {
        Add("ParticleAt " + resource + " " + Text(scale) + " " + Text(x) + "," + Text(y) + "," + Text(z) + " " +
            Text(recycleTime));
    }
    void AttachGameObject(int id, int parentId) override
    {
        Add("Attach " + std::to_string(id) + " " + std::to_string(parentId));
    }
    void DestroyGameObject(int id) override { Add("Destroy " + std::to_string(id)); }
    void SetGameObjectVisible(int id, bool visible) override
    {
        Add("Visible " + std::to_string(id) + (visible ? " true" : " false"));
    }
    void UpdateGameObjectLocalPosition2D(int id, float x, float z) override
    {
        Add("Position2D " + std::to_string(id) + " " + Text(x) + "," + Text(z));
    }
    void MarkPlayerSelf(int id) override { Add("MarkSelf " + std::to_string(id)); }
    void MarkPlayerOther(int id) override { Add("MarkOther " + std::to_string(id)); }
    void BindEquipmentObject(int robotActorId, int objId, int slot, int slotPos) override
    {
        Add("Bind " + std::to_string(robotActorId) + " " + std::to_string(objId) + " " + std::to_string(slot) + " " +
            std::to_string(slotPos));
    }
    void ShowMechaDead(int actorId, std::shared_ptr<const std::vector<int>> equips) override
    {
        // The list is dereferenced unchecked, so it must not be null. Actor 3 with equips 4 and 7
        // gives "MechaDead 3 4 7"; an empty list gives just "MechaDead 3".
        std::string line = "MechaDead " + std::to_string(actorId);
        for (int e : *equips)
            line += " " + std::to_string(e);
        Add(line);
    }
    void CrossFadeAnimation(int id, const std::string& name, float fadeLength) override
    {
        Add("CrossFade " + std::to_string(id) + " " + name + " " + Text(fadeLength));
    }
    void CrossFadeQueuedAnimation(int id, const std::string& name) override
    {
        Add("Queued " + std::to_string(id) + " " + name);
    }
    void SetAnimationSpeed(int id, const std::string& name, float speed) override
    {
        Add("Speed " + std::to_string(id) + " " + name + " " + Text(speed));
    }
    void StopAnimation(int id, const std::string& name) override { Add("Stop " + std::to_string(id) + " " + name); }
    void PlaySound(int id, const std::string& name, float pitch) override
    {
        Add("Sound " + std::to_string(id) + " " + name + " " + Text(pitch));
    }
    void SetShader(int id, const std::string& shaderPath) override
    {
        Add("Shader " + std::to_string(id) + " " + shaderPath);
    }
    void SendMessage(const std::string& objName, const std::string& msg, std::any arg) override
    {
        Add("Message " + objName + " " + msg + " " + Text(arg));
    }
    // Written in the same form as the overload by name, so a message to id 12 and one to an object
    // named "12" look alike.
    void SendMessage(int objId, const std::string& msg, std::any arg) override
    {
        Add("Message " + std::to_string(objId) + " " + msg + " " + Text(arg));
    }
    void PublishGfxEvent(const std::string& evt, const std::string& group, ObjectArray args) override
    {
        // The group comes before the event name: event "open" in group "ui" with the arguments 1
        // and true gives "Event ui#open 1 true".
        std::string line = "Event " + group + "#" + evt;
        for (const std::any& arg : args)
            line += " " + Text(arg);
        Add(line);
    }
    void MoveChildToNode(int actorId, const std::string& childName, const std::string& nodeName) override
    {
        Add("MoveChild " + std::to_string(actorId) + " " + childName + " " + nodeName);
    }
    void SendImpactToCharacter(int senderActor, int targetActor, int impactId, float x, float y, float z, float dir,
                               int forceLogicId) override
    {
        Add("Impact " + std::to_string(senderActor) + " " + std::to_string(targetActor) + " " +
            std::to_string(impactId) + " " + Text(x) + "," + Text(y) + "," + Text(z) + " " + Text(dir) + " " +
            std::to_string(forceLogicId));
    }
    void StopGfxImpact(int targetActor, int impactId) override
    {
        Add("StopImpact " + std::to_string(targetActor) + " " + std::to_string(impactId));
    }
    void StopAllGfxImpact(int targetActor) override { Add("StopAllImpact " + std::to_string(targetActor)); }

private:
    // One list takes the lines of all the commands, which keeps the order between different kinds
    // of command testable.
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

// Counts the skill controller calls the views make.
class RecordingSkillController final : public ISkillController {
public:
    std::vector<std::string> Calls;
    // Returned by both start calls. The call is recorded whatever the value, so a test can set
    // false and still see that the view tried.
    bool StartResult = true;

    // The three node functions answer null and leave no line in Calls.
    SkillNode* GetHead(int) override { return nullptr; }
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo&) override
    {
        return nullptr;
    }
    SkillNode* ChangeCategorySkill(int, SkillNode*) override { return nullptr; }
    // Only the category is recorded; the position is dropped.
    void PushSkill(int category, const ScriptRuntime::Vector3&) override
    {
        Calls.push_back("Push " + std::to_string(category));
    }
    bool ForceStartSkill(int skillId, int targetActorId) override
    {
        Calls.push_back("Start " + std::to_string(skillId) + " " + std::to_string(targetActorId));
        return StartResult;
    }
    bool ForceStartTargetSkill(int skillId) override
    {
        Calls.push_back("StartTarget " + std::to_string(skillId));
        return StartResult;
    }
    void ForceInterruptCurSkill() override { Calls.push_back("Interrupt"); }
};

// A world of characters owned by the test, with hand-set clocks.
class FakeWorld final : public ViewServices {
public:
    // Neither clock moves unless a test moves it, and they are independent of each other. The
    // server value does not fit in 32 bits, so arithmetic that narrows it gives visibly different
    // results.
    std::int64_t ServerMs = 1'700'000'000'000;
    std::int64_t LocalMs = 100'000;
    int NextActor = 1;
    // With -1 there is no player: GetPlayerSelf looks this id up among the mechas and finds null
    // unless a mecha was added under it.
    int SelfId = -1;
    bool Observer = false;
    // Independent flags, not one scene kind: a test may set several together or none, and nothing
    // here keeps them consistent.
    bool Pvp = false, MultiPve = false, Field = false, PureClient = false, Pve = false, Corps = false;
    std::vector<std::string> Calls;

    // The reference is taken before the pointer is moved into the map and stays valid, since the
    // object itself does not move. Adding the same id again destroys the earlier mecha, and
    // references to it then dangle. The other Add functions work the same way.
    MechaInfo& AddMecha(int id, const std::string& model = "Mecha/Body")
    {
        auto mecha = std::make_unique<MechaInfo>(id);
        mecha->Appearance().SetModel(model);
        mecha->Vitals().SetHp(Operate_Type::OT_Absolute, 100);
        MechaInfo& ref = *mecha;
        m_Mechas[id] = std::move(mecha);
        return ref;
    }
    NpcInfo& AddNpc(int id, const std::string& model = "Npc/Body")
    {
        auto npc = std::make_unique<NpcInfo>(id);
        npc->Appearance().SetModel(model);
        npc->Vitals().SetHp(Operate_Type::OT_Absolute, 100);
        NpcInfo& ref = *npc;
        m_Npcs[id] = std::move(npc);
        return ref;
    }
    // An NPC made from an NPC table row (loaded by the test).
    NpcInfo& AddNpcFromRow(int id, int linkId)
    {
        // The Hp is set once more after LoadData, so the last value asked for is 100 and not one
        // the row may bring.
        NpcInfo& npc = AddNpc(id);
        npc.LoadData(linkId);
        npc.Vitals().SetHp(Operate_Type::OT_Absolute, 100);
        return npc;
    }
    EquipmentInfo& AddEquipment(int id, int ownerId, int slot, const std::string& model = "Weapon/Gun")
    {
        auto equip = std::make_unique<EquipmentInfo>(id);
        equip->Appearance().SetModel(model);
        equip->SetOwnerId(ownerId);
        equip->SetSlot(slot);
        // The position differs from the slot on purpose of telling them apart: slot 2 gets
        // position 3, so swapped arguments show up in a "Bind" line.
        equip->SetSlotPos(slot + 1);
        EquipmentInfo& ref = *equip;
        m_Equipment[id] = std::move(equip);
        return ref;
    }
    void RemoveCharacter(int id)
    {
        // The id is erased from all three tables, since it is not known which one holds it;
        // erasing an absent id does nothing. The character is destroyed here, so references
        // returned by the Add functions must not be used afterwards.
        m_Mechas.erase(id);
        m_Npcs.erase(id);
        m_Equipment.erase(id);
    }

    std::int64_t ServerMilliseconds() override { return ServerMs; }
    std::int64_t LocalMilliseconds() override { return LocalMs; }
    int NextActorId() override { return NextActor++; }
    // Searches mechas, then NPCs, then equipment. If a test uses one id in two tables the earlier
    // table wins, and an id in none of them gives null from the last lookup.
    CharacterInfo* GetCharacterById(int id) override
    {
        if (CharacterInfo* c = GetMechaInfo(id))
            return c;
        if (CharacterInfo* c = GetNpcInfo(id))
            return c;
        return GetEquipmentInfo(id);
    }
    MechaInfo* GetMechaInfo(int id) override { return Find(m_Mechas, id); }
    NpcInfo* GetNpcInfo(int id) override { return Find(m_Npcs, id); }
    EquipmentInfo* GetEquipmentInfo(int id) override { return Find(m_Equipment, id); }
    MechaInfo* GetPlayerSelf() override { return GetMechaInfo(SelfId); }
    int PlayerSelfId() override { return SelfId; }
    bool IsObserver() override { return Observer; }
    void SyncGfxNpcInfo(int id) override { Calls.push_back("SyncNpc " + std::to_string(id)); }
    bool IsPvpScene() override { return Pvp; }
    bool IsMultiPveScene() override { return MultiPve; }
    bool IsFieldScene() override { return Field; }
    bool IsPureClientScene() override { return PureClient; }
    bool IsPveScene() override { return Pve; }
    bool IsCorpsScene() override { return Corps; }
    void SendStoryMessage(const std::string& msgId, const ObjectArray& args) override
    {
        // Keeps the number of arguments, not their values: two arguments for "area_enter" give
        // "Story area_enter 2".
        Calls.push_back("Story " + msgId + " " + std::to_string(args.size()));
    }
    void SyncPickUpNpc(CharacterInfo& npc) override { Calls.push_back("PickUp " + std::to_string(npc.GetId())); }
    // The character is ignored and does not appear in the line; only the target and impact ids do.
    void SyncStopGfxImpact(CharacterInfo*, int targetId, int impactId) override
    {
        Calls.push_back("StopGfxImpact " + std::to_string(targetId) + " " + std::to_string(impactId));
    }

private:
    template <class T>
    static T* Find(const std::map<int, std::unique_ptr<T>>& table, int id)
    {
        // Uses find and not the index operator, which would insert a null entry for an unknown id.
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second.get();
    }
    std::map<int, std::unique_ptr<MechaInfo>> m_Mechas;
    std::map<int, std::unique_ptr<NpcInfo>> m_Npcs;
    std::map<int, std::unique_ptr<EquipmentInfo>> m_Equipment;
};

// One action table row for model 1: the animation of each kind named after it.
inline void LoadActionTable(const std::string& extraColumns = "", const std::string& extraCells = "")
{
    // Extra columns and cells are appended directly after the last ones, so each must begin with
    // its own tab and both must hold the same number: "\tHit_0" goes with "\tHurt". Some cells
    // differ from their column, such as "Slow" under SlowMove, which shows whether a view used the
    // cell or the column name.
    std::istringstream text(
        "ModelId\tCombatStdSpeed\tForwardStdSpeed\tSlowStdSpeed\tFastStdSpeed\tActionPrefix\tSleep\tStand_0\t"
        "Idle_Stand\tIdle_0\tCombatStand\tCombatRun\tSlowMove\tFastMove\tRunForward_0\tBorn\tDead\tTaunt\t"
        "SkillSection02" +
        extraColumns +
        "\n"
        "1\t4\t5\t2\t8\tA/\tSleep\tStand\tIdleStand\tIdle0\tCombatStand\tCombatRun\tSlow\tFast\tRun\tBorn\tDead\t"
        "Taunt\tOpened" +
        extraCells + "\n");
    ActionConfigProvider::Instance().Load(&text);
}

// Installs the recorder and the world, with fresh tables and no views; undoes it all after.
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both doubles are in place before the reset, so anything the reset sends or asks goes to
        // them.
        ViewGfxCommands::Install(&m_Gfx);
        ViewServices::Install(&m_World);
        EntityManager::Instance().Reset();
        LoadActionTable();
    }
    void TearDown() override
    {
        // Views are cleared while the doubles are still installed; after the two Install(nullptr)
        // calls graphic commands would be posted to the real bridge queue instead.
        EntityManager::Instance().Reset();
        ViewServices::Install(nullptr);
        ViewGfxCommands::Install(nullptr);
    }
    EntityManager& Entities() { return EntityManager::Instance(); }

    // Declared first and so destroyed last: the tables outlive the characters that m_World owns.
    FreshDataTables m_Tables;
    RecordingGfx m_Gfx;
    FakeWorld m_World;
};

}  // namespace ViewTests
