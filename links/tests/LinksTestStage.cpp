#include "links/tests/LinksTestStage.h"

wxIMPLEMENT_DYNAMIC_CLASS(StandInFigureView, wxView);
