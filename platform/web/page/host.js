// The browser side of the web host, compiled into game.js ahead of the C++ (emcc --pre-js), so it
// sees the module's heap and file system. boot.js hands over the store, the content and a way to
// put a message on screen through the module's settings (Module.starshop*).

// Strings and bytes for the C++ side, in its heap; the caller frees them.
function webHeapString(s) {
  const text = String(s || '');
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
}
function webHeapBytes(bytes) {
  const p = _malloc(Math.max(1, bytes.length));
  HEAPU8.set(bytes, p);
  return p;
}

// The content tree at /content. The files up to the name scene arrive with the page; the rest
// are listed now (the game lists folders and checks files) and fetched in the background. A file
// the game opens before its bytes arrived is fetched there and then, synchronously.
const WebContent = {
  root: '/content',
  pending: new Map(),  // path -> node still without bytes
  fetchedBytes: 0,

  install(boot, later) {
    // Written without destructuring: emscripten's JavaScript optimiser reads an older language.
    for (const entry of boot) {
      const path = entry[0];
      FS.mkdirTree(this.root + '/' + path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(this.root + '/' + path, entry[1]);
    }
    for (const entry of later) this.addLazy(entry[0], entry[1]);
  },

  addLazy(path, size) {
    const dir = this.root + '/' + path.substring(0, path.lastIndexOf('/'));
    FS.mkdirTree(dir);
    const node = FS.createFile(dir, path.substring(path.lastIndexOf('/') + 1), {}, true, false);
    node.contents = new Uint8Array(0);
    node.usedBytes = size;
    node.lazyUrl = 'content/' + path;
    this.pending.set(path, node);
    const open = node.stream_ops.open;
    node.stream_ops = Object.assign({}, node.stream_ops, {
      open: (stream) => {
        WebContent.loadNow(path);
        if (open) open(stream);
      },
    });
  },

  fill(path, bytes) {
    const node = this.pending.get(path);
    if (!node) return;
    node.contents = bytes;
    node.usedBytes = bytes.length;
    this.pending.delete(path);
    this.fetchedBytes += bytes.length;
    // The bold and the fallback faces come after the first frame: the game takes them up.
    if (path.startsWith('Fonts/')) Module.ccall('starshop_face_arrived', null, ['string'], [this.root + '/' + path]);
  },

  // A synchronous request, for a file wanted before the background fetch brought it. Binary data
  // over a synchronous request comes as a string of byte-valued characters.
  loadNow(path) {
    const node = this.pending.get(path);
    if (!node) return;
    const xhr = new XMLHttpRequest();
    xhr.open('GET', node.lazyUrl, false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    xhr.send(null);
    if (xhr.status !== 200) {
      // An empty file: the game logs what it could not read and goes on.
      console.warn(`content ${path}: ${xhr.status}`);
      node.usedBytes = 0;
      this.pending.delete(path);
      return;
    }
    const text = xhr.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    this.fill(path, bytes);
  },

  // The rest of the content, two files at a time while the page is idle, in the order the index
  // lists them (the story's first pictures first), so that the first frames and the name scene
  // have the network to themselves; nothing while the browser asks to save data (the game then
  // fetches each picture as it opens it). Music is not among them: it streams from its address
  // when it plays.
  fetchInBackground(paths) {
    if (navigator.connection && navigator.connection.saveData) return;
    const queue = paths.slice();
    const idle = window.requestIdleCallback || ((f) => setTimeout(f, 50));
    const next = () => {
      const path = queue.shift();
      if (path === undefined) return;
      if (!this.pending.has(path)) return next();
      fetch('content/' + path)
        .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(String(r.status)))))
        .then((b) => this.fill(path, new Uint8Array(b)))
        .catch((e) => console.warn(`content ${path}: ${e}`))
        .then(() => idle(next));
    };
    for (let i = 0; i < 2; ++i) idle(next);
  },
};

