#pragma once

#include "fileformat/tqDocXmlParser.h"

#include <string>

// The readers of the relation elements: each rebuilds its relation through
// the document operation the user's command calls, so that the engine
// constraint is made anew.

// "incidence", "tangency", "perpendicular", "perpendicular_annotation",
// "midpoint_constraint", "perpendicular_bisector_constraint" and
// "angle_bisector_constraint": made at the start of the element.
class DXH_FixedRelation : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_FixedRelation(tqDocXmlParser* parser, std::wstring element)
        : tqDocXmlHandler(parser), element(std::move(element))
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    std::wstring element;
};

using DXH_Incidence = DXH_FixedRelation;
using DXH_Tangency = DXH_FixedRelation;
using DXH_Perpendicular = DXH_FixedRelation;
using DXH_PerpendicularAnnotation = DXH_FixedRelation;
using DXH_MidpointConstraint = DXH_FixedRelation;
using DXH_PerpendicularBisectorConstraint = DXH_FixedRelation;
using DXH_AngleBisectorConstraint = DXH_FixedRelation;

// "parallel_constraint" and "congruence_constraint": the group is rebuilt
// at the end from its "child" list, pair by neighbouring pair.
class DXH_GroupConstraint : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_GroupConstraint(tqDocXmlParser* parser, bool congruence)
        : tqDocXmlHandler(parser), congruence(congruence)
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    bool congruence;
    std::wstring id;
    int32_t groupNumber = -1;
};

using DXH_ParallelConstraint = DXH_GroupConstraint;
using DXH_CongruenceConstraint = DXH_GroupConstraint;

// "parallel_annotation" and "congruence_annotation".
class DXH_MarkAnnotation : public tqDocXmlParser::tqDocXmlHandler
{
public:
    DXH_MarkAnnotation(tqDocXmlParser* parser, bool congruence)
        : tqDocXmlHandler(parser), congruence(congruence)
    {
    }
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;

private:
    bool congruence;
};

using DXH_ParallelAnnotation = DXH_MarkAnnotation;
using DXH_CongruenceAnnotation = DXH_MarkAnnotation;

// "point_proportional_constraint": made at the end, with its value.
class DXH_PointProportionalConstraint : public tqDocXmlParser::tqDocXmlHandler
{
public:
    using tqDocXmlHandler::tqDocXmlHandler;
    void StartElement(const std::wstring& name, tqXMLAttributeTable& attributes) override;
    void EndElement(const std::wstring& name, std::wstring text) override;

private:
    std::wstring id;
    int32_t index = -1;
    s_point position{0, 0};
    std::wstring pointId;
    std::wstring curveId;
};

// Registers the handlers of the relation elements with the reader.
void RegisterRelationHandlers(tqDocXmlParser& parser);
