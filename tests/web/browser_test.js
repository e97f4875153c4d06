// The browser build in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core. Run through scripts/web-test.sh, which builds the page and
// the desktop game and gives this script their places:
//
//   node browser_test.js SITE_DIR EXPECT_DIR
//
// EXPECT_DIR holds what the desktop game, headless, made from the same data and
// seed: title.png (the title's frame after MORVAINE_WEB_TITLE_FRAMES frames),
// keys.txt (a new game up to a save in slot 1), state.json (its state dump at
// the end), mv_save_1.dat, and continue.txt (from the title into slot 1).
// Prints the measured figures, the speed goals met or not, and
// "N passed, N failed".
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const [site, expectDir] = process.argv.slice(2);
const castleSeconds = Number(process.env.MORVAINE_WEB_CASTLE_SECONDS || 60);
const titleFrames = Number(process.env.MORVAINE_WEB_TITLE_FRAMES || 30);
const results = [];
function check(what, ok, detail = "") {
  results.push(ok);
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
}
// The speed goals depend on how busy the machine is: they are figures for the
// note, never a failure (a loaded CI machine must not fail the build).
function goal(what, met) {
  console.log(`goal ${met ? "met" : "NOT met"}: ${what}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's server, on a free port of this machine only.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(__dirname, "../../scripts/web-serve.py"), site, "0"],
                         { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", (chunk) => {
      const m = String(chunk).match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ server, url: m[0] });
    });
    server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
  });
}

async function frameStats(page) {
  return page.evaluate(() => window.morvaineFrameStats ? morvaineFrameStats() : { frames: 0, ended: false });
}
// Waits until COUNT more game frames have run (or the game stopped).
async function waitFrames(page, count, seconds = 30) {
  const until = (await frameStats(page)).frames + count;
  const giveUp = Date.now() + seconds * 1000;
  for (;;) {
    const stats = await frameStats(page);
    if (stats.frames >= until || stats.ended) return;
    if (Date.now() > giveUp) throw new Error(`timed out waiting for ${count} frames`);
    await sleep(5);
  }
}
async function waitForStop(page, seconds = 30) {
  const giveUp = Date.now() + seconds * 1000;
  while (!(await frameStats(page)).ended) {
    if (Date.now() > giveUp) throw new Error("timed out waiting for the game to stop");
    await sleep(20);
  }
}
async function state(page) {
  return page.evaluate(() => morvaineState());
}
async function waitFor(page, what, test, seconds = 20) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    let s = null;
    try { s = await state(page); } catch (e) { /* not started yet */ }
    if (s && test(s)) return s;
    if (Date.now() > until) throw new Error("timed out waiting for " + what + ", at " + JSON.stringify(s && {
      scene: s.scene, floor: s.floor, posX: s.posX, posY: s.posY, messageBoxes: s.messageBoxes }));
    await sleep(20);
  }
}

// The replay format of --input: "COUNT KEYS", "-" for nothing held.
const keyNames = { return: "Enter", space: " ", up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft",
                   right: "ArrowRight", escape: "Escape", lshift: "ShiftLeft" };
async function play(page, keysFile) {
  for (const raw of fs.readFileSync(keysFile, "utf8").split("\n")) {
    const line = raw.replace(/#.*/, "").trim();
    if (!line) continue;
    const [count, keys] = line.split(/\s+/);
    if (keys === "-") { await waitFrames(page, Number(count)); continue; }
    const held = keys.split("+").map((k) => keyNames[k]);
    for (const k of held) await page.keyboard.down(k);
    await waitFrames(page, Number(count));
    for (const k of held) await page.keyboard.up(k);
  }
}

// An 8-bit RGB or RGBA PNG (what the desktop's --screenshot writes) as RGBA
// bytes, decoded here rather than by the browser, whose image decoder may
// manage colours on the way to a canvas.
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let width = 0, height = 0, channels = 0;
  const idat = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error(file + ": not an 8-bit, non-interlaced PNG");
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(file + ": neither RGB nor RGBA");
    }
    if (type === "IDAT") idat.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0; i < width * height; ++i)
    for (let k = 0; k < 3; ++k) rgba[i * 4 + k] = rows[i * channels + k];
  return { width, height, rgba };
}

// The canvas's pixels against the desktop's PNG: how many differ and by how
// much at most in one channel. The canvas is also written beside the PNG.
async function compareCanvas(page, pngFile) {
  const want = readPng(pngFile);
  const have = Buffer.from(await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    return Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data);
  }));
  const shot = await page.evaluate(() => document.getElementById("canvas").toDataURL("image/png"));
  fs.writeFileSync(pngFile.replace(/\.png$/, "-browser.png"), Buffer.from(shot.split(",")[1], "base64"));
  if (have.length !== want.rgba.length) return { differ: -1, largest: 255 };
  let differ = 0, largest = 0;
  for (let i = 0; i < have.length; i += 4) {
    let worst = 0;
    for (let k = 0; k < 3; ++k) worst = Math.max(worst, Math.abs(have[i + k] - want.rgba[i + k]));
    if (worst > 0) ++differ;
    largest = Math.max(largest, worst);
  }
  return { differ, largest };
}

// Opens the page with QUERY and waits until the title has drawn a frame:
// the time that took.
async function openGame(page, url, query) {
  const started = Date.now();
  await page.goto(url + query);
  await waitFor(page, "the title", (s) => s.scene === 1, 60);
  await waitFrames(page, 2);
  return Date.now() - started;
}

async function main() {
  const { server, url } = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "morvaine-chromium-"));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "morvaine-downloads-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--autoplay-policy=user-gesture-required"],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 1024 });
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    // An error box of the game's is the browser's alert: noted, then closed.
    page.on("dialog", async (d) => { errors.push("dialog: " + d.message()); await d.dismiss(); });
    page.on("console", (m) => { if (/エラー|error/i.test(m.text())) errors.push(m.text()); });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    let transferred = 0;
    cdp.on("Network.loadingFinished", (e) => { transferred += e.encodedDataLength; });
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

    // ---- the title, as the desktop draws it -------------------------------------
    // The page stops after as many frames as the desktop ran for its screenshot.
    // The first frame is compared: the title draws its picture over its own
    // last frame, and SDL blends the picture's half-transparent edge with a
    // different rounding in its x86 SIMD blitter (the desktop) and its plain C
    // one (the browser), so from the second frame on that edge drifts apart.
    const titleMs = await openGame(page, url, `?seed=1&frames=${titleFrames}`);
    console.log(`figure: title ready ${titleMs} ms after opening the page`);
    const mib = transferred / 1048576;
    console.log(`figure: transferred ${transferred} bytes (${mib.toFixed(2)} MiB)`);
    goal("title ready within 3 s", titleMs < 3000);
    goal("less than 12 MiB transferred", mib < 12);
    await waitForStop(page);
    const title = await compareCanvas(page, path.join(expectDir, "title.png"));
    check("the title matches the desktop's frame pixel for pixel", title.differ === 0,
          `${title.differ} pixels differ, by up to ${title.largest} in a channel`);
    const scrolled = await page.evaluate(() => window.scrollY);

    // ---- a new game up to a save in slot 1 --------------------------------------
    await openGame(page, url, "?seed=1");
    await page.click("#canvas");   // the first click gives the game the keyboard
    await play(page, path.join(expectDir, "keys.txt"));
    await page.evaluate(() => morvaineSaved());
    const saved = await state(page);
    const desktop = JSON.parse(fs.readFileSync(path.join(expectDir, "state.json"), "utf8"));
    for (const field of ["scene", "floor", "posX", "posY", "facing", "lastSaveSlot"])
      check(`after the save, ${field} as on the desktop`, saved[field] === desktop[field],
            `${saved[field]} (desktop ${desktop[field]})`);
    check("the page never scrolled for a game key", scrolled === 0 && (await page.evaluate(() => window.scrollY)) === 0);

    // ---- the export is the desktop's file ----------------------------------------
    await page.click("#export");
    const exported = path.join(downloads, "mv_save_1.dat");
    for (let i = 0; i < 200 && !fs.existsSync(exported); ++i) await sleep(50);
    const want = fs.readFileSync(path.join(expectDir, "mv_save_1.dat"));
    const have = fs.existsSync(exported) ? fs.readFileSync(exported) : Buffer.alloc(0);
    if (!have.length) console.log("downloads: " + fs.readdirSync(downloads).join(", "));
    check("the exported save is byte for byte the desktop's", want.equals(have), `${have.length} bytes`);

    // ---- reload, continue from slot 1 ---------------------------------------------
    await openGame(page, url, "?seed=1");
    await page.click("#canvas");
    await play(page, path.join(expectDir, "continue.txt"));
    const resumed = await waitFor(page, "the castle", (s) => s.scene === 13, 5);
    for (const field of ["floor", "posX", "posY", "facing"])
      check(`after reloading, ${field} from slot 1`, resumed[field] === saved[field],
            `${resumed[field]} (saved ${saved[field]})`);

    // ---- a minute in the castle ----------------------------------------------------
    // The page's frame is measured around the whole game frame: the game's
    // work, then the picture compared with the last one shown and sent to the
    // canvas only when it changed, the same kind of work as the desktop window
    // back end's frame (MORVAINE_NATIVE_FRAME_KIND says which desktop figure).
    // The page's clock counts wall time, the desktop's figure CPU time: on a
    // busy machine the page's figure also holds time spent waiting for a core.
    const before = await page.evaluate(() => morvaineFrameStats());
    const wallStart = Date.now();
    await sleep(castleSeconds * 1000);
    let after = await page.evaluate(() => morvaineFrameStats());
    const wall = (Date.now() - wallStart) / 1000;
    const ran = after.frames - before.frames;
    after = await page.evaluate((n) => morvaineFrameStats(n), ran);
    const mean = (after.busyMs - before.busyMs) / Math.max(ran, 1);
    console.log(`figure: ${ran} game frames in ${wall.toFixed(1)} s in the castle, ` +
                `${after.dropped - before.dropped} dropped, per frame ${after.medianMs.toFixed(3)} ms median, ` +
                `${mean.toFixed(3)} ms mean, ${after.p99Ms.toFixed(3)} ms 99th percentile ` +
                `(slowest ever ${after.slowestMs.toFixed(1)} ms)`);
    goal("no dropped game frames over the castle minute", after.dropped === before.dropped);
    const native = Number(process.env.MORVAINE_NATIVE_FRAME_MS || 0);
    if (native > 0) {
      const kind = process.env.MORVAINE_NATIVE_FRAME_KIND || "the desktop's";
      goal(`the page's median castle frame within 3 times ${kind} ` +
           `(${after.medianMs.toFixed(3)} against ${native} ms: ${(after.medianMs / native).toFixed(2)} x)`,
           after.medianMs <= 3 * native);
    }

    check("no error on the page", errors.length === 0, errors.join(" | "));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  const failed = results.filter((ok) => !ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log("FAIL " + e.stack);
  console.log(`${results.filter(Boolean).length} passed, ${results.filter((ok) => !ok).length + 1} failed`);
  process.exit(1);
});
