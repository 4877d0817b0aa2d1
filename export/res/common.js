// The page script library of exported figures. The exported page's own
// script comes first and defines the figure: init, computeGeometry,
// setMinBounds, drawShapes, updateInputs, updateOutputs and the list
// dragHandlesList. This library runs the page: it maps the figure's world
// box onto the canvas, draws in world coordinates, moves the drag handles
// and serves the sliders. It is a plain script, without modules and without
// strict mode for the page (the page's function inputs are built with
// "with (Math)"); its own names beyond those the page calls start with "qv",
// so that they never meet the page's names.

// The global object, where the page's variables live.
var qvGlobal = this;

// The fraction of the figure's extent that is left free around it, as in
// the Java applets.
var qvMargin = 0.075;

// Drag handles smaller than this radius, in pixels, are still caught by a
// press this close to their centre.
var qvMinimumHitRadius = 6;

// ---------------------------------------------------------------- values

function Point(x, y)
{
    this.x = x;
    this.y = y;
}

// A drag handle: its centre in world coordinates, its diameter in pixels.
function Circle(x, y, diameter)
{
    this.x = x;
    this.y = y;
    this.diameter = diameter;
}

// Maps x from the interval a..b onto c..d. A one-point interval (a trace of
// one step asks for lerp(0, 1-1, ...)) gives the start value.
function lerp(a, b, c, d, x)
{
    if (a == b)
        return c;
    var t = (x - a) / (b - a);
    if (t == 0)
        return c;
    if (t == 1)
        return d;
    return c + (d - c) * t;
}

// Magnitudes below this count as zero, as in the figure's engine.
var qvZeroThreshold = 1e-12;

// The power as the figure's engine computes it with numbers: a base that
// counts as zero gives plus infinity for a negative exponent and 0 where
// the power overflows; a negative base gives a real number only for an
// integer exponent (NaN otherwise, also for odd roots); at infinities the
// limits with a sign, NaN where there is none.
function safePow(base, exponent)
{
    if (isNaN(base) || isNaN(exponent))
        return NaN;
    if (base == Infinity)
    {
        if (exponent < 0)
            return 0;
        return exponent == 0 ? 1 : Infinity;
    }
    if (base == -Infinity)
    {
        if (!isFinite(exponent) || exponent != Math.floor(exponent))
            return NaN;
        if (exponent == 0)
            return 1;
        if (exponent < 0)
            return 0;
        return exponent % 2 == 0 ? Infinity : -Infinity;
    }
    var nearZero = Math.abs(base) < qvZeroThreshold;
    if (!isFinite(exponent))
    {
        var growing = exponent > 0;
        if (nearZero)
            return growing ? 0 : Infinity;
        if (base == 1)
            return NaN;
        if (base > 0)
            return (base > 1) == growing ? Infinity : 0;
        return base > -1 && growing ? 0 : NaN;
    }
    if (nearZero && exponent < 0)
        return Infinity;
    if (exponent == 0)
        return 1;
    var result = Math.pow(base, exponent);
    if (nearZero && exponent > 0 && !isFinite(result))
        return 0;
    return result;
}

// ---------------------------------------------------------------- the world box and the mapping

// A box that grows to hold points; empty at first.
function qvBox()
{
    this.clear();
}

qvBox.prototype.clear = function()
{
    this.empty = true;
    this.xmin = 0;
    this.xmax = 0;
    this.ymin = 0;
    this.ymax = 0;
};

// Points that are not finite numbers take no part.
qvBox.prototype.extend = function(x, y)
{
    if (typeof x != "number" || typeof y != "number" || !isFinite(x) || !isFinite(y))
        return;
    if (this.empty)
    {
        this.xmin = this.xmax = x;
        this.ymin = this.ymax = y;
        this.empty = false;
        return;
    }
    this.xmin = Math.min(this.xmin, x);
    this.xmax = Math.max(this.xmax, x);
    this.ymin = Math.min(this.ymin, y);
    this.ymax = Math.max(this.ymax, y);
};

qvBox.prototype.width = function()
{
    return this.xmax - this.xmin;
};

qvBox.prototype.height = function()
{
    return this.ymax - this.ymin;
};

