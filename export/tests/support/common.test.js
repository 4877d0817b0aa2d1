// The pure functions of the page script library, run by "node --test" in a
// folder that holds common.js and engine-powers.json, the powers as the
// figure's engine computes them (written by the test that starts node).
// The library is a plain browser script, so it is loaded into a context of
// its own as a page would load it.

const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const vm = require("node:vm");

function library()
{
    const context = vm.createContext({});
    vm.runInContext(fs.readFileSync("common.js", "utf8"), context, { filename: "common.js" });
    return context;
}

test("lerp maps the index range onto the values, ends exactly", () => {
    const page = library();
    assert.strictEqual(page.lerp(0, 149, 2, 5, 0), 2);
    assert.strictEqual(page.lerp(0, 149, 2, 5, 149), 5);
    assert.ok(Math.abs(page.lerp(0, 149, 2, 5, 74.5) - 3.5) < 1e-12);
    assert.strictEqual(page.lerp(0, 149, 0.1, 0.3, 149), 0.3);
});

test("lerp over a one-point range gives the start value", () => {
    const page = library();
    assert.strictEqual(page.lerp(0, 0, 3, 7, 0), 3);
    assert.strictEqual(page.lerp(0, 1 - 1, 3, 7, 0), 3);
});

test("safePow agrees with the engine", () => {
    const page = library();
    const cases = JSON.parse(fs.readFileSync("engine-powers.json", "utf8"));
    assert.ok(cases.length >= 6);
    for (const c of cases)
    {
        const got = page.safePow(c.base, c.exponent);
        const expected = c.value === null ? NaN : c.value;
        assert.ok(Object.is(got, expected) || (got === expected),
                  `safePow(${c.base}, ${c.exponent}) is ${got}, the engine gives ${expected}`);
    }
});

test("Point keeps its coordinates", () => {
    const page = library();
    const p = new page.Point(1, 2);
    assert.strictEqual(p.x, 1);
    assert.strictEqual(p.y, 2);
    const handle = new page.Circle(3, 4, 8);
    assert.deepStrictEqual([handle.x, handle.y, handle.diameter], [3, 4, 8]);
});

test("the world box widens to hold its points", () => {
    const page = library();
    const box = new page.qvBox();
    box.extend(-1, 4);
    box.extend(2, -3);
    box.extend(NaN, 100);
    box.extend(Infinity, 0);
    assert.deepStrictEqual([box.xmin, box.xmax, box.ymin, box.ymax], [-1, 2, -3, 4]);
});

function crosses(box, a, b, c)
{
    const values = [a * box.xmin + b * box.ymin + c, a * box.xmax + b * box.ymin + c,
                    a * box.xmin + b * box.ymax + c, a * box.xmax + b * box.ymax + c];
    return Math.min(...values) < 0 && Math.max(...values) > 0;
}

test("an infinite line that misses the box widens it until it crosses", () => {
    const page = library();
    const box = new page.qvBox();
    box.extend(-1, -1);
    box.extend(1, 1);
    // The line y = 5.
    page.iLineExtend(box, 0, 1, -5);
    assert.ok(crosses(box, 0, 1, -5), JSON.stringify(box));
    assert.strictEqual(box.xmin, -1);
    assert.strictEqual(box.xmax, 1);
    assert.strictEqual(box.ymin, -1);
    // A slanted line far off.
    page.iLineExtend(box, 1, 1, 40);
    assert.ok(crosses(box, 1, 1, 40), JSON.stringify(box));
});

test("an infinite line that crosses the box leaves it alone", () => {
    const page = library();
    const box = new page.qvBox();
    box.extend(-1, -1);
    box.extend(1, 1);
    page.iLineExtend(box, 1, -1, 0.5);
    assert.deepStrictEqual([box.xmin, box.xmax, box.ymin, box.ymax], [-1, 1, -1, 1]);
});

test("an infinite line alone makes a box it crosses", () => {
    const page = library();
    const box = new page.qvBox();
    page.iLineExtend(box, 0, 1, -5);
    assert.ok(!box.empty);
    assert.ok(box.width() > 0 && box.height() > 0);
    assert.ok(crosses(box, 0, 1, -5), JSON.stringify(box));
});

function slider(min, max, value)
{
    return { id: "UIa", min: String(min), max: String(max), value: String(value), step: "0.01" };
}

test("rangeVal gives the value of a slider whose ends are the range's", () => {
    const page = library();
    const range = new page.Point(-2, 3);
    assert.strictEqual(page.rangeVal(slider(-2, 3, 0.7), range), 0.7);
    assert.strictEqual(page.rangeVal(slider(-2, 3, -2), range), -2);
    assert.strictEqual(page.rangeVal(slider(-2, 3, 3), range), 3);
    // A slider on other ends is mapped onto the range.
    assert.strictEqual(page.rangeVal(slider(0, 100, 100), range), 3);
    assert.strictEqual(page.rangeVal(slider(0, 100, 0), range), -2);
    assert.ok(Math.abs(page.rangeVal(slider(0, 100, 50), range) - 0.5) < 1e-12);
});

test("correctSlider leaves an in-range slider where it is and brings an outside one in", () => {
    const page = library();
    const range = new page.Point(0, 1);
    const inside = slider(0, 1, 0.25);
    page.correctSlider(inside, range);
    assert.strictEqual(page.rangeVal(inside, range), 0.25);
    assert.strictEqual(Number(inside.min), 0);
    assert.strictEqual(Number(inside.max), 1);
    assert.strictEqual(inside.step, "any");
    const above = slider(0, 1, 4);
    page.correctSlider(above, range);
    assert.strictEqual(page.rangeVal(above, range), 1);
});

test("the mapping puts the world box's centre at the canvas's centre and inverts", () => {
    const page = library();
    const world = new page.qvBox();
    world.extend(-1, -1);
    world.extend(1, 1);
    const screen = new page.qvBox();
    screen.extend(0, 0);
    screen.extend(400, 400);
    const toScreen = new page.qvTransform();
    const toWorld = new page.qvTransform();
    page.qvFitWorld(world, screen, toScreen, toWorld);
    assert.strictEqual(toScreen.x(0, 0), 200);
    assert.strictEqual(toScreen.y(0, 0), 200);
    // y upwards, and the margin of 0.075 on each side.
    assert.ok(toScreen.y(0, 1) < 200);
    assert.ok(Math.abs(toScreen.x(1, 0) - (200 + 200 / 1.15)) < 1e-9);
    assert.ok(Math.abs(toWorld.x(toScreen.x(0.3, -0.6), toScreen.y(0.3, -0.6)) - 0.3) < 1e-12);
    assert.ok(Math.abs(toWorld.y(toScreen.x(0.3, -0.6), toScreen.y(0.3, -0.6)) + 0.6) < 1e-12);
});
