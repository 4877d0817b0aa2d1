#include "export/tests/applet/AppletHarness.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "algebra/scalar/SymScalar.h"
#include "export/applet/objects/AppletGeometryObjectList.h"
#include "export/codegen/JavaCodeGenerators.h"
#include "export/tests/support/SupportConsumers.h"

#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace applet_harness
{
namespace
{
SymScalarList HarnessOutputs(const HarnessFigure& figure)
{
    SymScalarList outputs;
    if (figure.objects)
        figure.objects->AddIntermediateVariables(outputs);
    outputs.AppendAll(figure.extraOutputs);
    return outputs;
}

// The generated program's globals: each free variable at its value, each
// output at 0, both in the language's spelling, as "type name = value;".
std::wstring HarnessGlobals(CodeGenerator& generator, const SymScalarList& outputs, const wchar_t* type)
{
    SymScalarList inputs;
    SymScalarList intermediates;
    generator.CollectVariables(outputs, inputs, intermediates);
    std::wstring text;
    SymScalarListIterator eachInput(inputs);
    for (SymScalar* input = eachInput.FirstScalar(); input; input = eachInput.NextScalar())
    {
        std::wstring value;
        WideStringPrintf(value, L"%.17g", input->Value().Value());
        text += type + generator.FormatScalar(*input) + L" = " + value + L";\n";
    }
    SymScalarListIterator eachOutput(outputs);
    for (SymScalar* output = eachOutput.FirstScalar(); output; output = eachOutput.NextScalar())
        text += type + generator.FormatScalar(*output) + L" = 0;\n";
    return text;
}

std::wstring Recalculation(CodeGenerator& generator, const wchar_t* name, const SymScalarList& outputs)
{
    CodeWriter writer;
    generator.WriteOutputsProcedure(name, outputs, writer);
    return writer.text;
}

std::wstring Wide(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size()).ToStdWstring();
}

template <typename Draw> void DrawEach(const HarnessFigure& figure, Draw draw)
{
    if (!figure.drawing.empty())
    {
        for (const AppletGeometryObject* object : figure.drawing)
            draw(*object);
        return;
    }
    if (figure.objects)
        for (const AppletGeometryObject& object : *figure.objects)
            draw(object);
}

const char* const PageProbeHelpers = "function probeUnits(text)\n"
                                     "{\n"
                                     "    var units = [];\n"
                                     "    for (var i = 0; i < text.length; ++i)\n"
                                     "        units.push(text.charCodeAt(i).toString(16));\n"
                                     "    return units.join(\",\");\n"
                                     "}\n";
} // namespace

std::wstring HarnessPageScript(const HarnessFigure& figure)
{
    const SymScalarList outputs = HarnessOutputs(figure);
    JavaScriptAppletCodeGenerator globals;
    std::wstring script = HarnessGlobals(globals, outputs, L"var ");
    CodeWriter declarations;
    if (figure.objects)
        figure.objects->WriteJavaScriptDeclarations(declarations);
    script += declarations.text + Wide(figure.declarations);
    script += L"function updateInputs()\n{\n" + Wide(figure.updateInputs) + L"}\n";
    script += L"function updateOutputs()\n{\n" + Wide(figure.updateOutputs) + L"}\n";
    JavaScriptAppletCodeGenerator recalculation;
    script += Recalculation(recalculation, L"recalcGeometry", outputs);
    CodeWriter compute;
    CodeWriter bounds;
    if (figure.objects)
    {
        figure.objects->WriteJavaScriptCompute(compute);
        figure.objects->WriteJavaScriptBounds(bounds);
    }
    script += L"function computeGeometry( )\n{\nrecalcGeometry();\n" + compute.text + L"}\n";
    script += L"function setMinBounds(wrld)\n{\n" + bounds.text + L"}\n";
    CodeWriter draw;
    DrawEach(figure, [&draw](const AppletGeometryObject& object) { object.WriteJavaScriptDraw(draw, L"ctx"); });
    script += L"function drawShapes(TranMat, InvTranMat, wrld, ctx)\n{\n" + draw.text + L"}\n";
    script += L"function init()\n{\n" + Wide(figure.init) +
              L"var g = commonGlobal;\n"
              L"doFullUpdate(g.world, g.screenBox, g.canvas, g.context, g.world2Screen, g.screen2World);\n}\n";
    return script;
}

