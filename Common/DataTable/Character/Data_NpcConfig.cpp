/*
 * Reads one NPC row: first the plain cells, then the optional shape, whose parameters depend on a
 * type name and a count. A shape parameter that does not parse is reported through DataRowUtil and
 * ends the read with an exception. On success the row owns the shape it has built.
 */
#include "Common/DataTable/Character/Data_NpcConfig.h"

#include <string_view>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Shapes/Circle.h"
#include "Common/Shapes/Line.h"
#include "Common/Shapes/Polygon.h"
#include "Common/Shapes/Rect.h"

namespace {

// Parameter columns count from 0: index 0 is "ShapeParam0", so a count of 3 covers "ShapeParam0"
// to "ShapeParam2".
std::string ShapeParamColumn(int index) { return "ShapeParam" + std::to_string(index); }

}  // namespace

// The defaults passed here repeat the member initializers in the class, so a changed default has
// to be changed in both places. Otherwise an object that was never loaded differs from one loaded
// from a row without that cell.
bool Data_NpcConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_ShowName = DBCUtil::ExtractBool(node, "ShowName", false);
    m_NpcType = DBCUtil::ExtractNumeric<int>(node, "NpcType", 0);
    m_NpcFigure = DBCUtil::ExtractNumeric<int>(node, "NpcFigure", 0);
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_Scale = DBCUtil::ExtractNumeric<float>(node, "Scale", 1.0f);
    m_ParticleScale = DBCUtil::ExtractNumeric<float>(node, "ParticleScale", 1.0f);
    m_Portrait = DBCUtil::ExtractString(node, "Portrait", "");
    m_FullPortrait = DBCUtil::ExtractString(node, "FullPortrait", "");
    m_BloodNum = DBCUtil::ExtractNumeric<int>(node, "BloodNum", 1);
    // The attribute data reads its own columns from this same row, so its column names share one
    // header with the names used here.
    m_AttrData.CollectDataFromDBC(node);
    m_CauseStiff = DBCUtil::ExtractBool(node, "CauseStiff", true);
    m_AcceptStiff = DBCUtil::ExtractBool(node, "AcceptStiff", true);
    m_AcceptStiffEffect = DBCUtil::ExtractBool(node, "AcceptStiffEffect", true);
    m_ViewRange = DBCUtil::ExtractNumeric<float>(node, "ViewRange", -1.0f);
    m_PatrolRange = DBCUtil::ExtractNumeric<int>(node, "PatrolRange", 0);
    m_PatrolRate = DBCUtil::ExtractNumeric<int>(node, "PatrolRate", 0);
    m_PatrolInterval = DBCUtil::ExtractNumeric<int>(node, "PatrolInterval", 0);
    m_GohomeRange = DBCUtil::ExtractNumeric<float>(node, "GohomeRange", -1.0f);
    m_ReleaseTime = DBCUtil::ExtractNumeric<std::int64_t>(node, "ReleaseTime", 0);
    m_SkillList = DBCUtil::ExtractNumericList<int>(node, "SkillList");
    m_DeadSkill = DBCUtil::ExtractNumeric<int>(node, "DeadSkill", -1);
    // The column has a singular name, but its cell is read as a list of numbers.
    m_ActionList = DBCUtil::ExtractNumericList<int>(node, "ActionId");
    m_Model = DBCUtil::ExtractString(node, "Model", "");
    m_BornEffect = DBCUtil::ExtractString(node, "BornEffect", "");
    m_BornEffectTime = DBCUtil::ExtractNumeric<float>(node, "BornEffectTime", -1.0f);
    m_MeetEnemyImpact = DBCUtil::ExtractNumeric<int>(node, "MeetEnemyImpact", 0);
    m_BornAnimTime = DBCUtil::ExtractNumeric<int>(node, "BornAnimTime", 400);
    m_AvoidanceRadius = DBCUtil::ExtractNumeric<int>(node, "AvoidanceRadius", 1);
    m_CanMove = DBCUtil::ExtractBool(node, "CanMove", false);
    m_CanHitMove = DBCUtil::ExtractBool(node, "CanHitMove", true);
    m_CanRotate = DBCUtil::ExtractBool(node, "CanRotate", true);
    m_IsAttachControler = DBCUtil::ExtractBool(node, "IsAttachControler", false);
    m_AttachNodeName = DBCUtil::ExtractString(node, "AttachNodeName", "");
    m_Cross2StandTime = DBCUtil::ExtractNumeric<float>(node, "Cross2StandTime", 0.5f);
    m_Cross2Runtime = DBCUtil::ExtractNumeric<float>(node, "Cross2RunTime", 0.3f);
    m_DeadAnimTime = DBCUtil::ExtractNumeric<float>(node, "DeadAnimTime", 1.4f);
    // Each sound cell is one string that the converter splits into a list of names.
    m_TauntSound = Converter::ConvertStringList(DBCUtil::ExtractString(node, "TauntSound", ""));
    m_HitSounds = Converter::ConvertStringList(DBCUtil::ExtractString(node, "HitSound", ""));
    m_DeadSound = Converter::ConvertStringList(DBCUtil::ExtractString(node, "DeadSound", ""));
    // Runs last and may throw. The plain fields are filled by then, but the exception means this
    // method does not return true for the row.
    CollectShape(node);
    return true;
}

