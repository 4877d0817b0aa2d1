#include "dialogs/DialogsLibrary.h"

#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/StyleLabels.h"

void InitializeDialogsLibrary()
{
    InitFillStyleLabels();
    InitLineThicknessLabels();
    InitLineStyleLabels();
}

void FreeDialogsLibrary()
{
    FreeFillStyleLabels();
    FreeLineThicknessLabels();
    FreeLineStyleLabels();
    tqColorDB::Free();
}
