#include "export/clipboard/tqDataObjectFactory.h"

#include "algebra/base/ZRFile.h"
#include "document/core/tqDoc.h"
#include "document/items/tqLabel.h"
#include "document/items/tqTableBox.h"
#include "document/undo/tqDocUndo.h"
#include "export/clipboard/tqVectorPictureDataObject.h"
#include "export/tqExportView.h"
#include "fileformat/tqDocIO.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace tqDataObjectFactory
{
namespace
{
// Holds what an action made until the clipboard takes it, and deletes it
// when it never does.
class ClipboardSession
{
public:
    explicit ClipboardSession(wxClipboard& clipboard) : clipboard(clipboard), opened(clipboard.Open()) {}
    ~ClipboardSession()
    {
        if (opened)
            clipboard.Close();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;

    bool IsOpen() const { return opened; }
    // Hands the data over; the clipboard owns it from here on, also when it
    // refuses it.
    bool Set(wxDataObject* data) { return clipboard.SetData(data); }

private:
    wxClipboard& clipboard;
    const bool opened;
};
} // namespace

wxCustomDataObject* NewXmlFragmentDataObject(tqDoc& document)
{
    auto* data = new wxCustomDataObject(MakeXmlDataFormat());
    std::vector<uint8_t> bytes;
    if (tqDocIO::WriteClipboardFragment(document, bytes) && !bytes.empty())
        data->SetData(bytes.size(), bytes.data());
    return data;
}

wxCustomDataObject* NewSymExpressionDataObject(SymExpression& expression)
{
    auto* data = new wxCustomDataObject(MakeSymExpressionDataFormat());
    const RefCountPtr blob = expression.WriteBlob();
    if (const ZRBufObject* buffer = ZRBufObject::From(blob); buffer && buffer->Data() && buffer->Length() > 0)
        data->SetData(static_cast<size_t>(buffer->Length()), buffer->Data());
    return data;
}

SymExpression SymExpressionFromDataObject(const wxCustomDataObject& data)
{
    SymExpression expression;
    if (data.GetFormat() != MakeSymExpressionDataFormat() || data.GetSize() == 0 ||
        data.GetSize() > INT32_MAX)
        return expression;
    auto* buffer = new ZRBufObject(static_cast<int32_t>(data.GetSize()));
    const RefCountPtr blob(buffer);
    std::memcpy(buffer->Data(), data.GetData(), data.GetSize());
    if (!expression.ReadBlob(blob))
        return SymExpression();
    return expression;
}

wxTextDataObject* NewTextDataObject(const wxString& text)
{
    return new wxTextDataObject(text);
}

wxTextDataObject* NewTextDataObjectIfNotEmpty(const wxString& text)
{
    return text.empty() ? nullptr : NewTextDataObject(text);
}

wxTextDataObject* NewItemTextDataObject(tqDoc& document)
{
    const tqItemPtr item = document.GetSingleSelectedItem().lock();
    wxString text;
    if (const auto* label = dynamic_cast<const tqLabel*>(item.get()))
        text = label->GetText();
    else if (const auto* table = dynamic_cast<const tqTableBox*>(item.get()))
        text = wxString(table->GetText());
    return NewTextDataObjectIfNotEmpty(text);
}

wxRect EnlargedSelectionRect(const wxRect& bounds)
{
    const double width = bounds.width * 1.1;
    const double height = bounds.height * 1.1;
    const double centreX = bounds.x + bounds.width / 2.0;
    const double centreY = bounds.y + bounds.height / 2.0;
    const int left = static_cast<int>(std::floor(centreX - width / 2.0));
    const int top = static_cast<int>(std::floor(centreY - height / 2.0));
    return wxRect(left, top, static_cast<int>(std::ceil(centreX + width / 2.0)) - left,
                  static_cast<int>(std::ceil(centreY + height / 2.0)) - top);
}

bool CopySelection(tqDoc& document, tqExportView& view, wxClipboard& clipboard)
{
    ClipboardSession session(clipboard);
    if (!session.IsOpen())
        return false;
    // Only groups the selection changes below; never recorded.
    tqDocUndo scope(&document, "dummy");
    const int32_t selected = document.GetSelectionCount();
    const bool modified = document.IsModified();
    if (selected == 0)
        document.SelectAll();
    wxCustomDataObject* xml = NewXmlFragmentDataObject(document);
    if (selected == 0)
    {
        document.DeselectAll();
        document.Modify(modified);
    }
    wxTextDataObject* text = nullptr;
    if (selected == 1)
    {
        text = NewCopyAsTextDataObject(&document, MathMLBoth);
        if (text == nullptr)
            text = NewItemTextDataObject(document);
    }
    wxCustomDataObject* metafile = NewSelectionMetafileDataObject(document);
    wxBitmapDataObject* bitmap = NewSelectionBitmapDataObject(document);
    const bool formulaPictures = metafile != nullptr && bitmap != nullptr;

    auto* composite = new wxDataObjectComposite();
    for (wxDataObjectSimple* part : std::initializer_list<wxDataObjectSimple*>{xml, text, bitmap, metafile})
        if (part != nullptr)
            composite->Add(part, false);
    if (!formulaPictures)
        view.AddDrawingToComposite(*composite);
    return session.Set(composite);
}

bool CutSelection(tqDoc& document, tqExportView&, const std::function<void()>& resetMode,
                  wxClipboard& clipboard)
{
    tqDocUndo step(&document, "Cut");
    ClipboardSession session(clipboard);
    // Removing items that reached no clipboard would lose them.
    if (!session.IsOpen() || !session.Set(NewXmlFragmentDataObject(document)))
        return false;
    document.RemoveSelectedItems();
    if (resetMode)
        resetMode();
    step.unchanged = false;
    return true;
}

bool CopyAsText(tqDoc* document, int code, wxClipboard& clipboard)
{
    // Without a finished result there is nothing to copy, and what the user
    // had on the clipboard stays there.
    std::unique_ptr<wxTextDataObject> text(NewCopyAsTextDataObject(document, code));
    if (!text)
        return false;
    ClipboardSession session(clipboard);
    if (!session.IsOpen())
        return false;
    auto* composite = new wxDataObjectComposite();
    composite->Add(text.release(), false);
    return session.Set(composite);
}

wxDataObjectComposite* NewFormulaEditorCopyDataObject(SymExpression& expression, const wxString& mathML)
{
    auto* composite = new wxDataObjectComposite();
    if (!expression.IsEmpty())
        composite->Add(NewSymExpressionDataObject(expression), false);
    // Other programs receive the text in UTF-8 here (the toolkit's text
    // targets on X11): the declaration names the encoding the bytes are in,
    // or XML readers refuse them.
    if (!mathML.empty())
        composite->Add(NewTextDataObject("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + mathML), false);
    if (wxCustomDataObject* picture = NewExpressionMetafileDataObject(expression))
        composite->Add(picture, false);
    return composite;
}
} // namespace tqDataObjectFactory
