#include "export/applet/writers/JavaAppletWriter.h"

#include "algebra/base/WideString.h"
#include "algebra/print/CodeGenerator.h"
#include "export/applet/GeometryAppletModel.h"
#include "export/codegen/AlgebraSystemCodeGenerators.h"
#include "export/codegen/JavaCodeGenerators.h"

#include <initializer_list>

namespace
{
void AppendLines(CodeWriter& out, std::initializer_list<const wchar_t*> lines)
{
    for (const wchar_t* line : lines)
        out.AppendLine(line);
}

// "public double name = value;" for each scalar.
void DeclareCanvasFields(const SymScalarList& scalars, CodeWriter& out)
{
    scalars.ForEach([&out](const SymScalar& scalar)
                    { out.AppendLine(L"public double " + AppletCodeText(scalar) + L" = " + AppletValueLiteral(scalar) + L";"); });
}
} // namespace

JavaAppletWriter::JavaAppletWriter(GeometryAppletModel& model, const std::wstring& appletName)
    : AppletWriter(model, appletName)
{
}

int JavaAppletWriter::WriteJavaApplet(CodeWriter& out)
{
    const int prepared = Prepare();
    if (prepared)
    {
        WriteJavaAppletClass(out);
        WriteJavaCanvasClass(out);
    }
    return prepared;
}

void JavaAppletWriter::WriteJavaAppletClass(CodeWriter& out)
{
    AppendLines(out, {L"import java.applet.*;", L"import java.awt.*;", L"import java.util.*;", L" "});
    out.AppendLine(L"public class " + AppletName() + L" extends Applet implements Runnable");
    out.AppendLine(L"{");
    out.AppendLine(L"DraggableHandleList " + HandlesName() + L";");
    WriteAppletThread(out);
    WriteAppletMouseHandlers(out);
    model->inputs.WriteJavaDeclarations(out);
    model->outputs.WriteJavaDeclarations(out);
    out.AppendLine(CanvasClassName() + L"  " + CanvasName() + L";");
    out.AppendLine(L"Panel " + PanelName() + L";");
    WriteAppletInit(out);
    WriteAppletEventHandlers(out);
    WriteAppletUpdates(out);
    AppendLines(out, {L"}", L"  "});
}

// The animation thread. Stopping it clears runner and interrupts its
// sleep; run goes on only while it is the applet's runner, since current
// Java runtimes refuse to stop a thread from outside. Each step runs on the
// event thread, where the reader's drags and the controls' events run too,
// so that a step never meets half an update.
void JavaAppletWriter::WriteAppletThread(CodeWriter& out)
{
    AppendLines(out, {L"private Thread runner;", L"int direction = 1;", L"Button animbutton;", L"public void start()",
                      L"{", L"}", L" ", L"public void stop()", L"{", L"StopAnimation();", L"}", L" ",
                      L"void StopAnimation()", L"{", L"Thread stopping = runner;", L"runner = null;",
                      L"if (stopping != null) stopping.interrupt();", L"}", L" ", L"public void run()", L"{",
                      L"final Thread self = Thread.currentThread();",
                      L"while (runner == Thread.currentThread())", L"{",
                      L"try { EventQueue.invokeAndWait(new Runnable() { public void run() { "
                      L"if (runner == self) DoIncrement(); } }); } catch (Exception e) { return; }"});
    out.AppendLine(CanvasName() + L".repaint();");
    AppendLines(out, {L"try { Thread.sleep(200);} catch(InterruptedException e) {}", L"}", L"}", L" "});
}

void JavaAppletWriter::WriteAppletMouseHandlers(CodeWriter& out)
{
    const std::wstring handles = HandlesName();
    const std::wstring canvas = CanvasName();
    AppendLines(out, {L"public boolean mouseDown(Event evt, int x, int y)", L"{"});
    out.AppendLine(L"if (" + handles + L".OnMouseDown(x,y)) " + canvas + L".repaint();");
    AppendLines(out, {L"return true;", L"}", L" ", L"public boolean mouseUp(Event evt, int x, int y)", L"{"});
    out.AppendLine(L"if (" + handles + L".OnMouseUp(x,y)) " + canvas + L".repaint();");
    AppendLines(out, {L"return true;", L"}", L" ", L"public boolean mouseDrag(Event evt, int x, int y)", L"{"});
    out.AppendLine(L"if (" + handles + L".OnMouseDrag(x,y)) ");
    AppendLines(out, {L"{", L"UpdateDraggedInputs();"});
    out.AppendLine(canvas + L".ComputeGeometry();");
    out.AppendLine(canvas + L".repaint();");
    AppendLines(out, {L"UpdateOutputs();", L"}", L"return true;", L"}", L" "});
}

