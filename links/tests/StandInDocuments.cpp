#include "links/tests/StandInDocuments.h"

wxIMPLEMENT_DYNAMIC_CLASS(StandInFigureView, wxView);
