/*
 * Feeds small XML maps to a parser and checks which lists the shapes land in, how their points are
 * transformed and how bad input is handled. An object's offset is added to its points and the
 * second coordinate is flipped against the map height; shapes are then grouped by layer name, and
 * GenerateObstacleInfo turns some layers into scaled obstacles. A bad point list leaves an empty
 * shape, while a bad object coordinate throws and keeps the lists of the previous parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Foundation/ClientException.h"
#include "Common/Shapes/Geometry.h"
#include "Common/Support/LogCapture.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/MapParser.h"
#include "SpatialTestSupport.h"

namespace {

using namespace SpatialTest;
using ScriptRuntime::Vector3;

// The expected z values below depend on the default height, because a point is stored at z =
// height - y. The name given here is the one that appears in the parser's error line.
bool Parse(MapParser& parser, const std::string& xml, float width = 100, float height = 100)
{
    return parser.ParseTiledText(Bytes(xml.begin(), xml.end()), "test.xml", width, height);
}

std::string Map(const std::string& groups) { return "<?xml version=\"1.0\"?>\n<map>" + groups + "</map>"; }

TEST(MapParser, PointsAreOffsetAndFlipped)
{
    MapParser parser;
    ASSERT_TRUE(Parse(parser, Map(R"(<objectgroup name="blinding">
        <object x="5" y="5"><polyline points="0,0 10,0 10,10"/></object></objectgroup>)")));
    const auto& lines = parser.GetLineList("blinding");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].IsPolygon());
    // (5, 95), (15, 95), (15, 85) is clockwise, so it is stored reversed.
    const auto& p = lines[0].GetPoints();
    // The last source point (10, 10) with offset (5, 5) becomes x = 15 and z = 100 - 15 = 85, and
    // reversal makes it the first one stored.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].X, 15.0f);
    EXPECT_EQ(p[0].Z, 85.0f);
    EXPECT_EQ(p[1].X, 15.0f);
    EXPECT_EQ(p[1].Z, 95.0f);
    EXPECT_EQ(p[2].X, 5.0f);
    EXPECT_EQ(p[2].Z, 95.0f);
    EXPECT_TRUE(Geometry::IsCounterClockwise(p, 0, 3));
}

// Layers that count as walk areas share one list: asking for "walls" returns that layer's two
// shapes plus the one from "Obstacle", three in all, and there even a polyline lands in the area
// list. In "obstacle" the polygon and the polyline go to separate lists, and the properties
// element is passed over.
TEST(MapParser, ShapesGoToTheListsOfTheirLayer)
{
    MapParser parser;
    ASSERT_TRUE(Parse(parser, Map(R"(
        <objectgroup name="obstacle">
          <object x="0" y="0"><polygon points="0,0 0,4 4,4 4,0"/></object>
          <object x="0" y="0"><polyline points="0,0 9,0"/></object>
          <properties/>
        </objectgroup>
        <objectgroup name="walls">
          <object x="20" y="20"><polyline points="0,0 5,0 5,5"/></object>
          <object x="30" y="30"><polygon points="0,0 3,0 3,3"/></object>
        </objectgroup>
        <objectgroup name="Obstacle">
          <object x="1" y="1"><polygon points="0,0 1,0 1,1"/></object>
        </objectgroup>
        <objectgroup name="energywall"><object x="0" y="0"/></objectgroup>)")));
    EXPECT_EQ(parser.GetAreaList("obstacle").size(), 1u);
    EXPECT_EQ(parser.GetLineList("obstacle").size(), 1u);
    // A two-point polyline keeps its order.
    const auto& two = parser.GetLineList("obstacle")[0].GetPoints();
    EXPECT_EQ(two[0].X, 0.0f);
    EXPECT_EQ(two[1].X, 9.0f);
    // Other names ("Obstacle" included: names are case-sensitive) are walk areas.
    EXPECT_EQ(parser.GetAreaList("walls").size(), 3u);
    // An object with neither child is a polyline without points.
    ASSERT_EQ(parser.GetLineList("energywall").size(), 1u);
    EXPECT_TRUE(parser.GetLineList("energywall")[0].GetPoints().empty());
}

TEST(MapParser, ObstacleLayersBecomeClosedObstacles)
{
    MapParser parser;
    ASSERT_TRUE(Parse(parser, Map(R"(
        <objectgroup name="walls"><object x="0" y="0"><polyline points="0,0 4,0 4,4"/></object></objectgroup>
        <objectgroup name="blinding"><object x="0" y="0"><polygon points="0,0 4,0 4,4"/></object></objectgroup>
        <objectgroup name="roadblock"><object x="50" y="50"><polyline points="0,0 4,0"/></object></objectgroup>)")));
    KdObstacleTree tree;
    parser.GenerateObstacleInfo(tree, 0.5f);
    const auto& obstacles = tree.GetObstacles();
    // The walls polyline as a closed triangle, then the roadblock segment;
    // the blinding layer adds nothing.
    ASSERT_EQ(obstacles.size(), 5u);
    // The scale applies after the flip: (50, 100 - 50) * 0.5 = (25, 25), and the second point (54,
    // 50) gives x 27. The walls triangle holds indices 0 to 2, so the roadblock starts at 3.
    EXPECT_EQ(obstacles[3]->m_Point.X, 25.0f);
    EXPECT_EQ(obstacles[3]->m_Point.Z, 25.0f);
    EXPECT_EQ(obstacles[4]->m_Point.X, 27.0f);
    EXPECT_EQ(obstacles[2]->m_NextObstacle, obstacles[0].get());
    EXPECT_EQ(obstacles[4]->m_NextObstacle, obstacles[3].get());
}

TEST(MapParser, BadNumberListsGiveShapesWithoutPoints)
{
    // These are an empty list, a leading space, a doubled comma, a letter, a trailing space and a
    // NaN. One bad entry empties the whole list instead of dropping a single point, yet the shape
    // itself is still recorded.
    const char* lists[] = {"", " 0,0 1,1", "0,,0 1,1", "0,0 1,x", "0,0 1,1 ", "NaN,0 1,1 2,2"};
    for (const char* points : lists) {
        LogCapture log;
        MapParser parser;
        ASSERT_TRUE(
            Parse(parser, Map(std::string(R"(<objectgroup name="obstacle"><object x="0" y="0"><polygon points=")") +
                              points + R"("/></object></objectgroup>)")));
        ASSERT_EQ(parser.GetAreaList("obstacle").size(), 1u) << points;
        EXPECT_TRUE(parser.GetAreaList("obstacle")[0].GetPoints().empty()) << points;
        KdObstacleTree tree;
        parser.GenerateObstacleInfo(tree, 1.0f);
        EXPECT_TRUE(tree.GetObstacles().empty()) << points;
    }
    LogCapture log;
    EXPECT_TRUE(TiledData::ConvertNumericList<float>("1,2,,3").empty());
    EXPECT_EQ(log.CountContaining("[Debug]:ExtractNumeric Error vec:1,2,,3 ex:"), 1u);
    // Comma and space separate alike, so the result is a flat list of three numbers; pairing them
    // into points is a later step.
    EXPECT_EQ(TiledData::ConvertNumericList<float>("1.5,2 3e1").size(), 3u);
    EXPECT_EQ(TiledData::ConvertNumericList<int>("7,8").back(), 8);
}

TEST(MapParser, AnOddNumberLeftOverIsIgnored)
{
    TiledData data(10, 10);
    // 1 and 2 form the point (1, 10 - 2 = 8); the 3 has no partner and adds no point.
    data.ParseData({1, 2, 3}, 0, 0);
    ASSERT_EQ(data.GetPoints().size(), 1u);
    EXPECT_EQ(data.GetPoints()[0].Z, 8.0f);
}

TEST(MapParser, CoordinatesMustBeNumbers)
{
    struct Case {
        const char* object;
        bool parses;
    };
    const Case cases[] = {
        {R"(<object x="1.5e1" y="2.25"/>)", true},
        {R"(<object x="1" y=" -3 "/>)", true},
        {R"(<object y="2"/>)", false},
        {R"(<object x="1"/>)", false},
        {R"(<object x="a" y="2"/>)", false},
        {R"(<object x="1" y="1e2"/>)", false},  // y takes no exponent
        {R"(<object x="Infinity" y="2"/>)", false},
    };
    for (const auto& c : cases) {
        MapParser parser;
        const std::string xml = Map(std::string(R"(<objectgroup name="floor1">)") + c.object + "</objectgroup>");
        if (c.parses) {
            EXPECT_TRUE(Parse(parser, xml)) << c.object;
        } else {
            // A valid map goes in first, so there is a known list of one entry to look for after
            // the throw. Filling the lists while still reading the bad map would change it.
            ASSERT_TRUE(Parse(parser, Map(R"(<objectgroup name="floor1"><object x="0" y="0"/></objectgroup>)")));
            EXPECT_THROW(Parse(parser, xml), FormatException) << c.object;
            EXPECT_EQ(parser.GetLineList("floor1").size(), 1u) << c.object << ": the previous lists stay";
        }
    }
}

TEST(MapParser, DocumentsThatAreNotObstacleMaps)
{
    LogCapture log;
    MapParser parser;
    // Broken XML gives a false result and an error line, well-formed XML with another root gives
    // an exception, and an empty map is valid with empty lists.
    EXPECT_FALSE(Parse(parser, "<map><objectgroup name=\"obstacle\">"));
    EXPECT_EQ(log.CountContaining("[Error]:parse xml file test.xml error!\n"), 1u);
    EXPECT_THROW(Parse(parser, "<level/>"), FormatException);
    EXPECT_TRUE(Parse(parser, "<map/>"));
    EXPECT_TRUE(parser.GetAreaList("walk").empty());
}

TEST(MapParser, NoDocumentTypeDefinitionIsApplied)
{
    // An internal entity would turn the points into a valid list, an
    // external one would read a file: neither is expanded.
    ScratchFiles files;
    // The file holds a valid triangle on purpose: an expanded entity would show as three points,
    // whereas other text would give an empty list either way.
    const std::string secret = files.Write("secret.txt", std::string("0,0 5,0 5,5"));
    const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE map [\n  <!ENTITY pts \"0,0 5,0 5,5\">\n"
                            "  <!ENTITY ext SYSTEM \"file://" +
                            secret +
                            "\">\n]>\n"
                            "<map><objectgroup name=\"obstacle\">"
                            "<object x=\"0\" y=\"0\"><polygon points=\"&pts;\"/></object>"
                            "<object x=\"0\" y=\"0\"><polygon points=\"&ext;\"/></object>"
                            "</objectgroup></map>";
    MapParser parser;
    // The parse succeeds and both objects are kept, so the unexpanded entities show only in the
    // missing points.
    ASSERT_TRUE(Parse(parser, xml));
    const auto& areas = parser.GetAreaList("obstacle");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_TRUE(areas[0].GetPoints().empty());
    EXPECT_TRUE(areas[1].GetPoints().empty());
}

TEST(MapParser, ReadsFilesThroughTheFileReader)
{
    ScratchFiles files;
    const std::string path = files.Write(
        "o.xml",
        Map(R"(<objectgroup name="shotproof"><object x="0" y="0"><polygon points="0,0 2,0 2,2"/></object></objectgroup>)"));
    MapParser parser;
    ASSERT_TRUE(parser.ParseTiledData(path, 10, 10));
    EXPECT_EQ(parser.GetAreaList("shotproof").size(), 1u);
    LogCapture log;
    // A missing file gives false and a log line rather than an exception, and the list from the
    // earlier parse survives.
    EXPECT_FALSE(parser.ParseTiledData(files.PathOf("missing.xml"), 10, 10));
    EXPECT_EQ(log.CountContaining("config xml file " + files.PathOf("missing.xml") + " not find!"), 1u);
    EXPECT_EQ(parser.GetAreaList("shotproof").size(), 1u);
}

}
