// ClonableWith gives a plug-in family Clone from the plug-in's copy: every
// field the plug-in declares reaches the clone, the family's PrepareClone
// runs on the clone only, and a FreshOnCopy record starts fresh.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ClonableWith.h"

namespace {

class IPlugIn {
public:
    virtual ~IPlugIn() = default;
    virtual std::unique_ptr<IPlugIn> Clone() const = 0;
};

class PlugInBase : public IPlugIn {
public:
    PlugInBase() = default;
    explicit PlugInBase(int id)
        : m_Id(id)
    { }
    int Id() const { return m_Id; }
    int Prepared() const { return m_Prepared; }

protected:
    void PrepareClone() { ++m_Prepared; }

private:
    int m_Id = 0;
    int m_Prepared = 0;
};

struct PlugInRun {
    int m_Ticks = 0;
    std::vector<int> m_Taken;
};

// Stands for a plug-in that grows a field: each field is copied without a
// copy constructor naming it.
class ManyFields final : public ClonableWith<ManyFields, PlugInBase>, private FreshOnCopy<PlugInRun> {
public:
    ManyFields()
        : ClonableWith(7)
    { }
    void Load()
    {
        m_Name = "loaded";
        m_Scale = 2.5f;
        m_Flags = {true, false, true};
        m_Table = {{"a", 1}, {"b", 2}};
        m_Shared = std::make_shared<int>(9);
        m_Added = 42;
    }
    void Run()
    {
        ++m_Ticks;
        m_Taken.push_back(m_Ticks);
    }
    bool SameLoad(const ManyFields& other) const
    {
        return Id() == other.Id() && m_Name == other.m_Name && m_Scale == other.m_Scale && m_Flags == other.m_Flags &&
               m_Table == other.m_Table && m_Shared == other.m_Shared && m_Added == other.m_Added;
    }
    int Ticks() const { return m_Ticks; }
    std::size_t Taken() const { return m_Taken.size(); }
    int Added() const { return m_Added; }

private:
    std::string m_Name;
    float m_Scale = 1.0f;
    std::vector<bool> m_Flags;
    std::map<std::string, int> m_Table;
    std::shared_ptr<int> m_Shared;
    int m_Added = 0;
};

TEST(ClonableWith, ACloneHasEveryLoadedFieldAFreshRunAndIsPreparedOnce)
{
    ManyFields source;
    source.Load();
    source.Run();
    source.Run();

    std::unique_ptr<IPlugIn> clone = source.Clone();
    const auto* copy = dynamic_cast<const ManyFields*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->SameLoad(source));
    EXPECT_EQ(copy->Added(), 42);
    EXPECT_EQ(copy->Ticks(), 0);
    EXPECT_EQ(copy->Taken(), 0u);
    EXPECT_EQ(copy->Prepared(), 1);
    // The source keeps its run and is not prepared.
    EXPECT_EQ(source.Ticks(), 2);
    EXPECT_EQ(source.Taken(), 2u);
    EXPECT_EQ(source.Prepared(), 0);

    // A clone of a clone is prepared again, and still has the load.
    std::unique_ptr<IPlugIn> second = copy->Clone();
    const auto& again = dynamic_cast<const ManyFields&>(*second);
    EXPECT_TRUE(again.SameLoad(source));
    EXPECT_EQ(again.Prepared(), 2);
}

}  // namespace
