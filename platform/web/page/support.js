// Runs before anything else, as a plain script, so that a browser too old for the game's module
// script (boot.js) still says why it cannot start instead of showing an empty page. The game is
// WebAssembly built with SIMD: a browser without either cannot run it.
(function () {
  // The smallest module that needs SIMD: one function returning v128.const 0.
  var SIMD = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 22, 1, 20, 0, 253, 12,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11]);
  var why = '';
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
    why = '這個瀏覽器不支援 WebAssembly（或已把它關閉），遊戲無法在這裡執行。\n' +
      '請更新瀏覽器，或改用新版的 Chrome、Firefox、Safari；若關閉了 WebAssembly，請把它打開再重新整理。';
  } else if (!WebAssembly.validate(SIMD)) {
    why = '這個瀏覽器的版本太舊，遊戲無法在這裡執行（需要 WebAssembly SIMD）。\n' +
      '請更新到 Chrome 91、Firefox 89、Safari 16.4 或更新的版本，再重新整理這一頁。';
  }
  window.starshopUnsupported = why;
  if (!why) return;
  document.addEventListener('DOMContentLoaded', function () {
    var box = document.getElementById('message');
    box.textContent = why;
    box.hidden = false;
  });
})();
