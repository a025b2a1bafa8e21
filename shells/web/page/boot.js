// Starts the game in the page: the game's arguments from the URL (scene, lang, seed, frames, trace,
// script = a script file's address, steps = a script's lines, record = keep a recording of the run
// (window.psRun.recording once it ends), replay = a recording's address), the loading bar, and the
// page's touches and mouse sent to the game in its screen pixels.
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
  const replay = params.has("replay")
    ? fetch(params.get("replay")).then((r) => (r.ok ? r.text() : Promise.reject(new Error("no recording at " + params.get("replay")))))
    : Promise.resolve(null);
  if (params.has("record")) args.push("--record", "/run/session.psrec");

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
    const post = m.cwrap("ps_host_post", null, ["string", "string"]);
    const button = m.cwrap("ps_web_mouse_button", null, ["number", "number", "number", "number"]);
    const move = m.cwrap("ps_web_mouse_move", null, ["number", "number", "number", "number"]);
    const wheel = m.cwrap("ps_web_mouse_wheel", null, ["number", "number"]);
    const blur = m.cwrap("ps_web_blur", null, []);

    // Touches go to the game as its four touch messages, "id,x,y,timestamp" in its screen pixels; the
    // game keeps its own table of them. The fingers the game was told about, by id: their last position.
    const down = new Map();
    const MOUSE = 0; // the mouse is finger 0 while no finger is on the screen
    let mouseDown = false;
    function sendTouch(kind, id, x, y) {
      if (kind === "Start") {
        // While the host's card or a dialog is up a new finger is not the game's.
        if (host.overlayUp()) return;
        down.set(id, [x, y]);
      } else {
        if (!down.has(id)) return;
        if (kind === "Move") down.set(id, [x, y]);
        else down.delete(id);
      }
      post("OnWebGLTouch" + kind, id + "," + x + "," + y + "," + Date.now());
    }
    const kinds = { touchstart: "Start", touchmove: "Move", touchend: "End", touchcancel: "Cancel" };
    for (const type of Object.keys(kinds)) {
      canvas.addEventListener(
        type,
        (e) => {
          e.preventDefault(); // no mouse events made up from touches, no scrolling or zoom
          if (mouseDown) {
            const [mx, my] = down.get(MOUSE) || [0, 0];
            sendTouch("Cancel", MOUSE, mx, my);
            mouseDown = false;
          }
          for (const t of e.changedTouches) {
            const [x, y] = toGame(t.clientX, t.clientY);
            sendTouch(kinds[type], t.identifier | 0, x, y);
          }
        },
        { passive: false }
      );
    }
    canvas.addEventListener("mousedown", (e) => {
      if (e.button !== 0 || down.size > 0) return;
      const [x, y] = toGame(e.clientX, e.clientY);
      sendTouch("Start", MOUSE, x, y);
      mouseDown = down.has(MOUSE);
    });
    window.addEventListener("mousemove", (e) => {
      if (!mouseDown) return;
      const [x, y] = toGame(e.clientX, e.clientY);
      sendTouch("Move", MOUSE, x, y);
    });
    window.addEventListener("mouseup", (e) => {
      if (e.button !== 0 || !mouseDown) return;
      const [x, y] = toGame(e.clientX, e.clientY);
      sendTouch("End", MOUSE, x, y);
      mouseDown = false;
    });
    window.addEventListener("blur", () => {
      // Fingers and the button held when the page lost focus never see their end.
      for (const [id, [x, y]] of [...down]) sendTouch("Cancel", id, x, y);
      mouseDown = false;
    });

    // The mouse also goes to the game's own input as a mouse (the view turns with it).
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
    // Away from the page the game pauses with its sound muted (the player's setting).
    const focus = m.cwrap("ps_web_focus", null, ["number"]);
    window.addEventListener("blur", () => focus(0));
    window.addEventListener("focus", () => focus(1));
  }

  Promise.all([host.load(), script, replay])
    .then(([, scriptText, replayText]) => {
      if (scriptText !== null) args.push("--script", "/run/script.txt");
      if (replayText !== null) args.push("--replay", "/run/replay.psrec");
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
            run.module = m;
            m.FS.mkdir("/run");
            if (scriptText !== null) m.FS.writeFile("/run/script.txt", scriptText);
            if (replayText !== null) m.FS.writeFile("/run/replay.psrec", replayText);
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
          if (params.has("record")) {
            try {
              run.recording = run.module.FS.readFile("/run/session.psrec", { encoding: "utf8" });
            } catch (e) {
              console.error("no recording was written", e);
            }
          }
          const hash = run.lines.map((l) => /^state hash (\w+)/.exec(l)).filter(Boolean).pop();
          run.hash = hash ? hash[1] : null;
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
