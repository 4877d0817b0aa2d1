#include "repository/tqRepositoryRecords.h"

#include "export/clipboard/ClipboardFormats.h"

void tqRepositoryFigure::SetClipboardData(const void* bytes, size_t length)
{
    clipboardData = std::make_unique<wxCustomDataObject>(tqDataObjectFactory::MakeXmlDataFormat());
    if (length > 0)
        clipboardData->SetData(length, bytes);
}
