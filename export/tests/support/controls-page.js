// A hand-made figure script in the form the page export writes: a point on
// the slider's variable a, and a point moved by a drag handle.
// Internal inputs
var a = 0;
var px = -0.5;
var py = -0.5;
// Internal outputs
var JGOB0X;
var JGOB0Y;
var JGOB1X;
var JGOB1Y;

var dragHandlesList = new Array(
new Circle(px, py, 8.000000)
);
var sliderUIa;
var rangeUIa = new Point(-1, 1);
var textUIINUIa;
var UIaIntervalDelta;
var UIaIntervalDirection;
var buttonUIa;

function updateInputs()
{
px = dragHandlesList[0].x; py = dragHandlesList[0].y; 
a = rangeVal(sliderUIa, rangeUIa);
textUIINUIa.innerHTML = eval(a).toPrecision(5);
}

function updateOutputs()
{
}

function recalcGeometry()
{
JGOB0X = a;
JGOB0Y = 0.25;
JGOB1X = px;
JGOB1Y = py;
}

function computeGeometry( )
{
recalcGeometry();
}

function setMinBounds(wrld)
{
wrld.extend(-1.000000, 1.000000);
wrld.extend(1.000000, -1.000000);
}

function drawShapes(TranMat, InvTranMat, wrld, ctx)
{
// Draw JGOB0
drawPoint(TranMat, ctx, JGOB0X, JGOB0Y, 6.000000, "#ff0000", false);
// Draw JGOB1
drawPoint(TranMat, ctx, JGOB1X, JGOB1Y, 6.000000, "#0000ff", true);
}

function init()
{
sliderUIa = document.getElementById("UIa");
 
correctSlider(sliderUIa, rangeUIa);
 
textUIINUIa = document.getElementById("UIINUIa");
 
UIaIntervalDirection = 1;
 
buttonUIa = document.getElementById("UIaButton");
 
doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
 
sliderUIa.onchange = function() {
doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
};
 
sliderUIa.onchange();
 
}
