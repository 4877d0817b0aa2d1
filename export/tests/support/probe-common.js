// The probe's helpers: script errors collected, canvas pixels read, the
// findings written into the element "qvProbe" as lines name=value.
var probeErrors = [];
var probeFindings = [];
window.addEventListener("error", function(event) { probeErrors.push(event.message); });

function probePixel(x, y)
{
    var d = commonGlobal.context.getImageData(Math.round(x), Math.round(y), 1, 1).data;
    return [d[0], d[1], d[2]];
}

function probeScreen(x, y)
{
    var T = commonGlobal.world2Screen;
    return [T.x(x, y), T.y(x, y)];
}

function probeNote(name, value)
{
    probeFindings.push(name + "=" + value);
}

function probeFullUpdate()
{
    var g = commonGlobal;
    doFullUpdate(g.world, g.screenBox, g.canvas, g.context, g.world2Screen, g.screen2World);
}

function probeAfterLoad(run)
{
    window.addEventListener("load", function() {
        setTimeout(function() {
            try
            {
                run();
            }
            catch (e)
            {
                probeErrors.push("probe: " + e);
            }
            probeNote("errors", probeErrors.join(" | "));
            document.getElementById("qvProbe").textContent = probeFindings.join("\n") + "\n";
        }, 0);
    });
}