// Lets the infinite line a x + b y + c = 0 take part in the box: a line that
// misses the box widens it past the point of the line nearest the box's
// centre, so that the line crosses it.
function iLineExtend(wrld, a, b, c)
{
    var norm = a * a + b * b;
    if (!(norm > 0) || !isFinite(norm) || !isFinite(c))
        return;
    var length = Math.sqrt(norm);
    var nx = a / length;
    var ny = b / length;
    if (wrld.empty)
    {
        // A lone line: a unit square around its point nearest the origin.
        var fx = -nx * c / length;
        var fy = -ny * c / length;
        wrld.extend(fx - ny - nx, fy + nx - ny);
        wrld.extend(fx + ny + nx, fy - nx + ny);
        return;
    }
    var values = [a * wrld.xmin + b * wrld.ymin + c, a * wrld.xmax + b * wrld.ymin + c,
                  a * wrld.xmin + b * wrld.ymax + c, a * wrld.xmax + b * wrld.ymax + c];
    if (Math.min.apply(null, values) < 0 && Math.max.apply(null, values) > 0)
        return;
    var cx = (wrld.xmin + wrld.xmax) / 2;
    var cy = (wrld.ymin + wrld.ymax) / 2;
    var distance = (nx * cx + ny * cy + c / length);
    var footX = cx - nx * distance;
    var footY = cy - ny * distance;
    // Past the foot, away from the centre, by a tenth of the box's size.
    var beyond = Math.max(wrld.width(), wrld.height(), 1e-9) / 10;
    var away = distance > 0 ? -1 : 1;
    wrld.extend(footX, footY);
    wrld.extend(footX + away * nx * beyond, footY + away * ny * beyond);
}

// An affine map: x' = a x + c y + e, y' = b x + d y + f.
function qvTransform()
{
    this.set(1, 0, 0, 1, 0, 0);
}

qvTransform.prototype.set = function(a, b, c, d, e, f)
{
    this.a = a;
    this.b = b;
    this.c = c;
    this.d = d;
    this.e = e;
    this.f = f;
};

qvTransform.prototype.x = function(x, y)
{
    return this.a * x + this.c * y + this.e;
};

qvTransform.prototype.y = function(x, y)
{
    return this.b * x + this.d * y + this.f;
};

// How much a length grows under the map.
qvTransform.prototype.scale = function()
{
    return Math.sqrt(Math.abs(this.a * this.d - this.b * this.c));
};

// Makes the other map this one's inverse.
qvTransform.prototype.invertInto = function(inverse)
{
    var det = this.a * this.d - this.b * this.c;
    if (det == 0)
    {
        inverse.set(1, 0, 0, 1, 0, 0);
        return;
    }
    var a = this.d / det;
    var b = -this.b / det;
    var c = -this.c / det;
    var d = this.a / det;
    inverse.set(a, b, c, d, -(a * this.e + c * this.f), -(b * this.e + d * this.f));
};

// Fits the world box into the screen box with the margin, one scale for
// both axes (circles stay round), y upwards; the world box then holds what
// the canvas shows.
function qvFitWorld(world, screenBox, world2Screen, screen2World)
{
    if (world.empty)
    {
        world.extend(-1, -1);
        world.extend(1, 1);
    }
    var width = world.width();
    var height = world.height();
    var size = Math.max(width, height);
    if (!(size > 0))
        size = Math.max(Math.abs(world.xmin), Math.abs(world.ymin), 1);
    // A box flat in one direction is opened to the other's extent.
    if (!(width > 0))
        width = size;
    if (!(height > 0))
        height = size;
    width *= 1 + 2 * qvMargin;
    height *= 1 + 2 * qvMargin;
    var centreX = (world.xmin + world.xmax) / 2;
    var centreY = (world.ymin + world.ymax) / 2;
    var screenWidth = screenBox.width();
    var screenHeight = screenBox.height();
    var scale = Math.min(screenWidth / width, screenHeight / height);
    if (!(scale > 0) || !isFinite(scale))
        scale = 1;
    world2Screen.set(scale, 0, 0, -scale, screenBox.xmin + screenWidth / 2 - scale * centreX,
                     screenBox.ymin + screenHeight / 2 + scale * centreY);
    world2Screen.invertInto(screen2World);
    world.clear();
    world.extend(screen2World.x(screenBox.xmin, screenBox.ymax), screen2World.y(screenBox.xmin, screenBox.ymax));
    world.extend(screen2World.x(screenBox.xmax, screenBox.ymin), screen2World.y(screenBox.xmax, screenBox.ymin));
}

