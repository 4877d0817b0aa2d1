#pragma once

#include <wx/chartype.h>

// The translated labels of the fill-style, line-thickness and line-style
// editors: null-terminated tables of label pointers that every editor of one
// kind hands to the toolkit. A table is built once, after the catalogues are
// loaded, and lives until shutdown; an editor made before start-up builds it
// on first use, so its list is never empty.
void InitFillStyleLabels();
void InitLineThicknessLabels();
void InitLineStyleLabels();
void FreeFillStyleLabels();
void FreeLineThicknessLabels();
void FreeLineStyleLabels();

const wxChar* const* GetFillStyleLabels();
const wxChar* const* GetLineThicknessLabels();
const wxChar* const* GetLineStyleLabels();

// The point sizes' labels are not translated.
const wxChar* const* GetPointSizeLabels();

// The values the editors store: toolkit brush and pen styles, or sizes.
extern const long FillStyleValues[8];
extern const long LineThicknessValues[5];
extern const long LineStyleValues[5];
extern const long PointSizeValues[6];