std::string RunPageHarness(const consumers::Folder& folder, const HarnessFigure& figure, const std::string& probe,
                           std::string* output)
{
    const std::string body = figure.body + "<pre id=\"qvProbe\"></pre>\n<script type=\"text/javascript\">\n" +
                             support::Fixture("probe-common.js") + PageProbeHelpers + "probeAfterLoad(function() {\n" +
                             probe + "\n});\n</script>\n";
    folder.Write("harness.html", support::Page(Utf8(HarnessPageScript(figure)), body));
    return support::ProbePage(folder, "harness.html", 3000, output);
}

std::wstring HarnessJavaSource(const HarnessFigure& figure, const std::string& probe)
{
    const SymScalarList outputs = HarnessOutputs(figure);
    JavaAppletCodeGenerator globals;
    std::wstring source = L"import java.applet.*;\nimport java.awt.*;\nimport java.util.*;\n\n"
                          L"class HarnessCanvas extends RealCanvas\n{\n"
                          L"public java.util.List<String> drawnTexts = new java.util.ArrayList<String>();\n";
    source += HarnessGlobals(globals, outputs, L"public double ");
    CodeWriter declarations;
    if (figure.objects)
        figure.objects->WriteJavaDeclarations(declarations);
    source += declarations.text + Wide(figure.declarations);
    source += L"public void DrawString(Graphics g, double x, double y, String text)\n{\n"
              L"drawnTexts.add(text);\nsuper.DrawString(g, x, y, text);\n}\n";
    CodeWriter draw;
    DrawEach(figure, [&draw](const AppletGeometryObject& object) { object.WriteJavaDraw(L"HarnessGraphics", draw); });
    source += L"public void paint(Graphics HarnessGraphics)\n{\n" + draw.text + L"}\n";
    CodeWriter bounds;
    if (figure.objects)
        figure.objects->WriteJavaBounds(L"HarnessBB", bounds);
    source += L"public void ResetBounds()\n{\nDoubleBoundingBox HarnessBB = new DoubleBoundingBox ();\n" + bounds.text +
              L"SetSlackBounds(HarnessBB.xmin , HarnessBB.ymin , HarnessBB.xmax , HarnessBB.ymax , 0.075);\n}\n";
    JavaAppletCodeGenerator recalculation;
    source += Recalculation(recalculation, L"GeometryRecalc", outputs);
    CodeWriter compute;
    if (figure.objects)
        figure.objects->WriteJavaCompute(compute);
    source += L"void ComputeGeometry()\n{\nGeometryRecalc();\n" + compute.text + L"}\n}\n\n";
    source += L"public class Harness\n{\n"
              L"static HarnessCanvas canvas;\n"
              L"static java.awt.image.BufferedImage image;\n"
              L"static void note(String name, Object value) { System.out.println(name + \"=\" + value); }\n"
              L"static String pixel(int px, int py)\n{\n"
              L"if (px < 0 || py < 0 || px >= image.getWidth() || py >= image.getHeight()) return \"outside\";\n"
              L"return String.format(\"%06x\", image.getRGB(px, py) & 0xffffff);\n}\n"
              L"static String at(double x, double y)\n{\n"
              L"return pixel((int) Math.round(canvas.ToPixelX(x)), (int) Math.round(canvas.ToPixelY(y)));\n}\n"
              L"static String units(String text)\n{\n"
              L"StringBuilder b = new StringBuilder();\n"
              L"for (int i = 0; i < text.length(); ++i)\n{\nif (i > 0) b.append(',');\n"
              L"b.append(Integer.toHexString(text.charAt(i)));\n}\nreturn b.toString();\n}\n"
              L"public static void main(String[] arguments) throws Exception\n{\n"
              L"canvas = new HarnessCanvas();\ncanvas.setSize(400, 400);\n"
              L"canvas.ComputeGeometry();\ncanvas.ResetBounds();\n"
              L"image = new java.awt.image.BufferedImage(400, 400, java.awt.image.BufferedImage.TYPE_INT_RGB);\n"
              L"Graphics g = image.createGraphics();\ng.setColor(Color.white);\ng.fillRect(0, 0, 400, 400);\n"
              L"canvas.paint(g);\n"
              L"javax.imageio.ImageIO.write(image, \"png\", new java.io.File(\"canvas.png\"));\n" +
              Wide(probe) + L"\n}\n}\n\n";
    return source;
}

