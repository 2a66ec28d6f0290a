"""When the first game frame drawn on the home screen appears, and how many bytes had arrived by
then, over a throttled link.

The page counts the game's frames in Module.glamoretteFrames, right after each one is drawn. A
script the page runs before its own notes the time of every count and reads that frame back from
the canvas (this run keeps WebGL's drawing buffer for it): the first frame that is neither blank
nor the loading screen's pink is the home screen's (the game starts on it; a home screen whose
files were still on their way would show the loading screen first). The bytes are
DevTools' network events up to that moment: a finished request counts all it took, one still
loading what it had received (the packages that follow in the background do not count)."""
import json
import time

import cdp

LOADING_PINK = (254, 181, 196)  # the loading screen's backdrop

# Runs in the page before any of its scripts. `var Module = ...` in the page assigns the global,
# so an accessor on the window sees the game's Module object and watches its frame counter.
WATCH_FIRST_HOME_FRAME = """(() => {
  const pink = %s;
  const note = window.__firstHome = {frames: 0, seen: []};
  // SDL hands the browser a turn right after its present, before the counter counts, and the
  // browser may composite then and clear the canvas: this run keeps the drawing buffer, so the
  // counted frame can still be read from the game's own context (its framebuffer put back).
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    if (/^(webgl|webgl2|experimental-webgl)$/.test(kind))
      attributes = Object.assign({}, attributes || {}, {preserveDrawingBuffer: true});
    return getContext.call(this, kind, attributes);
  };
  const look = (canvas) => {
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    const w = gl.drawingBufferWidth, h = gl.drawingBufferHeight, d = new Uint8Array(w * h * 4);
    const bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, d);
    gl.bindFramebuffer(gl.FRAMEBUFFER, bound);
    let lit = 0, loading = 0, n = 0;
    for (let k = 0; k < d.length; k += 4 * 7, ++n) {
      if (d[k] + d[k + 1] + d[k + 2] > 30) ++lit;
      if (Math.abs(d[k] - pink[0]) <= 12 && Math.abs(d[k + 1] - pink[1]) <= 12 && Math.abs(d[k + 2] - pink[2]) <= 12) ++loading;
    }
    return {lit: lit / n, loading: loading / n};
  };
  const watch = (m) => {
    if (!m || typeof m !== 'object' || m.__watched) return;
    Object.defineProperty(m, '__watched', {value: true});
    let frames = m.glamoretteFrames;
    Object.defineProperty(m, 'glamoretteFrames', {configurable: true, enumerable: true,
      get: () => frames,
      set: (v) => {
        frames = v;
        note.frames = v;
        // (The runtime copies its options back onto Module once, the counter among them, unset.)
        if (note.home || !(v >= 1)) return;
        const at = performance.now();
        let seen = {lit: 1, loading: 0};
        try { seen = look(m.canvas || document.getElementById('canvas')); } catch (e) { seen.error = String(e); }
        note.seen.push(Object.assign({frame: v, at: at}, seen));
        if (seen.lit > 0.5 && seen.loading < 0.7)
          note.home = {frame: v, seconds: at / 1000, wall: (performance.timeOrigin + at) / 1000};
      }});
  };
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module,
    set: (m) => { module = m; watch(m); }});
})()""" % json.dumps(list(LOADING_PINK))


def bytes_by(events, wall):
    """Bytes over the wire (headers included where DevTools counts them) up to `wall` (seconds
    since the epoch), from the Network domain's events."""
    offset = None
    got, done = {}, {}
    for e in events:
        method, p = e.get("method"), e.get("params", {})
        if method == "Network.requestWillBeSent" and offset is None and "wallTime" in p:
            offset = p["wallTime"] - p["timestamp"]
        elif method == "Network.dataReceived":
            got.setdefault(p["requestId"], []).append((p["timestamp"], p.get("encodedDataLength", 0)))
        elif method == "Network.loadingFinished":
            done[p["requestId"]] = (p["timestamp"], p.get("encodedDataLength", 0))
    if offset is None:
        return 0
    until = wall - offset
    total = 0
    for rid in set(got) | set(done):
        if rid in done and done[rid][0] <= until:
            total += done[rid][1]
        else:
            total += sum(n for t, n in got.get(rid, []) if t <= until)
    return total


def measure(site_url, mbit=10, latency_ms=40, timeout=300):
    """(bytes received, seconds from the navigation's start) at the first home frame, and what the
    page saw of the frames before it."""
    b = cdp.Browser(540, 1170, 1.0)
    try:
        b.page("Network.enable")
        b.page("Network.setCacheDisabled", cacheDisabled=True)
        b.page("Network.emulateNetworkConditions", offline=False, latency=latency_ms,
               downloadThroughput=mbit * 1e6 / 8, uploadThroughput=mbit * 1e6 / 8)
        b.page("Page.addScriptToEvaluateOnNewDocument", source=WATCH_FIRST_HOME_FRAME)
        b.goto(site_url + "?seed=1")
        if not b.wait_for("window.__firstHome && window.__firstHome.home", timeout=timeout, poll=0.05):
            raise RuntimeError("no home frame within %d s (%s)" % (timeout, "; ".join(b.errors()[:3])))
        home = b.evaluate("window.__firstHome.home")
        seen = b.evaluate("window.__firstHome.seen")
        time.sleep(0.5)  # the events of the moment itself still on their way through the pipe
        with b._cond:
            events = list(b._events)
        return bytes_by(events, home["wall"]), home["seconds"], seen
    finally:
        b.close()