void JavaAppletWriter::WriteAppletInit(CodeWriter& out)
{
    const std::wstring canvas = CanvasName();
    const std::wstring panel = PanelName();
    AppendLines(out, {L"public void init()", L"{"});
    std::wstring line;
    WideStringPrintf(line, L"resize( %ld , %ld );", static_cast<long>(width), static_cast<long>(height));
    out.AppendLine(line);
    out.AppendLine(canvas + L" = new " + CanvasClassName() + L"();");
    out.AppendLine(HandlesName() + L" = new DraggableHandleList();");
    out.AppendLine(canvas + L"." + CanvasHandlesName() + L" = " + HandlesName() + L";");
    out.AppendLine(L"setLayout(new BorderLayout()); ");
    out.AppendLine(L"add(\"Center\"," + canvas + L");");
    out.AppendLine(panel + L" = new Panel();");
    WideStringPrintf(line, L".setLayout(new GridLayout( %ld , 2));",
                     static_cast<long>(model->inputs.PanelRowCount() + model->outputs.PanelRowCount()));
    out.AppendLine(panel + line);
    model->inputs.WriteJavaConstructions(canvas, panel, out);
    model->outputs.WriteJavaConstructions(canvas, panel, out);
    out.AppendLine(L"add(" + PanelPosition() + L"," + panel + L");");
    AppendLines(out, {L"DoUpdate();", L"}"});
}

// A slider's Go starts that slider alone, and its own button shows Stop;
// the thread runs while any slider is started. Only buttons count: a field
// whose text reads "Go" sends that text with its action too.
void JavaAppletWriter::WriteAppletEventHandlers(CodeWriter& out)
{
    AppendLines(out, {L"public boolean action(Event evt, Object arg)", L"{",
                      L"if (evt.target instanceof Button && arg.equals(\"Go\"))", L"{",
                      L"((Button) evt.target).setLabel(\"Stop\");", L"if (runner == null)", L"{",
                      L"runner = new Thread(this);", L"runner.start();", L"}", L"}",
                      L"else if (evt.target instanceof Button && arg.equals(\"Stop\"))", L"{",
                      L"((Button) evt.target).setLabel(\"Go\");", L"if (!AnyAnimating()) StopAnimation();",
                      L"}", L"DoUpdate();", L"return true;", L"}", L" "});
    AppendLines(out, {L"public boolean handleEvent(Event evt)", L"{",
                      L"if (evt.id == Event.WINDOW_DESTROY) System.exit(0);",
                      L"else if (evt.id == Event.SCROLL_ABSOLUTE", L"|| evt.id == Event.SCROLL_LINE_DOWN",
                      L"|| evt.id == Event.SCROLL_LINE_UP", L"|| evt.id == Event.SCROLL_PAGE_DOWN",
                      L"|| evt.id == Event.SCROLL_PAGE_UP)", L"{", L"DoUpdate();", L"return true;", L"}",
                      L"return super.handleEvent(evt);", L"}", L" "});
}

// An animation step moves the started sliders' variables, shows them on
// their sliders and handles and brings the outputs up to date, as a drag
// does.
void JavaAppletWriter::WriteAppletUpdates(CodeWriter& out)
{
    const std::wstring canvas = CanvasName();
    AppendLines(out, {L"void DoUpdate()", L"{", L"UpdateInputs();"});
    out.AppendLine(canvas + L".ComputeGeometry();");
    out.AppendLine(canvas + L".ResetBounds();");
    out.AppendLine(canvas + L".repaint();");
    AppendLines(out, {L"UpdateOutputs();", L"}", L" ", L"void DoIncrement()", L"{"});
    model->WriteJavaAnimationSteps(canvas, out);
    out.AppendLine(canvas + L".ComputeGeometry();");
    out.AppendLine(canvas + L".repaint();");
    AppendLines(out, {L"UpdateOutputs();", L"}", L" ", L"boolean AnyAnimating()", L"{"});
    out.AppendLine(L"return " + model->inputs.JavaAnimatingTest() + L";");
    AppendLines(out, {L"}", L" ", L"public void UpdateDraggedInputs()", L"{"});
    model->inputs.WriteJavaReadDraggedInputs(canvas, HandlesName(), out);
    AppendLines(out, {L"}", L" ", L"public void UpdateInputs()", L"{"});
    model->inputs.WriteJavaReadInputs(canvas, out);
    AppendLines(out, {L"}", L"public void UpdateOutputs()", L"{"});
    model->outputs.WriteJavaUpdateOutputs(canvas, out);
    out.AppendLine(L"}");
}

