// A hand-made figure script in the form the page export writes, whose
// drawShapes draws the scene that the probe chooses.
var testScene = "point";

var dragHandlesList = new Array(
new Circle(-0.5, -0.5, 8.000000)
);
var sliderUIa;
var rangeUIa = new Point(-1, 1);
var textUIINUIa;
var a = 0;

function updateInputs()
{
a = rangeVal(sliderUIa, rangeUIa);
textUIINUIa.innerHTML = eval(a).toPrecision(5);
}

function updateOutputs()
{
}

function recalcGeometry()
{
}

function computeGeometry( )
{
recalcGeometry();
}

function setMinBounds(wrld)
{
if (testScene == "conic")
{
wrld.extend(-2.2, 1.2);
wrld.extend(2.2, -1.2);
return;
}
wrld.extend(-1, 1);
wrld.extend(1, -1);
}

function drawShapes(TranMat, InvTranMat, wrld, ctx)
{
if (testScene == "point")
drawPoint(TranMat, ctx, 0, 0, 6.000000, "#ff0000", false);
if (testScene == "circle")
{
drawCircle(TranMat, ctx, 0, 0, 0.5, true, 0, 0, 255, 0.60, 1);
}
if (testScene == "arrow")
{
drawLine(TranMat, ctx, -0.8, 0.5, 0.8, 0.5, "#000000", 1, 2);
drawLine(TranMat, ctx, -0.8, -0.5, 0.8, -0.5, "#000000", 1, 0);
}
if (testScene == "conic")
drawConic(wrld, TranMat, ctx, 0.25, 1, 0, 0, 0, -1, "#000000", 1);
if (testScene == "path")
{
submitBeginPath(ctx);
submitMoveTo(TranMat, ctx, new Point(-0.5, -0.5));
submitLineTo(TranMat, ctx, new Point(0.5, -0.5));
submitPolyLine(TranMat, ctx, [new Point(0, 0.5)]);
submitLineTo(TranMat, ctx, new Point(-0.5, -0.5));
submitFill(ctx, 0, 128, 0, 1.00);
submitStroke(ctx, "#000000", 1);
}
if (testScene == "aux")
{
var traceCtx = submitCreateAux(ctx, 0.500000);
drawCircle(TranMat, traceCtx, 0, 0, 0.5, true, 0, 0, 0, 1.00, 1);
submitDrawAux(ctx, traceCtx, 0.500000);
}
if (testScene == "axis")
drawAxis(wrld, TranMat, InvTranMat, ctx, 0, 1, 0, "#000000", 1, 0, 0, 1, "#0000ff");
}

function init()
{
sliderUIa = document.getElementById("UIa");
correctSlider(sliderUIa, rangeUIa);
textUIINUIa = document.getElementById("UIINUIa");
doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
sliderUIa.onchange = function() {
doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
};
sliderUIa.onchange();
}
