// The web page's tests: the built page (build-web/page) served on loopback and driven in headless
// Chromium. Usage: node tests/web/web-tests.mjs [PAGE_DIR]   (CHROMIUM overrides the browser)
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../shells/web/serve.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(process.argv[2] || path.join(here, "../../build-web/page"));
const outDir = path.join(path.dirname(pageDir), "test-output");
fs.mkdirSync(outDir, { recursive: true });

// Files the tests make (recordings, pictures) go beside the page so that the page can fetch them.
const recordings = path.join(pageDir, "recordings");
fs.mkdirSync(recordings, { recursive: true });

const server = await serve(pageDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--enable-unsafe-swiftshader", "--no-sandbox", "--use-angle=swiftshader"],
});

// A page of its own for every test; its console is kept for the failure report.
async function open(t, query, options = {}) {
  // A small view by default: the software renderer's frames are then quick.
  const context = await browser.newContext({ viewport: { width: 640, height: 360 }, ...options });
  const page = await context.newPage();
  t.context = context;
  page.on("console", (m) => t.log.push(m.text()));
  page.on("pageerror", (e) => t.log.push("page error: " + e.message));
  await page.goto(base + query);
  return page;
}
const frames = (page, n, timeout = 30000) =>
  page.waitForFunction((n) => window.psRun && window.psRun.frames >= n, n, { timeout });
const ended = (page, timeout = 90000) =>
  page.waitForFunction(() => window.psRun && window.psRun.ended !== null, null, { timeout });
const position = (page, p) =>
  page.evaluate((p) => psRun.module.ccall("ps_web_position", "string", ["string"], [p]), p).then((s) => {
    assert.ok(s, "no object at " + p);
    return s.split(" ").map(Number);
  });
const lines = (page, text) => page.evaluate((text) => psRun.lines.filter((l) => l.includes(text)).length, text);
const steps = (...s) => "steps=" + encodeURIComponent(s.join("\n"));
// A canvas pixel (CSS position) of the last frame.
const pixel = (page, x, y) =>
  page.evaluate(([x, y]) => {
    const c = document.getElementById("canvas");
    const r = c.width / c.getBoundingClientRect().width;
    const tmp = document.createElement("canvas");
    tmp.width = c.width;
    tmp.height = c.height;
    const g = tmp.getContext("2d");
    g.drawImage(c, 0, 0);
    return Array.from(g.getImageData(Math.round(x * r), Math.round(y * r), 1, 1).data);
  }, [x, y]);

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test("the first scene starts and onReady reaches the page's host", async (t) => {
  const page = await open(t, "");
  await page.waitForFunction(() => psHost.commands.some(([n]) => n === "onReady"), null, { timeout: 30000 });
  await frames(page, 2);
  const ms = await page.evaluate(() => psRun.firstFrameMs);
  console.log(`    first rendered frame after ${Math.round(ms)} ms`);
});

test("a first visit opens on the consent prompt; agreeing leads through the advice to the start screen", async (t) => {
  const page = await open(t, "?" + steps(
    "at 0.3 expect-scene QPrivacyPolicy",
    "at 0.3 expect-active ConsentCanvas/PPView true",
    "at 0.3 tap ConsentCanvas/PPView/Card/Agree",
    "at 0.5 expect-sent onEnterGame",
    "at 0.5 expect-active ConsentCanvas/HDView true",
    "at 2.2 expect-scene start"));
  await ended(page);
  assert.equal(await page.evaluate(() => psRun.ended), 0, "the scripted session failed");
  await page.screenshot({ path: path.join(outDir, "consent-start.png") });
});