// ---------------------------------------------------------------- page life

var commonGlobal = {
    world: null,
    screenBox: null,
    canvas: null,
    context: null,
    world2Screen: null,
    screen2World: null
};

// The handle being dragged, and where in it the press was (world units).
var qvDrag = null;

// The sliders the page has bound, which an animation step moves.
var qvSliders = [];

// Called by the page's body once it is loaded.
function load()
{
    var canvas = document.getElementById("display");
    if (!canvas || !canvas.getContext)
        return;
    commonGlobal.canvas = canvas;
    commonGlobal.context = canvas.getContext("2d");
    commonGlobal.world = new qvBox();
    commonGlobal.screenBox = new qvBox();
    commonGlobal.screenBox.extend(0, 0);
    commonGlobal.screenBox.extend(canvas.width, canvas.height);
    commonGlobal.world2Screen = new qvTransform();
    commonGlobal.screen2World = new qvTransform();
    init();
}

function qvDraw(world, canvas, context, world2Screen, screen2World)
{
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.restore();
    context.save();
    drawShapes(world2Screen, screen2World, world, context);
    context.restore();
}

// After an input changed: the figure recomputed, the world box refitted to
// it, and drawn.
function doFullUpdate(world, screenBox, canvas, context, world2Screen, screen2World)
{
    updateInputs();
    computeGeometry();
    world.clear();
    setMinBounds(world);
    qvFitWorld(world, screenBox, world2Screen, screen2World);
    qvDraw(world, canvas, context, world2Screen, screen2World);
    updateOutputs();
}

// While an input moves: the same within the world box already shown, so
// that the figure does not jump under the pointer.
function doMoveUpdate(world, screenBox, canvas, context, world2Screen, screen2World)
{
    updateInputs();
    computeGeometry();
    if (world.empty)
    {
        setMinBounds(world);
        qvFitWorld(world, screenBox, world2Screen, screen2World);
    }
    qvDraw(world, canvas, context, world2Screen, screen2World);
    updateOutputs();
}

function qvMoveUpdate()
{
    var g = commonGlobal;
    doMoveUpdate(g.world, g.screenBox, g.canvas, g.context, g.world2Screen, g.screen2World);
}

// While a handle is dragged its values win: the page reads that handle
// alone and the other controls follow it (a slider on the point's x would
// otherwise put the point back). A page without that function reads all
// its inputs.
function qvDragUpdate(handle)
{
    if (typeof updateDraggedInputs != "function")
    {
        qvMoveUpdate();
        return;
    }
    var g = commonGlobal;
    updateDraggedInputs(handle);
    computeGeometry();
    qvDraw(g.world, g.canvas, g.context, g.world2Screen, g.screen2World);
    updateOutputs();
}

// The pointer's place in canvas pixels.
function qvCanvasPoint(event)
{
    var canvas = commonGlobal.canvas;
    var rect = canvas.getBoundingClientRect();
    var scaleX = rect.width > 0 ? canvas.width / rect.width : 1;
    var scaleY = rect.height > 0 ? canvas.height / rect.height : 1;
    return new Point((event.clientX - rect.left) * scaleX, (event.clientY - rect.top) * scaleY);
}

function qvHandles()
{
    return typeof dragHandlesList == "undefined" || !dragHandlesList ? [] : dragHandlesList;
}

// The handle under the pixel: the nearest whose circle holds it.
function qvHandleAt(world2Screen, px, py)
{
    var handles = qvHandles();
    var found = null;
    var nearest = Infinity;
    for (var i = 0; i < handles.length; ++i)
    {
        var handle = handles[i];
        var dx = world2Screen.x(handle.x, handle.y) - px;
        var dy = world2Screen.y(handle.x, handle.y) - py;
        var distance = Math.sqrt(dx * dx + dy * dy);
        var radius = Math.max((handle.diameter || 0) / 2, qvMinimumHitRadius);
        if (distance <= radius && distance < nearest)
        {
            nearest = distance;
            found = handle;
        }
    }
    return found;
}