// The frame: the software renderer's RGBA pixels put on the canvas as they are. The canvas has the
// game's size, taken from the upright screen it started on (720 wide); CSS scales it to fit the
// page, keeping its shape, whatever the browser's bars do later.
const WebCanvas = {
  ctx: null,
  image: null,
  // Where a canvas of width x height canvas units lies in the page (CSS pixels): as large as the
  // window allows, centred.
  box(width, height) {
    const scale = Math.min(innerWidth / width, innerHeight / height);
    const w = width * scale, h = height * scale;
    return { left: (innerWidth - w) / 2, top: (innerHeight - h) / 2, width: w, height: h };
  },
  fit() {
    // The phone's keyboard, where a browser resizes the window for it, would shrink the game under
    // the name being typed: the canvas keeps its place until the field lets go (WebText's blur).
    if (WebText.focused) return;
    const canvas = Module.canvas;
    const b = this.box(canvas.width, canvas.height);
    canvas.style.left = b.left + 'px';
    canvas.style.top = b.top + 'px';
    canvas.style.width = b.width + 'px';
    canvas.style.height = b.height + 'px';
  },
  // What the notch, the rounded corners and the home indicator cover of a canvas of that size, in
  // canvas units, top, right, bottom, left: the page's env(safe-area-inset-*), read from an element
  // padded by them, less any bar beside the canvas.
  safeArea(width, height) {
    const probe = document.getElementById('safe-probe');
    if (!probe) return [0, 0, 0, 0];
    const css = getComputedStyle(probe);
    const b = this.box(width, height);
    const units = width / b.width;
    const clear = (inset, bar) => Math.ceil(Math.max(0, (parseFloat(inset) || 0) - bar) * units);
    return [clear(css.paddingTop, b.top), clear(css.paddingRight, b.left), clear(css.paddingBottom, b.top),
      clear(css.paddingLeft, b.left)];
  },
  fitted: false,
  put(ptr, width, height) {
    const canvas = Module.canvas;
    // Fitted on the first frame whatever its size: the page's <canvas> starts at 720 x 1280 with
    // no CSS size, so a 9:16 screen (whose frame has that very size) was otherwise never fitted
    // and drew the canvas at its pixel size, twice the screen on a phone of scale 3.
    if (canvas.width !== width || canvas.height !== height || !this.fitted) {
      canvas.width = width;
      canvas.height = height;
      this.image = null;
      this.fit();
      this.fitted = true;
    }
    if (!this.ctx) this.ctx = canvas.getContext('2d', { alpha: false });
    if (!this.image || this.image.data.buffer !== HEAPU8.buffer || this.ptr !== ptr) {
      this.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, ptr, width * height * 4), width, height);
      this.ptr = ptr;
    }
    const start = performance.now();
    this.ctx.putImageData(this.image, 0, 0);
    // What the canvas took of the frame, for the benchmark beside the renderer's part (ms).
    Module.canvasPutMs = (Module.canvasPutMs || 0) + performance.now() - start;
    this.shown();
  },
  // A frame is on the canvas (put here, or drawn with WebGL): the first one ends the loading screen.
  shown() {
    if (Module.firstFrameAt) return;
    Module.firstFrameAt = performance.now();  // since navigation began
    document.getElementById('loading').hidden = true;
  },
};

// The name field: a real <input> laid over the game's field while that field is on screen. A tap
// on it focuses it the browser's own way (the phone keyboard opens, input methods compose there);
// the game draws the text. value is the field's whole text; composing, the text being composed.
const WebText = {
  el: null,
  value: '',
  composing: '',
  changed: false,
  focused: false,
  focusChanged: false,

  element() {
    if (this.el) return this.el;
    const el = document.getElementById('text-input');
    el.addEventListener('compositionupdate', (e) => this.note(el.value, e.data || ''));
    el.addEventListener('compositionend', () => this.note(el.value, ''));
    el.addEventListener('input', (e) => this.note(el.value, e.isComposing ? this.composing : ''));
    el.addEventListener('focus', () => { this.focused = true; this.focusChanged = true; });
    el.addEventListener('blur', () => {
      this.focused = false;
      this.focusChanged = true;
      WebCanvas.fit();  // the window may have changed while the keyboard was up
    });
    el.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') el.blur();
    });
    this.el = el;
    return el;
  },

  note(value, composing) {
    // While composing, the input holds the composed text too; the game shows it apart.
    this.value = composing && value.endsWith(composing) ? value.slice(0, value.length - composing.length) : value;
    this.composing = composing;
    this.changed = true;
  },

  // x, y, w, h in canvas pixels; the element is placed in the page's pixels over the canvas.
  show(x, y, w, h, text) {
    const el = this.element();
    const box = Module.canvas.getBoundingClientRect();
    const sx = box.width / Module.canvas.width, sy = box.height / Module.canvas.height;
    el.style.left = `${box.left + x * sx}px`;
    el.style.top = `${box.top + y * sy}px`;
    el.style.width = `${w * sx}px`;
    el.style.height = `${h * sy}px`;
    el.style.display = 'block';
    if (!this.focused && el.value !== text) {
      el.value = text;
      this.value = text;
    }
  },

  hide() {
    if (!this.el || this.el.style.display === 'none') return;
    this.el.blur();
    this.el.style.display = 'none';
  },

  // The game cut the text (a length limit): the input follows.
  set(text) {
    if (this.el && this.el.value !== text && !this.composing) this.el.value = text;
    this.value = text;
  },
};