test("scene01a shows the town and the HUD", async (t) => {
  const page = await open(t, "?scene=scene01a", { viewport: { width: 1280, height: 720 } });
  await frames(page, 30);
  await page.screenshot({ path: path.join(outDir, "scene01a.png") });
  const sky = await pixel(page, 640, 60);
  assert.ok(sky[2] > 150 && sky[2] > sky[0] + 40, "no blue sky at the top: " + sky);
  const hp = await pixel(page, 200, 674); // the health bar's green fill
  assert.ok(hp[1] > 150 && hp[1] > hp[0] + 60 && hp[1] > hp[2] + 40, "no green health bar: " + hp);
  const stick = await pixel(page, 190, 510); // the move stick's knob
  assert.ok(Math.min(...stick.slice(0, 3)) > 160 && Math.max(...stick.slice(0, 3)) - Math.min(...stick.slice(0, 3)) < 24,
    "no grey move stick knob: " + stick);
});

// The move stick's knob rests at 15% across, 71% down the view; pushing it up walks north (+z).
async function touchWalk(page, client, view, lookToo) {
  const finger = (id, x, y) => ({ x, y, id, radiusX: 2, radiusY: 2, force: 1 });
  const send = (type, points) => client.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const sx = 0.148 * view.width, sy = 0.708 * view.height, lx = 0.7 * view.width, ly = 0.55 * view.height;
  const look = (i) => (lookToo ? [finger(2, lx + i * 0.02 * view.width, ly)] : []);
  await send("touchStart", [finger(1, sx, sy), ...look(0)]);
  for (let i = 1; i <= 6; ++i) {
    await send("touchMove", [finger(1, sx, sy - 0.02 * view.height * i), ...look(i)]);
    await page.waitForTimeout(40);
  }
  await page.waitForTimeout(1500);
  await send("touchEnd", []);
}