function onMouseDownCanvas(event)
{
    if (!commonGlobal.canvas)
        return;
    var p = qvCanvasPoint(event);
    var handle = qvHandleAt(commonGlobal.world2Screen, p.x, p.y);
    if (!handle)
        return;
    var toWorld = commonGlobal.screen2World;
    qvDrag = {
        handle: handle,
        dx: handle.x - toWorld.x(p.x, p.y),
        dy: handle.y - toWorld.y(p.x, p.y)
    };
    if (event.preventDefault)
        event.preventDefault();
}

function onMouseMoveCanvas(event)
{
    if (!qvDrag || !commonGlobal.canvas)
        return;
    var p = qvCanvasPoint(event);
    var toWorld = commonGlobal.screen2World;
    qvDrag.handle.x = toWorld.x(p.x, p.y) + qvDrag.dx;
    qvDrag.handle.y = toWorld.y(p.x, p.y) + qvDrag.dy;
    qvDragUpdate(qvDrag.handle);
    if (event.preventDefault)
        event.preventDefault();
}

function onMouseUpCanvas(event)
{
    if (!qvDrag)
        return;
    onMouseMoveCanvas(event);
    qvDrag = null;
}

// ---------------------------------------------------------------- sliders

function qvNumber(text, otherwise)
{
    var value = parseFloat(text);
    return isFinite(value) ? value : otherwise;
}

// The slider's value in the range (range.x the lower end, range.y the
// upper): the value the page held in it while the reader has not moved it
// (a range input keeps only values between its ends, and its page row
// writes the start rounded); else a slider whose own ends are the range's
// gives its value as it is, any other is mapped from its ends onto the
// range's.
function rangeVal(slider, range)
{
    if (typeof slider.qvHeld == "number" && slider.value === slider.qvHeldText)
        return slider.qvHeld;
    var value = qvNumber(slider.value, range.x);
    var low = qvNumber(slider.min, range.x);
    var high = qvNumber(slider.max, range.y);
    if (low == range.x && high == range.y)
        return value;
    return lerp(low, high, range.x, range.y, value);
}

// The variable a slider sets: the page names a slider "UI" followed by its
// variable.
function qvSliderVariable(slider)
{
    var name = slider.id ? String(slider.id).substring(2) : "";
    var value = name ? qvGlobal[name] : undefined;
    return typeof value == "number" && isFinite(value) ? value : undefined;
}

// The slider shows the value and holds it exactly (rangeVal answers it
// until the reader moves the slider), and the cell beside it shows it with
// five digits.
function setSliderValue(slider, value, shown)
{
    if (typeof value != "number" || !isFinite(value))
        return;
    slider.value = String(value);
    slider.qvHeld = value;
    slider.qvHeldText = slider.value;
    if (shown)
        shown.innerHTML = value.toPrecision(5);
}

// Gives the slider the range's exact ends and any step (the page's row
// writes them rounded), starts it at its variable's value (the row's start
// value was already snapped to the row's step by the browser), and
// remembers it for the animation. Without a value of its variable it
// keeps its own, within the ends.
function correctSlider(slider, range)
{
    var value = qvNumber(slider.value, range.x);
    var low = Math.min(range.x, range.y);
    var high = Math.max(range.x, range.y);
    slider.min = String(range.x);
    slider.max = String(range.y);
    slider.step = "any";
    var exact = qvSliderVariable(slider);
    if (exact !== undefined)
        setSliderValue(slider, exact, null);
    else
    {
        if (value < low)
            value = low;
        if (value > high)
            value = high;
        slider.value = String(value);
    }
    for (var i = 0; i < qvSliders.length; ++i)
        if (qvSliders[i].slider === slider)
        {
            qvSliders[i].range = range;
            return;
        }
    qvSliders.push({ slider: slider, range: range });
}

