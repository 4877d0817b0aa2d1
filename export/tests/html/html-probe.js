// Loaded by the probe page beside an exported results page, which it shows
// in the frame "page"; clicks the page's links as a reader does and writes
// what it finds, one "name=value" a line, into the element "qvProbe".
// imageRows (set by the probe page) lists the rows whose picture is shown.
function probe() {
    var frame = document.getElementById("page");
    var w = frame.contentWindow;
    var d = frame.contentDocument;
    var found = [];
    var errors = 0;
    w.addEventListener("error", function () { errors++; });
    function say(name, value) { found.push(name + "=" + value); }
    function link(cell, n) { return d.getElementById(cell).getElementsByTagName("a")[n || 0]; }
    function panel(row) { return d.getElementById("row" + row); }
    function cellClass(cell) { return d.getElementById(cell).className; }

    say("expand", typeof w.expand);
    try {
        link("Maple0").click();
        say("maple.text", panel(0).textContent);
        say("maple.panel", panel(0).className);
        say("maple.cell", cellClass("Maple0"));
        link("Maple0").click();
        say("again.text", panel(0).textContent);
        say("again.panel", panel(0).className);
        say("again.cell", cellClass("Maple0"));
        link("Maple0").click();
        link("text0").click();
        say("moved.maple", cellClass("Maple0"));
        say("moved.text", cellClass("text0"));
        say("moved.value", panel(0).textContent);
        link("MathML0", 2).click();
        var both = panel(0).textContent;
        say("both", both.indexOf("<semantics") >= 0 && both.indexOf("annotation-xml") >= 0);
        for (var i = 0; i < imageRows.length; i++)
            link("image" + imageRows[i]).click();
    } catch (e) {
        errors++;
        say("exception", e);
    }

    var tables = d.getElementsByTagName("table");
    say("tables", tables.length);
    if (tables.length > 0) {
        var rows = tables[0].rows;
        function span(row) {
            var total = 0;
            for (var c = 0; c < row.cells.length; c++)
                total += row.cells[c].colSpan;
            return total;
        }
        var header = span(rows[0]);
        var even = true;
        for (var r = 1; r < rows.length; r++)
            even = even && span(rows[r]) == header;
        say("header", header);
        say("rows", rows.length);
        say("even", even);
    }

    // The pictures the clicks showed load on their own: the findings wait
    // until each has loaded or failed (the browser's time budget bounds it).
    function report() {
        for (var i = 0; i < imageRows.length; i++) {
            var shown = panel(imageRows[i]).getElementsByTagName("img")[0];
            say("picture" + imageRows[i], shown && shown.complete ? shown.naturalWidth : -1);
        }
        var broken = 0;
        for (var k = 0; k < d.images.length; k++)
            if (!d.images[k].complete || d.images[k].naturalWidth == 0)
                broken++;
        say("images", d.images.length);
        say("broken", broken);
        say("errors", errors);
        document.getElementById("qvProbe").textContent = found.join("\n");
    }
    function whenPicturesSettle() {
        for (var k = 0; k < d.images.length; k++)
            if (!d.images[k].complete) {
                setTimeout(whenPicturesSettle, 10);
                return;
            }
        report();
    }
    whenPicturesSettle();
}
