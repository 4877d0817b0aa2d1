#pragma once

// A figure with results for the HTML export's tests: the triangle of the
// clipboard's stage with measurements and expressions over the real engine,
// the stand-in view that renders it, the program's icons found in the
// library's resource folder, and a private folder to write pages into.

#include "algebra/print/FormulaLayoutFactory.h"
#include "cmake/TestFolders.h"
#include "document/core/tqDocParts.h"
#include "document/items/expressions/tqExpression.h"
#include "document/tests/ExpressionTestSupport.h"
#include "export/tests/clipboard/ClipboardTestStage.h"
#include "render/svg/ResourceLocator.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class ExportResourceFolder : public ResourceLocator
{
public:
    wxString GetResourcePath(const wxString& fileName) const override
    {
        return wxString(TestFolders::ExportResources) + "/" + fileName;
    }
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class HtmlExportStage : public ClipboardStage
{
protected:
    HtmlExportStage() { ResourceLocator::Install(std::make_shared<ExportResourceFolder>()); }
    ~HtmlExportStage() override { ResourceLocator::Install(nullptr); }

    // A named expression typed as text and compiled over the document.
    std::shared_ptr<tqExpression> Expression(const std::wstring& name, const std::wstring& text)
    {
        auto expression =
            AddNamedExpression(*document.Get(), FormulaLayoutFactory::Installed()->NewMUIString(text), name);
        expression->Compile(*document.Get(), *document->GetEngine());
        return expression;
    }

    static wxString ResultName(const tqItemPtr& item)
    {
        ZRName name;
        item->GetResultName(name);
        return name.Text();
    }

    // The triangle's sides ab and bc measured and the expression "e", all
    // complete; their names in the order of the page's rows.
    std::vector<wxString> TwoMeasurementsAndAnExpression()
    {
        Triangle();
        std::vector<wxString> names = {ResultName(DistanceMeasure(a, b)), ResultName(DistanceMeasure(b, c))};
        std::sort(names.begin(), names.end());
        Expression(L"e", L"2*3+1");
        names.push_back("e");
        CompleteResults();
        return names;
    }

    // A record for a page fig.html in the private folder showing the
    // results by their names.
    tqHtmlSettings PageSettings(const std::vector<wxString>& shown) const
    {
        tqHtmlSettings settings;
        settings.path = wxFileName(folder.Path(), "fig.html");
        settings.title = "Figure";
        for (const wxString& name : shown)
            settings.SetOutput(tqExportItem(name, name, 0, true));
        return settings;
    }

    consumers::Folder folder;
};