// After an animation step: the controls follow their variables (through
// the page's showInputs; a page without it has its sliders follow, the
// value shown beside a slider being named "UIIN" followed by the slider's
// name) and the figure is redrawn from the variables without reading the
// sliders back, which would stop a variable that steps past an end.
function onAnimate()
{
    if (typeof showInputs == "function")
        showInputs();
    else
        for (var i = 0; i < qvSliders.length; ++i)
        {
            var slider = qvSliders[i].slider;
            var shown = typeof document != "undefined" ? document.getElementById("UIIN" + slider.id) : null;
            setSliderValue(slider, qvSliderVariable(slider), shown);
        }
    var g = commonGlobal;
    if (!g.canvas)
        return;
    computeGeometry();
    if (g.world.empty)
    {
        setMinBounds(g.world);
        qvFitWorld(g.world, g.screenBox, g.world2Screen, g.screen2World);
    }
    qvDraw(g.world, g.canvas, g.context, g.world2Screen, g.screen2World);
    updateOutputs();
}

// ---------------------------------------------------------------- drawing

function qvRgba(red, green, blue, alpha)
{
    return "rgba(" + Math.round(red) + "," + Math.round(green) + "," + Math.round(blue) + "," + alpha + ")";
}

function qvFinite(x)
{
    return typeof x == "number" && isFinite(x);
}

// The radius in pixels of a point drawn at the size the page passes, twice
// the point's size: the point's size, as the drawing shows it.
function qvPointRadius(size)
{
    return Math.max(size / 2, 1.5);
}

// A point; a draggable one gets a ring around it.
function drawPoint(TranMat, ctx, x, y, size, colour, draggable)
{
    if (!qvFinite(x) || !qvFinite(y))
        return;
    var sx = TranMat.x(x, y);
    var sy = TranMat.y(x, y);
    var radius = qvPointRadius(size);
    ctx.fillStyle = colour;
    ctx.beginPath();
    ctx.arc(sx, sy, radius, 0, 2 * Math.PI, false);
    ctx.fill();
    if (draggable)
    {
        ctx.strokeStyle = colour;
        ctx.lineWidth = 1.5;
        ctx.beginPath();
        ctx.arc(sx, sy, radius + 3.5, 0, 2 * Math.PI, false);
        ctx.stroke();
    }
}

// A label beside its point, up and to the right, clear of a draggable
// point's ring.
function drawString(wrld, TranMat, ctx, x, y, text, size, colour)
{
    if (!qvFinite(x) || !qvFinite(y))
        return;
    var offset = qvPointRadius(size) + 6;
    ctx.fillStyle = colour;
    ctx.font = "12px sans-serif";
    ctx.textAlign = "left";
    ctx.textBaseline = "alphabetic";
    ctx.fillText(String(text), TranMat.x(x, y) + offset, TranMat.y(x, y) - offset);
}

// A filled arrow head with its tip at (tx, ty), pointing along (dx, dy), in pixels.
function qvArrowHead(ctx, tx, ty, dx, dy, width, colour)
{
    var length = Math.sqrt(dx * dx + dy * dy);
    if (!(length > 0))
        return;
    var ux = dx / length;
    var uy = dy / length;
    var headLength = 8 + 2 * width;
    var halfWidth = headLength * 0.4;
    var bx = tx - ux * headLength;
    var by = ty - uy * headLength;
    ctx.fillStyle = colour;
    ctx.beginPath();
    ctx.moveTo(tx, ty);
    ctx.lineTo(bx - uy * halfWidth, by + ux * halfWidth);
    ctx.lineTo(bx + uy * halfWidth, by - ux * halfWidth);
    ctx.closePath();
    ctx.fill();
}

// A segment; arrow placement 0 none, 1 at the start, 2 at the end (a
// vector), 3 in the middle, 4 at both ends.
function drawLine(TranMat, ctx, x1, y1, x2, y2, colour, width, placement)
{
    if (!qvFinite(x1) || !qvFinite(y1) || !qvFinite(x2) || !qvFinite(y2))
        return;
    var sx1 = TranMat.x(x1, y1);
    var sy1 = TranMat.y(x1, y1);
    var sx2 = TranMat.x(x2, y2);
    var sy2 = TranMat.y(x2, y2);
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.beginPath();
    ctx.moveTo(sx1, sy1);
    ctx.lineTo(sx2, sy2);
    ctx.stroke();
    var dx = sx2 - sx1;
    var dy = sy2 - sy1;
    if (placement == 1 || placement == 4)
        qvArrowHead(ctx, sx1, sy1, -dx, -dy, width, colour);
    if (placement == 2 || placement == 4)
        qvArrowHead(ctx, sx2, sy2, dx, dy, width, colour);
    if (placement == 3)
    {
        var length = Math.sqrt(dx * dx + dy * dy);
        if (length > 0)
        {
            var half = (8 + 2 * width) / 2;
            qvArrowHead(ctx, (sx1 + sx2) / 2 + dx / length * half, (sy1 + sy2) / 2 + dy / length * half, dx, dy,
                        width, colour);
        }
    }
}