void Data_NpcConfig::CollectShape(const DBC_Row* node)
{
    // The type name is read even when there turn out to be no parameters; the count alone decides
    // whether a shape is built.
    const std::string shapeType = DBCUtil::ExtractString(node, "ShapeType", "");
    const int paramNum = DBCUtil::ExtractNumeric<int>(node, "ShapeParamNum", 0);
    // A row without a positive count has no shape, whatever its type cell says. Past this point at
    // least one parameter is declared, which is all that Circle needs.
    if (paramNum <= 0)
        return;
    // Parameters are read as they are needed: a column beyond the header is
    // empty, so a polygon with too large a count fails at its first missing
    // vertex instead of reading on.
    auto param = [&](int index) { return DBCUtil::ExtractString(node, ShapeParamColumn(index), ""); };
    // Blames the count column, since the declared number is what is wrong: a Line with a count of
    // 1 is reported as bad cell "ShapeParamNum" '1', even if "ShapeParam1" holds text.
    auto requireTwo = [&] {
        if (paramNum < 2)
            DataRowUtil::RaiseBadCell(node, "ShapeParamNum", std::to_string(paramNum),
                                      shapeType + " needs two parameters");
    };
    // Parses one parameter as a number, or raises with the name and text of the exact column. The
    // text is kept outside the try block so that the handler can quote it.
    auto parseFloat = [&](int index) {
        const std::string text = param(index);
        try {
            return Converter::ParseFloat(text);
        } catch (const ClientException& e) {
            DataRowUtil::RaiseBadCell(node, ShapeParamColumn(index), text, e);
        }
    };
    // The same pattern for a cell that holds a whole vector. Line and Polygon therefore count
    // points, not single coordinates: a count of 4 means four vector cells.
    auto parseVector = [&](int index) {
        const std::string text = param(index);
        try {
            return Converter::ConvertVector3D(text);
        } catch (const ClientException& e) {
            DataRowUtil::RaiseBadCell(node, ShapeParamColumn(index), text, e);
        }
    };

    // Picks the shape by name. A name that matches none of the four branches leaves m_Shape as it
    // was, without a report.
    if (AsciiCase::Equals(shapeType, "Circle")) {
        // The centre is the origin, and the single parameter is the number passed after it.
        // Parameters beyond the first are not read.
        m_Shape = std::make_unique<MerrowgateSpatial::Circle>(ScriptRuntime::Vector3(0.0f, 0.0f, 0.0f), parseFloat(0));
    } else if (AsciiCase::Equals(shapeType, "Line")) {
        requireTwo();
        // Read in separate statements because C++ does not fix the order in which call arguments
        // are evaluated. This way, if both cells are bad, the report names the first.
        const ScriptRuntime::Vector3 start = parseVector(0);
        const ScriptRuntime::Vector3 end = parseVector(1);
        m_Shape = std::make_unique<MerrowgateSpatial::Line>(start, end);
    } else if (AsciiCase::Equals(shapeType, "Rect")) {
        requireTwo();
        // Width comes from parameter 0 and height from parameter 1; swapping these reads would
        // turn existing rectangles on their side.
        const float width = parseFloat(0);
        const float height = parseFloat(1);
        m_Shape = std::make_unique<MerrowgateSpatial::Rect>(width, height);
    } else if (AsciiCase::Equals(shapeType, "Polygon")) {
        // Built in a local pointer and handed over only after the last vertex has parsed. If a
        // vertex raises, the unfinished polygon is freed and m_Shape is not touched.
        auto polygon = std::make_unique<MerrowgateSpatial::Polygon>();
        // Vertices are added in column order, so the numbering of the columns sets the outline.
        for (int i = 0; i < paramNum; ++i)
            polygon->AddVertex(parseVector(i));
        m_Shape = std::move(polygon);
    }
}