test("page touches at a device pixel ratio of 2 move the player, and a second finger looks", async (t) => {
  const view = { width: 640, height: 360 };
  const page = await open(t, "?scene=scene01a", { viewport: view, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await frames(page, 10);
  const size = await page.evaluate(() => [document.getElementById("canvas").width, devicePixelRatio]);
  assert.deepEqual(size, [1280, 2], "the canvas is not drawn at the device's pixels");
  const client = await t.context.newCDPSession(page);
  const before = await position(page, "Player");
  await touchWalk(page, client, view, true);
  const after = await position(page, "Player");
  assert.ok(after[2] - before[2] > 2, `the player did not walk north: ${before} -> ${after}`);
  const turned = Math.hypot(after[3] - before[3], after[5] - before[5]);
  assert.ok(turned > 0.05, `the second finger did not turn the view: ${before} -> ${after}`);
});

test("a mouse drag on a desktop browser works as finger 0", async (t) => {
  const page = await open(t, "?scene=scene01a", { viewport: { width: 1280, height: 720 } });
  await frames(page, 30);
  const before = await position(page, "Player");
  await page.mouse.move(0.148 * 1280, 0.708 * 720);
  await page.mouse.down();
  await page.mouse.move(0.148 * 1280, 0.708 * 720 - 90, { steps: 6 });
  await page.waitForTimeout(1500);
  await page.mouse.up();
  const after = await position(page, "Player");
  assert.ok(after[2] - before[2] > 2, `the player did not walk north: ${before} -> ${after}`);
  const voices = await page.evaluate(() => (psRun.module.psAudio ? psRun.module.psAudio.started : -1));
  assert.ok(voices > 0, "no footstep reached the page's Web Audio device: " + voices);
});

test("a tap at a device pixel ratio of 2 lands on the button under the finger", async (t) => {
  const page = await open(t, "?scene=devhost", { hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await frames(page, 10);
  const [gx, gy] = await position(page, "Canvas/Panel/VideoButton"); // the game's screen pixels
  const scale = await page.evaluate(() => document.getElementById("canvas").width / innerWidth);
  assert.equal(scale, 2);
  const client = await t.context.newCDPSession(page);
  const point = [{ x: gx / scale, y: gy / scale, id: 4, radiusX: 2, radiusY: 2, force: 1 }];
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
  await page.waitForTimeout(150);
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForSelector("#video:not([hidden])", { timeout: 10000 });
  const sent = await page.evaluate(() => psHost.commands.filter(([n]) => n.endsWith("ADShowVideo")));
  assert.deepEqual(sent, [["TestADShowVideo", "Dev reward"]]);
  await page.click("#video-close");
  await page.waitForFunction(() => psHost.messages.some(([n]) => n === "callFail"), null, { timeout: 10000 });
});

test("the page's host shell answers the host contract", async (t) => {
  const profile = { initChannel: 3, safeSize: 12 };
  const page = await open(t, "?scene=devhost&channel=" + encodeURIComponent(JSON.stringify(profile)));
  await frames(page, 5);
  const answers = await page.evaluate(() => {
    const asked = (name, text) => {
      const before = psHost.messages.length;
      psHost.command(name, text);
      return psHost.messages.slice(before);
    };
    return {
      // The game asks for the profile itself as its panels are made (devhost has some).
      firstChannel: psHost.messages.find((m) => m[0] === "callChannel"),
      channel: asked("onChannelInfo", ""),
      again: asked("onChannelInfo", ""),
      picture: asked("CustomizeImg", "slot1"),
      privacy: asked("YinSiZhengCeVal", ""),
      alert: (asked("ADShowAlert", "金币不足 Not enough coins"), [...document.querySelectorAll(".toast")].map((e) => e.textContent)),
      vibrate: (asked("onVibrateShort", ""), asked("onVibrateLong", ""), psHost.vibrations),
      dialog: (asked("YinSiZhengCe", ""), document.getElementById("dialog").hidden),
    };
  });
  assert.deepEqual(answers.firstChannel, ["callChannel", JSON.stringify(profile)], "the URL's profile first");
  assert.deepEqual(answers.channel, [["callChannel", ""]], "later requests reuse the profile");
  assert.deepEqual(answers.again, [["callChannel", ""]], "later requests reuse the profile");
  assert.deepEqual(answers.picture, [["callImgArr", "slot1_Qvr_"]], "no start picture given: the game keeps its own");
  assert.equal(answers.privacy.length, 1);
  assert.equal(answers.privacy[0][0], "callYSVal");
  assert.ok(answers.privacy[0][1].length > 1, "no privacy text");
  assert.deepEqual(answers.alert, ["金币不足 Not enough coins"]);
  assert.deepEqual(answers.vibrate, [150, 400]);
  assert.equal(answers.dialog, false, "the privacy dialog is not up");
  assert.equal(await page.evaluate(() => psHost.overlayUp()), true, "an open dialog does not hold the input");
});

test("the keyboard walks the player", async (t) => {
  const page = await open(t, "?scene=scene01a");
  await frames(page, 10);
  const before = await position(page, "Player");
  await page.keyboard.down("w");
  await page.waitForTimeout(1200);
  await page.keyboard.up("w");
  const after = await position(page, "Player");
  assert.ok(after[2] - before[2] > 2, `W did not walk north: ${before} -> ${after}`);
});

test("the start picture from the URL reaches the game; a file that is no PNG is refused", async (t) => {
  const png = fs.readFileSync(path.join(here, "../../assets/resources/Prefabs/QOperate/CustomizeImg1.png"));
  fs.writeFileSync(path.join(recordings, "start.png"), png);
  fs.writeFileSync(path.join(recordings, "start.txt"), "not a picture");
  const ask = (page) => page.evaluate(() => {
    const before = psHost.messages.length;
    psHost.command("CustomizeImg", "slot2");
    return psHost.messages.slice(before);
  });
  let page = await open(t, "?scene=devhost&start=recordings/start.png");
  await frames(page, 3);
  assert.deepEqual(await ask(page), [["callImgArr", "slot2_Qvr_" + png.toString("base64")]]);
  await page.goto(base + "?scene=devhost&start=recordings/start.txt");
  await frames(page, 3);
  assert.deepEqual(await ask(page), [["callImgArr", "slot2_Qvr_"]]);
  assert.ok(t.log.some((l) => l.includes("is not a PNG picture")), "the refused picture was not reported");
});

test("downloads go through the browser's fetch", async (t) => {
  const page = await open(t, "?scene=devhost");
  await frames(page, 3);
  const privacy = fs.statSync(path.join(pageDir, "host/privacy.txt")).size;
  await page.evaluate((b) => {
    psRun.module.ccall("ps_web_request", null, ["string"], [b + "host/privacy.txt"]);
    psRun.module.ccall("ps_web_request", null, ["string"], [b + "no-such-file"]);
    psRun.module.ccall("ps_web_request", null, ["string"], ["file:///etc/passwd"]);
  }, base);
  await page.waitForFunction(() => psRun.lines.filter((l) => l.startsWith("web request")).length >= 3, null, { timeout: 15000 });
  const got = await page.evaluate(() => psRun.lines.filter((l) => l.startsWith("web request")));
  assert.ok(got.includes(`web request ${base}host/privacy.txt: ${privacy} bytes`), got.join("; "));
  assert.ok(got.some((l) => l.startsWith(`web request ${base}no-such-file failed: HTTP status 404`)), got.join("; "));
  assert.ok(got.some((l) => l.startsWith("web request file:///etc/passwd failed")), got.join("; "));
});

test("a rewarded video watched on the page's card pays once", async (t) => {
  const page = await open(t, "?scene=devhost&" + steps(
    "at 0.5 tap Canvas/Panel/VideoButton",
    "at 1.0 expect-sent TestADShowVideo Dev reward",
    "at 8.0 expect-text Canvas/Panel/Status video watched: reward paid"));
  await page.waitForSelector("#video:not([hidden])", { timeout: 30000 });
  await ended(page);
  assert.equal(await page.evaluate(() => psRun.ended), 0, "the scripted session failed");
  const answers = await page.evaluate(() => psHost.messages.filter(([n]) => n === "callMsg" || n === "callFail"));
  assert.deepEqual(answers, [["callMsg", "watched:Dev reward"]]);
  assert.equal(await lines(page, "dev host: video watched: reward paid"), 1);
});

test("closing the video card early pays nothing", async (t) => {
  const page = await open(t, "?scene=devhost&" + steps(
    "at 0.5 tap Canvas/Panel/VideoButton",
    "at 4.0 expect-text Canvas/Panel/Status video not watched: no reward"));
  await page.waitForSelector("#video:not([hidden])", { timeout: 30000 });
  await page.click("#video-close");
  await ended(page);
  assert.equal(await page.evaluate(() => psRun.ended), 0, "the scripted session failed");
  await page.waitForTimeout(5500); // the card's five seconds: no late answer
  const answers = await page.evaluate(() => psHost.messages.filter(([n]) => n === "callMsg" || n === "callFail"));
  assert.equal(answers.length, 1, "not exactly one answer: " + JSON.stringify(answers));
  assert.equal(answers[0][0], "callFail");
  assert.equal(await lines(page, "reward paid"), 0);
});

test("a saved value survives a reload; a damaged one is set aside", async (t) => {
  const page = await open(t, "?scene=scene01a");
  await frames(page, 5);
  await page.evaluate(() => {
    psRun.module.ccall("ps_web_store_set", null, ["string", "string"], ["web.kept", "保存 kept"]);
    localStorage.setItem("pocketstrike|pocketstrike|web.bad", "7:not a value");
  });
  await page.reload();
  await frames(page, 5);
  const kept = await page.evaluate(() => psRun.module.ccall("ps_web_saved", "string", ["string"], ["web.kept"]));
  assert.equal(kept, "保存 kept");
  const bad = await page.evaluate(() => [
    localStorage.getItem("pocketstrike|pocketstrike|web.bad"),
    localStorage.getItem("pocketstrike-damaged|pocketstrike|web.bad"),
  ]);
  assert.deepEqual(bad, [null, "7:not a value"]);
  assert.ok((await lines(page, "web.bad")) >= 1, "the damaged value was not reported");
});

test("a scripted session from the URL runs in the page and passes; a failing one fails", async (t) => {
  const page = await open(t, "?scene=scene01a&script=scenarios/walk-scene01a.txt");
  await ended(page);
  assert.equal(await page.evaluate(() => psRun.ended), 0, "the walk scenario failed in the page");
  await page.goto(base + "?script=scenarios/failing-expectation.txt");
  await page.waitForFunction(() => window.psRun && window.psRun.ended !== null, null, { timeout: 90000 });
  assert.equal(await page.evaluate(() => psRun.ended), 1, "a failed expectation was not reported as a failure");
});

// A short walk for the recordings (two seconds of game time).
const shortWalk = ["#! --scene scene01a", "at 0.6 stick Move 0 1", "at 1.4 stick Move 0 0", "at 2.0 wait"];

test("a recording made in the page replays in the page to the same state hash", async (t) => {
  const page = await open(t, "?scene=scene01a&record=1&" + steps(...shortWalk));
  await ended(page);
  const made = await page.evaluate(() => ({ code: psRun.ended, hash: psRun.hash, recording: psRun.recording }));
  assert.equal(made.code, 0, "the recorded walk failed");
  assert.match(made.hash || "", /^[0-9a-f]{16}$/);
  fs.writeFileSync(path.join(recordings, "page.psrec"), made.recording);
  await page.goto(base + "?replay=recordings/page.psrec");
  await page.waitForFunction(() => window.psRun && window.psRun.ended !== null, null, { timeout: 90000 });
  const replayed = await page.evaluate(() => ({ code: psRun.ended, hash: psRun.hash }));
  const parted = t.log.filter((l) => l.includes("parts ways"));
  assert.deepEqual(replayed, { code: 0, hash: made.hash }, "the replay ended elsewhere: " + parted.join("; "));
});

// How far a desktop recording agrees when replayed in the page. The two builds' maths libraries
// differ, so this reports rather than asserts: the same hash, or the first frame that differs.
test("a desktop recording replays in the page (report)", async (t) => {
  const root = path.resolve(here, "../..");
  const game = ["build/shells/desktop/pocketstrike", "build/shells/headless/pocketstrike-headless"]
    .map((g) => path.join(root, g)).find((g) => fs.existsSync(g));
  if (!game) {
    console.log("    not run: no desktop build in build/ (./run-tests makes one)");
    return;
  }
  const file = path.join(recordings, "desktop.psrec");
  const { execFileSync } = await import("node:child_process");
  const script = path.join(recordings, "short-walk.txt");
  fs.writeFileSync(script, shortWalk.join("\n") + "\n");
  const out = execFileSync(game, ["--headless", "--scene", "scene01a", "--window", "640x360", "--script", script,
    "--save", ":memory:", "--record", file], { encoding: "utf8" });
  const desktopHash = /state hash (\w+)/.exec(out)[1];
  const page = await open(t, "?replay=recordings/desktop.psrec"); // the same 640x360 screen
  await ended(page);
  const r = await page.evaluate(() => ({ code: psRun.ended, hash: psRun.hash }));
  const parted = t.log.find((l) => l.includes("parts ways"));
  console.log(`    desktop ${desktopHash}, page ${r.hash}: ` +
    (r.hash === desktopHash ? "the same state hash" : parted ? parted.replace(/^pocketstrike: /, "") : "the end states differ"));
  assert.ok(r.code === 0 || r.code === 3, "the replay did not run: exit code " + r.code);
});

let failed = 0;
const only = process.env.WEB_TEST_FILTER;
for (const t of tests) {
  if (only && !t.name.includes(only)) continue;
  t.log = [];
  const started = Date.now();
  try {
    await t.fn(t);
    console.log(`PASS ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    ++failed;
    console.log(`FAIL ${t.name}\n    ${e.message}\n    page log (last lines):`);
    for (const l of t.log.slice(-25)) console.log("      " + l);
  } finally {
    if (t.context) await t.context.close();
  }
}
await browser.close();
server.close();
console.log(failed ? `${failed} web test(s) failed` : "all web tests passed");
process.exit(failed ? 1 : 0);