// The two ends, in world coordinates, of the part of a x + b y + c = 0 that
// crosses the box (and a little more); null for no line.
function qvLineEnds(wrld, a, b, c)
{
    var norm = a * a + b * b;
    if (!(norm > 0) || !isFinite(norm) || !qvFinite(c))
        return null;
    var cx = (wrld.xmin + wrld.xmax) / 2;
    var cy = (wrld.ymin + wrld.ymax) / 2;
    var offset = (a * cx + b * cy + c) / norm;
    var footX = cx - a * offset;
    var footY = cy - b * offset;
    var length = Math.sqrt(norm);
    var reach = Math.sqrt(wrld.width() * wrld.width() + wrld.height() * wrld.height()) + 1;
    return [new Point(footX - b / length * reach, footY + a / length * reach),
            new Point(footX + b / length * reach, footY - a / length * reach)];
}

function drawInfiniteLine(wrld, TranMat, ctx, a, b, c, colour, width)
{
    var ends = qvLineEnds(wrld, a, b, c);
    if (ends)
        drawLine(TranMat, ctx, ends[0].x, ends[0].y, ends[1].x, ends[1].y, colour, width, 0);
}

// A step of 1, 2 or 5 times a power of ten, at least the given size.
function qvNiceStep(size)
{
    if (!(size > 0) || !isFinite(size))
        return 1;
    var power = Math.pow(10, Math.floor(Math.log(size) / Math.LN10));
    var steps = [1, 2, 5, 10];
    for (var i = 0; i < steps.length; ++i)
        if (steps[i] * power >= size * (1 - 1e-9))
            return steps[i] * power;
    return 10 * power;
}

// A number for a label: no more digits than the step needs.
function qvLabelNumber(value, step)
{
    if (Math.abs(value) < step * 1e-6)
        return "0";
    var digits = Math.max(0, Math.min(12, -Math.floor(Math.log(step) / Math.LN10 + 1e-9)));
    return value.toFixed(digits);
}

// A label of k units of pi / parts.
function qvPiLabel(k, parts)
{
    if (k == 0)
        return "0";
    var whole = k;
    var divisor = parts;
    var a = Math.abs(whole);
    var b = divisor;
    while (b)
    {
        var t = a % b;
        a = b;
        b = t;
    }
    whole /= a;
    divisor /= a;
    var text = whole == 1 ? "\u03c0" : whole == -1 ? "-\u03c0" : whole + "\u03c0";
    return divisor == 1 ? text : text + "/" + divisor;
}