void JavaAppletWriter::WriteJavaCanvasClass(CodeWriter& out)
{
    out.AppendLine(L"class " + CanvasClassName() + L" extends RealCanvas");
    out.AppendLine(L"{");
    AppendLines(out, {L" \tboolean bounds_computed = false; ", L" \tpublic DraggableHandleList handles;", L"  "});
    DeclareCanvasFields(internalInputs, out);
    out.AppendLine(L"  ");
    DeclareCanvasFields(internalOutputs, out);
    out.AppendLine(L"  ");
    model->WriteJavaDeclarations(out);
    WriteCanvasPaintAndBounds(out);
    CodeWriter recalculation;
    JavaAppletCodeGenerator generator;
    generator.WriteOutputsProcedure(L"GeometryRecalc", internalOutputs, recalculation);
    out.text += recalculation.text;
    AppendLines(out, {L"void ComputeGeometry()", L"{"});
    model->WriteJavaCompute(out);
    AppendLines(out, {L"GeometryRecalc();", L"}", L"}"});
}

void JavaAppletWriter::WriteCanvasPaintAndBounds(CodeWriter& out)
{
    const std::wstring graphics = GraphicsName();
    const std::wstring box = BoxName();
    out.AppendLine(L"public void paint(Graphics " + graphics + L")");
    AppendLines(out, {L"{", L"if (!bounds_computed)", L"\t{", L"\t\tbounds_computed = true;", L"\t\tResetBounds();",
                      L"\t}"});
    model->WriteJavaDraw(graphics, out);
    out.AppendLine(CanvasHandlesName() + L".Draw(" + graphics + L");");
    AppendLines(out, {L"}", L"  ", L"public void ResetBounds()", L"{", L"int i;"});
    out.AppendLine(L"DoubleBoundingBox " + box + L" = new DoubleBoundingBox ();");
    model->WriteJavaBounds(box, out);
    out.AppendLine(L"SetSlackBounds(" + box + L".xmin , " + box + L".ymin , " + box + L".xmax , " + box +
                   L".ymax , 0.075);");
    out.AppendLine(CanvasHandlesName() + L".OnMappingChanged();");
    out.AppendLine(L"}");
}

int JavaAppletWriter::WriteMathematicaNotebook(CodeWriter& out)
{
    const int prepared = Prepare();
    if (!prepared)
        return prepared;
    out.AppendLine(L"Panel@DynamicModule[ {");
    if (!model->inputs.IsEmpty() && model->inputs.WriteMathematicaVariables(out))
        out.text += L",";
    model->objects.WriteMathematicaVariables(out);
    MathematicaDynamicModuleCodeGenerator generator;
    generator.WriteOutputsProcedure(std::wstring(), internalOutputs, out);
    model->inputs.WriteMathematicaBindings(out);
    model->objects.WriteMathematicaInit(out);
    out.AppendLine(L"Column@{");
    // Drag handles have no row: inputs that are all handles write none,
    // and a "," after nothing would break the list.
    for (const UIElementList* list : {&model->inputs, &model->outputs})
    {
        const size_t before = out.text.size();
        list->WriteMathematicaControls(out);
        if (out.text.size() != before)
            out.text += L",";
    }
    out.AppendLine(L"Dynamic@Show[Graphics[{");
    model->WriteMathematicaDraw(out);
    model->inputs.WriteMathematicaGraphics(out);
    out.text += L"}]";
    model->WriteMathematicaEpilogue(out);
    out.text += L"]";
    out.text += L"}]";
    return prepared;
}
