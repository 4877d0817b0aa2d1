// Moves the slider and drags the handle of controls-page.js, noting where
// the points are drawn before and after.
probeAfterLoad(function() {
    var before = probeScreen(0, 0.25);
    probeNote("sliderBefore", probePixel(before[0], before[1]).join(","));
    var slider = document.getElementById("UIa");
    var low = parseFloat(slider.min);
    var high = parseFloat(slider.max);
    slider.value = String(low + 0.8 * (high - low));
    slider.onchange();
    probeNote("a", a);
    probeNote("shown", document.getElementById("UIINUIa").innerHTML);
    var after = probeScreen(0.6, 0.25);
    probeNote("sliderAfter", probePixel(after[0], after[1]).join(","));
    probeNote("sliderOldPlace", probePixel(before[0], before[1]).join(","));

    var canvas = commonGlobal.canvas;
    var rect = canvas.getBoundingClientRect();
    var handle = dragHandlesList[0];
    var start = probeScreen(handle.x, handle.y);
    var scale = commonGlobal.world2Screen.scale();
    probeNote("scale", scale);
    probeNote("handleBefore", handle.x + "," + handle.y);
    // Pressed two pixels off the centre, dragged by 87 pixels right and 44 up
    // (the events carry whole pixels).
    function mouse(type, x, y)
    {
        canvas.dispatchEvent(new MouseEvent(type, {
            bubbles: true, cancelable: true, clientX: rect.left + x, clientY: rect.top + y, button: 0
        }));
    }
    var pressX = Math.round(rect.left + start[0]) - rect.left + 2;
    var pressY = Math.round(rect.top + start[1]) - rect.top + 1;
    mouse("mousedown", pressX, pressY);
    mouse("mousemove", pressX + 40, pressY - 20);
    mouse("mousemove", pressX + 87, pressY - 44);
    mouse("mouseup", pressX + 87, pressY - 44);
    probeNote("handleAfter", handle.x + "," + handle.y);
    probeNote("pointAfter", px + "," + py);
    var moved = probeScreen(handle.x, handle.y);
    probeNote("dragNewPlace", probePixel(moved[0], moved[1]).join(","));
    probeNote("dragOldPlace", probePixel(start[0], start[1]).join(","));
    // A press away from every handle moves nothing.
    mouse("mousedown", 5, 5);
    mouse("mousemove", 60, 60);
    mouse("mouseup", 60, 60);
    probeNote("handleUntouched", handle.x + "," + handle.y);
});