// A coordinate axis: the line a x + b y + c = 0 with ticks, type 0 the
// horizontal axis, 1 the vertical one; units 0 decimal, 1 degrees (the
// world in radians, the labels in degrees), 2 radians and 3 thirds of pi
// (labels in multiples of pi).
function drawAxis(wrld, TranMat, InvTranMat, ctx, a, b, c, colour, width, type, units, labels, textColour)
{
    drawInfiniteLine(wrld, TranMat, ctx, a, b, c, colour, width);
    var scale = TranMat.scale();
    if (!(scale > 0))
        return;
    var horizontal = type != 1;
    var along = horizontal ? (b != 0 ? -c / b : 0) : (a != 0 ? -c / a : 0);
    var low = horizontal ? wrld.xmin : wrld.ymin;
    var high = horizontal ? wrld.xmax : wrld.ymax;
    // A unit of the labels in world units, and at least 60 pixels a step.
    var unit = units == 1 ? Math.PI / 180 : units == 2 ? Math.PI : units == 3 ? Math.PI / 3 : 1;
    var multiple = qvNiceStep(60 / scale / unit);
    if ((units == 2 || units == 3) && multiple < 1)
        multiple = 1;
    var step = multiple * unit;
    var first = Math.ceil(low / step);
    var last = Math.floor(high / step);
    if (!(last - first < 1000))
        return;
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.fillStyle = textColour;
    ctx.font = "11px sans-serif";
    ctx.textAlign = horizontal ? "center" : "right";
    ctx.textBaseline = horizontal ? "top" : "middle";
    for (var k = first; k <= last; ++k)
    {
        var t = k * step;
        var x = horizontal ? t : along;
        var y = horizontal ? along : t;
        var sx = TranMat.x(x, y);
        var sy = TranMat.y(x, y);
        ctx.beginPath();
        if (horizontal)
        {
            ctx.moveTo(sx, sy - 4);
            ctx.lineTo(sx, sy + 4);
        }
        else
        {
            ctx.moveTo(sx - 4, sy);
            ctx.lineTo(sx + 4, sy);
        }
        ctx.stroke();
        // The origin is labelled once, by the horizontal axis.
        if (!labels || (k == 0 && !horizontal))
            continue;
        var text;
        if (units == 2)
            text = qvPiLabel(Math.round(k * multiple), 1);
        else if (units == 3)
            text = qvPiLabel(Math.round(k * multiple), 3);
        else if (units == 1)
            text = qvLabelNumber(k * multiple, multiple) + "\u00b0";
        else
            text = qvLabelNumber(t, step);
        if (horizontal)
            ctx.fillText(text, sx, sy + 6);
        else
            ctx.fillText(text, sx - 6, sy);
    }
}

// A circle, filled (without outline) or outlined, its colour with alpha.
function drawCircle(TranMat, ctx, x, y, r, filled, red, green, blue, alpha, width)
{
    if (!qvFinite(x) || !qvFinite(y) || !qvFinite(r))
        return;
    var radius = Math.abs(r) * TranMat.scale();
    ctx.beginPath();
    ctx.arc(TranMat.x(x, y), TranMat.y(x, y), radius, 0, 2 * Math.PI, false);
    if (filled)
    {
        ctx.fillStyle = qvRgba(red, green, blue, alpha);
        ctx.fill();
    }
    else
    {
        ctx.strokeStyle = qvRgba(red, green, blue, alpha);
        ctx.lineWidth = width;
        ctx.stroke();
    }
}

// The real roots of p t^2 + q t + r = 0, a vanishing p taken as a line;
// nothing for an equation that every t or no t solves.
function qvQuadraticRoots(p, q, r, scale)
{
    var tiny = 1e-12 * scale;
    if (Math.abs(p) <= tiny)
    {
        if (Math.abs(q) <= tiny)
            return [];
        return [-r / q];
    }
    var discriminant = q * q - 4 * p * r;
    if (discriminant < 0)
    {
        // A tangent that rounding pushed just below zero still touches.
        if (discriminant > -1e-12 * (q * q + Math.abs(4 * p * r)))
            discriminant = 0;
        else
            return [];
    }
    var root = Math.sqrt(discriminant);
    // The stable pair: no difference of nearly equal numbers.
    var s = q >= 0 ? -(q + root) / 2 : (-q + root) / 2;
    if (s == 0)
        return [0];
    return [s / p, r / s];
}

