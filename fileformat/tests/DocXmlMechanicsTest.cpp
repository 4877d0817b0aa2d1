// The mechanics elements: what the writer writes for each mechanics item,
// and what the reader rebuilds from it through the edit operations.

#include "document/core/tqDoc.h"
#include "document/core/tqDocItemSet.h"
#include "document/items/mechanics/tqMechanicsInputs.h"
#include "document/items/mechanics/tqMechanicsMeasures.h"
#include "document/items/mechanics/tqSpringDamperActuator.h"
#include "document/items/quantities/tqCoordinate.h"
#include "document/items/quantities/tqDistance.h"
#include "document/items/tqItemVisitor.h"
#include "document/items/tqLineSegment.h"
#include "document/items/tqPoint.h"
#include "document/results/tqValueRecord.h"
#include "document/tests/DocTestSupport.h"
#include "fileformat/tests/DocXmlTestSupport.h"
#include "fileformat/tqDocXmlOutputVisitor.h"
#include "fileformat/tqDocXmlParser.h"
#include "geometry/engine/EngineFacade.h"
#include "geometry/mechanics/SpringDamperActuator.h"
#include "geometry/values/SymVector.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Handler = tqDocXmlParser::tqDocXmlHandler;

// "<stub id=... item=...>" registers the figure's item of that position
// under the id, standing for the elements of the parents.
class StubHandler : public Handler
{
public:
    StubHandler(tqDocXmlParser* parser, std::vector<tqItemPtr> items)
        : Handler(parser), items(std::move(items))
    {
    }
    void StartElement(const std::wstring&, tqXMLAttributeTable& attributes) override
    {
        const int32_t at = ParseInt(attributes[L"item"]);
        parser->RegisterItem(attributes[L"id"], at >= 0 && at < int32_t(items.size()) ? items[at] : nullptr,
                             -1);
    }

private:
    std::vector<tqItemPtr> items;
};

// Collects the items of a document in priority order.
class Collect : public tqItemVisitor
{
public:
    void VisitItem(tqItem&, const tqItemWeakPtr& self) override { items.push_back(self.lock()); }
    std::vector<tqItemPtr> items;
};

template <class Item> std::vector<std::shared_ptr<Item>> ItemsOf(tqDoc& document)
{
    Collect collect;
    document.VisitItems(collect, tqDoc::PriorityOrder);
    std::vector<std::shared_ptr<Item>> found;
    for (const tqItemPtr& item : collect.items)
        if (auto cast = std::dynamic_pointer_cast<Item>(item))
            found.push_back(cast);
    return found;
}

std::wstring Text(const SymScalar& value)
{
    return SymExpression(value).Print(15);
}

// The parents every test builds, the same way in every document: points
// A (0, 0), B (3, 4), C (8, 4), the segments AB and AC, the coordinates of A
// and the distance AB.
struct Parents
{
    // Without the quantities, only the points and the segments.
    explicit Parents(tqDoc& document, bool quantities = true)
    {
        a = document.AddPoint(s_point(0, 0), ZRReal(0)).lock();
        b = document.AddPoint(s_point(3, 4), ZRReal(0)).lock();
        c = document.AddPoint(s_point(8, 4), ZRReal(0)).lock();
        ab = document.AddLineSegment(a, b).lock();
        ac = document.AddLineSegment(a, c).lock();
        if (!quantities)
            return;
        EngineFacade& facade = *document.GetEngine();
        bool added = false;
        const RefCountPtr fixed =
            facade.AddCoordinatesConstraint(a->GetEngineObject(), SymScalar(0), SymScalar(0), added);
        coordinate = document.AddItem(std::make_shared<tqCoordinateConstraint>(fixed, a, tqValueObjectPtr()));
        const RefCountPtr rod =
            facade.AddDistanceConstraint(a->GetEngineObject(), b->GetEngineObject(), SymScalar(5), added);
        distance = document.AddItem(std::make_shared<tqDistanceConstraint>(rod, a, b, tqValueObjectPtr()));
    }
    std::vector<tqItemPtr> All() const { return {a, b, c, ab, ac, coordinate, distance}; }

    tqItemPtr a, b, c, ab, ac, coordinate, distance;
};

class DocXmlMechanics : public testing::Test
{
protected:
    // The mechanics elements of the document, and the stubs of the parents
    // with the ids the writer gave them.
    std::wstring Write(tqDoc& document, const Parents& parents, std::wstring* stubs = nullptr)
    {
        XmlText text;
        tqDocXmlOutputVisitor writer(&document, text.Stream(), true, false);
        writer.WriteItems();
        if (stubs != nullptr)
        {
            const std::vector<tqItemPtr> all = parents.All();
            for (size_t i = 0; i < all.size(); ++i)
                *stubs += L"<stub id=\"" + std::to_wstring(writer.GetItemId(all[i])) + L"\" item=\"" +
                          std::to_wstring(i) + L"\"/>";
        }
        return text.Body();
    }

    bool Read(tqDoc& document, const Parents& parents, const std::wstring& elements)
    {
        tqDocXmlParser parser(&document, false);
        parser.RegisterHandler(L"stub", std::make_shared<StubHandler>(&parser, parents.All()));
        return ReadText(parser, DocumentText(elements));
    }