// Sound through Web Audio. Music streams from its address through an <audio> element into a gain
// (phones ignore an element's own volume); effects are decoded once and played through gains of
// their own. The browser allows sound only after a touch: the context starts on the first one,
// and is resumed whenever the tab comes back.
const WebSound = {
  ctx: null,
  music: null,
  musicGain: null,
  musicVolume: 1,
  effects: new Map(),  // url -> AudioBuffer, or a promise while it decodes

  context() {
    if (this.ctx) return this.ctx;
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return null;
    this.ctx = new Ctx();
    this.musicGain = this.ctx.createGain();
    this.musicGain.gain.value = this.musicVolume;
    this.musicGain.connect(this.ctx.destination);
    const wake = () => this.resume();
    for (const type of ['touchend', 'mousedown', 'keydown']) addEventListener(type, wake, true);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') this.resume();
      else if (this.ctx.state === 'running') this.ctx.suspend();
    });
    return this.ctx;
  },

  resume() {
    if (!this.ctx || document.visibilityState !== 'visible') return;
    if (this.ctx.state !== 'running') this.ctx.resume().catch(() => {});
    if (this.music && this.music.wanted && this.music.el.paused) this.music.el.play().catch(() => {});
  },

  url(file) {
    return 'content/' + file.substring(WebContent.root.length + 1);
  },

  playMusic(file, loop) {
    const ctx = this.context();
    if (!ctx) return;
    this.stopMusic();
    const el = new Audio(this.url(file));
    el.loop = loop;
    el.preload = 'auto';
    const source = ctx.createMediaElementSource(el);
    source.connect(this.musicGain);
    this.music = { el, source, wanted: true };
    el.play().catch(() => {});  // refused until the first touch; resume() tries again
  },

  stopMusic() {
    if (!this.music) return;
    this.music.wanted = false;
    this.music.el.pause();
    this.music.source.disconnect();
    this.music.el.removeAttribute('src');
    this.music = null;
  },

  setMusicVolume(v) {
    this.musicVolume = v;
    if (this.musicGain) this.musicGain.gain.setValueAtTime(v, this.ctx.currentTime);
  },

  playEffect(file, volume) {
    const ctx = this.context();
    if (!ctx || ctx.state !== 'running') return;  // an effect from before the first touch is lost
    const url = this.url(file);
    const ready = this.effects.get(url);
    if (ready instanceof AudioBuffer) return this.start(ready, volume);
    if (ready) return;
    this.effects.set(url, fetch(url)
      .then((r) => r.arrayBuffer())
      .then((b) => ctx.decodeAudioData(b))
      .then((buffer) => {
        this.effects.set(url, buffer);
        this.start(buffer, volume);
      })
      .catch((e) => {
        console.warn(`sound ${url}: ${e}`);
        this.effects.delete(url);
      }));
  },

  start(buffer, volume) {
    const source = this.ctx.createBufferSource();
    source.buffer = buffer;
    const gain = this.ctx.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(this.ctx.destination);
    source.start();
  },
};

// The never-sleep setting: a screen wake lock while it is on and the tab is shown (the browser
// drops the lock when the tab hides, so it is asked for again when it comes back).
const WebWake = {
  wanted: false,
  lock: null,
  set(on) {
    this.wanted = on;
    if (!('wakeLock' in navigator)) return;
    if (!on && this.lock) {
      this.lock.release().catch(() => {});
      this.lock = null;
    }
    if (on && !this.lock && document.visibilityState === 'visible') {
      navigator.wakeLock.request('screen').then((lock) => {
        this.lock = lock;
        lock.addEventListener('release', () => {
          if (this.lock === lock) this.lock = null;
        });
        if (!this.wanted) this.set(false);
      }).catch((e) => console.info(`no wake lock: ${e}`));
    }
  },
};
document.addEventListener('visibilitychange', () => WebWake.set(WebWake.wanted));

// The phone's back gesture goes back in the tab's history, which would leave the game. The page
// keeps one entry of its own on top: a back pops it, the game hears of it (app/BackGesture: it
// closes the open page, cancels a dialog, asks before leaving) and the entry is put back. Chrome
// lets the back button skip entries a page added before the player touched it, so the entry is
// first added at the first touch.
const WebBack = {
  pending: false,
  armed: false,
  leaving: false,
  listen() {
    const arm = () => {
      if (this.armed) return;
      this.armed = true;
      history.pushState({ starshop: 'back' }, '');
    };
    for (const type of ['pointerdown', 'keydown']) addEventListener(type, arm, { capture: true, once: true });
    addEventListener('popstate', () => {
      if (this.leaving || !this.armed) return;
      this.pending = true;
      history.pushState({ starshop: 'back' }, '');
    });
  },
  take() {
    const p = this.pending;
    this.pending = false;
    return p;
  },
  // The player chose to leave: back past the page's own entry, to the page before the game.
  leave() {
    this.leaving = true;
    if (this.armed) history.go(-2);
  },
};
WebBack.listen();
addEventListener('resize', () => WebCanvas.fit());

// main() waits until boot.js has the store and the first content (a run dependency holds it).
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency('starshop-ready');
  Module.starshopReady.then((ready) => {
    Module.starshopStore = ready.store;
    Module.starshopLater = ready.later;
    WebContent.install(ready.boot, ready.later);
    performance.mark('starshop-content');
    removeRunDependency('starshop-ready');
  }, (e) => Module.starshopSay('遊戲無法啟動：' + (e && e.message || e)));
});
Module.postRun = Module.postRun || [];
Module.postRun.push(() => {
  const later = (Module.starshopLater || []).filter((e) => e[2] !== 'stream').map((e) => e[0]);
  // After the first frames are on screen.
  setTimeout(() => WebContent.fetchInBackground(later), 1000);
});