// The conic of the engine's coefficients, a1 x^2 + a2 y^2 + 2 a3 x y +
// 2 a4 x + 2 a5 y + a6 = 0, within the world box: for every pixel column
// the points of the curve above it and for every pixel row those beside it,
// so that the curve is sampled within a pixel whatever its slope; pairs of
// lines and parabolas alike.
function drawConic(wrld, TranMat, ctx, a1, a2, a3, a4, a5, a6, colour, width)
{
    // As A x^2 + B x y + C y^2 + D x + E y + F = 0.
    var A = a1, B = 2 * a3, C = a2, D = 2 * a4, E = 2 * a5, F = a6;
    var coefficients = [A, B, C, D, E, F];
    var scale = 0;
    for (var i = 0; i < coefficients.length; ++i)
    {
        if (!qvFinite(coefficients[i]))
            return;
        scale = Math.max(scale, Math.abs(coefficients[i]));
    }
    if (!(scale > 0))
        return;
    var toScreen = TranMat;
    var toWorld = new qvTransform();
    toScreen.invertInto(toWorld);
    var left = Math.floor(Math.min(toScreen.x(wrld.xmin, wrld.ymin), toScreen.x(wrld.xmax, wrld.ymax)));
    var right = Math.ceil(Math.max(toScreen.x(wrld.xmin, wrld.ymin), toScreen.x(wrld.xmax, wrld.ymax)));
    var top = Math.floor(Math.min(toScreen.y(wrld.xmin, wrld.ymin), toScreen.y(wrld.xmax, wrld.ymax)));
    var bottom = Math.ceil(Math.max(toScreen.y(wrld.xmin, wrld.ymin), toScreen.y(wrld.xmax, wrld.ymax)));
    if (!(right - left < 20000) || !(bottom - top < 20000))
        return;
    var dot = Math.max(width, 1);
    ctx.fillStyle = colour;
    function plot(x, y)
    {
        var sx = toScreen.x(x, y);
        var sy = toScreen.y(x, y);
        if (sx < left - dot || sx > right + dot || sy < top - dot || sy > bottom + dot)
            return;
        ctx.fillRect(Math.round(sx - dot / 2), Math.round(sy - dot / 2), dot, dot);
    }
    var roots;
    var k;
    for (var px = left; px <= right; ++px)
    {
        var x = toWorld.x(px + 0.5, 0);
        roots = qvQuadraticRoots(C, B * x + E, A * x * x + D * x + F, scale);
        for (k = 0; k < roots.length; ++k)
            plot(x, roots[k]);
    }
    for (var py = top; py <= bottom; ++py)
    {
        var y = toWorld.y(0, py + 0.5);
        roots = qvQuadraticRoots(A, B * y + D, C * y * y + E * y + F, scale);
        for (k = 0; k < roots.length; ++k)
            plot(roots[k], y);
    }
}

// A polyline through sampled points; a point that is not finite breaks it.
function drawPolyLine(TranMat, ctx, points, colour, width)
{
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.beginPath();
    var open = false;
    for (var i = 0; i < points.length; ++i)
    {
        var p = points[i];
        if (!p || !qvFinite(p.x) || !qvFinite(p.y))
        {
            open = false;
            continue;
        }
        var sx = TranMat.x(p.x, p.y);
        var sy = TranMat.y(p.x, p.y);
        if (open)
            ctx.lineTo(sx, sy);
        else
            ctx.moveTo(sx, sy);
        open = true;
    }
    ctx.stroke();
}

// ---------------------------------------------------------------- paths

function submitBeginPath(ctx)
{
    ctx.beginPath();
}

function submitMoveTo(TranMat, ctx, point)
{
    if (point && qvFinite(point.x) && qvFinite(point.y))
        ctx.moveTo(TranMat.x(point.x, point.y), TranMat.y(point.x, point.y));
}

function submitLineTo(TranMat, ctx, point)
{
    if (point && qvFinite(point.x) && qvFinite(point.y))
        ctx.lineTo(TranMat.x(point.x, point.y), TranMat.y(point.x, point.y));
}

function submitPolyLine(TranMat, ctx, points)
{
    for (var i = 0; i < points.length; ++i)
        submitLineTo(TranMat, ctx, points[i]);
}

function submitPolyLineReverse(TranMat, ctx, points)
{
    for (var i = points.length - 1; i >= 0; --i)
        submitLineTo(TranMat, ctx, points[i]);
}

function submitFill(ctx, red, green, blue, alpha)
{
    ctx.fillStyle = qvRgba(red, green, blue, alpha);
    ctx.fill();
}

function submitStroke(ctx, colour, width)
{
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.stroke();
}

// A clear layer of the canvas's size to draw a trace into; the opacity is
// applied once, when the layer is drawn over the canvas.
function submitCreateAux(ctx, opacity)
{
    var layer = document.createElement("canvas");
    layer.width = ctx.canvas.width;
    layer.height = ctx.canvas.height;
    return layer.getContext("2d");
}

function submitDrawAux(ctx, aux, opacity)
{
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = Math.max(0, Math.min(1, opacity));
    ctx.drawImage(aux.canvas, 0, 0);
    ctx.restore();
}
