// The page's host shell: it answers the game's host commands the way the app's shell does (the
// desktop host shell is the model): a rewarded-video card with a countdown and a close button
// (every request gets exactly one answer, in order), toasts for alerts, the channel profile (from
// the page's `channel` URL parameter or the built-in one), the start picture (`start` parameter:
// a PNG's address), the privacy text, dialogs and vibration.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const VIDEO_SECONDS = 5;
  const CLOSED_TEXT = "用户关闭了视频 / the video was closed before the end";
  const $ = (id) => document.getElementById(id);

  const host = {
    module: null,
    commands: [], // [name, text] the game sent
    messages: [], // [name, text] the page answered
    vibrations: [],
    profile: "",
    profileSent: false,
    privacy: "-1",
    startImage: "",
    videoQueue: [],
    video: null, // {tag, ends, timer}
    dialogOpen: false,
  };
  window.psHost = host;

  host.post = function (name, text) {
    host.messages.push([name, text]);
    if (host.module) host.module.ccall("ps_host_post", null, ["string", "string"], [name, text]);
  };

  host.overlayUp = () => host.video !== null || host.dialogOpen;

  // ---- what the page answers with, read before the game starts
  function textOf(url) {
    return fetch(url).then((r) => (r.ok ? r.text() : Promise.reject(new Error(url + ": HTTP " + r.status))));
  }
  function base64Of(url) {
    return fetch(url)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(url + ": HTTP " + r.status))))
      .then((buf) => {
        const bytes = new Uint8Array(buf);
        if (bytes.length < 8 || bytes[0] !== 0x89 || bytes[1] !== 0x50) throw new Error(url + " is not a PNG picture");
        let s = "";
        for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(s);
      });
  }
  function oneLineJson(text) {
    const j = JSON.parse(text);
    if (j === null || typeof j !== "object" || Array.isArray(j)) throw new Error("not a JSON object");
    return JSON.stringify(j);
  }
  host.load = function () {
    const given = params.get("channel");
    const profile = textOf("host/default-channel.json").then(
      (builtIn) => {
        if (given !== null) {
          try {
            return oneLineJson(given);
          } catch (e) {
            console.error("host shell: the channel parameter is not a JSON object; using the built-in profile", e);
          }
        }
        return oneLineJson(builtIn);
      },
      (e) => {
        console.error("host shell: no built-in channel profile", e);
        return "";
      }
    );
    const privacy = textOf("host/privacy.txt").then(
      (t) => (t.length ? t : "-1"),
      () => "-1"
    );
    const start = params.get("start")
      ? base64Of(params.get("start")).catch((e) => {
          console.error("host shell: " + e.message + "; using the built-in picture");
          return "";
        })
      : Promise.resolve("");
    return Promise.all([profile, privacy, start]).then(([p, y, s]) => {
      host.profile = p;
      host.privacy = y;
      host.startImage = s;
    });
  };

  // ---- toasts
  host.toast = function (text) {
    const el = document.createElement("div");
    el.className = "toast";
    el.textContent = text;
    $("toasts").appendChild(el);
    setTimeout(() => el.remove(), 2500);
  };

  // ---- dialogs: [label, action] buttons; none gives a single OK
  host.dialog = function (title, text, buttons) {
    $("dialog-title").textContent = title;
    $("dialog-text").textContent = text;
    const row = $("dialog-buttons");
    row.replaceChildren();
    for (const [label, action] of buttons && buttons.length ? buttons : [["确定 OK", null]]) {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = label;
      b.addEventListener("click", () => {
        host.closeDialog();
        if (action) action();
      });
      row.appendChild(b);
    }
    $("dialog").hidden = false;
    host.dialogOpen = true;
  };
  host.closeDialog = function () {
    $("dialog").hidden = true;
    host.dialogOpen = false;
  };

  // ---- the rewarded-video card
  function startVideo() {
    if (host.video || !host.videoQueue.length) return;
    const tag = host.videoQueue.shift();
    const v = { tag: tag, ends: performance.now() + VIDEO_SECONDS * 1000, timer: 0 };
    host.video = v;
    $("video-count").textContent = String(VIDEO_SECONDS);
    $("video").hidden = false;
    v.timer = setInterval(() => {
      const left = Math.max(0, (v.ends - performance.now()) / 1000);
      $("video-count").textContent = String(Math.ceil(left));
      if (left <= 0) finishVideo(true);
    }, 100);
  }
  function finishVideo(watched) {
    const v = host.video;
    if (!v) return; // already answered
    host.video = null;
    clearInterval(v.timer);
    $("video").hidden = true;
    host.post(watched ? "callMsg" : "callFail", watched ? "watched:" + v.tag : CLOSED_TEXT);
    startVideo(); // the next request, after this one's answer
  }
  $("video-close").addEventListener("click", () => finishVideo(false));

  function vibrate(ms) {
    host.vibrations.push(ms);
    if (navigator.vibrate) navigator.vibrate(ms);
  }

  // ---- the contract
  host.command = function (name, text) {
    host.commands.push([name, text]);
    switch (name) {
      case "ADShowVideo":
      case "TestADShowVideo":
        host.videoQueue.push(text);
        startVideo();
        break;
      case "ADShowAlert":
        host.toast(text);
        break;
      case "onChannelInfo":
        // The full profile once; later requests reuse it, as the contract allows.
        host.post("callChannel", host.profileSent ? "" : host.profile);
        host.profileSent = true;
        break;
      case "CustomizeImg":
        host.post("callImgArr", text + "_Qvr_" + host.startImage);
        break;
      case "YinSiZhengCeVal":
        host.post("callYSVal", host.privacy);
        break;
      case "ADShowQuit":
        host.dialog("退出游戏? Quit the game?", "确定要离开游戏吗?\nDo you really want to leave?", [
          ["取消 Cancel", null],
          ["退出 Quit", () => host.quit()],
        ]);
        break;
      case "onVibrateShort":
        vibrate(150);
        break;
      case "onVibrateLong":
        vibrate(400);
        break;
      case "onLogout":
        host.dialog("退出登录 Log out", "已退出登录。\nYou have been logged out.");
        break;
      case "YinSiZhengCe":
        host.dialog("隐私政策 Privacy policy", host.privacy === "-1" ? "隐私政策页面 / The privacy policy page" : host.privacy);
        break;
      case "ADShowMoreExciting":
        host.dialog("更多精彩 More games", "更多游戏敬请期待。\nMore games are coming soon.");
        break;
      case "onShowSideCardView":
        host.dialog("侧边栏 Side bar", "从侧边栏进入游戏可以领取奖励。\nStart the game from the side bar to collect rewards.");
        break;
      default:
        console.log("host shell: " + name + (text ? " " + text : ""));
    }
  };

  host.quit = function () {
    document.body.classList.add("quit");
    window.close(); // allowed only for pages a script opened; otherwise the page stays
    host.toast("可以关闭此页面了 / You can close this page now");
  };
})();
