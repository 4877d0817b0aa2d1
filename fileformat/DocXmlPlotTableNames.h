#pragma once

#include <string>

// The element and attribute names of plot and table boxes.
namespace DocXmlName
{
inline const std::wstring PlotElement = L"plot";
inline const std::wstring PlotLayerElement = L"plot_layer";
inline const std::wstring TableElement = L"table";
inline const std::wstring TableColumnElement = L"table_column";
inline const std::wstring TableRowElement = L"table_row";

inline const std::wstring BoxX = L"x";
inline const std::wstring BoxY = L"y";
inline const std::wstring BoxHeight = L"height";
inline const std::wstring OutputVariable = L"var";
inline const std::wstring OutputMinimum = L"min";
inline const std::wstring OutputMaximum = L"max";
inline const std::wstring PlotXScale = L"x_scale";
inline const std::wstring PlotYScale = L"y_scale";
inline const std::wstring PlotXPan = L"x_pan";
inline const std::wstring PlotYPan = L"y_pan";
inline const std::wstring BoundaryX = L"boundary_x";
inline const std::wstring BoundaryY = L"boundary_y";
inline const std::wstring BoundaryWidth = L"boundary_width";
inline const std::wstring BoundaryHeight = L"boundary_height";
inline const std::wstring LayerExpression = L"layer_exp";
inline const std::wstring TableRows = L"rows";
inline const std::wstring ScrollX = L"scroll_x";
inline const std::wstring ScrollY = L"scroll_y";
} // namespace DocXmlName
