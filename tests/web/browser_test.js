// The browser build in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core. Run through scripts/web-test.sh, which builds the page and
// the desktop game and gives this script their places:
//
//   node browser_test.js SITE_DIR EXPECT_DIR
//
// EXPECT_DIR holds what the desktop game, headless, made from the same data and
// seed: title.png (the title's frame), keys.txt (a new game up to a save in
// slot 1), state.json (its state dump at the end) and mv_save_1.dat.
// Prints the measured figures and "N passed, N failed".
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const [site, expectDir] = process.argv.slice(2);
const castleSeconds = Number(process.env.MORVAINE_WEB_CASTLE_SECONDS || 60);
const results = [];
function check(what, ok, detail = "") {
  results.push(ok);
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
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

async function frames(page) {
  return (await page.evaluate(() => window.morvaineFrameStats ? morvaineFrameStats().frames : 0));
}
async function waitFrames(page, count) {
  const until = (await frames(page)) + count;
  while ((await frames(page)) < until) await sleep(5);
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
    if (Date.now() > until) throw new Error("timed out waiting for " + what);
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

// The canvas's pixels against a PNG, both drawn into the page: the count of
// differing pixels.
async function differingPixels(page, pngFile) {
  const png = "data:image/png;base64," + fs.readFileSync(pngFile).toString("base64");
  return page.evaluate(async (png) => {
    const img = new Image();
    img.src = png;
    await img.decode();
    const ref = document.createElement("canvas");
    ref.width = 640; ref.height = 480;
    const refCtx = ref.getContext("2d");
    refCtx.drawImage(img, 0, 0);
    const want = refCtx.getImageData(0, 0, 640, 480).data;
    const have = document.getElementById("canvas").getContext("2d").getImageData(0, 0, 640, 480).data;
    let differ = 0;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++differ;
    return differ;
  }, png);
}

async function openGame(page, url) {
  const started = Date.now();
  await page.goto(url + "?seed=1");
  // The title is ready when its scene has drawn a frame.
  await waitFor(page, "the title", (s) => s.scene === 1);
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
    page.on("console", (m) => { if (/エラー|error/i.test(m.text())) errors.push(m.text()); });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    let transferred = 0;
    cdp.on("Network.loadingFinished", (e) => { transferred += e.encodedDataLength; });
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

    // ---- the title, as the desktop draws it -------------------------------------
    const titleMs = await openGame(page, url);
    console.log(`figure: title ready ${titleMs} ms after opening the page`);
    const mib = transferred / 1048576;
    console.log(`figure: transferred ${transferred} bytes (${mib.toFixed(2)} MiB)`);
    check("title ready within 3 s", titleMs < 3000, `${titleMs} ms`);
    check("less than 12 MiB transferred", mib < 12, `${mib.toFixed(2)} MiB`);
    const differ = await differingPixels(page, path.join(expectDir, "title.png"));
    check("the title matches the desktop's frame pixel for pixel", differ === 0, `${differ} pixels differ`);
    const scrolled = await page.evaluate(() => window.scrollY);

    // ---- a new game up to a save in slot 1 --------------------------------------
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
    for (let i = 0; i < 100 && !fs.existsSync(exported); ++i) await sleep(50);
    const want = fs.readFileSync(path.join(expectDir, "mv_save_1.dat"));
    const have = fs.existsSync(exported) ? fs.readFileSync(exported) : Buffer.alloc(0);
    check("the exported save is byte for byte the desktop's", want.equals(have), `${have.length} bytes`);

    // ---- reload, continue from slot 1 ---------------------------------------------
    await openGame(page, url);
    await page.click("#canvas");
    const continueKeys = path.join(os.tmpdir(), `morvaine-continue-${process.pid}.txt`);
    fs.writeFileSync(continueKeys, "1 return\n14 -\n1 down\n14 -\n1 return\n14 -\n1 return\n30 -\n");
    await play(page, continueKeys);
    fs.unlinkSync(continueKeys);
    const resumed = await waitFor(page, "the castle", (s) => s.scene === 13, 5);
    for (const field of ["floor", "posX", "posY", "facing"])
      check(`after reloading, ${field} from slot 1`, resumed[field] === saved[field],
            `${resumed[field]} (saved ${saved[field]})`);

    // ---- a minute in the castle ----------------------------------------------------
    const before = await page.evaluate(() => morvaineFrameStats());
    const wallStart = Date.now();
    await sleep(castleSeconds * 1000);
    const after = await page.evaluate(() => morvaineFrameStats());
    const wall = (Date.now() - wallStart) / 1000;
    const ran = after.frames - before.frames;
    const perFrame = (after.busyMs - before.busyMs) / Math.max(ran, 1);
    console.log(`figure: ${ran} game frames in ${wall.toFixed(1)} s in the castle, ` +
                `${after.dropped - before.dropped} dropped, ${perFrame.toFixed(3)} ms per frame ` +
                `(slowest ever ${after.slowestMs.toFixed(1)} ms)`);
    check("no dropped game frames over the castle minute", after.dropped === before.dropped,
          `${after.dropped - before.dropped} dropped`);
    const native = Number(process.env.MORVAINE_NATIVE_FRAME_MS || 0);
    if (native > 0)
      check("a frame's cost within 3 times the desktop's", perFrame <= 3 * native,
            `${perFrame.toFixed(3)} ms against ${native} ms`);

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
