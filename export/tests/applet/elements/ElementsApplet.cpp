#include "export/tests/applet/elements/ElementsApplet.h"

#include "algebra/print/CodeGenerator.h"
#include "export/tests/GeneratedPrograms.h"
#include "export/tests/support/SupportConsumers.h"

#include <cstdio>

std::string ElementsApplet::Source(const std::string& mainBody) const
{
    const std::wstring canvas = L"UICanvas";
    const std::wstring panel = L"UIPanel";
    int rows = 0;
    CodeWriter declarations;
    CodeWriter constructions;
    CodeWriter reads;
    CodeWriter updates;
    CodeWriter steps;
    for (const std::vector<const UIElement*>* list : {&inputs, &outputs})
        for (const UIElement* element : *list)
        {
            rows += element->GetPanelRowCount();
            element->WriteJavaDeclaration(declarations);
            element->WriteJavaConstruction(canvas, panel, constructions);
        }
    for (const UIElement* input : inputs)
    {
        input->WriteJavaReadInput(canvas, reads);
        input->WriteJavaAnimationStep(canvas, steps);
    }
    for (const UIElement* output : outputs)
        output->WriteJavaUpdateOutput(canvas, updates);
    std::string canvasFields;
    for (const auto& [name, value] : fields)
    {
        char number[64];
        std::snprintf(number, sizeof number, "%.17g", value);
        canvasFields += "public double " + name + " = " + number + ";\n";
    }
    return "import java.applet.*;\nimport java.awt.*;\nimport java.util.*;\n\n"
           "public class Elements extends Applet\n{\n"
           "DraggableHandleList UIhandles;\nint direction = 1;\nButton animbutton;\n" +
           programs::Ascii(declarations.text) +
           "ElementsCanvas UICanvas;\nPanel UIPanel;\n"
           "public void init()\n{\nUICanvas = new ElementsCanvas();\nUIhandles = new DraggableHandleList();\n"
           "UICanvas.handles = UIhandles;\nsetLayout(new BorderLayout());\nadd(\"Center\",UICanvas);\n"
           "UIPanel = new Panel();\nUIPanel.setLayout(new GridLayout( " +
           std::to_string(rows) + " , 2));\n" + programs::Ascii(constructions.text) +
           "add(\"South\",UIPanel);\n}\n"
           "void DoIncrement()\n{\n" +
           programs::Ascii(steps.text) +
           "}\npublic void UpdateInputs()\n{\n" + programs::Ascii(reads.text) +
           "}\npublic void UpdateOutputs()\n{\n" + programs::Ascii(updates.text) +
           "}\npublic static void main(String[] arguments) throws Exception\n{\n" + mainBody +
           "\nSystem.exit(0);\n}\n}\n\n"
           "class ElementsCanvas extends RealCanvas\n{\npublic DraggableHandleList handles;\n" +
           canvasFields + "}\n" + support::Resource("Utility.j") + support::Resource("RealCanv.j");
}

std::string ElementsApplet::Run(const std::string& mainBody, bool& ok) const
{
    ok = false;
    const consumers::Folder folder;
    if (!folder.Made())
        return "no folder";
    folder.Write("Elements.java", Source(mainBody));
    const consumers::Run compiled =
        consumers::Execute({"javac", "-Xlint:none", "Elements.java"}, folder.Path(), 180);
    if (!compiled.Succeeded())
        return compiled.output;
    const consumers::Run run = consumers::Execute({"java", "-cp", ".", "Elements"}, folder.Path(), 120);
    ok = run.Succeeded();
    return run.output;
}
