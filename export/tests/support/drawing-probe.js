// Draws each scene of drawing-page.js and notes what the canvas shows.
probeAfterLoad(function() {
    probeNote("loaded", commonGlobal.canvas ? "yes" : "no");
    var centre = probeScreen(0, 0);
    probeNote("centre", centre.join(","));

    testScene = "point";
    probeFullUpdate();
    probeNote("point", probePixel(centre[0], centre[1]).join(","));

    testScene = "circle";
    probeFullUpdate();
    probeNote("circle", probePixel(centre[0], centre[1]).join(","));
    var outside = probeScreen(0.9, 0.9);
    probeNote("circleOutside", probePixel(outside[0], outside[1]).join(","));

    testScene = "arrow";
    probeFullUpdate();
    // Beside the line, a few pixels behind its end and behind its start.
    var end = probeScreen(0.8, 0.5);
    var start = probeScreen(-0.8, 0.5);
    probeNote("arrowEnd", probePixel(end[0] - 6, end[1] + 1).join(","));
    probeNote("arrowStart", probePixel(start[0] + 6, start[1] + 1).join(","));
    var plain = probeScreen(0.8, -0.5);
    probeNote("plainEnd", probePixel(plain[0] - 6, plain[1] + 1).join(","));
    probeNote("lineMiddle", probePixel(probeScreen(0, 0.5)[0], probeScreen(0, 0.5)[1]).join(","));

    testScene = "conic";
    probeFullUpdate();
    var T = commonGlobal.world2Screen;
    var width = commonGlobal.canvas.width;
    var height = commonGlobal.canvas.height;
    var data = commonGlobal.context.getImageData(0, 0, width, height).data;
    function painted(x, y)
    {
        x = Math.round(x);
        y = Math.round(y);
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        var i = 4 * (y * width + x);
        return data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200;
    }
    var samples = 360;
    var found = 0;
    for (var k = 0; k < samples; ++k)
    {
        var t = 2 * Math.PI * k / samples;
        var s = probeScreen(2 * Math.cos(t), Math.sin(t));
        var near = false;
        for (var dx = -1; dx <= 1 && !near; ++dx)
            for (var dy = -1; dy <= 1 && !near; ++dy)
                near = painted(s[0] + dx, s[1] + dy);
        if (near)
            ++found;
    }
    probeNote("conicSamples", samples);
    probeNote("conicFound", found);
    // Every painted pixel lies within a pixel and a half of the curve.
    var scale = T.scale();
    var far = 0;
    var paintedCount = 0;
    var I = commonGlobal.screen2World;
    for (var y = 0; y < height; ++y)
        for (var x = 0; x < width; ++x)
            if (painted(x, y))
            {
                ++paintedCount;
                var wx = I.x(x + 0.5, y + 0.5);
                var wy = I.y(x + 0.5, y + 0.5);
                var f = wx * wx / 4 + wy * wy - 1;
                var g = Math.sqrt(wx * wx / 4 + 4 * wy * wy);
                if (Math.abs(f) / g * scale > 1.5)
                    ++far;
            }
    probeNote("conicPainted", paintedCount);
    probeNote("conicFar", far);
    probeNote("conicCentre", probePixel(centre[0], centre[1]).join(","));

    testScene = "path";
    probeFullUpdate();
    var inside = probeScreen(0, -0.2);
    probeNote("pathInside", probePixel(inside[0], inside[1]).join(","));
    var beside = probeScreen(0.6, 0.3);
    probeNote("pathOutside", probePixel(beside[0], beside[1]).join(","));

    testScene = "aux";
    probeFullUpdate();
    probeNote("aux", probePixel(centre[0], centre[1]).join(","));

    testScene = "axis";
    probeFullUpdate();
    var axisRow = [];
    for (var wx2 = -0.9; wx2 <= 0.9; wx2 += 0.45)
        axisRow.push(probePixel(probeScreen(wx2, 0)[0], probeScreen(wx2, 0)[1])[0]);
    probeNote("axisRow", axisRow.join(","));
    var blue = 0;
    var below = commonGlobal.context.getImageData(0, Math.round(centre[1]) + 3, width, 20).data;
    for (var j = 0; j < below.length; j += 4)
        if (below[j + 2] > 150 && below[j] < 100)
            ++blue;
    probeNote("axisLabelPixels", blue);
    probeNote("aboveAxis", probePixel(probeScreen(0.5, 0.5)[0], probeScreen(0.5, 0.5)[1]).join(","));
});