    MarkerStorageScope storage;
};

TEST_F(DocXmlMechanics, DamperOnlyWritesNoOtherPartAndReadsBackByItsParents)
{
    TestDocument written;
    Parents source(*written);
    tqSpringDamperActuatorValues damper;
    damper.SetDamper(SymScalar(3), true);
    ASSERT_FALSE(written->AddSpringDamperActuator(source.b, source.c, damper).expired());
    ASSERT_FALSE(written->AddSpringDamperActuator(source.ab, source.ac, damper).expired());
    std::wstring stubs;
    const std::wstring text = Write(*written, source, &stubs);
    for (const wchar_t* absent : {L"spring_x", L"spring_length", L"spring_constant", L"actuator_x",
                                  L"actuator_force", L"actuator_distance", L"actuator_velocity"})
        EXPECT_EQ(text.find(absent), std::wstring::npos) << absent;
    EXPECT_NE(text.find(L"damper_x=\""), std::wstring::npos);
    EXPECT_NE(text.find(L"name=\"damper_coefficient\""), std::wstring::npos);

    TestDocument read;
    Parents target(*read);
    ASSERT_TRUE(Read(*read, target, stubs + text));
    const auto linear = ItemsOf<tqSpringDamperActuatorLinear>(*read);
    const auto rotational = ItemsOf<tqSpringDamperActuatorRotational>(*read);
    ASSERT_EQ(linear.size(), 1u);
    ASSERT_EQ(rotational.size(), 1u);
    for (const std::shared_ptr<tqSpringDamperActuator>& item :
         {std::shared_ptr<tqSpringDamperActuator>(linear[0]),
          std::shared_ptr<tqSpringDamperActuator>(rotational[0])})
    {
        tqSpringDamperActuatorValues values;
        item->ReadValues(values);
        SymScalar a, b, c;
        EXPECT_FALSE(values.GetSpring(a, b));
        EXPECT_FALSE(values.GetActuator(a, b, c));
        EXPECT_TRUE(values.GetDamper(a));
        EXPECT_EQ(Text(a), Text(SymScalar(3)));
    }
}

TEST_F(DocXmlMechanics, IncompletePartsReadBackWithout)
{
    TestDocument read;
    Parents target(*read);
    const auto scalar = [](const wchar_t* name, const wchar_t* value)
    {
        return std::wstring(L"<symscalar name=\"") + name +
               L"\"><![CDATA[<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><cn>" + value +
               L"</cn></math>]]></symscalar>";
    };
    const std::wstring text = L"<stub id=\"1\" item=\"1\"/><stub id=\"2\" item=\"2\"/>"
                              L"<spring_damper_actuator id=\"9\"><parent id=\"1\"/><parent id=\"2\"/>" +
                              scalar(L"actuator_force", L"5") + scalar(L"actuator_distance", L"1") +
                              scalar(L"spring_constant", L"7") + scalar(L"spring_length", L"2") +
                              L"</spring_damper_actuator>";
    ASSERT_TRUE(Read(*read, target, text));
    const auto items = ItemsOf<tqSpringDamperActuatorLinear>(*read);
    ASSERT_EQ(items.size(), 1u);
    tqSpringDamperActuatorValues values;
    items[0]->ReadValues(values);
    SymScalar length, constant, c;
    EXPECT_FALSE(values.GetActuator(length, constant, c));
    // The spring's values keep their roles.
    ASSERT_TRUE(values.GetSpring(length, constant));
    EXPECT_EQ(Text(length), Text(SymScalar(2)));
    EXPECT_EQ(Text(constant), Text(SymScalar(7)));
}

TEST_F(DocXmlMechanics, MotionWithoutValuesWritesNoneAndReadsBackAsNothing)
{
    TestDocument written;
    Parents source(*written);
    written->AddItem(std::make_shared<tqVelocityAcceleration>(RefCountPtr(), source.distance));
    std::wstring stubs;
    const std::wstring text = Write(*written, source, &stubs);
    ASSERT_NE(text.find(L"<velocity_acceleration "), std::wstring::npos);
    EXPECT_EQ(text.find(L"name=\"velocity\""), std::wstring::npos);
    EXPECT_EQ(text.find(L"name=\"acceleration\""), std::wstring::npos);

    TestDocument read;
    Parents target(*read);
    ASSERT_TRUE(Read(*read, target, stubs + text));
    EXPECT_TRUE(ItemsOf<tqVelocityAcceleration>(*read).empty());
}

TEST_F(DocXmlMechanics, MeasureWithoutValueIsComputedAfresh)
{
    TestDocument read;
    Parents target(*read);
    ASSERT_TRUE(
        Read(*read, target,
             L"<stub id=\"4\" item=\"6\"/><reaction_force_measure id=\"5\" name=\"\" x=\"1\" y=\"2\" "
             L"type=\"0\" value_is_valid=\"0\" value_id=\"-1\"><parent id=\"4\"/></reaction_force_measure>"));
    const auto measures = ItemsOf<tqReactionForceMeasure>(*read);
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_TRUE(measures[0]->SymbolicResult().Evaluation().HasInput());
    EXPECT_EQ(measures[0]->GetParent(0).lock(), target.distance);
}

