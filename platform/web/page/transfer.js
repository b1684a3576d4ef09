// The browser side of the save's transfer files (platform/web/WebSaveExchange.cpp), compiled into
// game.js with host.js: an export is offered as a download and copied to the clipboard; an import
// comes from a box of the page's own, where the player picks a file or pastes the text. Also asks
// the browser to keep the site's storage, and remembers whether it will.
const WebTransfer = {
  incoming: [],
  box: null,
  kept: -1,  // 1 the storage is kept, 0 the browser may clear it, -1 not known yet
  limit: 1024 * 1024 + 1,  // what the game reads of a file: one byte past its limit tells "too large"

  offer(name, text) {
    try {
      const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return 1;
    } catch (e) {
      console.info(`no download: ${e}`);
      return 0;
    }
  },

  copy(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(text).catch((e) => console.info(`not copied: ${e}`));
    return 1;
  },

  take() {
    return this.incoming.length ? this.incoming.shift() : null;
  },

  // The import box: a file picker and a text area for a pasted save, over the game.
  ask() {
    if (!this.box) this.box = this.build();
    this.box.style.display = 'flex';
    this.box.querySelector('textarea').value = '';
    return 1;
  },

  build() {
    const box = document.createElement('div');
    box.id = 'save-import';
    box.setAttribute('style', 'position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
      'background:rgba(26,15,8,.6);z-index:10;font:16px sans-serif');
    box.innerHTML = '<div style="background:#fff7e6;color:#54331f;border-radius:16px;padding:20px;width:min(88vw,480px)">' +
      '<p style="margin:0 0 12px">選擇存檔檔案，或把整份存檔文字貼在下面。</p>' +
      '<input id="save-import-file" type="file" accept=".save,text/plain" style="margin-bottom:12px;width:100%">' +
      '<textarea id="save-import-text" rows="6" style="width:100%;box-sizing:border-box" placeholder="starshop-save;..."></textarea>' +
      '<div style="display:flex;gap:12px;justify-content:flex-end;margin-top:12px">' +
      '<button id="save-import-cancel">取消</button><button id="save-import-ok">匯入</button></div></div>';
    document.body.appendChild(box);
    // (style.display, not the hidden attribute: the box's own display would win over it)
    const close = () => { box.style.display = 'none'; };
    box.querySelector('#save-import-cancel').addEventListener('click', close);
    box.querySelector('#save-import-ok').addEventListener('click', () => {
      const text = box.querySelector('textarea').value;
      if (text.trim()) this.incoming.push(text.slice(0, this.limit));
      close();
    });
    box.querySelector('#save-import-file').addEventListener('change', (e) => {
      const file = e.target.files && e.target.files[0];
      if (!file) return;
      // Only the first bytes past the limit are read: a larger file is refused without its whole.
      file.slice(0, this.limit).text().then((text) => this.incoming.push(text), (err) => console.info(`${err}`));
      e.target.value = '';
      close();
    });
    return box;
  },

  // Persistent storage keeps a browser from clearing the save after days without a visit.
  askToKeep() {
    const storage = navigator.storage;
    if (!storage || !storage.persisted) {
      this.kept = 0;
      return;
    }
    storage.persisted().then((yes) => (yes ? true : storage.persist ? storage.persist() : false))
      .then((yes) => { this.kept = yes ? 1 : 0; }, () => { this.kept = 0; });
  },
};
WebTransfer.askToKeep();
