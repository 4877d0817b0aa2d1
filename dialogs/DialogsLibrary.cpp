#include "dialogs/DialogsLibrary.h"

#include "dialogs/items/tqDialogsImageDialogs.h"
#include "dialogs/items/tqSpringDamperActuatorDialog.h"
#include "dialogs/palette/tqColorDB.h"
#include "dialogs/properties/StyleLabels.h"
#include "dialogs/text/tqTextEditor.h"

#include <memory>

void InitializeDialogsLibrary()
{
    InitFillStyleLabels();
    InitLineThicknessLabels();
    InitLineStyleLabels();
    InitSpringDamperActuatorLabels();
    // A library above may have installed its own, which offers these too.
    if (!tqImageDialogs::Installed())
        tqImageDialogs::Install(std::make_shared<tqDialogsImageDialogs>());
}

void FreeDialogsLibrary()
{
    FreeFillStyleLabels();
    FreeLineThicknessLabels();
    FreeLineStyleLabels();
    FreeSpringDamperActuatorLabels();
    tqImageDialogs::Install(nullptr);
    tqColorDB::Free();
    tqTextEditor::FreeSharedColourData();
}