TEST_F(DocXmlMechanics, StoredResultIdsNameResultsOnlyWhenHonoured)
{
    const std::wstring text =
        L"<stub id=\"4\" item=\"6\"/><reaction_force_measure id=\"5\" type=\"0\" "
        L"value_is_valid=\"0\" value_id=\"17\"><parent id=\"4\"/></reaction_force_measure>";
    for (const bool honoured : {false, true})
    {
        TestDocument read;
        Parents target(*read);
        // A result of the document stored under 17.
        read->GetResultStore().Store(
            17, tqValueRecord::FromValue(tqValueObjectPtr(SymExpression(SymScalar(42)), 0)));
        ASSERT_EQ(read->GetResult(17).state, ResultComplete);
        tqDocXmlParser parser(read.Get(), false);
        EXPECT_FALSE(parser.AreResultIdsHonoured());
        parser.SetResultIdsHonoured(honoured);
        parser.RegisterHandler(L"stub", std::make_shared<StubHandler>(&parser, target.All()));
        ASSERT_TRUE(ReadText(parser, DocumentText(text)));
        const auto measures = ItemsOf<tqReactionForceMeasure>(*read);
        ASSERT_EQ(measures.size(), 1u);
        const tqResult result = measures[0]->GetResult();
        EXPECT_EQ(result.state == ResultComplete && result.value.GetExpression(0).Print(15) == L"42",
                  honoured)
            << honoured;
    }
}

// The figure with every mechanics item: it writes; the figure of the items
// on points and segments reads into an empty document and writes again to
// the same text.
TEST_F(DocXmlMechanics, AFigureWithEveryMechanicsItemReadsBackToTheSameText)
{
    const auto build = [](tqDoc& document, const Parents& parents, bool onQuantities)
    {
        document.AddAppliedForce(parents.b,
                                 tqValueObjectPtr(SymExpression(SymVector(SymScalar(1), SymScalar(-2))), 0));
        document.AddMass(parents.b, tqValueObjectPtr(SymExpression(SymScalar(2)), 0));
        document.AddAppliedTorque(parents.ab, tqValueObjectPtr(SymExpression(SymScalar(3)), 0));
        document.AddMoment(parents.ac, tqValueObjectPtr(SymExpression(SymScalar(4)), 0));
        tqSpringDamperActuatorValues values;
        values.SetSpring(SymScalar(4), SymScalar(3), true);
        values.SetActuator(SymScalar(std::wstring(L"F"), ZRReal(1)),
                           SymScalar(std::wstring(L"_d"), ZRReal(0)),
                           SymScalar(std::wstring(L"_v"), ZRReal(0)), true);
        document.AddSpringDamperActuator(parents.b, parents.c, values);
        document.AddPinReactionMeasure(parents.b, parents.ab, 1, SymExpression(), nullptr, false);
        document.AddVelocityAccelerationMeasure(parents.b, 1, SymExpression(), SymExpression(), nullptr,
                                                nullptr, false);
        if (!onQuantities)
            return;
        document.AddVelocityAcceleration(parents.distance, tqValueObjectPtr(SymExpression(SymScalar(1)), 0),
                                         tqValueObjectPtr(SymExpression(SymScalar(0)), 0));
        document.AddReactionForceMeasure(parents.distance, 1, SymExpression(), nullptr, false);
        document.AddResultantAcceleration(parents.coordinate, 1, SymExpression(), nullptr, false);
    };
    TestDocument everything;
    Parents all(*everything);
    build(*everything, all, true);
    const std::wstring text = WrittenDocument(*everything);
    for (const wchar_t* element :
         {L"<applied_force ", L"<mass ", L"<applied_torque ", L"<moment ", L"<spring_damper_actuator ",
          L"<velocity_acceleration ", L"<pin_reaction_measure ", L"<reaction_force_measure ",
          L"<resultant_acceleration ", L"<velocity_acceleration_measure "})
        EXPECT_NE(text.find(element), std::wstring::npos) << element;

    // The coordinate and distance constraints write no elements yet, so the
    // items on them cannot come back from a file; the round trip takes the
    // figure on points and segments, whose parents come back from their own
    // elements.
    TestDocument written;
    Parents source(*written, false);
    build(*written, source, false);
    const std::wstring first = WrittenDocument(*written);
    TestDocument read;
    ASSERT_TRUE(ReadDocumentText(*read, first));
    EXPECT_EQ(ItemsOf<tqPoint>(*read).size(), 3u);
    EXPECT_EQ(ItemsOf<tqAppliedForce>(*read).size(), 1u);
    EXPECT_EQ(ItemsOf<tqSpringDamperActuatorLinear>(*read).size(), 1u);
    EXPECT_EQ(ItemsOf<tqVelocityAccelerationMeasure>(*read).size(), 1u);
    EXPECT_EQ(WrittenDocument(*read), first);
}
} // namespace
