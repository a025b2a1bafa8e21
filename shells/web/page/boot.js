// Starts the game in the page: the game's arguments from the URL (scene, lang, seed, frames, trace,
// script = a script file's address, steps = a script's lines), the loading bar, and the page's
// touches and mouse sent to the game in its screen pixels.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const fill = document.getElementById("loading-fill");
  const label = document.getElementById("loading-text");
  const host = window.psHost;
  const run = { frames: 0, firstFrameMs: null, ended: null, lines: [] };
  window.psRun = run;
  const t0 = performance.now();

  const args = [];
  for (const [key, flag] of [["scene", "--scene"], ["lang", "--lang"], ["seed", "--seed"], ["frames", "--frames"]])
    if (params.has(key)) args.push(flag, params.get(key));
  if (params.has("trace")) args.push("--trace-host");
  const script = params.has("steps")
    ? Promise.resolve(params.get("steps"))
    : params.has("script")
    ? fetch(params.get("script")).then((r) => (r.ok ? r.text() : Promise.reject(new Error("no script at " + params.get("script")))))
    : Promise.resolve(null);

  function progress(done, total) {
    const p = total > 0 ? Math.min(100, Math.round((100 * done) / total)) : 0;
    fill.style.width = p + "%";
    label.textContent = p + "%";
  }

  // The game's screen pixels of a client position: the canvas's offset and its drawing-buffer scale
  // (the device pixel ratio, and any page zoom), origin top-left.
  function toGame(clientX, clientY) {
    const r = canvas.getBoundingClientRect();
    return [((clientX - r.left) * canvas.width) / r.width, ((clientY - r.top) * canvas.height) / r.height];
  }

  function wireInput(m) {
    const touch = m.cwrap("ps_web_touch", null, ["number", "number", "number", "number"]);
    const button = m.cwrap("ps_web_mouse_button", null, ["number", "number", "number", "number"]);
    const move = m.cwrap("ps_web_mouse_move", null, ["number", "number", "number", "number"]);
    const wheel = m.cwrap("ps_web_mouse_wheel", null, ["number", "number"]);
    const blur = m.cwrap("ps_web_blur", null, []);
    const phases = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3 };
    for (const type of Object.keys(phases)) {
      canvas.addEventListener(
        type,
        (e) => {
          e.preventDefault(); // no mouse events made up from touches, no scrolling or zoom
          for (const t of e.changedTouches) {
            const [x, y] = toGame(t.clientX, t.clientY);
            touch(t.identifier | 0, phases[type], x, y);
          }
        },
        { passive: false }
      );
    }
    canvas.addEventListener("mousedown", (e) => {
      canvas.focus();
      const [x, y] = toGame(e.clientX, e.clientY);
      button(e.button, 1, x, y);
    });
    window.addEventListener("mouseup", (e) => {
      const [x, y] = toGame(e.clientX, e.clientY);
      button(e.button, 0, x, y);
    });
    window.addEventListener("mousemove", (e) => {
      const r = canvas.getBoundingClientRect();
      const [x, y] = toGame(e.clientX, e.clientY);
      move(x, y, (e.movementX * canvas.width) / r.width, (e.movementY * canvas.height) / r.height);
    });
    canvas.addEventListener("wheel", (e) => {
      e.preventDefault();
      wheel(-e.deltaX / 100, -e.deltaY / 100);
    }, { passive: false });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    window.addEventListener("blur", () => blur());
  }

  Promise.all([host.load(), script])
    .then(([, scriptText]) => {
      if (scriptText !== null) args.push("--script", "/run/script.txt");
      return createGame({
        arguments: args,
        canvas: canvas,
        print: (t) => {
          run.lines.push(t);
          console.log(t);
        },
        printErr: (t) => {
          run.lines.push(t);
          console.warn(t);
        },
        setStatus: (s) => {
          const m = /\((\d+)\/(\d+)\)/.exec(s || "");
          if (m) progress(Number(m[1]), Number(m[2]));
        },
        preRun: [
          (m) => {
            host.module = m; // the game may ask the host while it starts
            if (scriptText === null) return;
            m.FS.mkdir("/run");
            m.FS.writeFile("/run/script.txt", scriptText);
          },
        ],
        onHostCommand: (name, text) => host.command(name, text),
        hostOverlayUp: () => host.overlayUp(),
        onGameFrame: (frame) => {
          run.frames = frame;
          if (frame === 1) {
            run.firstFrameMs = performance.now() - t0;
            document.getElementById("loading").remove();
            console.log("first frame after " + Math.round(run.firstFrameMs) + " ms");
          }
        },
        onRunEnded: (code) => {
          run.ended = code;
        },
      });
    })
    .then((m) => {
      host.module = m;
      run.module = m;
      wireInput(m);
    })
    .catch((e) => {
      console.error("the game could not start", e);
      label.textContent = "无法启动 / The game could not start: " + e;
      run.ended = -1;
    });
})();
