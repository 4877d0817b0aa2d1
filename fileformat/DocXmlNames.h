#pragma once

#include <string>

// The element and attribute names of the document format that the writer
// and the reader share, each built once at start-up.
namespace DocXmlName
{
// Common sub-elements and their attributes.
inline const std::wstring SymScalar = L"symscalar";
inline const std::wstring Annotation = L"annotation";
inline const std::wstring ResultSettings = L"result_settings";
inline const std::wstring Parent = L"parent";
inline const std::wstring Child = L"child";
inline const std::wstring Math2d = L"math2d";
inline const std::wstring Settings = L"settings";
inline const std::wstring PolygonSegment = L"polygon_segment";

inline const std::wstring Id = L"id";
inline const std::wstring Index = L"index";
inline const std::wstring DrawIndex = L"draw_index";
// A place on the page or in the model, and a symbolic value.
inline const std::wstring X = L"x";
inline const std::wstring Y = L"y";
inline const std::wstring Value = L"value";
// The state of a stored result, and its key in the run that wrote it.
inline const std::wstring ValueIsValid = L"value_is_valid";
inline const std::wstring ValueId = L"value_id";
inline const std::wstring Name = L"name";
inline const std::wstring Evaluate = L"evaluate";
inline const std::wstring Length = L"length";
inline const std::wstring Crc = L"crc";
inline const std::wstring AngleMode = L"angle_mode";
inline const std::wstring AttachMode = L"attach_mode";
inline const std::wstring ConstantDistance = L"constant_distance";
inline const std::wstring ConstantClearance = L"constant_clearance";
inline const std::wstring InDegreesSuffix = L"_in_degrees";
inline const std::wstring Type = L"type";
inline const std::wstring Point1 = L"pt1";
inline const std::wstring Point2 = L"pt2";
inline const std::wstring SegmentObject = L"segment_object";

// The options of "result_settings", in writing order.
inline const std::wstring Diagram = L"diagram";
inline const std::wstring Output = L"output";
inline const std::wstring OutputIfTooBig = L"output_if_too_big";
inline const std::wstring Intermediate = L"intermediate";
inline const std::wstring Assumptions = L"assumptions";
inline const std::wstring Substitute = L"substitute";

// The display-property blocks.
inline const std::wstring FillProperties = L"fill_properties";
inline const std::wstring LineProperties = L"line_properties";
inline const std::wstring ArrowProperties = L"arrow_properties";
inline const std::wstring PointProperties = L"point_properties";
inline const std::wstring TextProperties = L"text_properties";
inline const std::wstring VisibleProperties = L"visible_properties";
inline const std::wstring MiscProperties = L"misc_properties";
inline const std::wstring EnvelopeProperties = L"envelope_properties";
inline const std::wstring MathProperties = L"math_properties";
inline const std::wstring AxisProperties = L"axis_properties";
inline const std::wstring PlotProperties = L"plot_properties";
inline const std::wstring PlotLayerProperties = L"plot_layer_properties";
inline const std::wstring TableProperties = L"table_properties";

// Their attributes.
inline const std::wstring Color = L"color";
inline const std::wstring Style = L"style";
inline const std::wstring Width = L"width";
inline const std::wstring ArrowPlacement = L"arrow_placement";
inline const std::wstring ShowArrowheads = L"show_arrowheads";
inline const std::wstring Size = L"size";
inline const std::wstring Family = L"family";
inline const std::wstring Weight = L"weight";
inline const std::wstring Underline = L"underline";
inline const std::wstring Visible = L"visible";
inline const std::wstring LineEqStyle = L"line_eq_style";
inline const std::wstring Pinned = L"pinned";
inline const std::wstring Permanent = L"permanent";
inline const std::wstring AngleDegrees = L"angle_degrees";
inline const std::wstring Transparency = L"transparency";
inline const std::wstring Smartboard = L"smartboard";
inline const std::wstring TicCount = L"tic_count";
inline const std::wstring HideSymbol = L"hide_symbol";
inline const std::wstring AngleCongruenceStyle = L"angle_congruence_style";
inline const std::wstring HideDuringDrag = L"hide_during_drag";
inline const std::wstring IvComplexity = L"iv_complexity";
inline const std::wstring DecimalDigits = L"decimal_digits";
inline const std::wstring Units = L"units";
inline const std::wstring Subdivisions = L"subdivisions";
inline const std::wstring Labels = L"labels";
inline const std::wstring AxesColor = L"axes_color";
inline const std::wstring AxesFontColor = L"axes_font_color";
inline const std::wstring AxesStyle = L"axes_style";
inline const std::wstring AxesWidth = L"axes_width";
inline const std::wstring Title = L"title";
inline const std::wstring TitleColor = L"title_color";
inline const std::wstring TitleFontPrefix = L"title_font_";
inline const std::wstring LayerColor = L"layer_color";
inline const std::wstring LayerStyle = L"layer_style";
inline const std::wstring LayerWidth = L"layer_width";
inline const std::wstring TableFontColor = L"table_font_color";
inline const std::wstring ShowLabels = L"show_labels";
inline const std::wstring HorzAlignment = L"horz_alignment";
inline const std::wstring VertAlignment = L"vert_alignment";

// The texts of enumerated attributes.
inline const std::wstring Homogeneous = L"homogeneous";
inline const std::wstring SlopeIntercept = L"slope_intercept";
inline const std::wstring Radians = L"radians";
inline const std::wstring Degrees = L"degrees";
inline const std::wstring Decimal = L"decimal";
inline const std::wstring Radians3 = L"radians3";
} // namespace DocXmlName
