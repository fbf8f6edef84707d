// The toolkit's shared field and order helpers: enumeration fields by name
// and by number (kept on a bad value, with the error line), and the child
// order's stable sort, which stays a permutation under a comparer that is
// no consistent order.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/ChildOrder.h"
#include "Platform/Ui/EnumFields.h"

namespace EngineTests {
namespace {

// Feeds small tables of cases to two helpers shared by the toolkit's components. The first test
// reads an enumeration out of JSON by name and by number and checks both the value and the error
// line. The second sorts five children with each comparer and compares the resulting names as one
// string. The enumerators run from 0 in the same order as the name table, because a name's
// position in the table becomes the value.
enum class Shade : std::uint8_t { Light, Dark, Dim };

// Every case leaves at most one error, and a bad or absent field must keep the old value. Dark is
// 1, so a kept value cannot be mistaken for one reset to zero.
TEST(UiEnumFields, ByNameAndByNumber)
{
    constexpr std::array<std::string_view, 3> c_Names{"Light", "Dark", "Dim"};
    struct Case {
        const char* Fields;
        Shade ByName;    // from "name"
        Shade ByNumber;  // from "number"
        const char* Error;
    };
    // Each starts from Dark.
    const Case cases[] = {
        {R"({})", Shade::Dark, Shade::Dark, nullptr},
        {R"({"name": "Dim", "number": 0})", Shade::Dim, Shade::Light, nullptr},
        {R"({"name": "Light", "number": 2})", Shade::Light, Shade::Dim, nullptr},
        {R"({"name": "dim"})", Shade::Dark, Shade::Dark, "Test: name has no value dim"},
        {R"({"name": 1})", Shade::Dark, Shade::Dark, "Test: field name should be a string, got number"},
        {R"({"number": 3})", Shade::Dark, Shade::Dark, "Test: number should be 0, 1 or 2, got 3"},
        {R"({"number": -1})", Shade::Dark, Shade::Dark, "Test: number should be 0, 1 or 2, got -1"},
        {R"({"number": "Dim"})", Shade::Dark, Shade::Dark, "Test: field number should be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields);
        nlohmann::json json = nlohmann::json::parse(c.Fields);
        Engine::FieldReader fields(&json, "Test");
        Shade byName = Shade::Dark;
        Shade byNumber = Shade::Dark;
        Ui::ReadEnumByName(fields, "name", c_Names, byName);
        // The 3 is the number of values, so 0 to 2 pass. -1 has to be refused before the
        // conversion to the unsigned 8-bit type, where it would wrap to 255. The text is the list
        // of valid numbers for the error line.
        Ui::ReadEnumByNumber(fields, "number", 3, "0, 1 or 2", byNumber);
        EXPECT_EQ(byName, c.ByName);
        EXPECT_EQ(byNumber, c.ByNumber);
        if (c.Error) {
            ASSERT_EQ(fields.Errors().size(), 1u);
            // Searching backwards from position 0 can match at the very start alone, so this tests
            // for a prefix. The last case relies on that, as it gives just the beginning of its
            // message.
            EXPECT_EQ(fields.Errors()[0].rfind(c.Error, 0), 0u) << fields.Errors()[0];
        } else {
            EXPECT_TRUE(fields.Errors().empty());
        }
    }
}

class UiChildOrderTest : public EngineTest { };

// Covers the order of equal children and a comparer that contradicts itself, for which std::sort
// would have undefined behaviour.
TEST_F(UiChildOrderTest, StableSortKeepsEqualsInOrderAndSurvivesAnInconsistentComparer)
{
    // The enumeration is local to the test, so Compare has to work as a template on the caller's
    // own type.
    enum class Sorting : std::uint8_t { None, Alphabetic, Horizontal, Vertical, Custom };
    struct Case {
        const char* Name;
        Sorting Order;
        // Null stands for no comparer; with Custom that makes all children equal and keeps the
        // order dbace.
        Ui::ChildOrder::Comparer Custom;
        // Left empty when the order itself is not defined and just the set of children counts.
        std::string Expected;  // names in the sorted order
    };
    // Children "d", "b", "a", "c", "e" at x 2, 1, 1, 0, 2 and y 0, 1, 2, 1, 0.
    const Case cases[] = {
        {"by name", Sorting::Alphabetic, nullptr, "abcde"},
        {"by x, equals in child order", Sorting::Horizontal, nullptr, "cbade"},
        {"by y, top first, equals in child order", Sorting::Vertical, nullptr, "abcde"},
        {"custom: reversed names", Sorting::Custom,
         [](const Engine::Transform& a, const Engine::Transform& b) {
             return b.GetGameObject().Name().compare(a.GetGameObject().Name());
         },
         "edcba"},
        {"custom, empty: no preference", Sorting::Custom, nullptr, "dbace"},
        {"custom, always before: still each child once", Sorting::Custom,
         [](const Engine::Transform&, const Engine::Transform&) { return -1; }, ""},
    };
    // The three arrays are read by the same index. By x, c at 0 comes first, then b and a at 1 and
    // d and e at 2, each pair in child order, which gives cbade.
    const char* names[] = {"d", "b", "a", "c", "e"};
    const float xs[] = {2, 1, 1, 0, 2};
    const float ys[] = {0, 1, 2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Engine::Transform*> children;
        for (int i = 0; i < 5; ++i) {
            Engine::Transform& child = Engine::CreateGameObject(names[i])->GetTransform();
            child.SetLocalPosition({xs[i], ys[i], 0.0f});
            children.push_back(&child);
        }
        // Working space that the caller provides; the sorted result ends up in children itself.
        std::vector<Engine::Transform*> buffer;
        Ui::ChildOrder::StableSort(children, buffer, [&c](const Engine::Transform& a, const Engine::Transform& b) {
            return Ui::ChildOrder::Compare(c.Order, c.Custom, a, b);
        });
        std::string order;
        for (const Engine::Transform* child : children)
            order += child->GetGameObject().Name();
        if (!c.Expected.empty()) {
            EXPECT_EQ(order, c.Expected);
        } else {
            // With a comparer that always says before, the order is left open. Sorting the letters
            // must still give abcde, which fails if a child was lost or doubled.
            std::string sorted = order;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, "abcde");
        }
        // Removes this case's children at once, so that the next case does not add its own to a
        // scene that still holds the same names.
        for (Engine::Transform* child : children)
            Engine::DestroyNow(&child->GetGameObject());
    }
}

}
}