consumers::Run RunJavaHarness(const consumers::Folder& folder, const HarnessFigure& figure, const std::string& probe)
{
    folder.Write("Harness.java", Utf8(HarnessJavaSource(figure, probe)) + support::Resource("Utility.j") +
                                     support::Resource("RealCanv.j"));
    const consumers::Run compiled =
        consumers::Execute({"javac", "-encoding", "UTF-8", "-Xlint:none", "Harness.java"}, folder.Path(), 180);
    if (!compiled.Succeeded())
        return compiled;
    return consumers::Execute({"java", "-Djava.awt.headless=true", "-cp", ".", "Harness"}, folder.Path(), 120);
}

::testing::AssertionResult PixelNear(const std::string& findings, const std::string& name, int red, int green,
                                     int blue, int tolerance)
{
    std::vector<int> rgb;
    std::istringstream items(support::Finding(findings, name));
    std::string item;
    while (std::getline(items, item, ','))
        rgb.push_back(std::atoi(item.c_str()));
    if (rgb.size() != 3)
        return ::testing::AssertionFailure() << name << " not found in\n" << findings;
    const int expected[3] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        if (std::abs(rgb[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << name << " is " << rgb[0] << "," << rgb[1] << "," << rgb[2]
                                                 << ", not " << red << "," << green << "," << blue;
    return ::testing::AssertionSuccess();
}

std::string Utf16Units(const std::wstring& text)
{
    std::string units;
    for (const char16_t unit : EncodeUtf16(text))
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(unit));
        units += (units.empty() ? "" : ",") + std::string(hex);
    }
    return units;
}

std::string Utf8(const std::wstring& text)
{
    // The buffer belongs to the string, which must outlive it.
    const wxString converted(text);
    const wxScopedCharBuffer bytes = converted.ToUTF8();
    return std::string(bytes.data(), bytes.length());
}

std::string CanvasPaintStatements(const std::string& canvasClass, int firstArgument)
{
    return canvasClass + " canvas = new " + canvasClass + "();\n"
           "canvas.handles = new DraggableHandleList();\n"
           "canvas.setSize(400, 400);\n"
           "canvas.ComputeGeometry();\n"
           "canvas.ResetBounds();\n"
           "java.awt.image.BufferedImage image =\n"
           "    new java.awt.image.BufferedImage(400, 400, java.awt.image.BufferedImage.TYPE_INT_RGB);\n"
           "Graphics g = image.createGraphics();\n"
           "g.setColor(Color.white);\n"
           "g.fillRect(0, 0, 400, 400);\n"
           "canvas.paint(g);\n"
           "for (int i = " + std::to_string(firstArgument) + "; i < arguments.length; ++i)\n"
           "{\n"
           "    double x = Double.parseDouble(arguments[i].split(\",\")[0]);\n"
           "    double y = Double.parseDouble(arguments[i].split(\",\")[1]);\n"
           "    int px = (int) Math.round(canvas.ToPixelX(x));\n"
           "    int py = (int) Math.round(canvas.ToPixelY(y));\n"
           "    System.out.println(\"paint\" + i + \"=\" + String.format(\"%06x\", image.getRGB(px, py) & 0xffffff));\n"
           "}\n";
}
} // namespace applet_harness
